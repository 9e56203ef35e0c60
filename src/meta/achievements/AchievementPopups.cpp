/*
 * Drains the manager's queue of completed achievements and shows them as pop-ups after a short
 * delay, with a sound. The manager fills the queue and the panel's update empties it one entry at
 * a time.
 */
#include "meta/achievements/AchievementPopups.h"

#include "foundation/SoundUtils.h"
#include "foundation/core/Texts.h"
#include "meta/achievements/AchievementsManager.h"
#include "platform/core/Preferences.h"

using std::to_string;
using Varlo::server::Achievement;
using Varlo::server::AchievementsManager;

AchievementMono::AchievementMono(Ui::Node node) : Component(std::move(node)) {
    onClick("CloseImage", [this] { this->node().destroy(); });
}

void AchievementMono::setData(const Achievement& a) const {
    AchievementsManager& manager = AchievementsManager::getInstance();
    manager.refreshNumCompletedAchievements();
    find("Goal/Text").setText(Texts::get(a.id));
    find("Goal/IconImage").setPicture("Images/Achievements/" + a.id);
    find("XPText").setText("+ " + to_string(a.xp));
    find("CashIconText").setText("+ " + to_string(a.coinsGive));
    find("CashIconText").setShown(a.coinsGive > 0);
    find("Totals").set("completed", manager.numCompletedAchievements);
    find("Totals").set("total", manager.numTotalAchievements());
    // This is the stored tally, which grows again when a timed win repeats, unlike the manager's
    // totalXP, which adds a completed achievement once.
    find("Totals").set("xp", Platform::preferences().getInt("xp"));
}

void AchievementPopups::update() {
    auto& waiting = AchievementsManager::getInstance().achievementsToShow;
    if (waiting.empty())
        return;
    // The routine takes its achievement by value, so the copy outlives both the pop_front below
    // and the wait.
    startRoutine(ShowAchievementAfter(2, waiting.front()));
    waiting.pop_front();
}

Ui::Routine AchievementPopups::ShowAchievementAfter(double delaySeconds, Achievement ach) {
    co_await Ui::wait(delaySeconds);
    node().instantiate("AchievementItem").add<AchievementMono>().setData(ach);
    SoundUtils::instance().playSound(SoundUtils::ACHIEVEMENT);
}
