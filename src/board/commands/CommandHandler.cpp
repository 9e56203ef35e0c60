/*
 * Takes each incoming command through a trace, a check of whether the game is ready for it, and a
 * search of the route tables for the function that applies it to the board. The check reads flags
 * in the shared table state, so the order in which commands arrive decides what is let through.
 * passTo() changes which player this device stands for.
 */
#include "board/commands/CommandHandler.h"

#include "board/commands/Routes.h"
#include "foundation/core/Utils.h"
#include "platform/core/Utf8.h"
#include "protocol/WrapSerializer.h"

using namespace FireSocket::Packets;

namespace Varlo::Client {

void CommandHandler::handleCommand(const std::string& name, const Message& message, int toRoomID) const {
    const TableState& table = view.table;
    // Online comes first because isNetworked() is true for it as well.
    const std::string tag = table.isOnline() ? "[MP]" : table.isNetworked() ? "[WIFI]" : "[SOLO]";
    // What a peer or the server wrote shows in the trace as one line of its own.
    Utils::trace(Platform::Utf8::printable(
        tag + " Receiving: " + name +
        " data: " + (name == Commands::UPDATE_PROPERTIES_RESPONSE ? "" : WrapSerializer::Serialize(message))));
    if (const std::string refusal = refusalOf(name, toRoomID); !refusal.empty())
        return Utils::trace(refusal);

    // The tables are searched in this order and the first match wins. A name found in none falls
    // out of the loop without effect.
    for (const auto routes : {sessionRoutes(), turnRoutes(), propertyRoutes(), specialRoutes()}) {
        if (const auto route = std::ranges::find(routes, name, &Route::name); route != routes.end())
            return route->apply(view, message);
    }
}

std::string CommandHandler::refusalOf(const std::string& name, int toRoomID) const {
    const TableState& table = view.table;
    const bool isRoster = name == Commands::PLAYERS_INFO_RESPONSE;
    // The roster must come first and only once, then the start, then everything else. The room is
    // compared last and only online, so even a roster is refused when it is meant for another
    // room.
    if (!table.playersInfoReceived && !isRoster)
        return "[ERROR] stopping cmd from crashing game - NO PLAYERS INFO. Cmd:" + name;
    if (table.playersInfoReceived && isRoster)
        return "[ERROR] stopping cmd from crashing game - SECOND PLAYERS INFO. Cmd:" + name;
    if (!table.gameStarted && !isRoster && name != Commands::START_RESPONSE)
        return "[ERROR] stopping cmd from crashing game - NO START CMD. Cmd:" + name;
    if (table.isOnline() && toRoomID != table.model.roomID)
        return "[WARNING] stopping cmd from diff. game from crashing game - NO PLAYERS INFO. Cmd:" + name +
               " for room:" + std::to_string(toRoomID) + " thisRoomID:" + std::to_string(table.model.roomID);
    return "";
}

void CommandHandler::passTo(int playerID) const {
    TableState& table = view.table;
    // Set even before the roster has come; the player object can follow only once the players are
    // known.
    table.model.selfPlayerInfo.id = playerID;
    const auto player = table.playersInfoReceived ? table.getPlayerByID(playerID) : nullptr;
    if (!player)
        return;
    table.model.player = player;
    if (!table.model.selectedDice.empty())
        player->diceID = table.model.selectedDice;
    // Back from a bid or an offer. A new turn has its own hand-over, once the board has caught up.
    if (table.isMyTurn())
        view.notices.showPassToPlayerPanel(*player);
}

} // namespace Varlo::Client
