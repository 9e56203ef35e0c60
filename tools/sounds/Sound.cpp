/*
 * Synthesises and edits sounds held as plain samples. Curves are functions of progress, which runs
 * from 0 at the start of a sound towards 1 at its end, so one curve fits any length and can steer
 * pitch, volume or a filter. struck, tone and noise create samples, while the methods of Sound
 * change them in place and return the same sound for chaining.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>

namespace Sounds {

namespace {

/// Partials above this would fold back as unrelated pitches.
constexpr double HIGHEST_PITCH = 0.45 * SAMPLE_RATE;

// Begins with the default seed, so the same calls in the same order give the same samples; reseed
// returns it to that state.
std::mt19937 generator;

double ease(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(progress * TAU / 2);
}

double progressAt(std::size_t index, const Sound& sound) {
    return static_cast<double>(index) / static_cast<double>(sound.samples.size());
}

Sound silence(double seconds) {
    return {std::vector<double>(samplesIn(seconds))};
}

} // namespace

Curve steady(double value) {
    return [value](double) { return value; };
}

Curve glide(std::vector<double> values) {
    return [values = std::move(values)](double progress) {
        const double position = progress * static_cast<double>(values.size() - 1);
        // Values move by equal ratios, as pitch is heard: halfway from 100 to 400 is 200. This
        // needs at least two values, all above 0. The min keeps from + 1 inside the list when
        // progress is 1.
        const auto from = std::min(static_cast<std::size_t>(position), values.size() - 2);
        return values[from] * std::pow(values[from + 1] / values[from], position - static_cast<double>(from));
    };
}

// peakAt must lie strictly between 0 and 1, as both it and 1 - peakAt are divisors.
Curve swell(double peakAt) {
    return [peakAt](double progress) { return ease(std::min(progress / peakAt, (1 - progress) / (1 - peakAt))); };
}

Curve waver(Curve curve, double cycles, double depth) {
    return [=](double progress) { return curve(progress) * (1 + depth * std::sin(TAU * cycles * progress)); };
}

int samplesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * SAMPLE_RATE));
}

Sound& Sound::add(double at, const Sound& other, double gain) {
    const std::size_t start = samplesIn(at);
    // Grows to fit the other sound but never shrinks; at must not be negative.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += gain * other.samples[i];
    return *this;
}

Sound& Sound::shape(const Curve& volume) {
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= volume(progressAt(i, *this));
    return *this;
}

Sound& Sound::fade(double in, double out) {
    const auto easeFrom = [this](auto sample, int count) {
        // A count of 0 skips the loop, so nothing is divided by it. A count beyond the length of
        // the sound leaves the ramp unfinished.
        for (int i = 0; i < std::min<int>(count, std::ssize(samples)); ++i)
            sample[i] *= ease(static_cast<double>(i) / count);
    };
    easeFrom(samples.begin(), samplesIn(in));
    easeFrom(samples.rbegin(), samplesIn(out));
    return *this;
}

Sound& Sound::damp(double after) {
    constexpr double RELEASE = 0.12;
    samples.resize(samplesIn(after + RELEASE));
    return fade(0, RELEASE);
}

Sound& Sound::scale(double gain) {
    return shape(steady(gain));
}

// A state-variable filter, which stays stable while its centre moves.
Sound& Sound::bandPass(const Curve& centre, double sharpness) {
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double g = std::tan(TAU / 2 * centre(progressAt(i, *this)) / SAMPLE_RATE);
        const double band = (bandState + g * (samples[i] - lowState)) / (1 + g * (g + 1 / sharpness));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // Dividing by sharpness holds the gain at the centre to 1, so a sharper filter narrows the
        // band without making it louder.
        samples[i] = band / sharpness;
    }
    return *this;
}

Sound& Sound::lowPass(double cutoff) {
    const double rate = 1 - std::exp(-TAU * cutoff / SAMPLE_RATE);
    double level = 0;
    for (double& sample : samples)
        sample = level += rate * (sample - level);
    return *this;
}

Sound& Sound::highPass(double cutoff) {
    // The copy is needed because lowPass edits in place; subtracting the lows leaves the highs.
    return add(0, Sound(*this).lowPass(cutoff), -1);
}

Sound struck(double pitch, const std::vector<Partial>& partials, double attack) {
    Sound sound;
    for (const Partial& partial : partials) {
        if (pitch * partial.ratio > HIGHEST_PITCH)
            continue;
        Sound ring = silence(partial.seconds);
        // Each multiplication by step turns the phasor by one sample's angle and shrinks it a
        // little, down to 0.001 of its gain after partial.seconds.
        const auto step =
            std::polar(std::pow(0.001, 1.0 / samplesIn(partial.seconds)), TAU * pitch * partial.ratio / SAMPLE_RATE);
        std::complex<double> phasor = partial.gain;
        for (double& sample : ring.samples)
            sample = (phasor *= step).imag();
        sound.add(0, ring.fade(attack, partial.seconds / 8));
    }
    return sound;
}

Sound tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics) {
    Sound sound = silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double now = pitch(progressAt(i, sound));
        // Summing the phase keeps the wave unbroken while the pitch moves; pitch times elapsed
        // time would make it jump.
        phase += TAU * now / SAMPLE_RATE;
        for (int n = 1; n <= std::ssize(harmonics) && n * now < HIGHEST_PITCH; ++n)
            sound.samples[i] += harmonics[n - 1] * std::sin(n * phase);
    }
    return sound.fade(0.004, 0.01);
}

Sound noise(double seconds) {
    Sound sound = silence(seconds);
    std::ranges::generate(sound.samples, [] { return chance(-1, 1); });
    return sound;
}

double chance(double from, double to) {
    return from + (to - from) * static_cast<double>(generator()) / std::mt19937::max();
}

void reseed() {
    generator.seed();
}

} // namespace Sounds
