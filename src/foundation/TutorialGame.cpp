/*
 * Asks for the board scene with a fixed set of rules for the guided first game.
 */
#include "foundation/TutorialGame.h"

#include "foundation/ModelLocator.h"
#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "platform/core/Log.h"

void startTutorialGame() {
    Platform::log(Platform::LogType::Info, "Starting tutorial..");
    // The game type travels on the model, not among the parameters, and is set before the load so
    // that the board finds it.
    ModelLocator::getInstance().gameType = "regular";
    // Parameters are text, so flags are spelled exactly "true" or "false", as Scenes::getFlag()
    // expects. The 3 players are the user and two robots, matching the two levels in "0|0".
    Scenes::Load("QuorbelScene", {
                                     {"isSinglePlayer", "true"},
                                     {"startMoney", "2000"},
                                     {"numPlayers", "3"},
                                     {"isRobots", "true"},
                                     {"robotLevels", "0|0"},
                                     {"rentInJail", "true"},
                                     {"parkingPays", "true"},
                                     {"preboughtLands", "false"},
                                     {"strategyCards", "false"},
                                     {"auctionMode", "false"},
                                     {"capitalWin", "0"},
                                     {"rentalWin", "0"},
                                     {"playerName", Texts::get("Player")},
                                     {"tutorialMode", "true"},
                                 });
}
