#pragma once

#include "protocol/Message.h"
#include "protocol/messages/Extras.h"

namespace FireSocket::Packets {

/// The login, sent as "new player" on the first connect and "reconnect player" on later ones.
struct NewPlayer : OutPacketMessage {
    Text nickname;
    int id = 0;
    Text avatar;
    int elo = 0;
    Text externalID;
    Text gender;
    /// Without its dots: 1.2.3 is "123".
    Text version;
    int credits = 0;
    Text client;
    Text lang;
    bool vip = false;
    int xp = 0;
    Text oauth_token;

    WIRE_FIELDS(nickname, id, avatar, elo, externalID, gender, version, credits, client, lang, vip, xp, oauth_token)
};

struct GetTablesRequest : OutPacketMessage {
    static constexpr char name[] = "get tables";

    GetTablesRequest() = default;
    explicit GetTablesRequest(bool getOnlyTourTables) : getOnlyTourTables(getOnlyTourTables) {}

    bool getOnlyTourTables = false;

    WIRE_FIELDS(getOnlyTourTables)
};

struct GetTable : OutPacketMessage {
    static constexpr char name[] = "get table";

    GetTable() = default;
    explicit GetTable(int roomID) : roomID(roomID) {}

    int roomID = 0;

    WIRE_FIELDS(roomID)
};

/// The rules of a new room.
struct NewTableCustomData {
    int startMoney = 0;
    bool receiveRentInJail = false;
    bool isFastGame = false;
    bool preboughtLands = false;
    bool profitFreeParking = false;
    bool speedDice = false;
    bool auctionMode = false;
    bool strategyCards = false;
    int capitalWin = 0;
    int rentalWin = 0;
    int thinkTime = 0;

    WIRE_FIELDS(startMoney, receiveRentInJail, isFastGame, preboughtLands, profitFreeParking, speedDice, auctionMode,
                strategyCards, capitalWin, rentalWin, thinkTime)
};

struct NewTable : OutPacketMessage {
    static constexpr char name[] = "new table";

    NewTable() = default;
    NewTable(std::string gameType, int numPlayers, std::string password, bool isTeam, NewTableCustomData customData)
        : gameType(std::move(gameType)), numPlayers(numPlayers), password(std::move(password)), isTeam(isTeam),
          customData(customData) {}

    Text gameType;
    int numPlayers = 0;
    Text password;
    bool isTeam = false;
    NewTableCustomData customData;

    WIRE_FIELDS(gameType, numPlayers, password, isTeam, customData)
};

struct JoinTable : OutPacketMessage {
    static constexpr char name[] = "join table";

    JoinTable() = default;
    JoinTable(int roomID, std::string action, std::string password)
        : action(std::move(action)), roomID(roomID), password(std::move(password)) {}

    /// "join" or "unjoin".
    Text action;
    int roomID = 0;
    Text password;

    WIRE_FIELDS(action, roomID, password)
};

struct AddRobotRequest : OutPacketMessage {
    static constexpr char name[] = "add robot";

    AddRobotRequest() = default;
    explicit AddRobotRequest(int roomID) : roomID(roomID) {}

    int roomID = 0;

    WIRE_FIELDS(roomID)
};

/// Sent as "ready" by a player, and as "add_watcher" with roomID set as well.
struct Ready : OutPacketMessage {
    Ready() = default;
    Ready(int to_room_id, Varlo::Server::Extras extras) : to_room_id(to_room_id), extras(std::move(extras)) {}

    int roomID = 0;
    int to_room_id = 0;
    Varlo::Server::Extras extras;

    WIRE_FIELDS(roomID, to_room_id, extras)
};

struct Leave : OutPacketMessage {
    static constexpr char name[] = "leave";

    Leave() = default;
    explicit Leave(int to_room_id) : to_room_id(to_room_id) {}

    int to_room_id = 0;

    WIRE_FIELDS(to_room_id)
};

struct UpdateTeamsRequest : OutPacketMessage {
    static constexpr char name[] = "update_teams";

    UpdateTeamsRequest() = default;
    UpdateTeamsRequest(int roomID, std::vector<int> playerIDs, std::vector<int> teams)
        : roomID(roomID), playerIDs(std::move(playerIDs)), teams(std::move(teams)) {}

    int roomID = 0;
    List<int> playerIDs;
    /// Parallel to playerIDs.
    List<int> teams;

    WIRE_FIELDS(roomID, playerIDs, teams)
};

struct StartTeamGameRequest : OutPacketMessage {
    static constexpr char name[] = "start_teamgame";

    StartTeamGameRequest() = default;
    StartTeamGameRequest(int roomID, const Wire::Map<int, int>& teamByPlayer);

