/*
 * Follows one auction from the bids that come in and sends the own player's bids and folds. An
 * opened auction or an incoming bid ends in showBidPanel(), which redraws the panel, resets the
 * slider and restarts the timer. refresh() derives the slider's range and the two buttons from the
 * highest bid, its bidder, the current bidder and the own money. A press goes through mayPress()
 * first, which locks the buttons until a later bid gives the turn back.
 */
#include "board/BoardParts.h"

#include "board/panels/PropertyFace.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

using namespace FireSocket::Packets;
using std::to_string;

namespace {

constexpr double BID_PAUSE = 2;
constexpr double FOLD_PAUSE = 1;
constexpr std::size_t HISTORY_ROWS = 3;
constexpr int FOLDED = -1;
constexpr int HIGHEST_BID = 1'000'000'000;

struct BidStep {
    int upTo, networked, local;
};
// The rows must rise by upTo, because the first one that fits is taken. A highest bid of 200 still
// gives the networked step 10, while 201 gives 20.
constexpr BidStep BID_STEPS[]{{200, 10, 5}, {400, 20, 10}, {700, 50, 20}, {2000, 80, 30}, {HIGHEST_BID, 100, 50}};

} // namespace

AuctionPanel::AuctionPanel(BoardParts& board) : BoardPart(board, "AuctionPanel") {
    onClick("BidButton", [this] { onBidClick(); });
    onClick("CancelButton", [this] { onFoldClick(); });
    onClick("CalcImage", [this] { m_keypad.open(); });
}

void AuctionPanel::openAsFirstBidder(int landID) {
    // This also clears currentBidderID, so it has to come before the own player is set as bidder.
    forgetBids();
    currentBidderID = table.me().playerID;
    showBidPanel(landID);
}

void AuctionPanel::onPlayerBid(const PlayerBidCmd& bid, const TableState::Player& bidder) {
    // A different property means a new auction, so the bids of the previous one must not count.
    if (bid.landID != biddingForLandID)
        forgetBids();
    currentBidderID = bid.currentBidderID;
    // A fold arrives as -1. It enters the history but leaves the highest bid and its bidder as
    // they were.
    if (bid.bid >= 1) {
        // The cap keeps the amount within the last row of BID_STEPS, which getBidStep() relies on,
        // and leaves room to add a step without overflow.
        highestBid = std::min(bid.bid, HIGHEST_BID);
        highestBidderID = bidder.playerID;
    }
    bidHistory.insert(bidHistory.begin(), {.username = bidder.username, .bid = bid.bid});
    bidHistory.resize(std::min(bidHistory.size(), HISTORY_ROWS));
    showBidPanel(bid.landID);
}

void AuctionPanel::forgetBids() {
    highestBid = highestBidderID = currentBidderID = 0;
    bidHistory.clear();
}

void AuctionPanel::showBidPanel(int landID) {
    Utils::trace("[INFO]forBid " + to_string(landID));
    biddingForLandID = landID;
    const auto card = table.cardAt(landID);
    if (!card)
        return PopupManager::instance().ShowPopup("Cant find card. Please report this error to " +
                                                  Config::SUPPORT_EMAIL);
    if (!isOpen())
        board.removePanels();
    find("Card").set("card", propertyFace(table, *card));
    m_keypad.node().hide();
    node().show();
    showHistory();
    refresh();
    auctionSlider.set("value", auctionSlider.get("from"));
    stopTimer();
    // awaitsMe() also asks whether the panel is open, so this check has to follow show().
    if (table.isNetworked() && awaitsMe())
        m_bar.start(Config::AUCTION_TIMEOUT_SECONDS);
    if (board.tutorial)
        board.tutorial->onAuction();
}

void AuctionPanel::showHistory() const {
    Ui::Value::List rows;
    for (const Varlo::Model::BidItem& item : bidHistory) {
        const std::string outcome = item.bid == FOLDED ? Texts::get("Give up") : TableState::dollars(item.bid);
        rows.push_back(Ui::Properties{{"text", item.username + " - " + outcome}, {"folded", item.bid == FOLDED}});
    }
    node().set("history", rows);
    const auto bidder = table.getPlayerByID(currentBidderID);
    find("BiddingPlayerItem").setText(bidder ? bidder->username + " " + Texts::get("is bidding") : "");
}

int AuctionPanel::getBidStep() const {
    // The result is used without a check for "not found": the last row reaches HIGHEST_BID, and
    // highestBid is capped at that.
    const BidStep& step =
        *std::ranges::find_if(BID_STEPS, [this](const BidStep& row) { return highestBid <= row.upTo; });
    return table.isNetworked() ? step.networked : step.local;
}

void AuctionPanel::refresh() {
    const int money = table.me().money;
    const int suggested = highestBid == 0 ? 1 : Utils::RoundOff(highestBid + getBidStep(), getBidStep());
    // The suggestion gives way to the own money, but not below one more than the highest bid. With
    // a highest bid of 300 and money of 250 both ends become 301, and canBid is false.
    const int lowest = std::max(highestBid + 1, std::min(suggested, money));
    auctionSlider.set("from", lowest);
    auctionSlider.set("to", std::max(lowest, money));

    const bool isMyCall = table.isMe(currentBidderID) && !table.isMe(highestBidderID);
    // Whoever opens an auction must bid, unless they have nothing to bid with.
    node().set("canBid", isMyCall && highestBid < money);
    node().set("canFold", isMyCall && (highestBid > 0 || money < 1));
}

// A second press so soon is a double click. The button rests meanwhile, so that a real bid is not swallowed unseen.
bool AuctionPanel::mayPress(const char* resting, double pause) {
    if (node().get(resting).toBool()) {
        Utils::trace("[WARNING] Stopping potential bid double click");
        return false;
    }
    node().set(resting, true);
    // The name is kept as a bare pointer until the pause ends, so callers must pass a string
    // literal.
    after(pause, [this, resting] { node().set(resting, false); });

    stopTimer();
    board.selection.closeHint();
    // Entered for a fold as well: with the own player as highest bidder, the refresh() that
    // follows turns off both buttons. They stay off even if a change of money calls refresh()
    // again.
    highestBidderID = table.me().playerID;
    if (board.tutorial)
        board.tutorial->onAuctionAction();
    return true;
}

void AuctionPanel::onBidClick() {
    // Read before refresh(), which sets the slider's range anew.
    const int bidPrice = auctionSlider.get("value").toInt();
    if (!table.cardAt(biddingForLandID))
        return PopupManager::instance().ShowPopup("Unable to find card to bid. Please report to " +
                                                  Config::SUPPORT_EMAIL);
    if (!mayPress("bidRests", BID_PAUSE))
        return;
    refresh();
    board.sendGame(BidLandRequestCmd(bidPrice, biddingForLandID));
}

void AuctionPanel::onFoldClick() {
    if (!mayPress("foldRests", FOLD_PAUSE))
        return;
    refresh();
    board.sendGame(GiveLandRequestCmd(biddingForLandID));
    if (highestBid == 0) {
        Utils::trace("[INFO]onFoldClick -> removePanels()");
        board.removePanels();
    }
}

void AuctionPanel::onAuctionTimeout() {
    // An opener who has money may not fold, so the timeout bids whatever the slider shows. In the
    // other cases it folds.
    if (highestBid == 0 && table.me().money > 0)
        onBidClick();
    else
        onFoldClick();
}

void AuctionPanel::close() {
    stopTimer();
    node().hide();
}
