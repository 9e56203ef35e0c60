/*
 * Carries the buying, auctioning, building, selling and mortgaging of property, and the rent paid
 * for it. A request names the property by its place, an int, and the Incoming messages report the
 * outcome. Two of these, for building and selling, name the property by its text id instead, so a
 * receiver cannot compare their landID with the place in the request without a lookup. In an
 * auction, bids and folds both come back as PlayerBidCmd.
 */
#pragma once

#include "protocol/Message.h"

namespace FireSocket::Packets {

struct BuyLandRequestCmd : OutPacketMessage {
    static constexpr char name[] = "buy_land";
};

struct BidLandRequestCmd : OutPacketMessage {
    static constexpr char name[] = "bid_land";

    BidLandRequestCmd() = default;
    // The price comes first here but second among the members and on the wire. Both are ints, so
    // swapped arguments compile without a warning.
    BidLandRequestCmd(int bidPrice, int landID) : landID(landID), bidPrice(bidPrice) {}

    int landID = 0;
    int bidPrice = 0;

    WIRE_FIELDS(landID, bidPrice)
};

/// Folds in an auction.
struct GiveLandRequestCmd : OutPacketMessage {
    static constexpr char name[] = "give_land";

    GiveLandRequestCmd() = default;
    explicit GiveLandRequestCmd(int landID) : landID(landID) {}

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct BuildRequestCmd : OutPacketMessage {
    static constexpr char name[] = "build";

    BuildRequestCmd() = default;
    explicit BuildRequestCmd(int landID) : landID(landID) {}

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct SellRequestCmd : OutPacketMessage {
    static constexpr char name[] = "sell";

    SellRequestCmd() = default;
    explicit SellRequestCmd(int landID) : landID(landID) {}

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct MortageRequestCmd : OutPacketMessage {
    static constexpr char name[] = "mortage_unmortage";

    MortageRequestCmd() = default;
    // One request serves both directions, and the flag alone tells them apart. A default request
    // has it false, so it redeems.
    MortageRequestCmd(int landID, bool mortaging) : landID(landID), mortaging(mortaging) {}

    int landID = 0;
    /// False redeems the property.
    bool mortaging = false;

    WIRE_FIELDS(landID, mortaging)
};

inline namespace Incoming {

struct BuyLandResponseCmd : Message {};

/// Asks the player whether it buys the free property it stands on.
struct BuyAuctionCmd : Message {
    BuyAuctionCmd() = default;
    // The parameter timeout hides the inherited member, which is why the body assigns through
    // this.
    explicit BuyAuctionCmd(int landID, int timeout = 0) : landID(landID) { this->timeout = timeout; }

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct BidLandResponseCmd : Message {
    BidLandResponseCmd() = default;
    explicit BidLandResponseCmd(int landID, int timeout = 0) : landID(landID) { this->timeout = timeout; }

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct PlayerBidCmd : Message {
    PlayerBidCmd() = default;
    // Two different players are named: playerID made the bid or folded, currentBidderID has the
    // turn now. When player 2 folds at place 6 and player 3 is next, the values are landID 6, bid
    // -1, playerID 2 and currentBidderID 3. Check for -1 before using bid as a price.
    PlayerBidCmd(int landID, int bid, int playerID, int currentBidderID, bool isFirstBid)
        : landID(landID), bid(bid), playerID(playerID), currentBidderID(currentBidderID), isFirstBid(isFirstBid) {}

    int landID = 0;
    /// -1 when the player folded.
    int bid = 0;
    int playerID = 0;
    /// Who bids next.
    int currentBidderID = 0;
    /// The rules placed this bid for the player, to open the auction.
    bool isFirstBid = false;

    WIRE_FIELDS(landID, bid, playerID, currentBidderID, isFirstBid)
};

struct GiveLandResponseCmd : Message {};

struct PlayerOwnedLandCmd : Message {
    PlayerOwnedLandCmd() = default;
    PlayerOwnedLandCmd(int playerID, int landID, int price) : playerID(playerID), landID(landID), price(price) {}

    int playerID = 0;
    int landID = 0;
    int price = 0;

    WIRE_FIELDS(playerID, landID, price)
};

struct BuildResponseCmd : Message {};

struct PlayerBuiltCmd : Message {
    PlayerBuiltCmd() = default;
    // The landID is text here, while BuildRequestCmd has an int of the same name. Passing a place
    // number does not compile, as no std::string is constructed from an int.
    PlayerBuiltCmd(int playerID, std::string landID) : playerID(playerID), landID(std::move(landID)) {}

    int playerID = 0;
    /// A property id ("brown1"), not a place.
    Text landID;

    WIRE_FIELDS(playerID, landID)
};

struct SellResponseCmd : Message {};

struct PlayerSoldCmd : Message {
    PlayerSoldCmd() = default;
    PlayerSoldCmd(int playerID, std::string landID) : playerID(playerID), landID(std::move(landID)) {}

    int playerID = 0;
    /// A property id ("brown1"), not a place.
    Text landID;

    WIRE_FIELDS(playerID, landID)
};

struct MortageResponseCmd : Message {
    MortageResponseCmd() = default;
    // Repeats only the direction; the place and the player are in PlayerMortagedCmd.
    explicit MortageResponseCmd(bool mortaging) : mortaging(mortaging) {}

    bool mortaging = false;

    WIRE_FIELDS(mortaging)
};

struct PlayerMortagedCmd : Message {
    PlayerMortagedCmd() = default;
    PlayerMortagedCmd(int playerID, int landID, bool mortaging)
        : playerID(playerID), landID(landID), mortaging(mortaging) {}

    int playerID = 0;
    int landID = 0;
    bool mortaging = false;

    WIRE_FIELDS(playerID, landID, mortaging)
};

struct PayRentCmd : Message {
    PayRentCmd() = default;
    // The winner receives the rent and the loser pays it. Three ids and the amount are all ints,
    // followed by two bools and the timeout, so a wrong order compiles silently. A call that drops
    // one bool turns the timeout into isLighting.
    PayRentCmd(int landID, int winnerID, int loserID, int rent, bool isOlympic, bool isLighting, int timeout = 0)
        : landID(landID), winnerID(winnerID), loserID(loserID), rent(rent), isOlympic(isOlympic),
          isLighting(isLighting) {
        this->timeout = timeout;
    }

    int landID = 0;
    int winnerID = 0;
    int loserID = 0;
    int rent = 0;
    bool isOlympic = false;
    bool isLighting = false;

    WIRE_FIELDS(landID, winnerID, loserID, rent, isOlympic, isLighting)
};

} // namespace Incoming
} // namespace FireSocket::Packets
