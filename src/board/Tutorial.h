#pragma once

#include "board/BoardPart.h"

#include <set>

/// The guide of the first game. The dice are scripted: the player buys a brown land, trades for the other two and
/// builds on them. After that the guide only explains jail, mortgages and auctions as they come up.
class Tutorial final : public BoardPart {
public:
    static constexpr int firstPlayerID = 9;

    explicit Tutorial(BoardParts& board);

    bool hasVisibleHelp() const { return bool(m_help); }

    void onCurrentPlayerTurn(const TableState::Player& player, bool inJail);
    void onRoll();
    void onLandBuyAuction(const Ui::Node& forSalePanel);
    void onLandBoughtResponse();
    void onDoneClick() { hideHelp(); }
    void onTradeClick(const Ui::Node& tradeButtons);
    void tradeOpened();
    bool allowOfferSend(const std::vector<int>& getIds) const;
    void tradeCompleted();
    void onTradeCompleteClose();
    /// Building, or one of the ways to raise money.
    void onSelection(bool isBuild);
    void houseBuilt();
    void onBuildFinished();
    void jailClosed() { hideHelp(); }
    void onAuction();
    void onAuctionAction() { hideHelp(); }

private:
    struct Help {
        std::string id;
        std::string text;
        /// The path of the control it points at, and its side of it.
        std::string target;
        std::string side;
        double delaySecs = 0;
        std::function<void()> onOK;
        /// A line of the window, in pixels, that the note stays above; none when negative.
        double keepAbove = -1;
    };

    /// How many of their scripted rolls the player has made.
    static int step();
    void welcome();
    void askForTrade();
    void showHelp(const Help& help);
    /// True the first time only.
    bool explains(const std::string& topic) { return m_explained.insert(topic).second; }
    void hideHelp();
    Ui::Routine fadeIn(Ui::Node panel, double delaySecs);
    Ui::Routine fadeOut(Ui::Node panel);

    Ui::Node m_help;
    std::set<std::string> m_explained;
    int m_tradesDone = 0;
    int numHouses = 0;
    bool buildHelped = false;
};
