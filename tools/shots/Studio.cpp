/*
 * Starts the game for a story, saves its pictures and keeps the register of stories.
 */
#include "Studio.h"

#include <fstream>

Studio::Studio(Settings settings) : settings(std::move(settings)) {
    // The parameter has been moved from by now, so this must read the member.
    preferences.setString("selLang", this->settings.lang);
}

void Studio::begin() {
    start(true);
    resize(settings.width, settings.height);
}

void Studio::shoot(const std::string& name, double settleSeconds) {
    wait(settleSeconds);
    // Twice: textures drawn from items are a frame behind.
    stage().draw();
    stage().draw();
    const auto file = settings.directory / (name + ".png");
    if (!(std::ofstream(file, std::ios::binary) << stage().screenshot().encodePNG() << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

Story::Story(std::string name, std::function<void(Studio&)> play) : name(std::move(name)), play(std::move(play)) {
    all().push_back(this);
}

// A local static exists from the first call, whichever story is constructed first; order across
// source files is not fixed.
std::vector<const Story*>& Story::all() {
    static std::vector<const Story*> stories;
    return stories;
}
