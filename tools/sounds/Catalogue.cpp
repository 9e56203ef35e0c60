/*
 * Lists the sound clips, each with an id, the function that composes it and sometimes a kind, and
 * renders a clip on demand. The kind decides whether the effect finishing is applied and how loud
 * the result is.
 */
#include "Catalogue.h"

#include "Effects.h"
#include "Mastering.h"
#include "Music.h"

namespace Sounds {

Sound Clip::render() const {
    // Editing one clip then leaves the others as they were.
    reseed();
    // A loop is used as composed. Loudness is set last, so that the finishing cannot shift it: -15
    // for loops, -24 for frequent clips, which makes them the quietest, and -18 for the others.
    Sound sound = kind == Loop ? compose() : finishEffect(compose());
    // The game plays music at a lower volume than effects.
    setLoudness(sound, kind == Loop ? -15 : kind == Frequent ? -24 : -18);
    return sound;
}

// CMake reads the ids from here: keep one on each line.
std::vector<Clip> catalogue() {
    // An entry that names no kind takes the default of Clip. Only the two music entries are loops.
    return {
        {"move", step, Clip::Frequent},
        {"horse_move", hoofStep, Clip::Frequent},
        {"rolling_dices", diceRoll},
        {"flip_card", cardFlip},
        {"strategy_card_played", strategyCard},
        {"cashin", cashIn},
        {"coin_drop", coinDrop},
        {"mortgage", mortgage},
        {"unmortgage", unmortgage},
        {"build", build},
        {"sell", sell},
        {"sirene", siren},
        {"jail_down", jailDown},
        {"jail_up", jailUp},
        {"trac_wheel", wheelTick, Clip::Frequent},
        {"wheel_windup", wheelWindUp},
        {"wheel_result_happy", happyResult},
        {"wheel_result", sadResult},
        {"shot_in", chamberLoaded, Clip::Frequent},
        {"shot_part2_fail", corkPop},
        {"shot_part2_success", luckyClick},
        {"subway", trainRide},
        {"tornado", tornado},
        {"immunity", shield},
        {"olympics", stadiumFanfare},
        {"lighting", thunder},
        {"trap_set", trapSet},
        {"trap_close", trapClose},
        {"trap_open", trapOpen},
        {"bed_set", bedSet},
        {"my_turn", myTurn},
        {"open_game", gameOpens},
        {"achievement", achievement},
        {"game_over", gameOver},
        {"tournament_over", tournamentOver},
        {"laugh", laugh},
        {"hoho", chuckle},
        {"hihihi", giggle},
        {"cry", sob},
        {"intro", menuMusic, Clip::Loop},
        {"music", gameMusic, Clip::Loop},
    };
}

} // namespace Sounds
