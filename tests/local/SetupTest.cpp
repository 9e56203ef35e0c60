/*
 * Sets up solo and pass-and-play games on their screens and checks which parameters reach the
 * board and what is remembered for the next time. An empty scene stands under the board's name, so
 * a click on the start button leaves the parameters readable without a game running. The tests
 * prepare preferences or move the controls, then compare the parameters, the stored values or the
 * readouts.
 */
#include "engine/SinglePlayerServer.h"
#include "foundation/VarloBehaviour.h"
#include "foundation/core/Utils.h"
#include "support/fixture/GameTest.h"

#include <climits>

using namespace testing;
using Varlo::Server::SinglePlayerServer;

namespace {

// With an empty screen in place of the board: these tests are about what it is told.
class SetupScreens : public Support::GameTest {
protected:
    void SetUp() override {
        start();
        stage().addScene<Varlo::Client::VarloBehaviour>("QuorbelScene", "GameScreen");
    }

    void slideRow(const std::string& row, int value) { slide(find(row + "/Slider"), value); }
    std::string readout(const std::string& row) { return find(row).get("valueText").toString(); }

    // Compares only the keys it is given. A failed ASSERT returns from this helper, not from the
    // test that called it.
    void expectStartWith(const Scenes::Parameters& expected) {
        click("StartButton");
        ASSERT_EQ(scene().name(), "QuorbelScene");
        for (const auto& [key, value] : expected)
            EXPECT_EQ(Scenes::getParam(key), value) << key;
    }
};

// robotLevels has one entry per robot: three players are one person and two robots, hence 1|1.
TEST_F(SetupScreens, SoloStartsWithItsDefaults) {
    click("SoloButton");
    EXPECT_FALSE(find("ResumeButton").isEnabled());
    expectStartWith({{"isSinglePlayer", "true"},
                     {"isRobots", "true"},
                     {"numPlayers", "3"},
                     {"robotLevels", "1|1"},
                     {"startMoney", "2000"},
                     {"capitalWin", "0"},
                     {"rentalWin", "0"},
                     {"playerName", "Player"},
                     {"parkingPays", "true"},
                     {"speedDice", "false"},
                     {"isTeams", "false"}});
}

TEST_F(SetupScreens, SoloPassesOnAndRemembersEveryChoice) {
    click("SoloButton");
    type(find("NameInputField"), "Mara");
    click("TeamsTabBtn");
    slideRow("TeamsSlider", 3);
    slideRow("RobotsSlider", 2);
    choose(find("CapitalsComboBox"), 5);
    // Moving the money slider after a capital target was chosen puts that choice back to 0, so it
    // is made again below.
    slideRow("MoneySlider", 3500);
    EXPECT_EQ(find("CapitalsComboBox").get("currentIndex").toInt(), 0);
    choose(find("CapitalsComboBox"), 2);
    choose(find("WinRentalsComboBox"), 3);
    click("SpeedDiceToggle");
    click("FastToggle");
    // Teams of 3 make six players, of whom five are robots, each at level 2.
    const Scenes::Parameters remembered{{"numPlayers", "6"},     {"robotLevels", "2|2|2|2|2"}, {"startMoney", "3500"},
                                        {"playerName", "Mara"},  {"speedDice", "true"},        {"fastMode", "true"},
                                        {"auctionMode", "false"}};
    expectStartWith(remembered);
    EXPECT_EQ(Scenes::getParam("capitalWin") + " " + Scenes::getParam("rentalWin"), "4500 2000");
    EXPECT_TRUE(Scenes::getFlag("isTeams"));
    // The preference holds the slider's 6 for the 3500, not the amount.
    EXPECT_EQ(preferences.getInt("soloMoneyNew"), 6);

    // A new visit brings back the choices, six players among them, but not the teams tab.
    open("SoloScene");
    expectStartWith(remembered);
    EXPECT_FALSE(Scenes::getFlag("isTeams"));
}

TEST_F(SetupScreens, EveryClickOnTheTeamsTabOffersTheCapitalTargetsAnew) {
    const auto capitalIndex = [this] { return find("CapitalsComboBox").get("currentIndex").toInt(); };
    // The second click puts the solo screen back to 2 vs 2, while the pass-and-play screen keeps 3
    // vs 3. The capital target falls back to 0 on both.
    for (const auto& [screen, teamsAfterAClick] : {std::pair("SoloScene", "2 vs 2"), {"PassToPlayScene", "3 vs 3"}}) {
        open(screen);
        choose(find("CapitalsComboBox"), 2);
        click("TeamsTabBtn");
        EXPECT_EQ(capitalIndex(), 0) << screen;
        slideRow("TeamsSlider", 3);
        choose(find("CapitalsComboBox"), 2);
        click("TeamsTabBtn");
        EXPECT_EQ(capitalIndex(), 0) << screen;
        EXPECT_EQ(readout("TeamsSlider"), teamsAfterAClick) << screen;
    }
    // This starts from the screen opened last, pass and play, where 3 vs 3 gives six players.
    expectStartWith({{"numPlayers", "6"}, {"capitalWin", "0"}, {"isTeams", "true"}});
}

TEST_F(SetupScreens, StoredChoicesAreClampedToTheControls) {
    for (const char* key : {"soloNumPlayers", "soloMoneyNew", "soloRobotSetting", "ptpNumPlayers", "ptpNumRobots"})
        preferences.setInt(key, INT_MAX);
    preferences.setInt("ptpMoney", INT_MIN);
    open("SoloScene");
    expectStartWith({{"numPlayers", "8"}, {"startMoney", "5000"}});
    // Eight players leave seven robots, so the pattern is one level and six more. The highest
    // robot setting mixes the levels, so both 0 and 2 have to occur.
    EXPECT_THAT(Scenes::getParam("robotLevels"),
                AllOf(MatchesRegex("[0-2](\\|[0-2]){6}"), HasSubstr("0"), HasSubstr("2")));
    open("PassToPlayScene");
    // Of eight seats at most six go to robots, so two people remain.
    expectStartWith({{"numPlayers", "8"}, {"ptpAddRobots", "6"}, {"startMoney", "1000"}});
}

TEST_F(SetupScreens, EachModeResumesItsOwnGame) {
    preferences.setString("savedGame1", "{solo}");
    preferences.setString("savedPassGame1", "{pass}");
    // Both saved games exist at once, so a screen that read the other's key would pass on the
    // wrong text.
    for (const auto& [screen, saved] : {std::pair("SoloScene", "{solo}"), {"PassToPlayScene", "{pass}"}}) {
        open(screen);
        click("ResumeButton");
        EXPECT_EQ(Scenes::getParam("restoreGame"), saved);
        EXPECT_EQ(Scenes::getFlag("isRobots"), screen == std::string("SoloScene"));
    }
}

TEST_F(SetupScreens, RobotsTakeTheLastSeatsWithoutWipingNames) {
    click("PassNPlayButton");
    slideRow("PlayersSlider", 5);
    type(find("Name1InputField"), "");
    type(find("Name3InputField"), "Joe");
    // Three robots take seats 3 to 5 and so cover Joe's. With two they hold only seats 4 and 5,
    // and his name has to be back.
    slideRow("RobotsNumSlider", 3);
    slideRow("RobotsNumSlider", 2);
    expectStartWith({{"numPlayers", "5"}, {"ptpAddRobots", "2"}, {"isRobots", "false"}});
    EXPECT_THAT(SinglePlayerServer::playerNames,
                ElementsAre("Player 1", "Player 2", "Joe", "Robot 1", "Robot 2", "Player 6", _, _));
    EXPECT_EQ(preferences.getString("ptpPlrName3"), "Joe");
    // A robot's name must not be stored as if a person had typed it.
    EXPECT_FALSE(preferences.has("ptpPlrName4"));
}

TEST_F(SetupScreens, PassAndPlayTracesWhatItRemembers) {
    preferences.setInt("ptpMoney", 5);
    preferences.setString("ptpPlrName1", "Mira");
    preferences.setInt("ptpNumPlayers", 6);
    // The marker is written after the preferences are set, and the log is cut at its last
    // occurrence, so what was logged before the screen opened cannot satisfy the check.
    Utils::trace("pass and play opens");
    click("PassNPlayButton");
    const std::string log = Utils::traceTexts(30000);
    const std::string opened = log.substr(log.rfind("pass and play opens"));
    for (const char* line :
         {"[INFO] SAVE: ptpMoney: 5", "[INFO] SAVE: ptpPlrName1: Mira", "[INFO] SAVE: ptpNumPlayers: 6"})
        EXPECT_THAT(opened, HasSubstr(line));
}

// Seven players and five robots are remembered, but the teams tab starts from 2 vs 2 and brings
// the robots down to two.
TEST_F(SetupScreens, TeamsDoubleTheMoneyAndLeaveSeatsForTwoPeople) {
    preferences.setInt("ptpNumPlayers", 7);
    preferences.setInt("ptpNumRobots", 5);
    click("PassNPlayButton");
    click("TeamsTabBtn");
    EXPECT_EQ(readout("MoneySlider"), "$ 4000");
    click("PlayersTabBtn");
    EXPECT_EQ(readout("MoneySlider"), "$ 2000");
    click("TeamsTabBtn");
    expectStartWith({{"numPlayers", "4"}, {"ptpAddRobots", "2"}, {"startMoney", "4000"}, {"isTeams", "true"}});
    // A start in teams leaves the number remembered for the players tab alone.
    EXPECT_EQ(preferences.getInt("ptpNumPlayers"), 7);
}

} // namespace
