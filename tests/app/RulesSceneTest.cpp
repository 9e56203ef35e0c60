/*
 * Opens the rules from the main menu and compares what is on the screen with the rule pages and
 * the configuration. The tests go through languages or video addresses in a loop, and each pass
 * ends with BackButton, because the next one begins at the menu's own buttons. The language or
 * address is set before RulesButton is clicked, so that the scene opens with it.
 */
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Unicode.h"
#include "support/fixture/GameTest.h"

using namespace testing;

namespace {

using RulesScreen = Support::GameTest;

TEST_F(RulesScreen, ShowsEverySectionInThePlayersLanguage) {
    start();
    for (const char* lang : {"EN", "AR", "JA"}) {
        click("ChangeLangButton");
        click(std::string("HolderCanvas/") + lang);
        click("RulesButton");
        std::vector<std::string> headings, expected;
        for (const Ui::Node& section : find("Content").children())
            headings.push_back(section.get("heading").toString());
        const std::string page(Ui::Resources::load(std::string("Rules/") + lang).value_or(""));
        // A line of the page that is not empty is one section, with its heading before the first
        // "|": "Goal|Be rich" gives "Goal". The expected heading goes through keepWordsWhole
        // because the shown one does, and a plain comparison would fail on it.
        for (const std::string& line : Utils::split(page, "\n"))
            if (!line.empty())
                expected.push_back(Ui::Unicode::keepWordsWhole(Utils::split(line, "|").at(0)));
        EXPECT_EQ(headings, expected) << lang;
        click("BackButton");
    }
}

// A heading stands on the side where its paragraph begins, in a script read from the right too.
TEST_F(RulesScreen, HeadingsAreAlignedWithTheirText) {
    start();
    // The layout's numbers for the two sides.
    constexpr int LEFT = 1, RIGHT = 2;
    for (const auto& [lang, side] : {std::pair("EN", LEFT), std::pair("AR", RIGHT)}) {
        click("ChangeLangButton");
        click(std::string("HolderCanvas/") + lang);
        click("RulesButton");
        for (const Ui::Node& section : find("Content").children()) {
            // The effective alignment is the side really used, so it also holds where the layout
            // is mirrored for Arabic.
            for (const char* part : {"Heading", "Text"})
                EXPECT_EQ(section.find(part).get("effectiveHorizontalAlignment").toInt(), side) << lang << part;
        }
        click("BackButton");
    }
}

// The video is offered only where its address leads somewhere: the button of an unconfigured build did nothing.
TEST_F(RulesScreen, OffersTheVideoOnlyWhereItsAddressCanBeOpened) {
    const struct {
        std::string url;
        bool offered;
    } cases[] = {{Config::YOUTUBE_GAMEPLAY, false},
                 {"", false},
                 {"https://video.example.invalid/", false},
                 {"ftp://video.example.org/varlo", false},
                 {"https:///varlo", false},
                 {"https://video.example.org/varlo", true},
                 {"http://video.example.org/varlo", true}};
    start();
    for (const auto& [url, offered] : cases) {
        SCOPED_TRACE(url);
        Config::YOUTUBE_GAMEPLAY = url;
        click("RulesButton");
        EXPECT_EQ(find("YouTubeButton").isShown(), offered);
        // The tutorial button has to stay usable with the video button and without it.
        EXPECT_TRUE(canUse(find("TutorialButton")));
        if (offered) {
            click("YouTubeButton");
            EXPECT_EQ(desktop.opened, std::vector{url});
        }
        // Emptied so that the next case finds no address but its own.
        desktop.opened.clear();
        click("BackButton");
    }
}

} // namespace
