/*
 * Starts the game on prepared preferences and checks what the main menu shows, asks, stores and
 * opens. A test first arranges the stored keys, the configuration or the screen size, because
 * start() acts on them, and then clicks through the menu and its dialogs. Opening InitScene again
 * stands for a player who comes back to the menu in the same run. Two tests put a preferences file
 * of their own on disk in place of the fixture's preferences.
 */
#include "foundation/VarloBehaviour.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "support/fixture/GameTest.h"
#include "support/net/WebServer.h"

#include <unistd.h>

#include <fstream>
#include <optional>

using namespace testing;

namespace {

class MainMenu : public Support::GameTest {
protected:
    // Most tests never create the folder; remove_all does nothing when it is absent.
    ~MainMenu() override { std::filesystem::remove_all(folder); }

    /// Starts on the preferences that the file holds, and gives what the player is told first.
    std::string startOnFile() {
        // The file or folder must be in place before this call, and the preferences must be
        // installed before start() reads them.
        stored.emplace(file);
        installed.emplace(*stored);
        start();
        return dialogText();
    }

    // The process number keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder = TempDir() + "varlo-menu-" + std::to_string(getpid());
    const std::filesystem::path file = folder / "preferences";
    std::optional<Platform::Preferences> stored;
    // Refers to the object in stored, so it is declared after it and is destroyed before it.
    std::optional<Platform::ScopedService<Platform::Preferences>> installed;

    void forgetEverything() {
        for (const char* key : {"selLang", "tutorialOffered", "rateShown"})
            preferences.remove(key);
    }

