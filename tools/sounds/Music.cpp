#include "Music.h"

#include "Mastering.h"
#include "Score.h"

#include <array>

namespace Sounds {

namespace {

constexpr int STEPS_IN_BAR = 8;

struct Bar {
    /// Such as "G", "Bb" or "Em".
    std::string chord;
    std::string melody;
};

/// A few bars with one lead and one groove. A groove has a character for each step of a bar, and "." rests.
struct Section {
    Instrument lead;
    double leadGain;
    /// "1", "3" and "5" are those notes of the chord, and "x" strums it.
    std::string bassGroove;
    std::string stringGroove;
    /// "d" is the drum, "k" a knock and "s" the shaker.
    std::string rhythmGroove;
    std::vector<Bar> bars;
};

/// The root, third and fifth, each moved into the octave above the lowest note, so that chords follow smoothly.
std::array<double, 3> voicing(std::string chord, const std::string& lowestNote) {
    const bool isMinor = chord.ends_with('m');
    if (isMinor)
        chord.pop_back();
    const int root = noteNamed(chord + '8');
    const int lowest = noteNamed(lowestNote);
    const auto placed = [&](int interval) { return pitchOf(lowest + (root + interval - lowest) % 12); };
    return {placed(0), placed(isMinor ? 3 : 4), placed(7)};
}

Sound accompany(Instrument instrument, Pulse pulse, const std::string& groove, const std::array<double, 3>& chord) {
    constexpr double STRUM_GAP = 0.014;
    Sound sound;
    for (int step = 0; step < STEPS_IN_BAR; ++step) {
        const double at = pulse.timeOf(step);
        if (groove.at(step) == 'x') {
            for (int string = 0; string < std::ssize(chord); ++string)
                sound.add(at + string * STRUM_GAP, instrument(chord[string], 0.5 * pulse.seconds), chance(0.5, 0.65));
        } else if (groove[step] != '.') {
            const double seconds = std::min(1.6, STEPS_IN_BAR - step - 0.3) * pulse.seconds;
            sound.add(at, instrument(chord.at((groove[step] - '1') / 2), seconds), chance(0.8, 1));
        }
    }
    return sound;
}

Sound rhythm(Pulse pulse, const std::string& groove) {
    Sound sound;
    for (int step = 0; step < STEPS_IN_BAR; ++step) {
        const double at = pulse.timeOf(step);
        switch (groove.at(step)) {
        case 'd': sound.add(at, drum(85), 0.22); break;
        case 'k': sound.add(at, knock(820), chance(0.11, 0.15)); break;
        case 's': sound.add(at, shaker(), chance(0.04, 0.065)); break;
        }
    }
    return sound;
}

Sound perform(const Bar& bar, const Section& section, Pulse pulse) {
    return play(section.lead, pulse, bar.melody)
        .scale(section.leadGain)
        .add(0, accompany(bass, pulse, section.bassGroove, voicing(bar.chord, "F2")), 0.42)
        .add(0, accompany(pluck, pulse, section.stringGroove, voicing(bar.chord, "A3")), 0.27)
        .add(0, rhythm(pulse, section.rhythmGroove));
}

Sound perform(const std::vector<Section>& sections, Pulse pulse) {
    // The loop turns just before the first beat, where a player's hiccup would be least heard.
    constexpr double LEAD_IN = 0.03;
    Sound sound;
    int steps = 0;
    for (const Section& section : sections) {
        for (const Bar& bar : section.bars) {
            sound.add(LEAD_IN + pulse.timeOf(steps), perform(bar, section, pulse));
            steps += STEPS_IN_BAR;
        }
    }
    return finishLoop(sound, pulse.timeOf(steps));
}

} // namespace

// clang-format off

/// A skipping tune in G, at 120 beats a minute.
Sound menuMusic() {
    const Section verse = {marimba, 0.55, "1...5...", "..x...xx", "dsksdsks", {
        {"G",  "B4  D5  .   G5  -   D5  E5  D5 "},
        {"Em", "B4  -   G4  B4  E5  -   .   .  "},
        {"C",  "C5  E5  .   G5  -   E5  A5  G5 "},
        {"D",  "F#5 -   E5  D5  A4  -   .   .  "},
        {"G",  "B4  D5  .   G5  -   D5  G5  A5 "},
        {"Bm", "B5  -   F#5 D5  F#5 -   .   D5 "},
        {"C",  "E5  G5  .   E5  C5  -   E5  G5 "},
        {"D",  "A5  -   F#5 -   D5  -   .   .  "},
    }};
    const Section chorus = {flute, 0.3, "1..1..5.", ".x.x.x.x", "dskdssks", {
        {"C",  "G5  -   -   E5  G5  -   C6  -  "},
        {"D",  "A5  -   -   F#5 D5  -   E5  F#5"},
        {"Bm", "F#5 -   -   D5  F#5 -   B5  -  "},
        {"Em", "G5  -   -   E5  B4  -   .   .  "},
    }};
    const Section homeward = {marimba, 0.55, "1...5.3.", "..x...xx", "dsksdskk", {
        {"Am", "C5  E5  .   A5  -   G5  E5  C5 "},
        {"D",  "D5  F#5 .   A5  -   F#5 E5  F#5"},
        {"G",  "G5  -   D5  B4  G4  -   .   .  "},
        {"D",  ".   .   A4  .   D5  .   C5  A4 "},
    }};
    return perform({verse, chorus, homeward}, {0.25, 0.22});
}

/// A stroll in F, at 100 beats a minute, with room left for the sounds of the board.
Sound gameMusic() {
    const Section stroll = {marimba, 0.45, "1...5...", ".53.1.3.", "d.s.k.ss", {
        {"F",  "A4  -   C5  -   .   F5  -   C5 "},
        {"Am", "E5  -   -   C5  A4  -   .   .  "},
        {"Bb", "D5  -   F5  -   .   D5  Bb4 D5 "},
        {"C",  "C5  -   -   -   .   .   .   .  "},
        {"Dm", "A4  -   D5  -   .   F5  -   E5 "},
        {"Bb", "D5  -   -   Bb4 F4  -   .   .  "},
        {"Gm", "G4  -   Bb4 -   .   D5  C5  Bb4"},
        {"C",  "G4  -   -   -   .   .   .   .  "},
    }};
    const Section daydream = {flute, 0.2, "1.....5.", "13531535", "..s...s.", {
        {"Bb", "F5  -   -   -   D5  -   F5  -  "},
        {"C",  "G5  -   -   -   E5  -   C5  -  "},
        {"Am", "E5  -   -   -   C5  -   E5  G5 "},
        {"Dm", "F5  -   -   -   -   -   .   .  "},
        {"Gm", "D5  -   -   -   Bb4 -   D5  F5 "},
        {"Am", "E5  -   -   -   C5  -   A4  -  "},
        {"Bb", "Bb4 -   D5  -   F5  -   D5  -  "},
        {"C",  "E5  -   -   -   -   -   .   .  "},
    }};
    const Section homeward = {bell, 0.42, "1..15...", "..x..3x.", "dss.k.ss", {
        {"F",  "A4  -   C5  -   .   F5  -   C5 "},
        {"Am", "E5  -   -   C5  A4  -   .   .  "},
        {"Bb", "D5  -   F5  -   .   Bb5 A5  F5 "},
        {"C",  "G5  -   -   -   .   .   .   .  "},
        {"Dm", "F5  -   A5  -   .   F5  -   D5 "},
        {"Gm", "Bb4 -   D5  -   .   G5  -   F5 "},
        {"C",  "E5  -   G5  -   .   E5  D5  E5 "},
        {"F",  "F5  -   -   -   .   .   C5  -  "},
    }};
    return perform({stroll, daydream, homeward}, {0.3, 0.14});
}

// clang-format on

} // namespace Sounds
