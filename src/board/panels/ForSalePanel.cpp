/*
 * Offers a property to the own player and turns the answer into a purchase request or an auction.
 * showForSalePanel() stores the land and its price, which the buttons, the timer and refresh()
 * then use. Letting the time run out has the same effect as pressing the auction button.
 */
#include "board/BoardParts.h"

#include "board/panels/PropertyFace.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

using std::to_string;

ForSalePanel::ForSalePanel(BoardParts& board) : BoardPart(board, "ForSalePanel") {
    onClick("BuyButton", [this] { onBuyClick(); });
    onClick("AuctionButton", [this] { onAuctionClick(); });
}

void ForSalePanel::showForSalePanel(int landID) {
    Utils::trace("[INFO]forSale " + to_string(landID));
    forSaleLandID = landID;
    const auto card = table.cardAt(landID);
    if (!card)
        return PopupManager::instance().ShowPopup("Cant find card. Please report this error to " +
                                                  Config::SUPPORT_EMAIL);
    const auto* land = dynamic_cast<const Varlo::Model::LandVO*>(card.get());
    // There is no offer in auction mode or for grey land. The land's id is already stored at this
    // point, and onAuctionClick() needs it.
    if (table.rules.auctionMode || (land && land->colorID == "grey"))
        return onAuctionClick();

    // The price is twice the mortgage value, so 60 gives $120. The factor is 64 bits wide, so
    // doubling a large int cannot overflow.
    m_price = 2LL * card->mortage;
    node().set("title", Texts::get("FOR SALE") + " - $" + to_string(m_price));
    find("BuyButton").setText(Texts::get("BUY FOR") + " $" + to_string(m_price));
    find("AuctionButton").setEnabled(true);
    find("Card").set("card", propertyFace(table, *card));
    board.selection.closeHint();
    board.info.close();
    node().show();
    refresh();
    // The bar starts only for a player who can pay at this moment; a later refresh() updates the
    // button but does not start it.
    if (table.isNetworked() && table.me().money >= m_price)
        m_bar.start(Config::FOR_SALE_PANEL_TIMEOUT);
    if (board.tutorial)
        board.tutorial->onLandBuyAuction(node());
}

void ForSalePanel::refresh() const {
    find("BuyButton").setEnabled(table.me().money >= m_price);
}

void ForSalePanel::close() {
    // A bar left running could open an auction from a hidden panel.
    stopTimer();
    node().hide();
}

void ForSalePanel::onBuyClick() {
    Utils::trace("[INFO]closeForSalePanel -> removePanels()");
    board.removePanels();
    board.sendRequest(FireSocket::Packets::BuyLandRequestCmd::name, nullptr);
}

void ForSalePanel::onAuctionClick() {
    Utils::trace("[INFO]closeForSalePanel -> removePanels()");
    // Other panels go first, since the next call opens the auction's own.
    board.removePanels();
    board.auction.openAsFirstBidder(forSaleLandID);
}
