/*
 * Measures every file in the sounds folder: peak, mean, loudness, and how it starts and ends.
 * Samples are read as numbers between -1 and 1, and the helpers work on spans of them. The two
 * looping tunes are checked at the seam, the other sounds for quiet ends.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <span>

namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;
using Samples = std::span<const double>;

constexpr std::size_t RATE = 22050;
// Whole division gives 22 samples, so 20 milliseconds are 440 samples here.
constexpr std::size_t MILLISECOND = RATE / 1000;

std::vector<double> samplesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Skips a plain 44-byte WAV header; all that follows is read as 16-bit samples.
    in.ignore(44);
    std::vector<double> samples;
    for (std::int16_t sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        samples.push_back(sample / 32768.0);
    return samples;
}

double decibels(Samples samples) {
    // The mean square on a logarithmic scale: a steady 0.1 gives -20, and silence gives minus
    // infinity.
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double loudestMoment(std::vector<double> samples) {
    constexpr std::size_t WINDOW = 200 * MILLISECOND;
    // A window of added silence lets even a sound shorter than 200 milliseconds fill one window.
    samples.resize(samples.size() + WINDOW);
    double loudest = -100;
    for (std::size_t at = 0; at + WINDOW <= samples.size(); at += WINDOW / 4)
        loudest = std::max(loudest, decibels(Samples(samples).subspan(at, WINDOW)));
    return loudest;
}

/// A click is a bend far sharper than those around it.
double sharpestBend(Samples samples) {
    double sharpest = 0;
    // The second difference is 0 on a straight line: 0, 0.1, 0.2 gives 0, but 0, 0.1, 0 gives 0.2.
    for (std::size_t i = 2; i < samples.size(); ++i)
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    return sharpest;
}

void expectSeamlessLoop(Samples tune) {
    const Samples end = tune.last(20 * MILLISECOND);
    const Samples start = tune.first(20 * MILLISECOND);
    const std::vector seam = {end[end.size() - 2], end.back(), start[0], start[1]};
    EXPECT_LE(sharpestBend(seam), 1.5 * sharpestBend(end));
    EXPECT_NEAR(decibels(start), decibels(end), 6) << "what rings at the end must ring on at the start";
    // Whole seconds, so 30 to 60 pass.
    EXPECT_THAT(tune.size() / RATE, AllOf(Gt(29u), Lt(61u)));
}

void expectQuietEnds(Samples effect) {
    EXPECT_NEAR(effect.front(), 0, 0.001);
    EXPECT_LT(decibels(effect.last(5 * MILLISECOND)), -60);
}

TEST(Sounds, AreEvenInLoudnessAndNeitherClipNorClick) {
    int loops = 0;
    for (const auto& file : std::filesystem::directory_iterator(SOUNDS_DIRECTORY)) {
        const std::string id = file.path().stem();
        SCOPED_TRACE(id);
        const std::vector<double> samples = samplesOf(file);
        ASSERT_GT(samples.size(), 50 * MILLISECOND);

        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.9);
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.001);
        const bool isTick = samples.size() < 500 * MILLISECOND;
        EXPECT_THAT(loudestMoment(samples), AllOf(Gt(isTick ? -26 : -21), Lt(-12)));
        if (id == "intro" || id == "music") {
            expectSeamlessLoop(samples);
            ++loops;
        } else {
            expectQuietEnds(samples);
        }
    }
    EXPECT_EQ(loops, 2);
}

} // namespace
