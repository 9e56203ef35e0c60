#pragma once

#include "board/BoardParts.h"
#include "protocol/Commands.h"

#include <span>

namespace Varlo::Client {

/// A command's name, and what it does to the board.
struct Route {
    std::string_view name;
    void (*apply)(BoardParts& board, const FireSocket::Packets::Message& message);
};

template <class Command>
void applyAs(void (*handler)(BoardParts&, const Command&), BoardParts& board,
             const FireSocket::Packets::Message& message) {
    // A command that came without a payload has only the members that all commands share.
    Command bare;
    bare.errorCode = message.errorCode;
    const auto* command = message.as<Command>();
    handler(board, command ? *command : bare);
}

/// For a handler that takes the command in its own class.
template <auto handler>
void to(BoardParts& board, const FireSocket::Packets::Message& message) {
    applyAs(handler, board, message);
}

std::span<const Route> sessionRoutes();
std::span<const Route> turnRoutes();
std::span<const Route> propertyRoutes();
std::span<const Route> specialRoutes();

} // namespace Varlo::Client
