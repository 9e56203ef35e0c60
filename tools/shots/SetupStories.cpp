#include "Studio.h"

namespace {

const Story solo("setup-solo", [](Studio& game) {
    game.preferences.setString("savedGame1", "{ saved }");
    game.begin();
    game.click("SoloButton");
    game.type(game.find("NameInputField"), "Mara");
    game.click("StrategyCardsToggle");
    game.shoot("setup-solo");
    game.click("TeamsTabBtn");
    game.slide(game.find("TeamsSlider/Slider"), 3);
    game.click("CapitalsComboBox");
    game.shoot("setup-solo-teams");
});

const Story passAndPlay("setup-pass", [](Studio& game) {
    game.preferences.setInt("ptpNumPlayers", 8);
    game.preferences.setInt("ptpNumRobots", 3);
    game.begin();
    game.click("PassNPlayButton");
    game.type(game.find("Name1InputField"), "Mara");
    game.type(game.find("Name2InputField"), "Grandpa Joe");
    game.shoot("setup-pass");
    game.click("TeamsTabBtn");
    game.shoot("setup-pass-teams");
});

} // namespace
