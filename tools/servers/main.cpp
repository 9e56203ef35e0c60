// Runs the stand-ins for the game server and the web service on loopback, for clicking through the online screens.

#include "foundation/core/Config.h"
#include "support/online/GameServer.h"
#include "support/online/RemotePlayer.h"
#include "support/online/SocialServer.h"
#include "support/web/AccountService.h"
#include "support/web/SocialService.h"

#include <iostream>

using namespace Support;

int main() {
    Config::LOGS_ENABLED = false;
    WebService web;
    AccountService accounts(web);
    SocialService social(web.server);
    GameServer server;
    serveSocial(server, social);

    const int mara = accounts.add("Mara", "password"), noor = accounts.add("Noor", "password");
    social.addPlayer({.id = mara, .nickname = "Mara"});
    social.addPlayer({.id = noor, .nickname = "Noor"});
    social.befriend(mara, noor);

    // Company: one waits in a room, the other for a quick game. They play by themselves and are never destroyed,
    // since the clock's threads run to the end.
    RemotePlayer host(201, "Ada"), seeker(202, "Bo");
    for (const RemotePlayer* player : {&host, &seeker})
        social.addPlayer({.id = player->id, .nickname = player->nickname});
    host.send(FireSocket::Packets::NewTable("regular", 2, "", false, {.startMoney = 2000, .thinkTime = 60}));
    seeker.connection.Send("find room");

    // A short one: the first to collect 100 in rent wins it. Ada has joined already.
    constexpr int CUP = 1;
    social.put({.id = CUP,
                .name = "Evening Cup",
                .rules = R"({"startMoney":1000,"rentalWin":100})",
                .credits = 60,
                .players = {host.id}});

    std::cout << "Start the game with\n\n"
              << "  VARLO_GAME_HOST=" << LoopbackServer::HOST << " VARLO_GAME_PORT=" << Config::GAME_PORT
              << " VARLO_WEB_URL=" << web.server.url() << " ./run\n\n"
              << "Register, or log in as Mara or Noor with \"password\"; they are friends.\n"
              << "Enter \"t\" to start the Evening Cup for those who joined it and are online, and an empty line to "
                 "stop the servers."
              << std::endl;
    for (std::string line; std::getline(std::cin, line) && !line.empty();) {
        if (line == "t")
            holdTournament(server, social, CUP);
    }
    std::quick_exit(EXIT_SUCCESS);
}
