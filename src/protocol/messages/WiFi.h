/*
 * Defines the messages with which a guest joins a local game and learns that it is starting, ready
 * or continuing. The join carries the version of the guest, and the starting and continuing
 * messages carry that of the server, so each side can see what the other speaks.
 */
#pragma once

#include "protocol/Message.h"

namespace FireSocket::Packets {

struct JoinBluetoothGame : Message {
    static constexpr char name[] = "join_bt_game";

    JoinBluetoothGame() = default;
    // The parameters begin with nick and end with the version, while the fields and WIRE_FIELDS
    // begin with the version. The initialisers follow the fields, since members are initialised in
    // order of declaration.
    JoinBluetoothGame(std::string nick, int playerID, std::string pawnID, std::string diceID, int clientWiFiVersion)
        : clientWiFiVersion(clientWiFiVersion), playerID(playerID), nick(std::move(nick)), pawnID(std::move(pawnID)),
          diceID(std::move(diceID)) {}

    int clientWiFiVersion = 0;
    int playerID = 0;
    Text nick;
    Text pawnID;
    Text diceID;

    WIRE_FIELDS(clientWiFiVersion, playerID, nick, pawnID, diceID)
};

struct BluetoothGameStarting : Message {
    static constexpr char name[] = "bt_game_starting";

    BluetoothGameStarting() = default;
    BluetoothGameStarting(std::string gameType, int serverWiFiVersion)
        : gameType(std::move(gameType)), serverWiFiVersion(serverWiFiVersion) {}

    // Applies to a default-built message; BluetoothGameReady sets no such default.
    Text gameType = "regular";
    int serverWiFiVersion = 0;

    WIRE_FIELDS(gameType, serverWiFiVersion)
};

struct BluetoothGameReady : OutPacketMessage {
    static constexpr char name[] = "bt_game_ready";

    BluetoothGameReady() = default;
    explicit BluetoothGameReady(std::string gameType) : gameType(std::move(gameType)) {}

    Text gameType;

    WIRE_FIELDS(gameType)
};

struct BluetoothGameContinuing : Message {
    static constexpr char name[] = "wifi_game_continuing";

    BluetoothGameContinuing() = default;
    BluetoothGameContinuing(std::string gameType, bool success, int serverWiFiVersion)
        : gameType(std::move(gameType)), success(success), serverWiFiVersion(serverWiFiVersion) {}

    Text gameType = "regular";
    bool success = false;
    int serverWiFiVersion = 0;

    WIRE_FIELDS(gameType, success, serverWiFiVersion)
};

} // namespace FireSocket::Packets
