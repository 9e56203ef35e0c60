#pragma once

#include "meta/achievements/Achievement.h"
#include "platform/ui/Component.h"

/// One pop-up, which stays until the player closes it.
class AchievementMono final : public Ui::Component {
public:
    explicit AchievementMono(Ui::Node node);

    void setData(const Varlo::server::Achievement& a) const;
};

/// The controller of an AchievementsPanel, which pops up each completed achievement over the board.
class AchievementPopups final : public Ui::Component {
public:
    using Component::Component;

    bool isShowing() const { return !node().children().empty(); }

private:
    void update() override;
    Ui::Routine ShowAchievementAfter(double delaySeconds, Varlo::server::Achievement ach);
};
