/*
 * Carries dice rolls, pawn moves and drawn cards as plain data, with no game logic. Requests
 * extend OutPacketMessage and hold a static name string; the messages in Incoming extend Message
 * and have no name of their own here. A type with data lists it in WIRE_FIELDS, so a new data
 * member has to be added there as well as to the constructor.
 */
#pragma once

#include "protocol/Message.h"

namespace FireSocket::Packets {

struct RollDicesRequestCmd : OutPacketMessage {
    static constexpr char name[] = "roll_dices_request";
};

struct ChooseDiceRequestCmd : OutPacketMessage {
    static constexpr char name[] = "choose_dice";

    // A default request holds 0, which means the sum: with dice 3 and 5, index 1 moves 3, index 2
    // moves 5 and 0 moves 8.
    ChooseDiceRequestCmd() = default;
    explicit ChooseDiceRequestCmd(int diceIndex) : diceIndex(diceIndex) {}

    /// 1 or 2 moves by that die, anything else by their sum.
    int diceIndex = 0;

    WIRE_FIELDS(diceIndex)
};

inline namespace Incoming {

struct RollDicesResponseCmd : Message {};

struct PlayerRolledCmd : Message {
    PlayerRolledCmd() = default;
    PlayerRolledCmd(int playerID, int dice1Value, int dice2Value, int dice3Value, int moveTo, bool moveAlso,
                    bool hasSomebodyInJail)
        : playerID(playerID), dice1Value(dice1Value), dice2Value(dice2Value), dice3Value(dice3Value), moveTo(moveTo),
          moveAlso(moveAlso), hasSomebodyInJail(hasSomebodyInJail) {}

    int playerID = 0;
    int dice1Value = 0;
    int dice2Value = 0;
    /// The speed die, 0 in a game without it.
    int dice3Value = 0;
    /// -1 when the roll moves no pawn yet.
    int moveTo = 0;
    /// False when the player stays in jail.
    bool moveAlso = false;
    bool hasSomebodyInJail = false;

    WIRE_FIELDS(playerID, dice1Value, dice2Value, dice3Value, moveTo, moveAlso, hasSomebodyInJail)
};

struct GoToLandCmd : Message {
    GoToLandCmd() = default;
    // The timeout comes after a bool, so a call that leaves out isJail still compiles: (1, 10, 30)
    // sets isJail to true and the timeout to 0.
    GoToLandCmd(int playerID, int landID, bool isJail, int timeout = 0)
        : playerID(playerID), landID(landID), isJail(isJail) {
        // The parameter hides the inherited member, and a base member cannot stand in the
        // initializer list, hence the assignment through this.
        this->timeout = timeout;
    }

    int playerID = 0;
    int landID = 0;
    bool isJail = false;

    WIRE_FIELDS(playerID, landID, isJail)
};

struct GoBackCmd : Message {
    GoBackCmd() = default;
    // Four ints in a row convert silently into each other's places. Nothing here checks that
    // landID lies numPlaces behind the pawn.
    GoBackCmd(int playerID, int landID, int numPlaces, int timeout = 0)
        : playerID(playerID), landID(landID), numPlaces(numPlaces) {
        this->timeout = timeout;
    }

    int playerID = 0;
    int landID = 0;
    int numPlaces = 0;

    WIRE_FIELDS(playerID, landID, numPlaces)
};

struct ChooseDicePleaseCmd : Message {};

struct PlayerChanceCardCmd : Message {
    PlayerChanceCardCmd() = default;
    PlayerChanceCardCmd(int playerID, std::string cardID) : playerID(playerID), cardID(std::move(cardID)) {}

    int playerID = 0;
    Text cardID;

    WIRE_FIELDS(playerID, cardID)
};

struct PlayerChestCardCmd : Message {
    PlayerChestCardCmd() = default;
    PlayerChestCardCmd(int playerID, std::string cardID) : playerID(playerID), cardID(std::move(cardID)) {}

    int playerID = 0;
    Text cardID;

    WIRE_FIELDS(playerID, cardID)
};

} // namespace Incoming
} // namespace FireSocket::Packets
