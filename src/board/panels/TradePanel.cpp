/*
 * Shows both sides of a trade and turns what is marked there into an offer. One panel serves four
 * modes: compose, answer, watch and result. Each fills the two Sides first and then calls open(),
 * which resets the flags of the previous use. A Side keeps its state in its nodes: the cash in a
 * property, and the traded cards in the "selected" flags of its tiles. onOfferClick() reads them
 * back, checks the deal and sends it.
 */
#include "board/BoardParts.h"

#include "board/panels/PropertyFace.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

using namespace FireSocket::Packets;

namespace {
constexpr int CASH_STEP = 50;
}

TradePanel::Side::Side(Ui::Node node, const TableState& table)
    : Component(std::move(node)), m_table(table), m_keypad(find("Calc"), [this](int amount) {
          // The bare name would mean the constructor's parameter, which has been moved from, hence
          // this->node(). Typed amounts are cut to maxCash, and the slider follows.
          this->node().set("cash", std::min(amount, this->node().get("maxCash").toInt()));
          find("Slider").set("value", cash());
      }) {
    onClick("CalcImage", [this] { m_keypad.open(); });
    on(find("Slider"), "moved", [this] {
        // Rounds down to whole steps: 130 becomes 100. With less than 50 to give the step is 1, or
        // the slider could pick nothing but 0.
        const int step = this->node().get("maxCash").toInt() < CASH_STEP ? 1 : CASH_STEP;
        this->node().set("cash", find("Slider").get("value").toInt() / step * step);
    });
}

void TradePanel::Side::show(const Share& share, const TableState::Cards& cards, int maxCash) {
    node().set("username", share.player.username);
    node().set("pawn", TableState::pawnPicture(share.player));
    // A player in debt has negative money and can offer no cash.
    node().set("maxCash", std::max(maxCash, 0));
    node().set("cash", share.cash);
    find("Slider").set("value", share.cash);
    m_keypad.node().hide();

    const auto isTraded = [&](const auto& card) {
        return std::ranges::find(share.places, card->getLandID()) != share.places.end();
    };
    // What is being traded comes first, so that nothing in an offer is scrolled out of sight.
    TableState::Cards sorted = cards;
    // Stable, so the cards keep their order within both groups: with 6 traded, places 1, 3, 6
    // become 6, 1, 3.
    std::ranges::stable_partition(sorted, isTraded);
    const Ui::Node holder = find("ContentImage");
    // Tiles left from an earlier trade would be counted by getTradeSelectedProps().
    holder.destroyChildren();
    for (const auto& card : sorted) {
        // The tile is named after the card's id, from which getTradeSelectedProps() later finds
        // the place.
        const Ui::Node tile = holder.instantiate(
            "PropertyTile",
            {{"objectName", card->id}, {"card", propertyFace(m_table, *card)}, {"selected", isTraded(card)}});
        onClick(tile, [this, tile] {
            if (node().get("canMark").toBool())
                tile.set("selected", !tile.get("selected").toBool());
        });
    }
}

std::vector<int> TradePanel::Side::getTradeSelectedProps() const {
    std::vector<std::string> marked;
    for (const Ui::Node& tile : find("ContentImage").children()) {
        if (tile.get("selected").toBool())
            marked.push_back(tile.name());
    }
    return TableState::placesOf(marked);
}

std::int64_t TradePanel::Side::getSelectedTotalAmount() const {
    std::int64_t total = 0;
    for (const int place : getTradeSelectedProps()) {
        // Uses the same price as the card's face, twice the mortgage. A place without a card adds
        // nothing.
        if (const auto card = m_table.cardAt(place))
            total += 2LL * card->mortage;
    }
    return total;
}

TradePanel::TradePanel(BoardParts& board) : BoardPart(board, "TradePanel") {
    onClick("OfferButton", [this] { onOfferClick(); });
    onClick("CancelButton", [this] { close(); });
    onClick("AcceptButton", [this] { answer(true); });
    onClick("RejectButton", [this] { answer(false); });
    onClick("OKButton", [this] {
        close();
        if (this->board.tutorial)
            this->board.tutorial->onTradeCompleteClose();
    });
}

