#pragma once

#include "board/BoardPart.h"
#include "board/hud/Fades.h"

/// Buy the property at its price, or put it up for auction.
class ForSalePanel final : public BoardPart {
public:
    explicit ForSalePanel(BoardParts& board);

    void showForSalePanel(int landID);
    /// The own player's money has changed.
    void refresh() const;
    void stopTimer() { m_bar.clear(); }
    void close();

private:
    void onBuyClick();
    void onAuctionClick();

    GreenBarMono m_bar{find("GreenBarImage"), [this] { onAuctionClick(); }};
    int forSaleLandID = 0;
    std::int64_t m_price = 0;
};
