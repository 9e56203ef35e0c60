/*
 * Connects the options menu to the panels it opens, and the joke panel to the game and to the
 * coins panel. Each button hides the menu before its panel or a refusal is shown.
 */
#include "board/BoardParts.h"

#include "foundation/core/Config.h"
#include "foundation/dialogs/PopupManager.h"

SidePanels::SidePanels(BoardParts& board)
    : BoardPart(board, "OptionsMenu"), extrasPanel(board.scene.find("ExtrasPanel")),
      coinsPanel(board.scene.find("CoinsPanel")), bugPanel(board.scene.find("BugReportPanel")),
      castPanel(board.scene.find("CastPanel")) {
    extrasPanel.sendGameCallback = [&board](const auto& joke) { board.sendGame(joke); };
    extrasPanel.coinsMenuCallback = [this] { showCoinsPanel(); };
    onClick("BugButton", [this] { onBugClick(); });
    onClick("ExtrasButton", [this] { onExtrasClick(); });
    onClick("CastButton", [this] { onCastClick(); });
    // Offline the two buttons are hidden; someone who is only watching an online game sees them
    // disabled.
    for (const char* name : {"ExtrasButton", "CastButton"}) {
        find(name).setShown(table.isOnline());
        find(name).setEnabled(!TableState::isWatch());
    }
}

void SidePanels::onCastClick() {
    node().hide();
    castPanel.onShow();
}

void SidePanels::onBugClick() {
    node().hide();
    bugPanel.onShow(true);
}

void SidePanels::onExtrasClick() {
    node().hide();
    // Guests may go on to the extras only on "apple".
    if (table.model.selfPlayerInfo.isGuest() && Config::OS != "apple")
        PopupManager::instance().refuseGuest();
    else
        extrasPanel.show();
}

void SidePanels::showCoinsPanel() {
    // A guest on "android" gets no coins panel, and no message either.
    if (!table.model.selfPlayerInfo.isGuest() || Config::OS != "android")
        coinsPanel.show();
}
