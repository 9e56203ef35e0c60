// The rooms while they fill. Their games are in GameServerPlay.cpp.

#include "support/online/GameServer.h"

#include "engine/Constants.h"
#include "foundation/core/Config.h"
#include "protocol/BaseErrorCodes.h"

using namespace FireSocket::Packets;
using namespace BaseErrorCodes;

namespace Support {

namespace {

constexpr int ERRCODE_INVALID_TEAMS = 19;
constexpr int ERRCODE_ROOM_NO_PLAYERS = 21;

bool sitsAt(const Table& table, int playerID) {
    return std::ranges::count(table.participantIds, playerID) > 0;
}

// Copies only the wishes. The id, the password mark and the date are filled in by openRoom(), the
// creator and the seats by addSeat().
Table tableOf(const NewTable& wish) {
    const NewTableCustomData& rules = wish.customData;
    return {.maxPlayers = wish.numPlayers,
            .isFastGame = rules.isFastGame,
            .isTeam = wish.isTeam,
            .preboughtLands = rules.preboughtLands,
            .speedDice = rules.speedDice,
            .profitFreeParking = rules.profitFreeParking,
            .rentInJail = rules.receiveRentInJail,
            .auctionMode = rules.auctionMode,
            .strategyCards = rules.strategyCards,
            .capitalWin = rules.capitalWin,
            .rentalWin = rules.rentalWin,
            .roomGameTypeID = wish.gameType,
            .startMoney = rules.startMoney,
            .thinkTime = rules.thinkTime};
}

// The first reason that applies wins, so a player who already sits here is told so even when the
// room is full or playing. The invite password opens a room whatever its own password is.
int refusalOf(const Table& table, const std::string& password, const JoinTable& join, int playerID) {
    if (sitsAt(table, playerID))
        return ERRCODE_USER_ALREADY_JOINED;
    if (table.gameStarted)
        return ERRCODE_ROOM_IS_PLAYING;
    if (table.numPlayers == table.maxPlayers)
        return ERRCODE_ROOM_FULL;
    const bool isLetIn = password.empty() || join.password == password || join.password == Config::INVITE_PASSWORD;
    return isLetIn ? ERRCODE_NO_ERROR : ERRCODE_WRONG_ROOM_PASSWORD;
}

// Team-mates become neighbours. The engine plays teams of three among six players, and otherwise pairs.
int seatByTeams(Table& table, const StartTeamGameRequest& start) {
    if (table.numPlayers < table.maxPlayers)
        return ERRCODE_ROOM_NO_PLAYERS;
    // Each team number must occur exactly as often as a team has members: among four players {1,
    // 1, 2, 2} fits, while {1, 1, 1, 2} does not.
    const auto fits = [&](int team) {
        return std::ranges::count(start.teams, team) == (table.maxPlayers == 6 ? 3 : 2);
    };
    // The ids must match the seats in order, not just as a set, because teams[seat] is read by
    // seat number below.
    if (start.playerIDs != table.participantIds || start.teams.size() != start.playerIDs.size() ||
        !std::ranges::all_of(start.teams, fits))
        return ERRCODE_INVALID_TEAMS;
    // Sorted by team, with equal teams kept in the order of insertion. Players A, B, C, D in teams
    // 2, 1, 2, 1 are reseated as B, D, A, C. The map holds copies, so the seats can be overwritten
    // while it is walked.
    std::multimap<int, std::pair<int, std::string>> byTeam;
    for (int seat = 0; seat < table.numPlayers; ++seat)
        byTeam.insert({start.teams[seat], {table.participantIds[seat], table.participantUsernames[seat]}});
    for (int seat = 0; const auto& [team, player] : byTeam) {
        table.participantIds[seat] = player.first;
        table.participantUsernames[seat++] = player.second;
    }
    return ERRCODE_NO_ERROR;
}

} // namespace

GameServer::GameServer(int port) : Switchboard(port) {
    const std::pair<const char*, void (GameServer::*)(Client&, const Request&)> handlers[]{
        {"new table", &GameServer::onNewTable},
        {"join table", &GameServer::onJoinTable},
        {"add robot", &GameServer::onAddRobot},
        {"find room", &GameServer::onFindRoom},
        {"update_teams", &GameServer::onUpdateTeams},
        {"start_teamgame", &GameServer::onStartTeamGame},
        {"ready", &GameServer::onReady},
        {"add_watcher", &GameServer::onWatch},
        {"game", &GameServer::onGameRequest},
        {"leave", &GameServer::onLeave},
    };
    for (const auto& [name, handler] : handlers)
        on(name, std::bind_front(handler, this));
    // One request lists either the tournament tables or the others, never both.
    on("get tables", [this](Client& from, const Request& request) {
        const bool ofTournaments = request.as<GetTablesRequest>().getOnlyTourTables;
        sendTables(from, [&](const Table& table) { return table.isTournament == ofTournaments; });
    });
    // An unknown or finished room gives an empty list rather than an error.
    on("get table", [this](Client& from, const Request& request) {
        sendTables(from, [id = request.as<GetTable>().roomID](const Table& table) { return table.id == id; });
    });
    // Only the player who is waiting can give up the search; from anyone else this changes
    // nothing.
    on("dont find room", [this](Client& from, const Request&) {
        if (m_seekerID == from.account.id)
            m_seekerID = 0;
    });
    // Started at the end of the constructor, when the handlers above are registered. The stop
    // request is looked at between rounds, so a round that has begun is completed.
    m_thread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            acceptClient(Platform::Milliseconds(1));
            pump();
        }
    });
}

