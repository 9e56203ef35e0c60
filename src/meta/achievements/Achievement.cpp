/*
 * Keeps an achievement's progress, completion mark and experience in the preferences, and turns
 * experience into one-time coin bonuses. Completing adds to the shared "xp" tally, and the new sum
 * decides the bonus.
 */
#include "meta/achievements/Achievement.h"

#include "meta/Tally.h"
#include "meta/coins/Wallet.h"

using Platform::preferences;

namespace Varlo::server {

namespace {

struct Bonus {
    int xp;
    int coins;
};
constexpr Bonus BONUSES[]{{30000, 200}, {20000, 100}, {10000, 50}, {5000, 20}, {1000, 5}};

// The highest that has been reached and not yet given, or 0.
int grantBonus(int experience) {
    // Runs from the highest threshold down and gives one bonus per call. At 12000 experience the
    // 10000 row pays 50; if that was given before, the search goes on to the 5000 row.
    for (const Bonus& bonus : BONUSES) {
        const std::string given = "given_coins_" + std::to_string(bonus.coins);
        if (experience >= bonus.xp && preferences().getInt(given) == 0) {
            preferences().setInt(given, 1);
            Wallet::addPendingCoins(bonus.coins);
            return bonus.coins;
        }
    }
    return 0;
}

} // namespace

void Achievement::load() {
    state = preferences().getInt(id);
    if (preferences().getInt(id + "_completed") != 0)
        state = std::max(state, completedState);
}

void Achievement::complete() {
    state = completedState;
    preferences().setInt(id, completedState);
    coinsGive = grantBonus(addToTally("xp", xp));
    preferences().flush();
}

bool Achievement::count() const {
    // The tally grows even after completion, while the separate mark makes a second true
    // impossible.
    if (addToTally(id, 1) < completedState || preferences().getInt(id + "_completed") != 0)
        return false;
    preferences().setInt(id + "_completed", 1);
    return true;
}

} // namespace Varlo::server
