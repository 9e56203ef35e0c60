/*
 * Pictures the shops, the achievements and the panels that ask something of the player. Each story
 * first stores the preferences that stand for earlier play, then starts the game and walks from
 * panel to panel. Some panels are reached by clicks, others are instantiated or shown directly
 * through their component. A panel has to be closed before the next one is used, which is why most
 * shots go through shootAndClose.
 */
#include "Studio.h"

#include "foundation/ModelLocator.h"
#include "meta/achievements/AchievementsManager.h"
#include "meta/coins/CoinsMenuMono.h"
#include "meta/coins/ExtrasPanelMono.h"
#include "meta/outreach/BugReportPanelMono.h"
#include "meta/outreach/SharePanel.h"
#include "meta/outreach/ThemedBoardPanelMono.h"
#include "meta/shops/ShopBar.h"
#include "support/player/ScriptedPlayer.h"
#include "support/web/WebService.h"

namespace {

// Escape is pressed only after the picture is saved, so the panel is still whole in it.
void shootAndClose(Studio& game, const std::string& name) {
    game.shoot(name);
    game.press(Studio::Key::Escape);
}

const Story shops("meta-shops", [](Studio& game) {
    // Marks the items as owned before the game starts, so that the clicks below can pick them.
    for (const char* owned : {"FancyBoard", "europe", "horse", "palm", "ball", "DiceBlue"})
        game.preferences.setInt(owned, 1);
    ModelLocator::getInstance().numCoins = 42;
    game.begin();
    game.open("PassToPlayScene");
    game.find("ShopBar").component<ShopBar>()->sellOnline({});
    game.click("BoardButton");
    game.click("FancyBoard");
    game.shoot("shop-boards");
    game.click("NamesTab");
    shootAndClose(game, "shop-names");
    game.click("PawnButton");
    game.click("horse");
    game.click("palm");
    shootAndClose(game, "shop-pawns");
    game.click("DiceButton");
    game.click("DiceBlue");
    shootAndClose(game, "shop-dice");
    game.shoot("shop-bar");
    game.scene().instantiate("CoinsPanel").add<CoinsMenuMono>().show();
    shootAndClose(game, "coins");
    game.scene().instantiate("ExtrasPanel").add<ExtrasPanelMono>().show();
    // Nothing follows in this story's process, so the last panel may stay open.
    game.shoot("jokes");
});

const Story achievements("meta-achievements", [](Studio& game) {
    for (const char* done : {"win_online_game", "rent_500", "gotojail_5_times_in_game"})
        game.preferences.setInt(done, 1);
    // Progress short of the goal: 7 of 10 here and 7 of 30 below, next to the finished ones above.
    game.preferences.setInt("win_10_solo_vs_3_hard_robots", 7);
    game.preferences.setInt("win_30_solo_games", 7);
    game.preferences.setInt("xp", 900);
    game.begin();
    game.click("AchievementsButton");
    shootAndClose(game, "achievements");
    game.preferences.setInt("soloRobotSetting", 2);
    game.click("SoloButton");
    game.click("StartButton");
    // Plays only until the roll button shows, which means that the board is up and waiting for the
    // person.
    Support::ScriptedPlayer(game, 1).play([&] { return game.find("RollButtonImage").isShown(); });
    // Reports a rent of 1400 directly, as waiting for one to fall due in play could take many
    // turns.
    Varlo::server::AchievementsManager::getInstance().rentReceived(1400);
    game.shoot("achievement-earned", 3);
});

const Story outreach("meta-outreach", [](Studio& game) {
    using namespace std::chrono;
    // Stands before begin() and lives to the end of the story, so it is there for every request.
    Support::WebService web;
    web.setPromotion("cup|||The spring cup starts on Saturday.<br>Will you take part?|||Yes|No|Later|yes|yes");
    game.preferences.setInt("numGameOpens", 1);
    // A fixed date keeps the pictures the same whatever day they are taken on.
    game.clock.setDate(sys_days(2030y / December / 15));
    game.begin();
    game.finishWebRequests();
    shootAndClose(game, "promotion");
    game.find("ThemedBoardPanel").component<ThemedBoardPanelMono>()->show();
    shootAndClose(game, "seasonal-board");
    game.find("SharePanel").component<SharePanel>()->init(4711);
    shootAndClose(game, "share");
    game.find("BugReportPanel").component<BugReportPanelMono>()->onShow(false);
    game.shoot("bug-report-empty");
    game.type(game.find("BugReportPanel/InputField"),
              "My pawn stopped one place short of the station, and I had to pay rent to Grandpa.");
    game.shoot("bug-report");
});

} // namespace
