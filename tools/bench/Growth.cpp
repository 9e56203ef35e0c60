#include "Figures.h"
#include "support/player/ScriptedPlayer.h"

std::string measureGrowth() {
    constexpr int GAMES = 20;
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
