/*
 * Runs the rules on this device: requests go straight to the mode's own engine, which also
 * supplies the state to save and knows whether the game is decided.
 */
#pragma once

#include "board/modes/GameMode.h"

/// A solo or pass-and-play game, new or saved.
class LocalGame final : public GameMode {
public:
    LocalGame(BoardParts& board, Varlo::Client::CommandQueue& commands, std::optional<Varlo::Server::GameState> saved);

    void sendGame(std::string_view cmdName, const Request* request) override;
    std::optional<std::string> leaveWarning() const override;
    void leaveGame() override { _singlePlayerController.leave(); }
    void settleShownOutcome() override { _singlePlayerController.settleShownOutcome(); }
    // Not null here, unlike in the base class, so saveGame() can ask it for the state.
    const Varlo::Server::SinglePlayerController* engine() const override { return &_singlePlayerController; }
    std::string savedGameKey() const override { return m_savedGameKey; }

private:
    const std::string m_savedGameKey;
    const bool m_isResumed;
    Varlo::Server::SinglePlayerController _singlePlayerController;
};
