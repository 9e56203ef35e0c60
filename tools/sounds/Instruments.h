#pragma once

#include "Sound.h"

/// The toy box from which every clip is made. Each instrument peaks near 1.
namespace Sounds {

/// Those that are struck ring on, whatever the length of the note.
using Instrument = Sound (*)(double pitch, double seconds);

Sound marimba(double pitch, double seconds);
Sound bell(double pitch, double seconds);
Sound pluck(double pitch, double seconds);
Sound bass(double pitch, double seconds);
Sound flute(double pitch, double seconds);
Sound horn(double pitch, double seconds);

Sound knock(double pitch);
Sound coin(double pitch);
Sound clank(double pitch);
Sound drum(double pitch);
Sound shaker();
Sound spring(double seconds, const Curve& pitch);
Sound whistle(double seconds, const Curve& pitch);
/// Moving air, loudest at the given progress.
Sound whoosh(double seconds, const Curve& centre, double peakAt);
/// A short burst of noise that dies away.
Sound puff(double seconds, double centre);

/// The two resonances of a mouth.
struct Vowel {
    double low;
    double high;
};

/// A breathy syllable from a cartoon throat.
Sound syllable(double seconds, const Curve& pitch, Vowel vowel);

} // namespace Sounds
