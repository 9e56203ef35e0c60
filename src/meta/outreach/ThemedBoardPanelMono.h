#pragma once

#include "foundation/dialogs/ModalPanel.h"

/// The controller of a ThemedBoardPanel, which advertises the board of the season and leads to the online menu.
class ThemedBoardPanelMono final : public ModalPanel {
public:
    explicit ThemedBoardPanelMono(Ui::Node node);

    /// False, and closed, out of season and for a player who has accepted the offer.
    bool show();

private:
    void onOK();

    std::string promoID;
};
