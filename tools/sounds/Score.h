#pragma once

#include "Instruments.h"

#include <string>

namespace Sounds {

/// Semitones above the lowest C of a name such as "C5", "F#4" or "Bb3". Throws on any other text.
int noteNamed(const std::string& name);
double pitchOf(int note);

/// The even steps on which notes fall.
struct Pulse {
    double seconds;
    /// The fraction of a step by which every second one comes late.
    double swing = 0;

    double timeOf(int step) const { return (step + step % 2 * swing) * seconds; }
};

/// Plays one word a step: a note, notes joined by "+", "-" to hold the last word or "." to rest.
Sound play(Instrument instrument, Pulse pulse, const std::string& score);

} // namespace Sounds
