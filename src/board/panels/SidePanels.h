#pragma once

#include "board/BoardPart.h"
#include "board/panels/CastPanelMono.h"
#include "meta/coins/CoinsMenuMono.h"
#include "meta/coins/ExtrasPanelMono.h"
#include "meta/outreach/BugReportPanelMono.h"

/// What the options menu opens beside the game: the bug report, the television code, the joke sounds and the coins to
/// pay for them.
class SidePanels final : public BoardPart {
public:
    explicit SidePanels(BoardParts& board);

    bool isShopping() const { return extrasPanel.isOpen() || coinsPanel.isOpen(); }

    ExtrasPanelMono extrasPanel;

private:
    void onBugClick();
    void onExtrasClick();
    void onCastClick();
    void showCoinsPanel();

    CoinsMenuMono coinsPanel;
    BugReportPanelMono bugPanel;
    CastPanelMono castPanel;
};
