#pragma once

#include "foundation/dialogs/ModalPanel.h"

/// The list of all achievements with their progress.
class MyAchievementsPanel final : public ModalPanel {
public:
    using ModalPanel::ModalPanel;

    void show();
};
