/*
 * Fills the solo setup form from the preferences, keeps the LineUp node in step with it and starts
 * the game. The seats and the slider hold the current choice, and showRobots redraws from them
 * after a change. Starting turns the slider into a list of robot levels and writes the choices
 * back to the preferences for the next visit.
 */
#include "local/SoloScene.h"

#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/core/Preferences.h"

using Platform::preferences;

namespace {
// The positions below it are the robots' levels.
constexpr int RANDOM_STRENGTH = 3;
} // namespace

SoloScene::SoloScene(Ui::Node scene) : LocalSetupScene(std::move(scene), "savedGame1", {{"isRobots", "true"}}) {
    shops.needsVIP = true;
    seats.select(preferences().getInt("soloNumPlayers", 3));
    rules.restoreMoneyPosition("soloMoneyNew");
    rules.restoreSwitches("solo");
    robotsSlider.setValue(preferences().getInt("soloRobotSetting", 1));
    nameInput.setText(preferences().getString("soloPlayerName", Texts::get("Player")));

    seats.onTabClick = [this](bool isPlayers) { selectTab(isPlayers); };
    seats.onCountChange = [this] { showRobots(); };
    robotsSlider.onChange([this] { showRobots(); });
    // The restored values were set before the callbacks were attached, so the first display needs
    // its own call.
    showRobots();
}

void SoloScene::selectTab(bool isPlayers) {
    // Teams always begin at 2 vs 2; the players tab keeps the count.
    const int numPlayers = isPlayers ? seats.selectedNumPlayers() : 4;
    // The count was read before the switch and is selected again after it, so the players tab
    // keeps it whatever the switch does to the selection.
    seats.selectTab(isPlayers);
    seats.select(numPlayers);
    if (!isPlayers)
        rules.MoneySliderChange();
    showRobots();
}

void SoloScene::showRobots() const {
    const std::array strengths{Texts::get("Easy"), Texts::get("Medium"), Texts::get("Hard"), Texts::get("Random")};
    robotsSlider.showText(strengths.at(robotsSlider.value()));
    find("LineUp").set("numPlayers", seats.selectedNumPlayers());
}

std::string SoloScene::robotLevels() const {
    std::string levels;
    // Starts at 1 because one seat is the person's. Four players with the slider at 1 give
    // "1|1|1"; at 3 a level is drawn for each robot separately.
    for (int robot = 1; robot < seats.selectedNumPlayers(); ++robot) {
        const int level = robotsSlider.value() == RANDOM_STRENGTH ? Utils::randRange(0, 2) : robotsSlider.value();
        levels += (levels.empty() ? "" : "|") + std::to_string(level);
    }
    return levels;
}

void SoloScene::onStartClick() {
    const std::string name = nameInput.text().empty() ? Texts::get("Player") : nameInput.text();
    startGame({{"playerName", name}, {"robotLevels", robotLevels()}});

    preferences().setInt("soloNumPlayers", seats.selectedNumPlayers());
    preferences().setInt("soloRobotSetting", robotsSlider.value());
    preferences().setString("soloPlayerName", name);
    rules.rememberMoneyPosition("soloMoneyNew");
    rules.rememberSwitches("solo");
}
