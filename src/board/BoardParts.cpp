#include "board/BoardParts.h"

#include "engine/Constants.h"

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
        clock.playerFinishedMovingAt = Ui::frameTime();
    };
}

void BoardParts::onTap(const BoardView::Tap& tap) {
    actions.hideTradeButtons();
    scene.find("OptionsMenu").hide();
    if (hand.tapPawns(tap.pawns) || !tap.place || achievementsHolder.isShowing() ||
        (tutorial && tutorial->hasVisibleHelp()))
        return;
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
    turn.hideJailPanel();
    selection.closeHint();
}

bool BoardParts::hasActivePanels(bool includeAll) const {
    const bool isDealing = forSale.isOpen() || auction.isOpen();
    return trade.isOpen() || notices.isBlocking() || chat.isOpen() || turn.isJailPanelOpen() || selection.isOpen() ||
           gameOver.isOpen() || (includeAll && isDealing);
}
