/*
 * Composes short game sounds by layering instruments, noise and tunes written as text. Typically a
 * method starts from one sound and chains calls on it, where add(at, sound, gain) lays another
 * over it from the given second on. Order matters in a chain: scale, shape and fade change what
 * has been laid down so far and leave later layers alone. Helpers repeat a strike or a syllable
 * with random variation, drawn from one shared generator, so an added draw alters the random
 * details of what is made after it.
 */
#include "Effects.h"

#include "Score.h"

#include <cmath>

namespace Sounds {

namespace {

/// Strikes that come ever sooner and softer, as of something dropped.
Sound bouncing(Sound (*strike)(double), double pitch, double firstGap, int bounces) {
    Sound sound;
    double at = 0;
    for (int i = 0; i < bounces; ++i) {
        sound.add(at, strike(pitch * chance(0.93, 1.07)), std::pow(0.76, i));
        // The gaps shrink by 0.72 a time, so the run stays short however many bounces there are.
        // With a firstGap of 0.15 and 7 bounces they go 0.15, 0.108, 0.078 and so on, and the last
        // strike falls at about 0.46 s, before the random stretch.
        at += firstGap * std::pow(0.72, i) * chance(0.9, 1.1);
    }
    return sound;
}

/// Evenly spaced knocks, as of a pawl on a cog.
Sound ratchet(double seconds, int clicks, const Curve& pitch) {
    Sound sound;
    // A double, so that i / clicks is a fraction and not an integer division. The last click falls
    // one gap before the end, which leaves room for a closing sound: 3 clicks in 0.45 s fall at 0,
    // 0.15 and 0.3.
    for (double i = 0; i < clicks; ++i)
        sound.add(seconds * i / clicks, knock(pitch(i / clicks)), chance(0.7, 1));
    return sound;
}

Sound jingleOfCoins(double seconds, int coins) {
    Sound sound;
    // Each coin falls at random within the first 60% of its own slot, so the coins keep their
    // order and stay evenly spread. 5 coins in 0.16 s have slots of 0.032 s.
    for (int i = 0; i < coins; ++i)
        sound.add(seconds * (i + chance(0, 0.6)) / coins, coin(chance(1900, 2900)), chance(0.5, 1));
    return sound;
}

// Needs at least two syllables, because progress along pitch is i / (syllables - 1), which runs
// from 0 at the first to 1 at the last.
Sound laughter(int syllables, double gap, const Curve& pitch, Vowel vowel) {
    Sound sound;
    for (double i = 0; i < syllables; ++i) {
        const double top = pitch(i / (syllables - 1));
        // A syllable fills about two thirds of its gap, leaving a breath before the next, and the
        // last is drawn out.
        const double seconds = gap * (i == syllables - 1 ? 1.3 : 0.68);
        sound.add(i * gap, syllable(seconds, glide({0.94 * top, top, 0.93 * top, 0.8 * top}), vowel), 1 - 0.06 * i);
    }
    return sound;
}

} // namespace

// Pawns, dice and cards

Sound step() {
    return knock(560).add(0, drum(240), 0.25);
}

Sound hoofStep() {
    return knock(880).add(0.085, knock(660), 0.9);
}

Sound diceRoll() {
    return ratchet(0.16, 5, glide({1500, 1900}))
        .scale(0.3)
        .add(0.18, bouncing(knock, 950, 0.17, 8))
        .add(0.24, bouncing(knock, 1240, 0.19, 8), 0.85)
        .add(0.18, drum(170), 0.3);
}

Sound cardFlip() {
    return whoosh(0.2, glide({900, 3200}), 0.75).scale(0.7).add(0.18, puff(0.07, 1500)).add(0.185, knock(380), 0.4);
}

// The bell falls together with the last plucked note, which is step 4 at 0.06 s a step after a
// start at 0.2 s, so at 0.44 s.
Sound strategyCard() {
    return cardFlip()
        .add(0.2, play(pluck, {0.06}, "D4 A4 D5 E5 A5 - - -"), 0.7)
        .add(0.44, play(bell, {0.1}, "A5"), 0.4);
}

// Money and houses

Sound cashIn() {
    return jingleOfCoins(0.16, 5).scale(0.5).add(0, knock(420), 0.6).add(0.14, play(bell, {0.1}, "G5+C6+E6"), 0.5);
}

Sound coinDrop() {
    return bouncing(coin, 2300, 0.15, 7).add(0.07, bouncing(coin, 1850, 0.12, 5), 0.6);
}

Sound mortgage() {
    return drum(150).add(0, puff(0.09, 700), 0.7).add(0.12, play(pluck, {0.13}, "A4 E4 A3 - -"), 0.8);
}

Sound unmortgage() {
    return whoosh(0.16, glide({1200, 2800}), 0.6).scale(0.4).add(0.1, play(pluck, {0.1}, "A3 E4 A4 C#5+E5 - -"), 0.8);
}

Sound build() {
    return ratchet(0.45, 3, glide({430, 520})).add(0.45, play(marimba, {0.08}, "G4 C5+E5"), 0.4);
}

Sound sell() {
    return play(marimba, {0.08}, "A5 F5 C5").add(0, knock(330), 0.6).add(0.26, jingleOfCoins(0.16, 3), 0.5);
}

// Jail

Sound siren() {
    return whistle(1.4, glide({620, 880, 900, 640, 620, 880, 900, 640, 540})).fade(0.1, 0.4);
}

// The whoosh ends just as the first clank lands at 0.36 s, so those two times must change
// together.
Sound jailDown() {
    // The strikes fall where the cell meets the board in its one-second bounce.
    return whoosh(0.36, glide({1500, 500}), 0.8)
        .scale(0.35)
        .add(0.36, clank(230).add(0, drum(120), 0.7))
        .add(0.73, clank(236), 0.45)
        .add(0.91, clank(242), 0.22);
}

Sound jailUp() {
    return ratchet(0.5, 9, glide({500, 1200})).add(0, clank(310), 0.5).add(0.52, play(bell, {0.1}, "D6"), 0.4);
}

// The wheel and the roulette

Sound wheelTick() {
    return knock(1350).add(0, puff(0.02, 3000), 0.4);
}

// A spring wound ever tighter: the pawl clicks faster and higher as the power grows, for one cycle of the scale.
Sound wheelWindUp() {
    constexpr double SECONDS = 3.15;
    constexpr int CLICKS = 34;
    Sound sound = whistle(SECONDS, glide({220, 900})).shape(swell(0.92)).scale(0.12);
    for (double i = 0; i < CLICKS; ++i) {
        // The square root crowds the clicks towards the end: the first gap is about 0.54 s and the
        // last about 0.05 s.
        const double progress = std::sqrt(i / CLICKS);
        sound.add(SECONDS * progress, knock(700 + 900 * progress), 0.5 + 0.4 * progress);
    }
    // The last click starts at about 3.1 s and rings past SECONDS, so the closing fade goes over
    // the whole mix.
    return sound.fade(0.01, 0.08);
}

Sound chamberLoaded() {
    return knock(1100).scale(0.6).add(0.06, knock(720)).add(0.06, coin(1500), 0.25);
}

Sound corkPop() {
    return tone(0.09, glide({260, 900}), {1, 0.2})
        .shape(glide({1, 0.2}))
        .add(0, puff(0.35, 1100), 0.9)
        .add(0, drum(130), 0.8)
        .add(0.2, whistle(0.6, glide({950, 700, 280})), 0.28);
}

Sound luckyClick() {
    return knock(1500).add(0.05, knock(1000), 0.7).add(0.3, play(flute, {0.11}, "D5 G5 . B5 A5 D6 - -"), 0.6);
}

// Special places

Sound trainRide() {
    Sound sound;
    for (int chuff = 0; chuff < 10; ++chuff)
        sound.add(0.125 * chuff, puff(0.16, chuff % 2 ? 1300 : 800), chuff % 2 ? 0.5 : 0.8);
    // The swell and fall cover the ten chuffs, and the flute is added afterwards so that it keeps
    // its own level.
    return sound.shape(glide({0.7, 1, 0.35})).add(0.15, play(flute, {0.13}, "E5+G5+C6 . E5+G5+C6 - - -"), 0.25);
}

Sound tornado() {
    // One curve steers both the noise and the whistle, so they rise and fall together. 7 cycles
    // over 2 s make 3.5 gusts a second.
    const Curve gusts = waver(glide({260, 800, 1000, 320}), 7, 0.3);
    return whoosh(2, gusts, 0.4).add(0, whistle(2, gusts).shape(swell(0.5)), 0.12);
}

Sound shield() {
    return whoosh(0.5, glide({500, 3500}), 0.7).scale(0.3).add(0.05, play(bell, {0.055}, "E5 B5 E6 F#6 G#6 B6"), 0.5);
}

Sound thunder() {
    const Sound rumble = whoosh(1.6, glide({420, 220, 130}), 0.08).shape(waver(steady(1), 9, 0.4));
    return spring(0.22, glide({2200, 300}))
        .scale(0.4)
        .add(0, puff(0.1, 3200), 0.7)
        .add(0.07, puff(0.45, 1400))
        .add(0.08, rumble, 1.8);
}

Sound trapSet() {
    return ratchet(0.42, 6, glide({700, 1050})).add(0.48, clank(820), 0.6);
}

Sound trapClose() {
    return whoosh(0.07, glide({1200, 3000}), 0.8)
        .add(0.06, clank(520))
        .add(0.06, knock(300))
        .add(0.1, spring(0.4, steady(190)), 0.35);
}

Sound trapOpen() {
    return knock(900).add(0.04, spring(0.6, glide({210, 420, 520})), 0.7);
}

Sound bedSet() {
    return drum(140).add(0, puff(0.25, 400), 0.7).add(0.18, play(bell, {0.22}, "A5 F5 C5"), 0.5);
}

// Jingles

Sound myTurn() {
    return play(marimba, {0.12}, "G4 D5").add(0.24, play(bell, {0.1}, "B5"), 0.7);
}

Sound gameOpens() {
    // The plucks fall on steps 0, 3 and 6, where the marimba plays too, so a step put into one
    // score must be put into the other.
    return play(marimba, {0.11}, "C5 F5 . E5 G5 . F5+A5").add(0, play(pluck, {0.11}, "F3 - - C4 - - F3+C4 - - -"), 0.6);
}

Sound achievement() {
    return play(bell, {0.09}, "D5 F#5 A5 B5 . A5 D6+F#6").add(0, play(pluck, {0.09}, "D4 - - G4 - - D4+A4 - - -"), 0.6);
}

Sound happyResult() {
    return play(marimba, {0.075}, "E5 G5 A5 C6 A5 C6 G5+E6").add(0.45, play(horn, {0.5}, "C4+G4+E5"), 0.3);
}

Sound sadResult() {
    return play(pluck, {0.2}, "G4 Eb4 D4 C3+C4+Eb4 - - -").add(0, play(flute, {0.2}, "G5 Eb5 D5 C5 - -"), 0.35);
}

Sound stadiumFanfare() {
    return play(horn, {0.12}, "F4 . Bb4 C5 D5 Bb4 C5+F5 - - -")
        .add(0, drum(116), 0.7)
        .add(0.72, drum(174), 0.7)
        .add(0.5, whoosh(1.3, steady(1300), 0.35), 0.25);
}

Sound gameOver() {
    const Pulse pulse{0.15};
    const std::string melody = "E5 G5 . E5 F5 A5 . F5 G5 B5 A5 B5 C6 - - -";
    return play(marimba, pulse, melody)
        .add(0, play(horn, pulse, "C4+G4 - - . C4+A4 - - . D4+B4 - - . E4+G4+C5 - - - -"), 0.25)
        .add(0, play(bass, pulse, "C3 - - . F2 - - . G2 - - . C3 - - - -"), 0.6)
        .add(pulse.timeOf(12), play(bell, {0.07}, "C6 E6 G6"), 0.35);
}

Sound tournamentOver() {
    const Pulse pulse{0.14};
    return play(horn, pulse, "A4 - D5 A4 B4 - E5 B4 C#5 D5 E5 A5 F#5 - - - - -")
        .add(0, play(horn, pulse, "D4+F#4 - - . E4+G4 - - . E4+A4 - - . D4+A4+D5 - - - - -"), 0.45)
        .add(0, play(bass, pulse, "D3 - - . G2 - - . A2 - A2 - D3 - - - - -"), 0.8)
        .add(pulse.timeOf(8), ratchet(pulse.timeOf(4), 12, steady(260)), 0.4)
        .add(pulse.timeOf(12), play(bell, {0.09}, "D6 A5 F#6 D6 A6"), 0.45);
}

// Jokes

Sound laugh() {
    return laughter(6, 0.18, glide({300, 330, 270, 220}), {800, 1250});
}

Sound chuckle() {
    return laughter(3, 0.33, glide({165, 150, 125}), {430, 780});
}

Sound giggle() {
    return laughter(8, 0.115, glide({520, 680, 600, 640}), {480, 2700});
}

Sound sob() {
    constexpr Vowel OO = {420, 900};
    return syllable(0.24, glide({380, 440, 370}), OO)
        .add(0.3, syllable(0.24, glide({370, 430, 350}), OO))
        .add(0.62, syllable(1.1, waver(glide({400, 500, 420, 340, 270}), 7, 0.035), {700, 1150}), 1.2);
}

} // namespace Sounds
