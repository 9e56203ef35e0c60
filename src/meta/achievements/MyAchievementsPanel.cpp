/*
 * Rebuilds the list of achievements from the manager's table and opens the panel. The manager
 * refreshes the progress before it calls back, so the rows and the totals come from the same load.
 */
#include "meta/achievements/MyAchievementsPanel.h"

#include "foundation/core/Texts.h"
#include "meta/achievements/AchievementsManager.h"

#include <algorithm>

using Varlo::server::Achievement;
using Varlo::server::AchievementsManager;

namespace {

void addRow(const Ui::Node& holder, const Achievement& achievement) {
    // Clamped so that the bar stays within 0 to 100. A count of 3 out of 10 gives 30, and 12 out
    // of 10 gives 100.
    const int progress = std::clamp(achievement.state, 0, achievement.completedState);
    holder.instantiate("MyAchievementItem", {{"objectName", achievement.id},
                                             {"title", Texts::get(achievement.id)},
                                             {"xp", achievement.xp},
                                             {"completed", achievement.isCompleted()},
                                             {"isCounter", achievement.completedState > 1},
                                             {"percent", 100 * progress / achievement.completedState}});
}

} // namespace

void MyAchievementsPanel::show() {
    AchievementsManager& manager = AchievementsManager::getInstance();
    // Capturing by reference works because the manager calls back before it returns. If it hands
    // over nothing, the panel stays closed, since open() is inside the callback.
    manager.requestAchievements([&](const std::vector<Achievement>& achievements) {
        const Ui::Node holder = find("Holder");
        holder.destroyChildren();
        for (const Achievement& achievement : achievements)
            addRow(holder, achievement);
        find("Totals").set("completed", manager.numCompletedAchievements);
        find("Totals").set("total", manager.numTotalAchievements());
        find("Totals").set("xp", manager.totalXP);
        open();
    });
}
