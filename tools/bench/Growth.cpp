#include "Figures.h"
#include "support/player/ScriptedPlayer.h"

#include <cstdlib>

std::string measureGrowth() {
    constexpr int GAMES = 20;
    // Drawing in software, the rasterizer's threads keep up to 25 MB of frame data, more or less as their timing
    // falls. Drawn on one thread, the same frames keep none of it, and what grows is the game's own.
    setenv("LP_NUM_THREADS", "0", 1);
    Support::Game game;
    game.frameLength = std::chrono::milliseconds(100);
    game.start(true);
    double afterSecond = 0;
    for (int number = 1; number <= GAMES; ++number) {
        ModelLocator::getInstance().gameType =
            ModelLocator::gameTypes.at((number - 1) % ModelLocator::gameTypes.size());
        game.open("QuorbelScene", {{"isSinglePlayer", "true"},
                                   {"isRobots", "true"},
                                   {"numPlayers", "4"},
                                   {"startMoney", "1000"},
                                   {"preboughtLands", "true"},
                                   {"rentalWin", "300"}});
        Support::ScriptedPlayer(game, number).play();
        game.stage().draw();
        game.open("InitScene");
        game.stage().draw();
        if (number == 2)
            afterSecond = megabytes("VmRSS");
    }
    return figure("growth_mb", megabytes("VmRSS") - afterSecond);
}
