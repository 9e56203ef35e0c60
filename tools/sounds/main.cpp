/*
 * Renders each clip in the catalogue to a WAV file named after its id.
 */
#include "Catalogue.h"
#include "Mastering.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: varlo-sounds DIRECTORY\nWrites the game's sounds and music as WAV files.\n";
        return 2;
    }
    // The first exception ends the loop, so later clips go unwritten, while files already finished
    // are not removed here.
    try {
        for (const Sounds::Clip& clip : Sounds::catalogue())
            Sounds::writeWav(clip.render(), std::filesystem::path(argv[1]) / (clip.id + ".wav"));
    } catch (const std::exception& failure) {
        std::cerr << "varlo-sounds: " << failure.what() << '\n';
        return 1;
    }
}
