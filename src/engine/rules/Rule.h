#pragma once

#include "engine/Board.h"
#include "engine/EngineHost.h"
#include "engine/GameState.h"
#include "protocol/Commands.h"

namespace Varlo::Server {

using namespace FireSocket::Packets;

struct Game;

/// The base of the classes that each keep one part of the rules: their way to the others, and to the players.
class Rule : protected ErrorCodes, protected Rings {
public:
    explicit Rule(Game& game) : game(game) {}
    Rule(const Rule&) = delete;
    Rule& operator=(const Rule&) = delete;

protected:
    int currentID() const;
    PlrData& current() const;
    PlrData& data(int playerID) const;
    bool isTurnOf(int playerID) const { return playerID == currentID(); }

    template <class Command>
    void sendToAll(std::string_view name, Command command, int timeout = 0) const {
        routeToAll(name, delayed(std::move(command), timeout));
    }
    template <class Command>
    void sendTo(int playerID, std::string_view name, Command command, int timeout = 0) const {
        routeTo(playerID, name, delayed(std::move(command), timeout));
    }
    void sendToOthers(int senderID, std::string_view name, const MessagePtr& command) const;
    void sendToDevices(std::string_view name, const MessagePtr& command) const;
    void sendToLocalClient(std::string_view name, const MessagePtr& command) const;

    /// Answers a request either way. True when the code accepts it.
    template <class Response = Message>
    bool accepts(int senderID, std::string_view name, Code code, Response response = {}) const {
        response.errorCode = code;
        sendTo(senderID, name, std::move(response));
        return code == ACCEPTED;
    }
    /// Answers only a refusal, and is true for one.
    bool refuses(int senderID, std::string_view name, Code code) const {
        return code != ACCEPTED && !accepts(senderID, name, code);
    }

    /// Only pass-and-play has a device to hand over.
    void handDeviceTo(int playerID) const;

    Game& game;

private:
    template <class Command>
    static MessagePtr delayed(Command command, int timeout) {
        command.timeout = timeout;
        return share(std::move(command));
    }
    void routeToAll(std::string_view name, const MessagePtr& command) const;
    void routeTo(int playerID, std::string_view name, const MessagePtr& command) const;
};

} // namespace Varlo::Server
