/*
 * Reads and writes a player's state through one list of members, which serves both directions.
 */
#include "engine/Records.h"

// The names are passed as one text and the values as a list in the same order, so a member's name
// in the code is its key in the save.
#define MEMBERS(...) archive.members(#__VA_ARGS__, {__VA_ARGS__})

namespace Varlo::Server {

void PlrData::fields(Wire::Archive& archive) {
    MEMBERS(_money, isFirstRoll, jailEntrances, strategyCards, numDoublesRolledStats, numJailVisitsStats,
            rentsPaidStats, rentsReceivedStats, netWorthStats, hitEnabled, hasImmunity, immunityActive,
            olympicSelection, lightingSelection, bedSelection, trapSelection, teamID, robotLevel);
    // A text may give the amount under either key.
    if (archive.isReading())
        money = _money;
    // `money` has to come after the copy above: a text with only `_money` 500 gives 500 for both,
    // while one that also has `money` 300 replaces the copy with 300.
    MEMBERS(money, colorID, hasJailCard, placeIndex, rolled, canFinish, traveled, finishSuccess, numSequencedDoubles,
            jailNumTurnsSkip, numTurnsSkip, timedOut, timedOutRolling, bancrpted, robotNotOfferAgain);
}

} // namespace Varlo::Server
