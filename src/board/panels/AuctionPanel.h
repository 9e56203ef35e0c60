#pragma once

#include "board/BoardPart.h"
#include "board/hud/Fades.h"
#include "board/panels/Calculator.h"
#include "protocol/model/BidItem.h"

/// An auction as this device sees it, and the own player's bids.
class AuctionPanel final : public BoardPart {
public:
    explicit AuctionPanel(BoardParts& board);

    /// Nothing is sent until the first bid or fold.
    void openAsFirstBidder(int landID);
    void onPlayerBid(const FireSocket::Packets::PlayerBidCmd& bid, const TableState::Player& bidder);
    void forgetBids();
    /// The own player's money has changed.
    void refresh();

    bool awaitsMe() const { return isOpen() && table.isMe(currentBidderID); }
    void stopTimer() { m_bar.clear(); }
    void close();

private:
    void showBidPanel(int landID);
    void showHistory() const;
    int getBidStep() const;
    void onBidClick();
    void onFoldClick();
    void onAuctionTimeout();
    bool mayPress(const char* resting, double pause);

    Ui::Node auctionSlider = find("BidSlider");
    Calculator m_keypad{find("Calc"), [this](int amount) { auctionSlider.set("value", amount); }};
    GreenBarMono m_bar{find("GreenBarImage"), [this] { onAuctionTimeout(); }};

    int biddingForLandID = 0;
    int highestBid = 0;
    int highestBidderID = 0;
    int currentBidderID = 0;
    /// Newest first.
    std::vector<Varlo::Model::BidItem> bidHistory;
};
