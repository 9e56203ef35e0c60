/*
 * Wires the action buttons and decides from the state of the table which of them can be used. Five
 * of them only open a mode of the land selection, and the request itself goes out later, when a
 * place is tapped. A trade starts either at once, at a table of two, or through a list of partner
 * buttons that is built anew each time it opens. updateButtons() also closes that list as soon as
 * trading is no longer possible.
 */
#include "board/BoardParts.h"

#include "foundation/core/Texts.h"
#include "foundation/dialogs/PopupManager.h"

using Mode = LandSelection::Mode;

namespace {
// Compared with >, so seven players are still shown by their pawns, and eight by team pictures if
// teams are in play.
constexpr std::size_t MOST_TOLD_BY_PAWNS = 7;
} // namespace

ActionBar::ActionBar(BoardParts& board)
    : BoardPart(board, "ButtonsCanvas"), travelButton(board.scene.find("TravelButton")),
      tradeButtons(board.scene.find("TradeButtons")) {
    // The other four buttons are set by their initialisers in the header, which run before this
    // body.
    const std::pair<Ui::Node, Mode> selections[]{{buildButton, Mode::Build},
                                                 {sellButton, Mode::Sell},
                                                 {mortgageButton, Mode::Mortgage},
                                                 {redeemButton, Mode::Redeem},
                                                 {travelButton, Mode::Travel}};
    for (const auto& [button, mode] : selections)
        onClick(button, [this, mode = mode] { this->board.selection.open(mode); });
    onClick("BuildRefusal", [this] { explainBuilding(); });
    onClick(tradeButton, [this] { onTradeClick(); });
    onClick(tradeButtons.find("CloseImage"), [this] { hideTradeButtons(); });
}

void ActionBar::updateButtons() const {
    const bool isFree = table.isMyTurn() && !board.hasActivePanels(true);
    // Money can be raised in the middle of a deal, and in another player's auction.
    const bool canRaise = table.currentPlayerID != 0 && !board.hasActivePanels(false);
    // During an auction the two ways of raising money differ: selling needs the auction to be
    // waiting for this player, mortgaging only needs it to be open, outside the tutorial. While
    // another player is bidding out of turn, mortgaging can therefore be enabled when selling is
    // not.
    const bool maySell = table.isMyTurn() || board.auction.awaitsMe();
    const bool mayMortgage = table.isMyTurn() || (board.auction.isOpen() && !board.tutorial);

    buildButton.setEnabled(tutorialEnabled.build && isFree && table.options.canBuild);
    sellButton.setEnabled(tutorialEnabled.sell && canRaise && maySell && table.options.canSell);
    mortgageButton.setEnabled(tutorialEnabled.mortgage && canRaise && mayMortgage && table.options.canMortage);
    redeemButton.setEnabled(tutorialEnabled.redeem && isFree && table.options.canUnmortage);
    tradeButton.setEnabled(tutorialEnabled.trade && isFree);
    travelButton.setShown(isFree && table.options.canTravel);
    // The partner buttons do not check the turn themselves, so the list must not outlast the
    // button that opened it.
    if (!tradeButton.isEnabled())
        hideTradeButtons();
}

void ActionBar::explainBuilding() const {
    if (!table.options.canBuild && !board.hasActivePanels(true) && !board.tutorial && !TableState::isWatch())
        PopupManager::instance().ShowPopup(
            Texts::get("You must own all properties of same color in order to build houses or hotels"));
}

void ActionBar::onTradeClick() {
    board.turn.cancelFastPlay();
    if (tradeButtons.isShown())
        return hideTradeButtons();

    const Ui::Node holder = tradeButtons.find("Partners");
    // Built afresh because partners may have gone bankrupt since the list was last open.
    holder.destroyChildren();
    const TableState::Player& me = table.me();
    // At a smaller table the pawns tell the partners apart.
    const bool showsTeams = table.players.size() > MOST_TOLD_BY_PAWNS && table.inTeam(me);
    int count = 0;
    for (const auto& partner : table.players) {
        if (partner.get() == &me || partner->bancrpted || (table.inTeam(me) && partner->teamID == me.teamID))
            continue;
        // Counts all players at the table, bankrupt ones too: three seats with one bankrupt still
        // get a list, holding a single button. The direct path also skips the chat message, which
        // only onTradePlayerSelected() sends.
        if (table.players.size() <= 2)
            return board.trade.compose(*partner);
        // The counter rises only for partners that are listed, so the names run Player1Button,
        // Player2Button and so on without gaps.
        const Ui::Node button = holder.instantiate(
            "PartnerButton",
            {{"objectName", "Player" + std::to_string(++count) + "Button"},
             {"text", partner->username},
             {"picture", showsTeams ? TableState::teamPicture(*partner) : TableState::pawnPicture(*partner)}});
        onClick(button, [this, partner] { onTradePlayerSelected(*partner); });
    }
    tradeButtons.show();
    if (board.tutorial)
        board.tutorial->onTradeClick(holder);
}

void ActionBar::onTradePlayerSelected(const TableState::Player& partner) {
    hideTradeButtons();
    board.trade.compose(partner);
    board.sendGame(FireSocket::Packets::ChatRoomRequestCmd("***" + Texts::get("starts trading with") + " " +
                                                           partner.username + "***"));
}
