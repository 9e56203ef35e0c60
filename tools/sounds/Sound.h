#pragma once

#include <functional>
#include <numbers>
#include <vector>

namespace Sounds {

/// Half of the mixer's rate, so it converts cleanly; nothing in this warm palette lies above 11 kHz.
constexpr int SAMPLE_RATE = 22050;
constexpr double TAU = 2 * std::numbers::pi;

/// A value, such as a pitch or a volume, as progress through a sound goes from 0 to 1.
using Curve = std::function<double(double progress)>;

Curve steady(double value);
/// Through evenly spaced positive values, by equal ratios, as the ear hears pitch.
Curve glide(std::vector<double> values);
/// From 0 up to 1 at the given progress, and back to 0.
Curve swell(double peakAt);
/// The curve, wavering by a fraction of itself.
Curve waver(Curve curve, double cycles, double depth);

int samplesIn(double seconds);

/// Mono samples. Times are in seconds and pitches in hertz throughout.
struct Sound {
    std::vector<double> samples;

    /// Mixes the other in, growing as needed.
    Sound& add(double at, const Sound& other, double gain = 1);
    Sound& shape(const Curve& volume);
    /// Eases in and out, so that neither end clicks.
    Sound& fade(double in, double out);
    /// Lets the sound ring for that long, then stops it as a hand would.
    Sound& damp(double after);
    Sound& scale(double gain);
    /// Keeps what lies around the centre; a greater sharpness keeps less. The centre passes at full strength.
    Sound& bandPass(const Curve& centre, double sharpness);
    Sound& lowPass(double cutoff);
    Sound& highPass(double cutoff);
};

/// One way in which a struck object rings.
struct Partial {
    double ratio; ///< of the pitch
    double gain;
    double seconds; ///< to fall by 60 dB
};

Sound struck(double pitch, const std::vector<Partial>& partials, double attack = 0.002);
/// A held tone with the given gains of its harmonics.
Sound tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics);
Sound noise(double seconds);

/// Uniform between the bounds. The sequence is the same in every build, and starts anew with reseed().
double chance(double from, double to);
void reseed();

} // namespace Sounds
