/*
 * Turns scores written as text into sound: play splits a score into words, one a step, and hands
 * each named note to the instrument with its pitch in Hz and its length in seconds.
 */
#include "Score.h"

#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Sounds {

int noteNamed(const std::string& name) {
    // The position in the string is the semitone, with a space where a sharp lies: C is 0, F is 5
    // and B is 11. So "Bb3" gives 36 + 11 - 1 = 46.
    const std::size_t letter = std::string_view("C D EF G A B").find(name.at(0));
    const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
    if (letter == std::string_view::npos)
        throw std::invalid_argument("not a note: " + name);
    return 12 * std::stoi(name.substr(accidental ? 2 : 1)) + static_cast<int>(letter) + accidental;
}

double pitchOf(int note) {
    return 440 * std::exp2((note - noteNamed("A4")) / 12.0);
}

Sound play(Instrument instrument, Pulse pulse, const std::string& score) {
    std::istringstream text(score);
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    Sound sound;
    for (int step = 0, next = 0; step < std::ssize(words); step = next) {
        // Skips the holds, so that the note lasts until next and the outer loop resumes at the
        // following note or rest.
        for (next = step + 1; next < std::ssize(words) && words[next] == "-";)
            ++next;
        if (words[step] == ".")
            continue;
        const double start = pulse.timeOf(step);
        // No player strikes twice alike.
        const double touch = chance(0.88, 1) * (step % 2 ? 0.88 : 1);
        std::istringstream chord(words[step]);
        for (std::string name; std::getline(chord, name, '+');)
            sound.add(start, instrument(pitchOf(noteNamed(name)), pulse.timeOf(next) - start), touch);
    }
    return sound;
}

} // namespace Sounds
