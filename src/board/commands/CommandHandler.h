#pragma once

#include "board/BoardParts.h"

namespace Varlo::Client {

/// Applies incoming commands to the board, whoever sent them. Main thread only. A game opens with "players_info" and
/// "start"; what comes before them, belongs to another room or is unknown is dropped.
class CommandHandler {
public:
    explicit CommandHandler(BoardParts& view) : view(view) {}

    void handleCommand(const std::string& name, const FireSocket::Packets::Message& message, int toRoomID) const;
    void passTo(int playerID) const;

private:
    /// Empty when the command may be applied.
    std::string refusalOf(const std::string& name, int toRoomID) const;

    BoardParts& view;
};

} // namespace Varlo::Client
