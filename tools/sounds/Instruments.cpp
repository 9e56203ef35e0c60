/*
 * Makes single notes and noises from three sources: struck sums ringing partials, tone sums
 * harmonics along a moving pitch, and noise is filtered into breath and air. The results are then
 * mixed and shaped by chained calls that edit a sound in place. Some instruments follow the length
 * of the note, while others ignore it and ring for a time of their own.
 */
#include "Instruments.h"

#include <cmath>

namespace Sounds {

Sound marimba(double pitch, double) {
    // Low notes ring longer: 1.1 s at 440 Hz, but half that at 1760 Hz.
    const double ring = 1.1 * std::sqrt(440 / pitch);
    return struck(pitch, {{1, 0.85, ring}, {4, 0.22, ring / 4}, {9.9, 0.05, ring / 12}});
}

Sound bell(double pitch, double) {
    return struck(pitch, {{1, 0.5, 1.6}, {1.003, 0.2, 1.3}, {2, 0.16, 0.9}, {3.01, 0.08, 0.5}, {5.4, 0.04, 0.18}});
}

Sound pluck(double pitch, double seconds) {
    // A string plucked near one end; its upper harmonics die first.
    constexpr double PLUCKED_AT = 0.22;
    std::vector<Partial> partials;
    // A harmonic that has a node near the plucked point hardly sounds: for n = 9, 9 * 0.22 is
    // nearly 2, so the sine is close to 0.
    for (double n = 1; n <= 10; ++n)
        partials.push_back({n, 0.8 * std::sin(n * PLUCKED_AT * TAU / 2) / std::pow(n, 1.3), 1.8 / std::pow(n, 0.8)});
    return struck(pitch, partials, 0.003).damp(seconds + 0.1);
}

Sound bass(double pitch, double seconds) {
    // Strong overtones, or small speakers would play nothing.
    return struck(pitch, {{1, 0.65, 2}, {2, 0.4, 1.2}, {3, 0.18, 0.7}, {4, 0.08, 0.4}}, 0.008).damp(seconds);
}

Sound flute(double pitch, double seconds) {
    // waver counts cycles over the whole note, so multiplying by seconds keeps the vibrato near 5
    // a second at any length.
    Sound note = tone(seconds + 0.05, waver(steady(pitch), 5 * seconds, 0.004), {0.7, 0.14, 0.06, 0.015});
    note.add(0, noise(seconds).bandPass(steady(2 * pitch), 6), 0.1);
    return note.shape(glide({1, 0.9, 0.6})).fade(0.04, 0.1);
}

Sound horn(double pitch, double seconds) {
    // The note starts 3% flat and slides up to its pitch. progress * seconds turns progress back
    // into time, and after 0.02 s about 1.1% is left.
    const Curve lip = [=](double progress) { return pitch * (1 - 0.03 * std::exp(-progress * seconds / 0.02)); };
    return tone(seconds + 0.04, waver(lip, 5.5 * seconds, 0.003), {0.5, 0.36, 0.24, 0.15, 0.08, 0.04, 0.02})
        .shape(glide({1, 0.8, 0.6}))
        .fade(0.02, 0.07);
}

Sound knock(double pitch) {
    return struck(pitch, {{1, 0.7, 0.11}, {1.59, 0.3, 0.06}, {2.71, 0.2, 0.04}, {4.2, 0.08, 0.02}}, 0.001)
        .add(0, puff(0.015, 2400), 0.25);
}

Sound coin(double pitch) {
    return struck(pitch, {{1, 0.5, 0.4}, {1.012, 0.2, 0.3}, {1.68, 0.25, 0.22}, {2.33, 0.14, 0.14}, {3.1, 0.07, 0.08}},
                  0.001);
}

Sound clank(double pitch) {
    return struck(pitch, {{1, 0.4, 0.6}, {1.48, 0.3, 0.45}, {2.76, 0.3, 0.4}, {4.07, 0.18, 0.25}, {5.4, 0.12, 0.16}})
        .add(0, puff(0.04, 1800), 0.4);
}

Sound drum(double pitch) {
    // The volume ends at 0.003 and not at 0 because glide moves by ratios: a 0 would silence the
    // drum right after its first sample.
    return tone(0.28, glide({1.6 * pitch, pitch, 0.9 * pitch, 0.85 * pitch}), {0.9, 0.2}).shape(glide({1, 0.003}));
}

Sound shaker() {
    return whoosh(0.07, steady(5500), 0.2);
}

Sound spring(double seconds, const Curve& pitch) {
    return tone(seconds, waver(pitch, 17 * seconds, 0.11), {0.7, 0.25, 0.12}).shape(glide({1, 0.35, 0.02}));
}

Sound whistle(double seconds, const Curve& pitch) {
    return tone(seconds, pitch, {0.8, 0.1, 0.05}).add(0, noise(seconds).bandPass(pitch, 8), 0.4).fade(0.03, 0.08);
}

Sound whoosh(double seconds, const Curve& centre, double peakAt) {
    return noise(seconds).bandPass(centre, 1.5).bandPass(centre, 1.5).shape(swell(peakAt)).scale(2.5);
}

Sound puff(double seconds, double centre) {
    return noise(seconds).bandPass(steady(centre), 1).lowPass(2 * centre).shape(glide({2.5, 0.01})).fade(0.001, 0.004);
}

Sound syllable(double seconds, const Curve& pitch, Vowel vowel) {
    std::vector<double> buzz;
    for (double n = 1; n <= 20; ++n)
        buzz.push_back(1 / std::pow(n, 1.2));
    const Sound voiced = tone(seconds, pitch, buzz).fade(0.025, seconds / 2);
    const Sound throat = noise(0.07).shape(swell(0.5)).scale(0.3).add(0.03, voiced);
    // The filters edit in place, so each one works on its own copy.
    return Sound(throat)
        .bandPass(steady(vowel.low), 3)
        .add(0, Sound(throat).bandPass(steady(vowel.high), 6), 0.9)
        .add(0.03, Sound(voiced).lowPass(400), 0.25);
}

} // namespace Sounds