    int roomID = 0;
    List<int> playerIDs;
    List<int> teams;

    WIRE_FIELDS(roomID, playerIDs, teams)
};

inline namespace Incoming {

struct WelcomeMessage : Message {
    int age = 0;
    Text ime;
    bool isMale = false;

    WIRE_FIELDS(age, ime, isMale)
};

/// The account has logged in from another device.
struct OverridenCmd : Message {};

struct PongCmd : Message {};

struct AdminMessage : Message {
    AdminMessage() = default;
    explicit AdminMessage(std::string message) : message(std::move(message)) {}

    Text message;

    WIRE_FIELDS(message)
};

/// The server's log of the room, asked for with "get_log".
struct RoomLogMessage : Message {
    RoomLogMessage() = default;
    explicit RoomLogMessage(std::string log) : log(std::move(log)) {}

    Text log;

    WIRE_FIELDS(log)
};

struct TestGameCmd : Message {
    Text data;

    WIRE_FIELDS(data)
};

/// A room of a list.
struct Table {
    int numPlayers = 0;
    int maxPlayers = 0;
    Text creatorUsername;
    int credits = 0;
    /// Milliseconds.
    std::int64_t dateCreated = 0;
    bool gameStarted = false;
    bool hasPassword = false;
    int id = 0;
    bool isFastGame = false;
    bool isTournament = false;
    bool isTeam = false;
    bool joined = false;
    List<std::string> participantUsernames;
    List<int> participantIds;
    bool preboughtLands = false;
    bool speedDice = false;
    bool profitFreeParking = false;
    bool rentInJail = false;
    bool auctionMode = false;
    bool strategyCards = false;
    int capitalWin = 0;
    int rentalWin = 0;
    /// The board.
    Text roomGameTypeID;
    Text roomStatus;
    int startMoney = 0;
    bool vip = false;
    int thinkTime = 0;
    Text XboxLobbyID;
    /// Free seats, which the list screens work out for themselves.
    int needed = 0;

    WIRE_FIELDS(numPlayers, maxPlayers, creatorUsername, credits, dateCreated, gameStarted, hasPassword, id, isFastGame,
                isTournament, isTeam, joined, participantUsernames, participantIds, preboughtLands, speedDice,
                profitFreeParking, rentInJail, auctionMode, strategyCards, capitalWin, rentalWin, roomGameTypeID,
                roomStatus, startMoney, vip, thinkTime, XboxLobbyID, needed)
};

struct TablesCmd : Message {
    List<Table> tables;
    List<std::string> hangingPlayers;
    std::int64_t nowTime = 0;
    int tourLimitMins = 0;

    WIRE_FIELDS(tables, hangingPlayers, nowTime, tourLimitMins)
};

struct NewTableResponseCmd : Message {
    NewTableResponseCmd() = default;
    NewTableResponseCmd(int roomID, bool isStarting) : roomID(roomID), isStarting(isStarting) {}

    int roomID = 0;
    bool isStarting = false;

    WIRE_FIELDS(roomID, isStarting)
};

struct JoinTableResponseCmd : Message {
    JoinTableResponseCmd() = default;
    JoinTableResponseCmd(std::string joined, int roomID) : joined(std::move(joined)), roomID(roomID) {}

    /// "waiting" when the user now waits in the room.
    Text joined;
    int roomID = 0;

    WIRE_FIELDS(joined, roomID)
};

struct SearchingCmd : Message {};

struct GameStartingCmd : Message {
    GameStartingCmd() = default;
    GameStartingCmd(int roomID, std::string gameType, bool isTournament, int tourStartsIn)
        : roomID(roomID), gameType(std::move(gameType)), isTournament(isTournament), tourStartsIn(tourStartsIn) {}

    int roomID = 0;
    Text gameType;
    bool isTournament = false;
    /// Seconds.
    int tourStartsIn = 0;

    WIRE_FIELDS(roomID, gameType, isTournament, tourStartsIn)
};

struct SeatOutResponseCmd : Message {};

struct RefreshTeamsCmd : Message {
    RefreshTeamsCmd() = default;
    RefreshTeamsCmd(std::vector<int> playerIDs, std::vector<int> teams)
        : playerIDs(std::move(playerIDs)), teams(std::move(teams)) {}

    List<int> playerIDs;
    /// Parallel to playerIDs.
    List<int> teams;

    WIRE_FIELDS(playerIDs, teams)
};

struct WatchResponseCmd : Message {
    WatchResponseCmd() = default;
    WatchResponseCmd(int id, std::string gameType) : id(id), gameType(std::move(gameType)) {}

    int id = 0;
    Text gameType;

    WIRE_FIELDS(id, gameType)
};

} // namespace Incoming
} // namespace FireSocket::Packets
