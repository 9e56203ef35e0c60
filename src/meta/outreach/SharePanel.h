#pragma once

#include "foundation/dialogs/ModalPanel.h"

/// Shares an invitation link through a messaging app or the system's chooser.
class SharePanel final : public ModalPanel {
public:
    using ModalPanel::ModalPanel;

    /// Opens the panel. Room 0 invites to the game as such.
    void init(int roomID);

private:
    void invalidateTargets();
    void onItemClick(const std::string& target);

    std::string m_invitation;
};
