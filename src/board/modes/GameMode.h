#pragma once

#include "board/BoardParts.h"
#include "board/commands/CommandQueue.h"
#include "engine/SinglePlayerController.h"

/// Where the rules of the game on the board are run, and what leaving it means.
class GameMode : public Ui::Component {
public:
    using Request = FireSocket::Packets::OutPacketMessage;

    GameMode(BoardParts& board, Varlo::Client::CommandQueue& commands)
        : Component(board.scene), board(board), commands(commands) {}

    /// The request may be null.
    virtual void sendGame(std::string_view cmdName, const Request* request) = 0;
    /// What follows "Are you sure you want to leave the table ?"; nothing when there is no need to ask.
    virtual std::optional<std::string> leaveWarning() const = 0;
    /// Ends the game on this device.
    virtual void leaveGame() = 0;
    /// Before a save on leaving: what every board has been shown takes effect.
    virtual void settleShownOutcome() {}
    virtual std::string sceneAfterwards() const { return "InitScene"; }

    /// Null unless the rules are run on this device.
    virtual const Varlo::Server::SinglePlayerController* engine() const { return nullptr; }
    /// Empty where games cannot be saved.
    virtual std::string savedGameKey() const { return ""; }

    enum class Saving { Saved, NothingToSave, Failed };
    /// Stores a running game and discards a finished one. Whatever happens, an earlier save is replaced only by a
    /// complete later one.
    Saving saveGame() const;

protected:
    BoardParts& board;
    Varlo::Client::CommandQueue& commands;
};

/// The rules and targets of the scene's parameters, on the model's board and with its pawn and dice.
Varlo::Server::GameOptions optionsFromParameters();
