/*
 * Passes each call on to the Game that a rule belongs to: the player look-ups to its turn and
 * roster, the sends to its server. The bodies stand here because Rule.h only declares Game, and
 * the header's templates reach the server through routeToAll and routeTo once the timeout is set
 * and the message shared.
 */
#include "engine/rules/Rule.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

int Rule::currentID() const {
    return game.turn.currentPlayerID();
}

PlrData& Rule::current() const {
    return data(currentID());
}

PlrData& Rule::data(int playerID) const {
    return game.roster.getPlrData(playerID);
}

void Rule::routeToAll(std::string_view name, const MessagePtr& command) const {
    game.server.sendToParticipants(name, command);
}

void Rule::routeTo(int playerID, std::string_view name, const MessagePtr& command) const {
    game.server.sendTo(playerID, name, command);
}

void Rule::sendToOthers(int senderID, std::string_view name, const MessagePtr& command) const {
    game.server.sendToOtherParticipants(name, senderID, command);
}

void Rule::sendToDevices(std::string_view name, const MessagePtr& command) const {
    game.server.sendToDevices(name, command);
}

void Rule::sendToLocalClient(std::string_view name, const MessagePtr& command) const {
    game.server.sendToLocalClient(name, command);
}

void Rule::handDeviceTo(int playerID) const {
    if (game.options.isPassToPlayer)
        game.server.passToPlayer(playerID);
}

} // namespace Varlo::Server
