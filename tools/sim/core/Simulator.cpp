/*
 * Plays the games one after another, each in a new Playout, and adds up their turns, requests and
 * ends.
 */
#include "sim/core/Simulator.h"

#include "engine/Trace.h"
#include "sim/core/Playout.h"

namespace Sim {

Totals simulate(const Options& options) {
    constexpr std::size_t MAX_FAILURES_KEPT = 20;
    Totals totals;
    for (; totals.games < options.games; ++totals.games) {
        const Playout::Result result = Playout(options, totals.games).play();
        totals.turns += result.turns;
        totals.requests += result.requests;
        switch (result.end) {
        // This continues the loop, so a finished or capped game skips the failure text below.
        case Playout::End::Finished: ++totals.finished; continue;
        case Playout::End::Capped: ++totals.capped; continue;
        case Playout::End::Stalled: ++totals.stalled; break;
        case Playout::End::Violation: ++totals.violations; break;
        }
        // Later failures are still counted, but not described. Game 7 of seed 100 is replayed as
        // the single game of seed 107.
        if (totals.failures.size() < MAX_FAILURES_KEPT)
            totals.failures.push_back(joined("turn ", result.turns, ": ", result.problem,
                                             "; replay with --games 1 --seed ", options.seed + totals.games,
                                             options.mixed ? " --mixed" : "", options.hostile ? " --hostile" : ""));
    }
    return totals;
}

} // namespace Sim
