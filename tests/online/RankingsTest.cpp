/*
 * Checks the rankings panel: which list each tab downloads, how its rows look, and what happens
 * when a download fails or comes too late. SetUp adds two players besides the one who logs in, so
 * a full list has three rows. The tests read whole columns in screen order and compare them with
 * the requests that the web server saw.
 */
#include "SocialTest.h"
#include "foundation/core/Config.h"

using namespace testing;

namespace {

constexpr const char* ROWS = "RanksPanel/HolderImage";
constexpr const char* BY_PERIOD = "/Games/topperiod/";

class Rankings : public SocialTest {
protected:
    void SetUp() override {
        // The third value ranks the Top 100 and the fourth the lists by period. So Ayo leads the
        // one with 1500 and Pilar the others with 7, while Mara has 1000 and 0.
        social.addPlayer({11, "Ayo", 1500, 2, "../player/gold"});
        social.addPlayer({12, "Pilar", 900, 7, "ps4"});
        logIn();
    }

    std::vector<bool> platformIcons() {
        std::vector<bool> shown;
        for (const Ui::Node& row : find(ROWS).children())
            shown.push_back(row.find("PlatformIcon").isShown());
        return shown;
    }
};

TEST_F(Rankings, OpenOnTheWeekAndDownloadAListOnlyWhenItsTabIsChosen) {
    clickAndLoad(find("RanksImage"));
    EXPECT_THAT(column(ROWS, "Nickname"), ElementsAre("Pilar", "Ayo", "Mara"));
    EXPECT_THAT(column(ROWS, "NumText"), ElementsAre("#1", "#2", "#3"));
    EXPECT_THAT(column(ROWS, "ELO Text"), ElementsAre("7", "2", "0"));
    // Ayo's platform is a path and not a known name, so his row shows no icon.
    EXPECT_THAT(platformIcons(), ElementsAre(true, false, true));
    EXPECT_TRUE(find(ROWS).children()[2].get("isMine").toBool());

    // Neither choosing the open tab again nor reopening the panel may download the week a second
    // time, which is why it appears once in the periods below.
    click("TopWeeklyButton");
    press(Key::Escape);
    clickAndLoad(find("RanksImage"));
    clickAndLoad(find("TopMonthlyButton"));
    Texts periods;
    for (const auto& request : web.server.requests(BY_PERIOD))
        periods.push_back(request.segment("period"));
    EXPECT_THAT(periods, ElementsAre("weekly", "monthly"));

    // On this platform just the players who share it keep their icon. That leaves Pilar, who is
    // last by points.
    Config::OS = "ps4";
    clickAndLoad(find("Top100Button"));
    EXPECT_THAT(column(ROWS, "ELO Text"), ElementsAre("1500", "1000", "900"));
    EXPECT_THAT(platformIcons(), ElementsAre(false, false, true));
    click("TitleBar/ELO Text");
    EXPECT_THAT(dialogText(), AllOf(HasSubstr("What are ELO points"), EndsWith(Config::WEB_URL)));
}

TEST_F(Rankings, ShowEachNameAsOneLineOfItsOwn) {
    // The direction mark, the escape character and the line break are removed; the printable "[2J"
    // behind the escape stays.
    social.addPlayer({13, "Ev\u202eil\u001b[2J\nX", 100, 1});
    clickAndLoad(find("RanksImage"));
    EXPECT_THAT(column(ROWS, "Nickname"), Contains("Evil[2JX"));
}

TEST_F(Rankings, TheRequestOfATabThatWasLeftCannotSpoilTheNextOne) {
    web.server.route("/Games/top100/", SILENCE);
    clickAndLoad(find("RanksImage"));
    click("Top100Button");
    EXPECT_TRUE(find("RanksPanel/Loading").isShown());
    clickAndLoad(find("TopDailyButton"));
    // Long enough for the unanswered Top 100 request to be given up while the daily list is on
    // show. Its failure must not replace that list.
    wait(13);
    EXPECT_THAT(column(ROWS, "ELO Text"), ElementsAre("7", "2", "0"));
    EXPECT_THAT(shownOf(find("RanksPanel"), {"Loading", "Failed"}), IsEmpty());
}

TEST_F(Rankings, AFailedDownloadSaysSoAndCanBeTriedAgain) {
    const char* control = "RanksImage";
    // The last reply is well-formed JSON, but a single object and not a list of rows, so it has to
    // count as a failure too.
    for (const Response& reply : {GARBLED, BROKEN, SILENCE, Response{R"({"nickname":"x"})"}}) {
        // The first round opens the panel; the exchange makes each later round press the retry
        // button that the failure before it left.
        meetReply(BY_PERIOD, reply, [&] { click(std::exchange(control, "RanksPanel/RetryButton")); });
        EXPECT_THAT(shownOf(find("RanksPanel"), {"Loading", "Failed"}), ElementsAre("Failed")) << reply.body;
        EXPECT_THAT(find(ROWS).children(), IsEmpty());
    }
    clickAndLoad(find("TopWeeklyButton"));
    EXPECT_THAT(find(ROWS).children(), SizeIs(3));
}

} // namespace
