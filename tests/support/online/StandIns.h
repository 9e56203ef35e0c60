#pragma once

#include "support/game/Game.h"
#include "support/online/GameServer.h"
#include "support/online/RemotePlayer.h"
#include "support/web/SocialService.h"
#include "support/web/WebService.h"

namespace Support {

/// Both stand-ins around one game, and the other people who are online.
class StandIns {
public:
    static constexpr int OWN_ID = 100;

    explicit StandIns(Game& game);
    ~StandIns();

    /// Opens the lobby as the login screen would, and waits until the game server knows the player.
    void logIn(const std::string& nickname = "Mara", int coins = 100);
    /// Logged in by the time it returns. Ids count from 201.
    RemotePlayer& addPlayer(const std::string& nickname);
    /// With game time standing still, for as long as it takes.
    void await(const Game::Condition& condition);
    void awaitScene(const std::string& sceneName);

    WebService web;
    SocialService social{web.server};
    GameServer server;

private:
    Game& m_game;
    std::list<RemotePlayer> m_players;
};

} // namespace Support
