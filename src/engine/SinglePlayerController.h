#pragma once

#include "engine/Board.h"
#include "engine/Phase.h"
#include "engine/SinglePlayerServer.h"

namespace Varlo::Server {

struct Game;

/// The rules of a game played on this device: requests go in, commands come out through the EngineHost. Any thread.
/// It may be destroyed at any moment; it waits for a timer that is running, and none runs afterwards.
class SinglePlayerController final : public SinglePlayerServer, public Rings, public ErrorCodes {
public:
    SinglePlayerController(const GameOptions& options, EngineHost host);
    ~SinglePlayerController() override;

    /// An engine is started or restored once; later calls do nothing.
    void startGame();
    /// Takes a game from GameState::read; any other may throw UnreadableSave, before anything has changed.
    void restoreGame(const GameState& game);
    /// Tells a returning guest where the game stands.
    void restoreWiFiGame(int playerID);

    /// Trusts nothing: a request is checked in full, and a refused one changes nothing. The data may be null.
    void handleCommand(int clientID, std::string_view name, const FireSocket::Packets::Payload* cmdData);
    template <class Request>
    void handleCommand(int clientID, const Request& request) {
        handleCommand(clientID, Request::name, &request);
    }

    /// The text of the saved game; empty before the start and once the game is decided. It works after `leave`.
    std::string save() const;
    /// Stops the game where it stands.
    void leave();
    /// Lets an outcome that the players have been shown take effect now, so that a save holds it.
    void settleShownOutcome();

    Phase phase() const;
    /// From the moment that the game is won, while its final table may still be on its way. `leave` leaves it as it is.
    bool isDecided() const;
    /// A copy of the game as it would be saved, at any stage.
    GameState snapshot() const;
    /// Shows the live game under the lock, to tools for which a snapshot at every step is too slow.
    void inspect(const std::function<void(const Game&)>& look) const;

private:
    void handleCommandToRobot(int id, std::string_view name, const MessagePtr& data) override;

    std::unique_ptr<Game> m_game;
};

} // namespace Varlo::Server