    void comeBack() {
        // With one start already counted, the next start is the second, the one that asks for a
        // rating.
        preferences.setInt("numGameOpens", 1);
        preferences.remove("rateShown");
        preferences.remove("tutorialOffered");
    }
};

TEST_F(MainMenu, AFirstStartAsksForTheLanguageAndOffersTheTutorial) {
    forgetEverything();
    start();
    // Puts a plain scene under the board's name, so the test sees which scene is opened, and with
    // which parameters, without a game being set up.
    stage().addScene<Varlo::Client::VarloBehaviour>("QuorbelScene", "GameScreen");
    // The picker keeps the menu out of sight until a language is chosen.
    EXPECT_FALSE(find("SoloButton").isShown());
    click("HolderCanvas/EN");
    EXPECT_EQ(preferences.getString("selLang"), "EN");
    EXPECT_TRUE(find("SoloButton").isShown());
    EXPECT_THAT(dialogText(), HasSubstr("tutorial"));
    answer(0);
    EXPECT_EQ(scene().name(), "QuorbelScene");
    EXPECT_TRUE(Scenes::getFlag("tutorialMode"));
    EXPECT_EQ(Scenes::getParam("robotLevels"), "0|0");
    EXPECT_EQ(preferences.getInt("tutorialOffered"), 1);
}

TEST_F(MainMenu, ADamagedSettingsFileIsNoFirstStart) {
    std::filesystem::create_directories(folder);
    std::ofstream(file) << "damage";
    // The copy keeps the full name with a numbered ending, here "preferences.damaged-1" in the
    // same folder.
    const std::string aside = file.string() + ".damaged-1";
    const std::string told = startOnFile();
    EXPECT_EQ(told, Texts::get("The settings could not be read. The old copy was kept as [file].", {{"file", aside}}));
    // The notice has to be answered before the picker can be used. The language is asked for again
    // because the damaged file gave none, but that alone must not make the player a new one.
    answer(0);
    click("HolderCanvas/EN");
    EXPECT_EQ(dialogText(), "") << "a tutorial for a player who is not new";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(MainMenu, SettingsThatCannotBeReadAreLeftAsTheyAre) {
    // Not even the one who runs the tests can read a folder as a file.
    std::filesystem::create_directories(file);
    const std::string told = startOnFile();
    EXPECT_EQ(told, Texts::get("The settings in [file] could not be read and were left as they are. Nothing will be "
                               "saved until the game can read them.",
                               {{"file", file.string()}}));
    answer(0);
    click("HolderCanvas/EN");
    EXPECT_EQ(dialogText(), "");
    // A failed flush shows that nothing was written, and the folder that still stands shows that
    // nothing was moved aside or replaced.
    EXPECT_FALSE(stored->flush());
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(MainMenu, AStoredLanguageThatIsMissingBringsThePickerBack) {
    // A value with a path in it matches no language code, so it must lead to the picker, with EN
    // in use meanwhile.
    preferences.setString("selLang", "../Langs/EN");
    start();
    EXPECT_TRUE(find("LanguageSelectorCanvas").isShown());
    EXPECT_EQ(Texts::lang(), "EN");
}

// A code from the settings or from the build may come in either case; the game goes on with the file's own.
TEST_F(MainMenu, TakesALanguageCodeInEitherCase) {
    // The stored code wins over the preselected one, as "Es" with "zh" gives ES; the preselected
    // one counts when the stored one is empty.
    const struct {
        const char* stored;
        const char* preselected;
        // A std::string, because the comparison with "ZH" below would compare addresses if this
        // were a const char*.
        std::string code;
    } cases[] = {{"de", "", "DE"}, {"", "en", "EN"}, {"zH", "", "ZH"}, {"", "zh", "ZH"}, {"Es", "zh", "ES"}};
    for (const auto& [stored, preselected, code] : cases) {
        SCOPED_TRACE(std::string(stored) + "/" + preselected);
        preferences.setString("selLang", stored);
        Config::PRESELECTED_LANG = preselected;
        open("InitScene");
        EXPECT_FALSE(find("LanguageSelectorCanvas").isShown());
        EXPECT_EQ(Texts::lang(), code);
        // The code is written back in the file's own spelling, so a stored "de" becomes "DE".
        EXPECT_EQ(preferences.getString("selLang"), code);
        // Checked in both directions: the last case follows two Chinese ones, so the host must
        // also change back.
        EXPECT_EQ(Config::PLX_HOST == Config::CHINA_HOST, code == "ZH");
    }
}

TEST_F(MainMenu, EscapeClosesThePickerAndThenQuits) {
    start();
    click("ChangeLangButton");
    // The first Escape is used up by the picker; the game quits at the second, when nothing is
    // open above the menu.
    press(Key::Escape);
    EXPECT_TRUE(find("SoloButton").isShown());
    EXPECT_FALSE(stage().hasQuit());
    press(Key::Escape);
    EXPECT_TRUE(stage().hasQuit());
}

TEST_F(MainMenu, TheCornerButtonsSwitchFullScreenAndQuit) {
    start();
    resize(1024, 768);
    click("FSButton");
    EXPECT_TRUE(stage().isFullScreen());
    click("FSButton");
    EXPECT_FALSE(stage().isFullScreen());
    // Leaving full screen brings back the usual window size, not the 1024x768 from before.
    EXPECT_EQ(stage().windowSize(), (Ui::Vec2{1280, 720}));
    EXPECT_FALSE(stage().hasQuit());
    click("ExitButton");
    EXPECT_TRUE(stage().hasQuit());
}

TEST_F(MainMenu, ComingBackToItIsNoNewStart) {
    preferences.setString("selectedPawn", "horse");
    start();
    EXPECT_EQ(audio.music, "Sounds/intro");
    EXPECT_EQ(ModelLocator::getInstance().selectedPawn, "horse");
    resize(1024, 768);
    // A marker that no real track uses: if the menu started its music again, this text would be
    // overwritten.
    audio.music = "still playing";

    open("InitScene", {{"showAds", "true"}});
    // The count of starts and the start of the advertising stay at one, while the full-screen ad
    // asked for by showAds is shown.
    EXPECT_EQ(preferences.getInt("numGameOpens"), 1);
    EXPECT_EQ(advertising.starts, 1);
    EXPECT_EQ(advertising.fullScreenAds, 1);
    EXPECT_EQ(audio.music, "still playing");
    // The first window is sized once for a run; a size the player chose stays.
    EXPECT_EQ(stage().windowSize().x, 1024);
}

TEST_F(MainMenu, CountsStartsUpToTheLargestNumberAndNoFurther) {
    comeBack();
    // One more would overflow an int, so the count has to stop here, and it must still be large
    // enough to ask for a rating.
    preferences.setInt("numGameOpens", INT_MAX);
    start();
    EXPECT_EQ(preferences.getInt("numGameOpens"), INT_MAX);
    EXPECT_EQ(dialogText(), "Do you like our game?");
}

TEST_F(MainMenu, TheSecondStartAsksForARatingOnce) {
    comeBack();
    start();
    EXPECT_EQ(dialogText(), "Do you like our game?");
    answer(0);
    // The second question comes some time after the first is answered; without the wait the text
    // would be read too early.
    wait(0.8);
    EXPECT_EQ(dialogText(), "Can you rate our game in the store?");
    answer(0);
    EXPECT_THAT(desktop.opened, ElementsAre(Config::GOOGLE_PLAY_URL));
    // Coming back to the menu must not bring the question again.
    open("InitScene");
    EXPECT_EQ(dialogText(), "");
}

TEST_F(MainMenu, SomeBuildsAskTheWebServiceBeforeTheyAskForARating) {
    Support::WebServer server;
    // The address and the OS must be set before start(), since the first menu already asks the
    // service.
    Config::WEB_URL = server.url();
    Config::OS = "apple";
    comeBack();
    start();
    finishWebRequests();
    // No route is set yet, so the service gives no "1" and the rating question stays away. The
    // next visit gets "1" and asks.
    EXPECT_EQ(dialogText(), "");
    EXPECT_FALSE(find("BluetoothButton").isShown());

    server.route("/Games/enableglass", {"1"});
    open("InitScene");
    finishWebRequests();
    EXPECT_EQ(dialogText(), "Do you like our game?");
}

// The first window fills a small screen rather than reach past it, and keeps its usual size on a large one.
class FirstWindow : public Support::GameTest, public WithParamInterface<std::pair<Ui::Vec2, Ui::Vec2>> {};

TEST_P(FirstWindow, FitsTheScreenWithTheWholeMenuOnIt) {
    const auto& [screenSize, expected] = GetParam();
    // Must be set before start(), which sizes the first window by it.
    screen = screenSize;
    start();
    ASSERT_EQ(stage().windowSize(), expected) << stage().windowSize().x << "x" << stage().windowSize().y;
    const Ui::Rect window{0, 0, expected.x, expected.y};
    for (const char* name :
         {"SoloButton", "OnlineButton", "RulesButton", "ChangeLangButton", "CastButton", "FSButton", "ExitButton"}) {
        const Ui::Rect place = find(name).screenRect();
        // The last pixel is at x + width - 1: a button at 760 that is 40 wide ends at 799, the
        // last column of a window 800 wide.
        EXPECT_TRUE(window.contains({place.x, place.y}) &&
                    window.contains({place.x + place.width - 1, place.y + place.height - 1}))
            << name;
    }
    // Back from full screen, the window's frame is known and must fit too.
    click("FSButton");
    click("FSButton");
    EXPECT_LE(stage().windowSize().x, expected.x);
    EXPECT_LE(stage().windowSize().y, expected.y);
    // The window's frame may take fewer than 40 rows, so on the 480 high screen the window must
    // stay higher than 440.
    EXPECT_GT(stage().windowSize().y, expected.y - 40);
}

// The first two screens are smaller than the usual 1280x720 and are filled; the third has room to
// spare.
INSTANTIATE_TEST_SUITE_P(Screens, FirstWindow,
                         Values(std::pair{Ui::Vec2{800, 480}, Ui::Vec2{800, 480}},
                                std::pair{Ui::Vec2{1024, 600}, Ui::Vec2{1024, 600}},
                                std::pair{Ui::Vec2{1920, 1080}, Ui::Vec2{1280, 720}}));

} // namespace
