/*
 * Carries a trade from the proposal to its result. The offerer sends TradeOfferRequestCmd, the
 * offered player gets the same deal as OfferCmd with the sides exchanged, and replies with
 * TradeAnswerRequestCmd. The answer then goes out in one form for the offerer and another for
 * everyone. TradeOverCmd names both sides outright, so it reads the same for each receiver.
 */
#pragma once

#include "protocol/Message.h"

namespace FireSocket::Packets {

/// A proposal as the offerer sees it. Properties are named by their places.
struct TradeOfferRequestCmd : OutPacketMessage {
    static constexpr char name[] = "offer_trade";

    TradeOfferRequestCmd() = default;
    // Here give comes before get, the reverse of OfferCmd. Both are vectors of int, so a mix-up
    // compiles and turns the trade around.
    TradeOfferRequestCmd(int playerID, int pay, int receive, std::vector<int> give, std::vector<int> get)
        : playerID(playerID), pay(pay), receive(receive), give(std::move(give)), get(std::move(get)) {}

    /// The offered player.
    int playerID = 0;
    int pay = 0;
    int receive = 0;
    List<int> give;
    List<int> get;

    WIRE_FIELDS(playerID, pay, receive, give, get)
};

struct TradeAnswerRequestCmd : OutPacketMessage {
    static constexpr char name[] = "trade_response";

    TradeAnswerRequestCmd() = default;
    // Holds no trade or player id, so the receiver has to know which offer is being answered.
    explicit TradeAnswerRequestCmd(bool accept) : accept(accept) {}

    bool accept = false;

    WIRE_FIELDS(accept)
};

inline namespace Incoming {

/// Only a refused offer is answered.
struct OfferTradeRespMessageCmd : Message {};

/// The proposal as the offered player sees it: that player pays `pay` and gives `give`.
struct OfferCmd : Message {
    OfferCmd() = default;
    // An offer with pay 100, receive 0, give {3} and get {5} reads here as pay 0, receive 100, get
    // {3} and give {5}.
    OfferCmd(int fromPlayer, int toPlayer, int pay, int receive, std::vector<int> get, std::vector<int> give)
        : fromPlayer(fromPlayer), toPlayer(toPlayer), pay(pay), receive(receive), get(std::move(get)),
          give(std::move(give)) {}

    int fromPlayer = 0;
    int toPlayer = 0;
    int pay = 0;
    int receive = 0;
    List<int> get;
    List<int> give;

    WIRE_FIELDS(fromPlayer, toPlayer, pay, receive, get, give)
};

/// The answer, to the offerer.
struct OfferResponseCmd : Message {
    OfferResponseCmd() = default;
    // A single playerID is enough, as the receiver is the offerer; OfferOthersCmd needs both ids.
    OfferResponseCmd(bool accept, int playerID) : accept(accept), playerID(playerID) {}

    bool accept = false;
    int playerID = 0;

    WIRE_FIELDS(accept, playerID)
};

/// The answer, to everyone.
struct OfferOthersCmd : Message {
    OfferOthersCmd() = default;
    OfferOthersCmd(bool accept, int offererID, int offeredID)
        : accept(accept), offererID(offererID), offeredID(offeredID) {}

    bool accept = false;
    int offererID = 0;
    int offeredID = 0;

    WIRE_FIELDS(accept, offererID, offeredID)
};

struct TradeOverCmd : Message {
    TradeOverCmd() = default;
    // Each amount and list belongs to the side that parts with it. The deal above becomes
    // offererPay 100, offeredPay 0, offererGive {3} and offeredGive {5}.
    TradeOverCmd(int offererID, int offeredID, int offererPay, int offeredPay, std::vector<int> offererGive,
                 std::vector<int> offeredGive)
        : offererID(offererID), offeredID(offeredID), offererPay(offererPay), offeredPay(offeredPay),
          offererGive(std::move(offererGive)), offeredGive(std::move(offeredGive)) {}

    int offererID = 0;
    int offeredID = 0;
    int offererPay = 0;
    int offeredPay = 0;
    List<int> offererGive;
    List<int> offeredGive;

    WIRE_FIELDS(offererID, offeredID, offererPay, offeredPay, offererGive, offeredGive)
};

} // namespace Incoming
} // namespace FireSocket::Packets
