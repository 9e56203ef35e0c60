/*
 * Takes a dry sound to a finished WAV file. The room is a sum of parallel echo lines, smeared and
 * filtered, after which an effect has its quiet tail trimmed and a loop has its tail folded onto
 * its start. Loudness is set after that, since the room changes both level and peaks, and its
 * ceiling keeps the samples within the range that writeWav can store.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Sounds {

namespace {

constexpr double PEAK_CEILING = 0.8;

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(const Sound& sound) {
    const auto [lowest, highest] = std::ranges::minmax(sound.samples);
    return std::max(-lowest, highest);
}

/// Echoes between two walls, each duller than the last.
Sound echoes(const Sound& sound, int delay, double decaySeconds) {
    // Chosen so that the echoes sink to a thousandth, 60 dB down, in decaySeconds whatever the
    // delay: a longer delay makes fewer trips, so it loses more on each.
    const double feedback = std::pow(0.001, delay / (decaySeconds * SAMPLE_RATE));
    Sound result{std::vector<double>(sound.samples.size())};
    double dulled = 0;
    for (std::size_t i = delay; i < sound.samples.size(); ++i) {
        dulled += 0.6 * (result.samples[i - delay] - dulled);
        result.samples[i] = sound.samples[i - delay] + feedback * dulled;
    }
    return result;
}

/// Smears each echo in time without colouring it.
void diffuse(Sound& sound, int delay) {
    constexpr double GAIN = 0.6;
    std::vector<double> line(delay);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double delayed = line[i % delay];
        line[i % delay] = sound.samples[i] + GAIN * delayed;
        sound.samples[i] = delayed - GAIN * line[i % delay];
    }
}

Sound inRoom(Sound sound, double decaySeconds, double wetness) {
    // The silent tail must be in place before echoes runs, because its result is no longer than
    // its input.
    sound.samples.resize(sound.samples.size() + samplesIn(decaySeconds));
    Sound wet;
    for (const int delay : {503, 593, 677, 769, 857, 947})
        wet.add(0, echoes(sound, delay, decaySeconds));
    for (const int delay : {211, 113, 41})
        diffuse(wet, delay);
    return sound.add(0, wet.highPass(250).lowPass(4000), wetness).highPass(35);
}

/// The ear and small speakers make little of the bass, so it counts for less.
double loudnessOf(Sound sound) {
    const std::size_t window = samplesIn(0.2);
    const std::vector<double>& samples = sound.highPass(120).samples;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum of the energy in the last window. The divisor below stays a full window,
        // so a steady sound of 0.05 s measures half the level of a long one.
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

template <class Number>
void put(std::ostream& out, Number number) {
    for (std::size_t byte = 0; byte < sizeof number; ++byte)
        out.put(static_cast<char>(number >> 8 * byte));
}

} // namespace

Sound finishEffect(Sound dry) {
    Sound sound = inRoom(std::move(dry), 0.6, 0.05);
    const double inaudible = peakOf(sound) * fromDecibels(-50);
    // Stops at the first sample from the back that reaches about 0.3% of the peak. In pure silence
    // the limit is 0 and nothing is trimmed.
    while (std::abs(sound.samples.back()) < inaudible)
        sound.samples.pop_back();
    return sound.fade(0.0005, 0.04);
}

Sound finishLoop(Sound dry, double seconds) {
    const Sound sound = inRoom(std::move(dry), 1.4, 0.075);
    Sound loop{std::vector<double>(samplesIn(seconds))};
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        loop.samples[i % loop.samples.size()] += sound.samples[i];
    return loop;
}

void setLoudness(Sound& sound, double decibels) {
    // For a target of 0.1, a loudness of 0.05 and a peak of 0.5 the gains are 2 and 1.6, and the
    // smaller wins. The sound must not be silent, since both measures are divisors.
    sound.scale(std::min(fromDecibels(decibels) / loudnessOf(sound), PEAK_CEILING / peakOf(sound)));
}

void writeWav(const Sound& sound, const std::filesystem::path& file) {
    constexpr std::uint16_t SAMPLE_BYTES = 2;
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * SAMPLE_BYTES);
    std::ofstream out;
    // Set before open, so that a failed open throws as well as a failed write.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary);
    // The 36 bytes between this field and the samples are 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header.
    put<std::uint32_t>(out << "RIFF", 36 + dataBytes);
    put<std::uint32_t>(out << "WAVEfmt ", 16);
    put<std::uint16_t>(out, 1); // uncompressed
    put<std::uint16_t>(out, 1); // channels
    put<std::uint32_t>(out, SAMPLE_RATE);
    put<std::uint32_t>(out, SAMPLE_RATE * SAMPLE_BYTES);
    put<std::uint16_t>(out, SAMPLE_BYTES);
    put<std::uint16_t>(out, 8 * SAMPLE_BYTES);
    put<std::uint32_t>(out << "data", dataBytes);
    for (const double sample : sound.samples)
        put(out, static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    out.close();
}

} // namespace Sounds
