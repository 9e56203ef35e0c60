#pragma once

#include "engine/rules/Estate.h"
#include "engine/rules/Rule.h"
#include "protocol/messages/Property.h"

#include <array>

namespace Varlo::Server {

/// How the bank sells a property: at its price to the player who lands there, or to the last bidder left.
class Auction : Rule {
public:
    using Rule::Rule;

    /// The cell on offer or under the hammer; 0 when there is none.
    int landOnSale() const { return m_currentBidderID != 0 ? m_biddingForLandID : m_landedOnLandIndex; }
    /// 0 when no auction runs.
    int currentBidderID() const { return m_currentBidderID; }
    int highestBid() const { return m_bids[landOnSale()]; }
    /// The running auction, for a bidder who has lost sight of it.
    PlayerBidCmd standing() const;

    void sendBuyAuctionCmd(int boardIndex, int delay);
    void withdrawSale() { m_landedOnLandIndex = 0; }
    /// With a bid of 1 made in its name.
    void openForCurrentPlayer(int cell);
    /// Of the awaited player.
    void fold();
    void forgetBid(int cell) { m_bids[cell] = 0; }

    void onBuy(int senderID, const BuyLandRequestCmd&);
    void onBid(int senderID, const BidLandRequestCmd& request);
    void onGive(int senderID, const GiveLandRequestCmd& request);

    void save(GameState& state) const;
    void restore(const GameState& state);

private:
    bool isAsked(int playerID, int cell) const;
    bool isHeldUpByOffer() const;
    Code checkBuy(int senderID) const;
    Code checkBid(int senderID, int cell, int bidPrice) const;
    Code checkGive(int senderID, int cell) const;
    void open(int cell, int openerID);
    void placeBid(int bidderID, int amount, bool isFirstBid);
    void callOn(int bidderID);
    void endWithoutSale();
    void sell(int buyerID, int cell, int price);
    void close();

    int m_landedOnLandIndex = 0;
    int m_biddingForLandID = 0;
    int m_currentBidderID = 0;
    int m_highestBidderID = 0;
    /// Those who have not folded. The bidding walks it backwards.
    std::vector<int> m_bidOrder;
    /// By cell. A winning bid stays until its land returns to the bank.
    std::array<int, OUTER_CELLS + INNER_CELLS> m_bids{};
};

} // namespace Varlo::Server
