#pragma once

#include "foundation/dialogs/ModalPanel.h"

/// Shows the code with which a second screen watches this online game.
class CastPanelMono final : public ModalPanel {
public:
    explicit CastPanelMono(Ui::Node node);

    void onShow();
    /// The board's number and the room's id in a row; "ERROR" on a board that has no number.
    static std::string GetCode();
};