// Clears "restricted", so restrictToBuying() has to be called after this.
void TradePanel::open(const char* mode) {
    node().set("mode", mode);
    node().set("restricted", false);
    node().set("minimized", false);
    enableControls();
    node().show();
}

void TradePanel::compose(const TableState::Player& offeredPlayer) {
    board.hand.cancelPick();
    m_offeredID = offeredPlayer.playerID;
    m_left.show({table.me()}, table.getPlayerProperties(table.me()), table.me().money);
    m_right.show({offeredPlayer}, table.getPlayerProperties(offeredPlayer), offeredPlayer.money);
    open("compose");
    if (board.tutorial)
        board.tutorial->tradeOpened();
}

void TradePanel::showOffer(const Share& offerer, const Share& offered) {
    if (table.model.seatedOut)
        return;
    // The offered cash is also the maximum, so the slider stands at its end.
    m_left.show(offerer, table.getPlayerProperties(offerer.player), offerer.cash);
    m_right.show(offered, table.getPlayerProperties(offered.player), offered.cash);
    const bool isForMe = table.isMe(offered.player.playerID);
    open(isForMe ? "answer" : "watch");
    if (isForMe)
        board.clock.closeRecentAd();
}

void TradePanel::showResult(const Share& offerer, const Share& offered) {
    for (const auto& [side, share] : {std::pair(&m_left, &offerer), std::pair(&m_right, &offered)}) {
        TableState::Cards traded;
        for (const int place : share->places) {
            // Looked up by place and not among a player's properties, so it does not matter who
            // owns the card by now.
            if (auto card = table.cardAt(place))
                traded.push_back(std::move(card));
            else
                Utils::trace((side == &m_left ? "No card #0 " : "No card #1 ") + std::to_string(place));
        }
        // The share is passed on without its places, so that no tile in the result appears marked.
        side->show({share->player, share->cash}, traded, share->cash);
    }
    open("result");
    if (board.tutorial)
        board.tutorial->tradeCompleted();
}

void TradePanel::restrictToBuying(int maxCash) const {
    node().set("restricted", true);
    // Expects a maxCash of at least 0. With a limit of 300, a player with 1500 can pay up to 300
    // and one with 120 up to 120.
    m_left.node().set("maxCash", std::clamp(table.me().money, 0, maxCash));
}

// Keeps players from handing their fortune to a friend.
bool TradePanel::isAllowed() const {
    const std::int64_t giveValue = m_left.getSelectedTotalAmount(), getValue = m_right.getSelectedTotalAmount();
    const std::int64_t given = giveValue + m_left.cash(), received = getValue + m_right.cash();
    // What comes back must be worth at least a twentieth: giving 1000 takes 50 or more in return.
    const bool isGift = received * 20 < given;
    // Asking for something for nothing is left to players in debt.
    const bool isBegging = given == 0 && !table.isInDebt();
    const bool isCashOnly = giveValue == 0 && getValue == 0;
    // A player below zero must get at least 10/22 of the price of the cards given: for cards worth
    // 220, 100 passes and 99 does not.
    const bool isFireSale = table.me().money < 0 && received * 22 < giveValue * 10;
    return !isGift && !isBegging && !isCashOnly && !isFireSale;
}

void TradePanel::onOfferClick() {
    const TradeOfferRequestCmd offer(m_offeredID, m_left.cash(), m_right.cash(), m_left.getTradeSelectedProps(),
                                     m_right.getTradeSelectedProps());
    // An empty offer is dropped silently, before isAllowed() would answer it with a popup.
    if (offer.pay == 0 && offer.receive == 0 && offer.give.empty() && offer.get.empty())
        return;
    if (!isAllowed())
        return PopupManager::instance().ShowPopup(Texts::get("This trade is not allowed"));
    if (board.tutorial && !board.tutorial->allowOfferSend(offer.get))
        return;
    // Stays set until enableControls() clears it, after a denial or when the panel is next opened.
    node().set("waiting", true);
    board.sendGame(offer);
}

void TradePanel::answer(bool accept) const {
    close();
    board.sendGame(TradeAnswerRequestCmd(accept));
}
