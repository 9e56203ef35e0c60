/*
 * Ties the parts of the board together where an action concerns several of them. The constructor
 * hooks the view's callbacks to the clock, the props and the achievements, and a tap is offered to
 * one part after another until one takes it. The remaining methods close what a turn left open or
 * tell whether an open panel should hold up the action buttons.
 */
#include "board/BoardParts.h"

#include "engine/Constants.h"
#include "foundation/core/Utils.h"

// BoardParts declares scene and table ahead of its parts, so both are built by the time a part
// reads them here. Parts declared later do not exist yet at that point.
BoardPart::BoardPart(BoardParts& board, std::string_view name)
    : Component(board.scene.find(name)), board(board), table(board.table) {}

BoardParts::BoardParts(Ui::Node scene, Send send) : scene(std::move(scene)), sendRequest(std::move(send)) {
    view.onTap = [this](const BoardView::Tap& tap) { onTap(tap); };
    view.pawns.onJailTrip = [this](int playerID) {
        if (table.isMe(playerID))
            achievements.gotoJail();
    };
    view.pawns.onArrival = [this](const Pawns::Walk& walk) {
        if (walk.isJail && walk.moveToIndex == Varlo::Server::JAIL_CELL)
            view.props.playJailCellDown();
        // Set for every arrival, whether or not it ends in jail.
        clock.playerFinishedMovingAt = Ui::frameTime();
    };
}

void BoardParts::onTap(const BoardView::Tap& tap) {
    if (tap.place)
        Utils::trace("CLICK ON: land" + std::to_string(*tap.place));
    for (const int playerID : tap.pawns) {
        if (const auto player = table.getPlayerByID(playerID))
            Utils::trace("PAWN HIT: Pawn " + player->colorID + player->pawnID);
    }
    hideMenus();
    // The hand comes first and sees the pawns even when the tap hit no place. If it does not take
    // them, a missing place, a showing achievement or visible tutorial help ends the tap.
    if (hand.tapPawns(tap.pawns) || !tap.place || achievementsHolder.isShowing() ||
        (tutorial && tutorial->hasVisibleHelp()))
        return;
    // The info panel is the last resort: a place that the selection accepts does not open it.
    if (!selection.onBoxClick(*tap.place))
        info.showLandInfoPanel(*tap.place);
}

void BoardParts::removePanels() {
    forSale.close();
    auction.close();
    notices.close();
    info.close();
    trade.close();
    wheel.close();
    sidePanels.extrasPanel.onClose();
    turn.hideJailPanel();
    selection.closeHint();
}

// The chat and the game-over panel are not touched here; what goes is the state, the panels and
// the marks of one turn.
void BoardParts::clearLastTurn() {
    table.options.canTravel = table.canFinish = false;
    table.lastDice1Value = table.lastDice2Value = 0;
    hand.putAway();
    removePanels();
    auction.forgetBids();
    selection.disableAllAction();
    roulette.closeUndecided();
    turn.closeDiceChoice();
    turn.cancelFastPlay();
    turn.setEndButton(false, false);
    view.dice.hideDices();
    view.putCardAway();
    for (const auto& player : table.players)
        view.pawns.setShield(player->playerID, false);
}

void BoardParts::hideMenus() const {
    actions.hideTradeButtons();
    sidePanels.node().hide();
}

bool BoardParts::hasActivePanels(bool includeAll) const {
    return turn.isJailPanelOpen() || hasActivePanelsBesideJail(includeAll);
}

// With only the auction open, the answer is true for includeAll and false without it.
bool BoardParts::hasActivePanelsBesideJail(bool includeAll) const {
    return trade.isOpen() || notices.isBlocking() || chat.isOpen() || selection.isOpen() || gameOver.isOpen() ||
           sidePanels.isShopping() || (includeAll && isDealing());
}
