#pragma once

#include "protocol/Message.h"
#include "protocol/json/JsonNode.h"

namespace FireSocket::Packets {

struct OnlineFriendRequest {
    int online = 0;
    Text client;
    Text id;

    WIRE_FIELDS(online, client, id)
};

struct GetOnlineFacebookFriends : OutPacketMessage {
    static constexpr char name[] = "get friends online";

    GetOnlineFacebookFriends() = default;
    explicit GetOnlineFacebookFriends(const std::vector<std::int64_t>& idsSource);

    List<OnlineFriendRequest> ids;

    WIRE_FIELDS(ids)
};

struct FBParticipant {
    std::int64_t id = 0;

    WIRE_FIELDS(id)
};

/// The rules of a friends game.
struct NewFBTableCustomData {
    int startMoney = 0;
    bool receiveRentInJail = false;
    bool isFastGame = false;
    bool preboughtLands = false;
    bool getPaidOnParking = false;
    bool profitFreeParking = false;
    bool speedDice = false;
    Text XboxLobbyID;
    bool auctionMode = false;
    bool strategyCards = false;
    int capitalWin = 0;
    int rentalWin = 0;

    WIRE_FIELDS(startMoney, receiveRentInJail, isFastGame, preboughtLands, getPaidOnParking, profitFreeParking,
                speedDice, XboxLobbyID, auctionMode, strategyCards, capitalWin, rentalWin)
};

struct NewFBTable : OutPacketMessage {
    static constexpr char name[] = "new fr table";

    NewFBTable() = default;
    NewFBTable(std::vector<FBParticipant> players, std::string gameType, NewFBTableCustomData customData)
        : gameType(std::move(gameType)), players(std::move(players)), customData(std::move(customData)) {}

    Text gameType;
    List<FBParticipant> players;
    NewFBTableCustomData customData;

    WIRE_FIELDS(gameType, players, customData)
};

struct FRInviteGameResponse : OutPacketMessage {
    static constexpr char name[] = "fr game response";

    FRInviteGameResponse() = default;
    FRInviteGameResponse(bool accept, int creatorID) : accept(accept), creatorID(creatorID) {}

    bool accept = false;
    int creatorID = 0;

    WIRE_FIELDS(accept, creatorID)
};

struct RequestFriendship : OutPacketMessage {
    static constexpr char name[] = "request_friendship";

    RequestFriendship() = default;
    explicit RequestFriendship(int playerID) : playerID(playerID) {}

    int playerID = 0;

    WIRE_FIELDS(playerID)
};

struct ReplyFriendship : OutPacketMessage {
    static constexpr char name[] = "reply_friendship";

    ReplyFriendship() = default;
    ReplyFriendship(int playerID, bool answer) : playerID(playerID), answer(answer) {}

    int playerID = 0;
    bool answer = false;

    WIRE_FIELDS(playerID, answer)
};

inline namespace Incoming {

struct FriendObjectCmd {
    std::int64_t id = 0;
    int online = 0;
    Text client;
    /// 0 when the friend is in no room.
    int roomID = 0;
    Text roomGameTypeID;

    WIRE_FIELDS(id, online, client, roomID, roomGameTypeID)
};

struct FBOnlineFriendsCmd : Message {
    FBOnlineFriendsCmd() = default;
    explicit FBOnlineFriendsCmd(std::vector<FriendObjectCmd> friends) : friends(std::move(friends)) {}

    List<FriendObjectCmd> friends;

    WIRE_FIELDS(friends)
};

/// An invitation to a friends game.
struct FRGameResponseCmd : Message {
    FRGameResponseCmd() = default;
    FRGameResponseCmd(int creatorID, std::string creatorNickname)
        : creatorID(creatorID), creatorNickname(std::move(creatorNickname)) {}

    int creatorID = 0;
    Text creatorNickname;
    JsonNode customData;

    WIRE_FIELDS(creatorID, creatorNickname, customData)
};

/// An invitation that comes through the social network.
struct FBGameResponseCmd : Message {
    FBGameResponseCmd() = default;
    FBGameResponseCmd(std::string creatorID, std::string creatorNickname)
        : creatorID(std::move(creatorID)), creatorNickname(std::move(creatorNickname)) {}

    Text creatorID;
    Text creatorNickname;

    WIRE_FIELDS(creatorID, creatorNickname)
};

struct FBGameAbortedCmd : Message {
    FBGameAbortedCmd() = default;
    FBGameAbortedCmd(std::string abandonerID, std::string abandonerNickname)
        : abandonerID(std::move(abandonerID)), abandonerNickname(std::move(abandonerNickname)) {}

    /// "0" or empty when the game timed out.
    Text abandonerID;
    Text abandonerNickname;

    WIRE_FIELDS(abandonerID, abandonerNickname)
};

struct FriendshipInviteCmd : Message {
    FriendshipInviteCmd() = default;
    FriendshipInviteCmd(int fromPlayerID, std::string fromPlayerNickname, std::string fromPlayerAvatar)
        : fromPlayerID(fromPlayerID), fromPlayerNickname(std::move(fromPlayerNickname)),
          fromPlayerAvatar(std::move(fromPlayerAvatar)) {}

    int fromPlayerID = 0;
    Text fromPlayerNickname;
    Text fromPlayerAvatar;

    WIRE_FIELDS(fromPlayerID, fromPlayerNickname, fromPlayerAvatar)
};

struct FriendshipAnswerCmd : Message {
    FriendshipAnswerCmd() = default;
    FriendshipAnswerCmd(int fromPlayerID, std::string fromPlayerNickname, bool accept)
        : fromPlayerID(fromPlayerID), fromPlayerNickname(std::move(fromPlayerNickname)), accept(accept) {}

    int fromPlayerID = 0;
    Text fromPlayerNickname;
    bool accept = false;

    WIRE_FIELDS(fromPlayerID, fromPlayerNickname, accept)
};

} // namespace Incoming
} // namespace FireSocket::Packets