GameServer::~GameServer() = default;

// One round under a single lock. Finished rooms are erased here, after the loop over them, and
// elsewhere only marked with isOver, so a Room reference stays valid while a request is handled. A
// finished room is kept until nobody is present in it.
void GameServer::pump() {
    const auto guard = lock();
    readRequests();
    for (auto& [id, room] : m_rooms)
        relayCommands(room);
    std::erase_if(m_rooms, [](const auto& entry) { return entry.second.isOver && entry.second.present.empty(); });
}

GameServer::Room* GameServer::findRoom(int roomID) {
    const auto room = m_rooms.find(roomID);
    return room == m_rooms.end() ? nullptr : &room->second;
}

// Gives copies, which stay usable after the lock is released. Finished rooms that wait to be
// erased are left out.
std::vector<Table> GameServer::tables() const {
    const auto guard = lock();
    std::vector<Table> open;
    for (const auto& [id, room] : m_rooms) {
        if (!room.isOver)
            open.push_back(room.table);
    }
    return open;
}

void GameServer::sendTables(Client& to, const std::function<bool(const Table&)>& isWanted) const {
    TablesCmd reply;
    std::ranges::copy_if(tables(), std::back_inserter(reply.tables), isWanted);
    to.send(Commands::TABLES_RESPONSE, reply);
}

// Goes to those seated at the moment of the call: addSeat() calls it after seating, so the
// newcomer hears it too, and unseat() after removing, so the one who left does not.
void GameServer::announce(const Room& room) {
    TablesCmd news;
    news.tables.push_back(room.table);
    for (const int id : room.table.participantIds)
        send(id, Commands::TABLES_RESPONSE, news);
}

int GameServer::openRoom(Table table, std::string password) {
    const auto guard = lock();
    table.id = ++m_lastRoomID;
    table.hasPassword = !password.empty();
    // A table without a date takes its id, which grows with each room, so later rooms still get
    // later dates.
    if (table.dateCreated == 0)
        table.dateCreated = table.id;
    m_rooms[table.id] = {.table = table, .password = std::move(password)};
    return table.id;
}

// Throws when the player is offline, and std::out_of_range from at() when there is no such room.
void GameServer::seat(int roomID, int playerID) {
    const auto guard = lock();
    const Client* client = clientOf(playerID);
    if (!client)
        throw std::runtime_error("That player is offline");
    addSeat(m_rooms.at(roomID), playerID, client->account.nickname);
}

void GameServer::addSeat(Room& room, int playerID, const std::string& nickname) {
    Table& table = room.table;
    // The first to sit down becomes the creator, unless the table came with one. onAddRobot() and
    // onUpdateTeams() compare this name to decide who may act.
    if (table.creatorUsername.empty())
        table.creatorUsername = nickname;
    table.participantIds.push_back(playerID);
    table.participantUsernames.push_back(nickname);
    ++table.numPlayers;
    announce(room);
    // The last seat starts an ordinary game by itself. A team table waits for the "start_teamgame"
    // request, and a tournament table is not started here either. The announcement comes first, so
    // the players know the full table before the start.
    if (table.numPlayers == table.maxPlayers && !table.isTeam && !table.isTournament)
        startRoom(table.id);
}

void GameServer::unseat(Room& room, int playerID) {
    Table& table = room.table;
    // Once the game has started the seats stay as they are, even when a player goes. Callers need
    // not check whether the player sits here.
    if (table.gameStarted || !sitsAt(table, playerID))
        return;
    // Ids and names are parallel lists, so the position is worked out once, before either is
    // changed.
    const auto seat = std::ranges::find(table.participantIds, playerID) - table.participantIds.begin();
    table.participantIds.erase(table.participantIds.begin() + seat);
    table.participantUsernames.erase(table.participantUsernames.begin() + seat);
    --table.numPlayers;
    // Also true of an empty list, so the room is over when the last human leaves, with or without
    // robots in it.
    room.isOver = std::ranges::all_of(table.participantIds, Varlo::Server::isRobot);
    announce(room);
}

