/*
 * Carries what a player does besides rolling and trading property: immunity, jokes, leaving jail,
 * travel and strategy cards. Requests extend OutPacketMessage, and the Incoming messages extend
 * Message, except for the card entry that is nested in a list. For strategy cards, the options
 * message offers the cards with their targets, the play request names one card and one target, and
 * the played message names the player and the card.
 */
#pragma once

#include "protocol/Message.h"

namespace FireSocket::Packets {

struct ImmuneRequestCmd : OutPacketMessage {
    static constexpr char name[] = "immune_request";
};

struct JokeRequestCmd : OutPacketMessage {
    static constexpr char name[] = "joke_sound";

    JokeRequestCmd() = default;
    JokeRequestCmd(int cost, std::string soundID) : cost(cost), soundID(std::move(soundID)) {}

    int cost = 0;
    Text soundID;

    WIRE_FIELDS(cost, soundID)
};

struct JailEscapeRequestCmd : OutPacketMessage {
    static constexpr char name[] = "escape_jail";

    JailEscapeRequestCmd() = default;
    explicit JailEscapeRequestCmd(std::string type) : type(std::move(type)) {}

    /// "pay" or "card".
    Text type;

    WIRE_FIELDS(type)
};

struct TravelRequestCmd : OutPacketMessage {
    static constexpr char name[] = "travel";

    TravelRequestCmd() = default;
    explicit TravelRequestCmd(int landID) : landID(landID) {}

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct PlayStrategyCardRequestCmd : OutPacketMessage {
    static constexpr char name[] = "play_strategy_card";

    PlayStrategyCardRequestCmd() = default;
    // selectionID does not say whether it is a place or a player. That follows from the selType of
    // the card named by cardID, so the two must belong together.
    PlayStrategyCardRequestCmd(std::string cardID, int selectionID)
        : cardID(std::move(cardID)), selectionID(selectionID) {}

    Text cardID;
    /// The chosen place or player, 0 when the card needs none.
    int selectionID = 0;

    WIRE_FIELDS(cardID, selectionID)
};

inline namespace Incoming {

struct ImmuneResponseCmd : Message {};

struct ImmunityCmd : Message {
    ImmunityCmd() = default;
    // The default timeout lets this be called with one int, and explicit keeps a bare int from
    // turning into a message.
    explicit ImmunityCmd(int playerID, int timeout = 0) : playerID(playerID) { this->timeout = timeout; }

    int playerID = 0;

    WIRE_FIELDS(playerID)
};

struct ImmunityRestoreCmd : Message {
    ImmunityRestoreCmd() = default;
    // Entry i of one list belongs to entry i of the other: {4, 7} with {true, false} gives
    // immunity to player 4 only. The lengths are not compared here, so the caller has to keep them
    // equal.
    ImmunityRestoreCmd(std::vector<int> playerIDs, std::vector<bool> hasImmunities)
        : playerIDs(std::move(playerIDs)), hasImmunities(std::move(hasImmunities)) {}

    List<int> playerIDs;
    /// Parallel to playerIDs.
    List<bool> hasImmunities;

    WIRE_FIELDS(playerIDs, hasImmunities)
};

struct JokeCmd : Message {
    JokeCmd() = default;
    // The arguments come in another order than the fields on the wire, where cost stands before
    // soundID.
    JokeCmd(int sender, std::string soundID, int cost) : sender(sender), cost(cost), soundID(std::move(soundID)) {}

    int sender = 0;
    int cost = 0;
    Text soundID;

    WIRE_FIELDS(sender, cost, soundID)
};

// An entry of StrategyPlayOptions, not a message, so it has no timeout of its own; the enclosing
// message holds one for all the cards. The same options {2, 5} mean players 2 and 5 with selType
// 1, but places 2 and 5 with selType 2. The default selType 0 is neither.
struct StrategyCardCmd {
    Text id;
    /// Player ids when selType is 1, places when it is 2.
    List<int> options;
    bool canUse = false;
    int selType = 0;

    WIRE_FIELDS(id, options, canUse, selType)
};

struct StrategyPlayOptions : Message {
    StrategyPlayOptions() = default;
    explicit StrategyPlayOptions(std::vector<StrategyCardCmd> cards, int timeout = 0) : cards(std::move(cards)) {
        this->timeout = timeout;
    }

    List<StrategyCardCmd> cards;

    WIRE_FIELDS(cards)
};

struct StrategyPlayResponseCmd : Message {};

struct StrategyCardPlayedCmd : Message {
    StrategyCardPlayedCmd() = default;
    StrategyCardPlayedCmd(int playerID, std::string cardID, int timeout = 0)
        : playerID(playerID), cardID(std::move(cardID)) {
        this->timeout = timeout;
    }

    int playerID = 0;
    Text cardID = "";

    WIRE_FIELDS(playerID, cardID)
};

} // namespace Incoming
} // namespace FireSocket::Packets
