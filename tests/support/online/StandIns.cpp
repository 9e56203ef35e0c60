#include "support/online/StandIns.h"

#include "foundation/ModelLocator.h"
#include "support/online/SocialServer.h"

namespace Support {

StandIns::StandIns(Game& game) : m_game(game) {
    game.beforeFrame = [this] {
        server.pump();
        std::vector<const FireSocket::FireSocketClient*> connections;
        // Collected anew for each frame, because players may join between frames.
        for (const RemotePlayer& player : m_players)
            connections.push_back(&player.connection);
        Game::awaitPongs(connections);
    };
    serveSocial(server, social);
}

// The connections go first, or they would report the end of the server.
StandIns::~StandIns() {
    // The callback holds this object, while the game lives on after it. The model's connections
    // are released here; m_players is declared after the server, so its connections also end
    // before it.
    m_game.beforeFrame = [] {};
    ModelLocator::getInstance().connection = nullptr;
    ModelLocator::getInstance().watchConnection = nullptr;
}

void StandIns::logIn(const std::string& nickname, int coins) {
    ModelLocator& model = ModelLocator::getInstance();
    // The model is filled before the lobby opens, as the login screen would have left it. The
    // coins go to the web service too, so that both give the same balance.
    model.selfPlayerInfo = {.id = OWN_ID, .nickname = nickname, .role = ModelLocator::ROLE_REGISTERED};
    model.accountID = OWN_ID;
    model.numCoins = coins;
    web.setCoins(OWN_ID, coins);
    m_game.open("LoggedLobbyScene");
    await([this] { return server.isOnline(OWN_ID); });
    m_game.finishWebRequests();
}

RemotePlayer& StandIns::addPlayer(const std::string& nickname) {
    // The size is read before the player is added, so the first gets 201 and the next 202. The
    // list never moves its elements, so references returned earlier stay valid.
    RemotePlayer& player = m_players.emplace_back(201 + static_cast<int>(m_players.size()), nickname);
    std::ignore = eventually([&] { return server.isOnline(player.id); });
    return player;
}

void StandIns::await(const Game::Condition& condition) {
    std::ignore = m_game.waitForNetwork(condition);
}

void StandIns::awaitScene(const std::string& sceneName) {
    // The name alone is not enough: the stage must also have finished changing. One more frame
    // then runs in the new scene.
    await([&] { return Scenes::currentSceneName() == sceneName && !m_game.stage().isChangingScene(); });
    m_game.frame();
}

} // namespace Support
