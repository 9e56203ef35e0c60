// The games of the rooms, for their players and their watchers.

#include "engine/Constants.h"
#include "protocol/BaseErrorCodes.h"
#include "support/online/GameServer.h"

using namespace FireSocket::Packets;
using Varlo::Server::isRobot;

namespace Support {

// The flag is set under the lock before anyone is told, so a second call for the same room sends
// nothing. Calling the players does not create the game: each client answers with a ready packet,
// and onReady begins the game once the last one is in. A seated id without a connection, such as a
// robot's, is passed over by send. An unknown room makes at() throw.
void GameServer::startRoom(int roomID, int tourStartsIn) {
    const auto guard = lock();
    Table& table = m_rooms.at(roomID).table;
    if (std::exchange(table.gameStarted, true))
        return;
    for (const int id : table.participantIds)
        send(id, Commands::GAME_STARTING,
             GameStartingCmd(roomID, table.roomGameTypeID, table.isTournament, tourStartsIn));
}

Varlo::Server::GameState GameServer::gameOf(int roomID) {
    const auto guard = lock();
    return m_rooms.at(roomID).game->engine().snapshot();
}

// Serves both the first arrival at the board and the return to a game in progress. Requests from
// people without a seat, or for a room that has not been started, are ignored.
void GameServer::onReady(Client& from, const Request& request) {
    const auto ready = request.as<Ready>();
    const int playerID = from.account.id;
    Room* room = findRoom(ready.to_room_id);
    if (!room || !room->table.gameStarted || std::ranges::count(room->table.participantIds, playerID) == 0)
        return;
    // The order matters here. What is still queued goes first to those already at the board, then
    // they hear of the arrival, and only then does the engine queue the state for the returning
    // player. That last part waits in the outbox until a later relay, when the player is listed in
    // present and can receive it.
    if (room->game) {
        relayCommands(*room);
        deliver(*room, {Commands::USER_JOINED_RESPONSE, share(UserJoinedCmd(playerID))});
        room->game->engine().restoreWiFiGame(playerID);
    }
    room->present[playerID] = ready.extras;
    // Robots send no ready packet, so they count as present. The sender was entered just above,
    // which lets the last arrival complete the set.
    const auto isThere = [room](int id) { return isRobot(id) || room->present.contains(id); };
    if (!room->game && std::ranges::all_of(room->table.participantIds, isThere))
        beginGame(*room);
}

// Seat numbers index participantIds and participantUsernames alike, and robots are left out of the
// list. With four seats and two people, HostedGame gets two devices and works out two robots. It
// reads the first device, so at least one seat must be held by a person.
void GameServer::beginGame(Room& room) {
    std::vector<Varlo::Server::WiFiDevice> people;
    for (int seat = 0; seat < room.table.numPlayers; ++seat) {
        if (const int id = room.table.participantIds[seat]; !isRobot(id))
            people.push_back({id, room.table.participantUsernames[seat], room.present[id].pawn, room.present[id].dice});
    }
    room.game = std::make_unique<HostedGame>(room.table, people);
}

void GameServer::onWatch(Client& from, const Request& request) {
    const int roomID = request.as<Ready>().roomID;
    Room* room = findRoom(roomID);
    WatchResponseCmd reply(roomID, room ? room->table.roomGameTypeID : "");
    if (!room || !room->game || room->isOver) {
        reply.errorCode = room ? BaseErrorCodes::WATCH_FAIL_ROOM_NOT_PLAYING : BaseErrorCodes::WATCH_FAIL_NO_ROOM;
        return from.send(Commands::WATCH_RESPONSE, reply);
    }
    from.send(Commands::WATCH_RESPONSE, reply);
    // The backlog is delivered before watchedRoomID is set. Otherwise the new watcher would get
    // old commands on top of a briefing that already reflects them.
    relayCommands(*room);
    from.watchedRoomID = roomID;
    for (const HostedGame::Command& command : room->game->briefing())
        from.sendGame(roomID, command.name, *command.message);
}

// Only those listed in present may act on the game; a mere watcher is ignored. The log request is
// answered here without the engine, and a name without a known packet type is dropped.
void GameServer::onGameRequest(Client& from, const Request& request) {
    const std::string& name = request.message["name"].asText();
    const PacketType* type = Commands::OpRequestCodeToPacketType.find(name);
    Room* room = findRoom(request.message["to_room_id"].asInt());
    if (!room || !room->game || !room->present.contains(from.account.id))
        return;
    if (name == "get_log")
        from.send(Commands::ROOM_LOG_MESSAGE, RoomLogMessage("Room " + std::to_string(room->table.id)));
    else if (type)
        room->game->engine().handleCommand(from.account.id, name,
                                           WrapSerializer::DeserializeObject(request.message["message"], *type).get());
}

void GameServer::onLeave(Client& from, const Request& request) {
    Room* room = findRoom(request.as<Leave>().to_room_id);
    if (!room || !room->present.erase(from.account.id))
        return;
    // The id stays in participantIds while the nickname is blanked, so the check below still
    // covers the whole table. The leaver is already out of present and does not get the notice
    // about themselves.
    room->leavers.insert(from.account.id);
    std::ranges::replace(room->table.participantUsernames, std::string(from.account.nickname), std::string());
    deliver(*room, {Commands::USER_LEFT_RESPONSE, share(UserLeftCmd(from.account.id, "leave"))});
    const auto isGone = [room](int id) { return isRobot(id) || room->leavers.contains(id); };
    room->isOver = room->isOver || std::ranges::all_of(room->table.participantIds, isGone);
}

// Empties the outbox in order. The engine calls made inside the loop may queue more commands, and
// the same loop picks those up. A room whose game has not begun yields nothing.
void GameServer::relayCommands(Room& room) {
    while (const auto command = room.game ? room.game->takeCommand() : std::nullopt) {
        deliver(room, *command);
        // The engine's timer plays the turn of one who has left, as far as the point where they can give up.
        if (command->name == Commands::FINISH_TURN_PLEASE) {
            for (const int id : room.leavers)
                room.game->engine().handleCommand(id, CompleteRoundRequestCmd(false));
        } else if (const auto* result = command->message->as<GameOverCmd>()) {
            // The room is marked as over before the callback runs, so a callback that looks at it
            // finds it finished.
            room.isOver = true;
            if (onGameOver)
                onGameOver(room.table.id, result->gameOverOrder);
        }
    }
}

void GameServer::deliver(const Room& room, const HostedGame::Command& command) {
    for (Client& client : m_clients) {
        const int id = client.account.id;
        const bool isInRoom = room.present.contains(id) || client.watchedRoomID == room.table.id;
        // An account id of 0 belongs to a client who is not logged in, and 0 in exceptFor means
        // that nobody is left out. The test for id 0 keeps these two from matching. With exceptFor
        // 12, player 15 and an anonymous watcher get the command and player 12 does not; with
        // onlyFor 12, player 12 alone gets it.
        const bool isMeant = command.onlyFor != 0 ? id == command.onlyFor : id == 0 || id != command.exceptFor;
        if (isInRoom && isMeant)
            client.sendGame(room.table.id, command.name, *command.message);
    }
}

} // namespace Support
