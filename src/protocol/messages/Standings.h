#pragma once

#include "protocol/Message.h"
#include "protocol/model/CardVO.h"

namespace FireSocket::Packets {

inline namespace Incoming {

struct PlayerMoneyCmd {
    /// The money in whole units, held to the range of an int.
    int wholeMoney() const;

    int playerID = 0;
    float money = 0;
    bool bancrpted = false;
    /// All the rent received so far.
    int rents = 0;

    WIRE_FIELDS(playerID, money, bancrpted, rents)
};

struct UpdateMoneyCmd : Message {
    UpdateMoneyCmd() = default;
    UpdateMoneyCmd(std::vector<PlayerMoneyCmd> players, int freeParkingMoney)
        : players(std::move(players)), freeParkingMoney(freeParkingMoney) {}

    List<PlayerMoneyCmd> players;
    int freeParkingMoney = 0;

    WIRE_FIELDS(players, freeParkingMoney)
};

struct PropertyCmd {
    /// Null, after a trace line, for a row with an unknown type, a bad id or too few rents.
    std::shared_ptr<Varlo::Model::CardVO> toCardVO() const;

    /// The place key ("land3").
    Text id;
    /// The property id ("brown1").
    Text name;
    /// "land", "station" or "company".
    Text type;
    Text colorID;
    List<int> rents;
    int mortage = 0;
    int houseCost = 0;
    int hotelCost = 0;
    int numHouses = 0;
    bool hasHotel = false;
    bool isMortaged = false;
    /// 0 for the bank.
    int ownerID = 0;
    Text companyType;

    WIRE_FIELDS(id, name, type, colorID, rents, mortage, houseCost, hotelCost, numHouses, hasHotel, isMortaged, ownerID,
                companyType)
};

struct PlayerPropertiesCmd {
    int playerID = 0;
    List<PropertyCmd> properties;

    WIRE_FIELDS(playerID, properties)
};

struct UpdatePropertiesCmd : Message {
    UpdatePropertiesCmd() = default;
    UpdatePropertiesCmd(std::vector<PlayerPropertiesCmd> players, std::vector<PropertyCmd> bankProperties)
        : players(std::move(players)), bankProperties(std::move(bankProperties)) {}

    /// Reads either form that the game server sends, and leaves out the rows that would give no card.
    static UpdatePropertiesCmd Deserialize(const JsonNode& node);

    List<PlayerPropertiesCmd> players;
    List<PropertyCmd> bankProperties;
    /// The game server sent the rows with short keys.
    bool compressed = false;

    WIRE_FIELDS(players, bankProperties, compressed)
};

struct PlayerBankrupcyCmd : Message {
    PlayerBankrupcyCmd() = default;
    explicit PlayerBankrupcyCmd(int playerID) : playerID(playerID) {}

    int playerID = 0;

    WIRE_FIELDS(playerID)
};

/// Each list has one entry for each player, in the order of gameOverOrder.
struct GameOverCmd : Message {
    List<int> gameOverOrder;
    List<int> moneys;
    List<int> worths;
    List<int> doublesrolled;
    List<int> jailvisits;
    List<int> rentspaid;
    List<int> rentsreceived;
    int playTimeSecs = 0;
    bool isCapitalWin = false;
    bool isRentalWin = false;

    WIRE_FIELDS(gameOverOrder, moneys, worths, doublesrolled, jailvisits, rentspaid, rentsreceived, playTimeSecs,
                isCapitalWin, isRentalWin)
};

} // namespace Incoming
} // namespace FireSocket::Packets
