// Runs the stand-ins for the game server and the web service on loopback, for clicking through the online screens.

#include "foundation/core/Config.h"
#include "support/online/GameServer.h"
#include "support/online/RemotePlayer.h"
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

    for (const char* nickname : {"Mara", "Noor"})
        social.addPlayer({.id = accounts.add(nickname, "password"), .nickname = nickname});

    // Company: one waits in a room, the other for a quick game. They play by themselves and are never destroyed,
    // since the clock's threads run to the end.
    RemotePlayer host(201, "Ada"), seeker(202, "Bo");
    for (const RemotePlayer* player : {&host, &seeker})
        social.addPlayer({.id = player->id, .nickname = player->nickname});
    host.send(FireSocket::Packets::NewTable("regular", 2, "", false, {.startMoney = 2000, .thinkTime = 60}));
    seeker.connection.Send("find room");

    std::cout << "Start the game with\n\n"
              << "  VARLO_GAME_HOST=" << LoopbackServer::HOST << " VARLO_GAME_PORT=" << Config::GAME_PORT
              << " VARLO_WEB_URL=" << web.server.url() << " ./run\n\n"
              << "Register, or log in as Mara or Noor with \"password\". Enter stops the servers." << std::endl;
    std::cin.get();
    std::quick_exit(EXIT_SUCCESS);
}