void GameServer::onNewTable(Client& from, const Request& request) {
    const auto wish = request.as<NewTable>();
    NewTableResponseCmd reply;
    if (wish.numPlayers < Varlo::Server::MIN_PLAYERS || wish.numPlayers > Varlo::Server::MAX_PLAYERS) {
        reply.errorCode = ERRCODE_INVALID_COMMAND_PARAMETERS;
    } else {
        // seat() announces the table to its creator, so that news is sent ahead of the reply with
        // the room's number.
        reply.roomID = openRoom(tableOf(wish), wish.password);
        seat(reply.roomID, from.account.id);
    }
    from.send(Commands::NEW_TABLE_RESPONSE, reply);
}

void GameServer::onJoinTable(Client& from, const Request& request) {
    const auto join = request.as<JoinTable>();
    Room* room = findRoom(join.roomID);
    // Leaving a table gets no reply, and an unknown room is ignored.
    if (join.action == "unjoin")
        return room ? unseat(*room, from.account.id) : void();
    JoinTableResponseCmd reply("", join.roomID);
    reply.errorCode = room ? refusalOf(room->table, room->password, join, from.account.id) : ERRCODE_ROOM_DOES_NO_EXIST;
    // The player is not seated yet, hence the + 1. At a table for four, the third to join is told
    // "waiting" and the fourth "starting"; team tables always say "waiting".
    if (reply.errorCode == ERRCODE_NO_ERROR)
        reply.joined =
            room->table.isTeam || room->table.numPlayers + 1 < room->table.maxPlayers ? "waiting" : "starting";
    // Sent before seating, because seat() announces the table and may start the game, and the
    // client should first learn that it was let in.
    from.send(Commands::JOIN_TABLE_RESPONSE, reply);
    if (reply.errorCode == ERRCODE_NO_ERROR)
        seat(join.roomID, from.account.id);
}

// The engine seats its robots last, so they cannot be put into teams.
void GameServer::onAddRobot(Client& from, const Request& request) {
    Room* room = findRoom(request.as<AddRobotRequest>().roomID);
    if (!room || room->table.gameStarted || room->table.isTeam || room->table.creatorUsername != from.account.nickname)
        return;
    // Robots are numbered by how many already sit here and get negative ids: the first is -1,
    // "Robot 1", the next -2, "Robot 2".
    const int number = 1 + static_cast<int>(std::ranges::count_if(room->table.participantIds, Varlo::Server::isRobot));
    addSeat(*room, -number, "Robot " + std::to_string(number));
}

void GameServer::onFindRoom(Client& from, const Request&) {
    // There is one waiting place, and 0 empties it. If 5 waits and 8 asks, 5 is the rival: both
    // are seated, 5 first and so as creator, and the place is emptied. Someone who asks twice, or
    // whose rival has gone offline, stays there and waits.
    const int rivalID = std::exchange(m_seekerID, from.account.id);
    if (rivalID == from.account.id || !isOnline(rivalID))
        return from.send(Commands::SEARCHING_RESPONSE, SearchingCmd());
    // With two places, the second seat() fills the table and starts the game.
    const int roomID = openRoom({.maxPlayers = 2, .roomGameTypeID = "regular", .startMoney = 2000, .thinkTime = 60});
    seat(roomID, rivalID);
    seat(roomID, std::exchange(m_seekerID, 0));
}

void GameServer::onUpdateTeams(Client& from, const Request& request) {
    const auto update = request.as<UpdateTeamsRequest>();
    const Room* room = findRoom(update.roomID);
    if (!room || room->table.creatorUsername != from.account.nickname)
        return;
    // The creator made the change and so gets no copy of it.
    for (const int id : room->table.participantIds) {
        if (id != from.account.id)
            send(id, Commands::REFRESH_TEAMS, RefreshTeamsCmd(update.playerIDs, update.teams));
    }
}

void GameServer::onStartTeamGame(Client& from, const Request& request) {
    const auto start = request.as<StartTeamGameRequest>();
    Room* room = findRoom(start.roomID);
    Message reply;
    // The order matters: seatByTeams() rearranges the seats when it succeeds, so it must run only
    // for a room that exists and is not yet playing.
    reply.errorCode = !room                     ? ERRCODE_ROOM_DOES_NO_EXIST
                      : room->table.gameStarted ? ERRCODE_ROOM_IS_PLAYING
                                                : seatByTeams(room->table, start);
    from.send(Commands::START_TEAMGAME_RESPONSE, reply);
    if (reply.errorCode == ERRCODE_NO_ERROR)
        startRoom(start.roomID);
}

// Goes through all rooms, as a player may sit in one and be present in another. The news of
// leaving is delivered only where erase() shows that the player was present. Rooms that end this
// way are left for pump() to remove, which keeps this loop valid.
void GameServer::onGone(int playerID) {
    for (auto& [id, room] : m_rooms) {
        unseat(room, playerID);
        if (room.present.erase(playerID))
            deliver(room, {Commands::USER_LEFT_RESPONSE, share(UserLeftCmd(playerID, "socket end"))});
    }
}

} // namespace Support
