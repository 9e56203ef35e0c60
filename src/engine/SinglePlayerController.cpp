/*
 * Guards the game with one lock and hands each request to the part of Game that deals with it. The
 * public methods take the lock first, and because it is recursive, a call that comes back in on
 * the same thread does not block itself.
 */
#include "engine/SinglePlayerController.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

// The base is built before m_game, so Game receives a server whose options and seats are already
// set.
SinglePlayerController::SinglePlayerController(const GameOptions& options, EngineHost host)
    : SinglePlayerServer(options, std::move(host)),
      m_game(std::make_unique<Game>(static_cast<SinglePlayerServer&>(*this))) {}

SinglePlayerController::~SinglePlayerController() {
    // The game is torn down under the lock, while the base and its mutex still exist; the guard
    // lets go before the base is destroyed.
    const auto guard = lock();
    m_game.reset();
}

void SinglePlayerController::startGame() {
    const auto guard = lock();
    if (m_game->prompt.is(Phase::NotStarted))
        m_game->opening.startGame();
}

void SinglePlayerController::restoreGame(const GameState& game) {
    const auto guard = lock();
    if (m_game->prompt.is(Phase::NotStarted))
        m_game->savedGame.restoreGame(game);
}

void SinglePlayerController::restoreWiFiGame(int playerID) {
    const auto guard = lock();
    m_game->savedGame.restoreWiFiGame(playerID);
}

void SinglePlayerController::handleCommand(int clientID, std::string_view name, const Payload* cmdData) {
    const auto guard = lock();
    m_game->requests.handleCommand(clientID, name, cmdData);
}

std::string SinglePlayerController::save() const {
    const auto guard = lock();
    return m_game->savedGame.save();
}

void SinglePlayerController::leave() {
    const auto guard = lock();
    m_game->savedGame.leave();
}

Phase SinglePlayerController::phase() const {
    const auto guard = lock();
    return m_game->prompt.phase();
}

bool SinglePlayerController::isDecided() const {
    const auto guard = lock();
    return m_game->ending.isDecided();
}

GameState SinglePlayerController::snapshot() const {
    const auto guard = lock();
    return m_game->savedGame.snapshot();
}

// `look` runs with the lock held, so a slow one holds up the other callers, and the reference must
// not be kept after it returns.
void SinglePlayerController::inspect(const std::function<void(const Game&)>& look) const {
    const auto guard = lock();
    look(*m_game);
}

// Takes no lock of its own, as it is reached from the sending methods of the base, which run under
// it.
void SinglePlayerController::handleCommandToRobot(int id, std::string_view name, const MessagePtr& data) {
    m_game->robots.handleCommandToRobot(id, name, data);
}

} // namespace Varlo::Server
