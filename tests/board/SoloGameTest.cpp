/*
 * Plays a whole solo game for each board through the real controls: menu, options, play, final
 * table and back to the first scene. One number, the test parameter plus the seed offset, goes to
 * both the fixture and the scripted player. The parameter alone picks the board, team play and
 * whether the view is switched, while sliders and rules are drawn from random.
 */
#include "support/fixture/GameTest.h"
#include "support/player/ScriptedPlayer.h"

using namespace testing;

namespace {

// VARLO_TEST_SEED plays other games than the usual ones.
int seedOffset() {
    const char* text = std::getenv("VARLO_TEST_SEED");
    // Steps of 100 keep runs apart: parameters end at 8, so a seed of 2 plays 200 to 208. Text
    // that is no number counts as 0.
    return text ? std::atoi(text) * 100 : 0;
}

class WholeGame : public Support::GameTest, public WithParamInterface<int> {
protected:
    WholeGame() : GameTest(GetParam() + seedOffset()) { frameLength = std::chrono::milliseconds(100); }

    Support::ScriptedPlayer player{*this, std::uint64_t(GetParam() + seedOffset())};
};

TEST_P(WholeGame, RunsFromTheMenuToTheFinalTable) {
    start();
    ModelLocator::getInstance().gameType = ModelLocator::gameTypes.at(GetParam());
    click("SoloButton");
    const bool inTeams = GetParam() % 3 == 1;
    if (inTeams)
        click("TeamsTabBtn");
    slide(find(inTeams ? "TeamsSlider/Slider" : "PlayersSlider/Slider"), random.between(2, inTeams ? 4 : 6));
    slide(find("RobotsSlider/Slider"), 3);
    slide(find("MoneySlider/Slider"), 1000);
    choose(find("WinRentalsComboBox"), 4);
    for (const char* rule : {"RentImprovedToggle", "PreboughtImprovedToggle", "FastToggle", "SpeedDiceToggle",
                             "AuctionModeToggle", "StrategyCardsToggle"}) {
        if (random.Next(2) == 0)
            click(rule);
    }
    click("StartButton");
    ASSERT_TRUE(waitUntil([&] { return !find("LoadingCanvas").isShown(); }));
    if (GetParam() % 2 == 1) {
        click("OptionsButton");
        click("ViewButton");
    }

    player.play();
    const auto seats = controller<QuorbelScene>().parts().table.players.size();
    // The panel is expected to hold six rows at most, so eight seats would still give six.
    EXPECT_THAT(find("GameOverPanel/Rows").children(), SizeIs(std::min<std::size_t>(seats, 6)));
    EXPECT_GT(player.pressed["RollButtonImage"], 0);
    wait(0.3);
    click("LobbyButton");
    EXPECT_EQ(scene().name(), "InitScene");
    EXPECT_EQ(ModelLocator::getInstance().view, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, WholeGame, Range(0, 9));

} // namespace
