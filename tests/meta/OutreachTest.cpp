/*
 * Covers what the game exchanges with the world around its menu: promotions, bug reports and push
 * notifications. Promotions arrive as one line of fields split by "|", and the tests vary the
 * month, the reply and the player's answer to see what is offered again. Bug reports are read back
 * from the web service as the form fields it received. Push notifications go through a fake
 * service that records calls and lets a test play the part of the sender.
 */
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "meta/MetaTest.h"
#include "meta/outreach/BugReportPanelMono.h"
#include "meta/outreach/PromoPanelMono.h"
#include "meta/outreach/ThemedBoardPanelMono.h"
#include "meta/outreach/VarloPushNot.h"

using namespace testing;
using namespace std::chrono;

namespace {

class Promotions : public MetaTest {
protected:
    void startAgain() {
        // Makes this count as a later start; a first start asks for no promotion at all. It has to
        // be set before start().
        preferences.setInt("numGameOpens", 1);
        start();
        finishWebRequests();
    }

    /// As a later start would.
    bool isOffered(const std::string& reply) {
        web.setPromotion(reply);
        // Asks the panel itself, since the menu sends its request once a run.
        find("PromoPanel").component<PromoPanelMono>()->request([] {});
        finishWebRequests();
        return find("PromoPanel").isShown();
    }

    // The middle of the month stays in that month whatever the time zone.
    void setMonth(month when) { clock.setDate(sys_days(2030y / when / 15)); }
};

TEST_F(Promotions, TheFirstStartShowsNone) {
    // December has a themed board to show, so an empty screen here comes from the first start and
    // not from the season.
    setMonth(December);
    start();
    finishWebRequests();
    EXPECT_THAT(web.server.requests(), IsEmpty());
    EXPECT_EQ(ModalPanel::topmost(), nullptr);
}

TEST_F(Promotions, OneComesBackUntilItIsAnswered) {
    setMonth(December);
    // The promotion below bears the name of this preference. Remembering the player's answer must
    // not overwrite the saved game.
    preferences.setString("savedGame1", "my game");
    web.server.route("/banner", {Ui::Picture::filled(40, 20, {1, 2, 3}).encodePNG()});
    // Eleven fields: a name, a picture, the link behind it, the message, the link of the OK
    // button, an empty one, three button labels and two switches. The first switch is "no" here,
    // which hides the cancel button.
    const std::string reply =
        "savedGame1|" + web.server.url() +
        "/banner|https://a.invalid/pic|Two<br><b>lines|https://a.invalid/ok||Yes|Never|Later|no|yes";
    web.setPromotion(reply);
    startAgain();
    EXPECT_EQ(web.server.requests().at(0).path,
              "/Games/getpromo/lang/EN/gameID/tarvesko/os/android/version/" + Config::VERSION + "/store/google");
    EXPECT_EQ(find("PromoPanel/MessageText").text(), "Two\n<b>lines");
    EXPECT_FALSE(find("PromoPanel/CancelButton").isShown());
    EXPECT_FALSE(find("ThemedBoardPanel").isShown());
    // The picture opens its link and leaves the panel up. "Later" closes it without an answer, so
    // the same promotion may come back.
    click("PromoPanel/Image");
    click("PromoPanel/LaterButton");

    ASSERT_TRUE(isOffered(reply));
    click("PromoPanel/OkButton");
    EXPECT_THAT(desktop.opened, ElementsAre("https://a.invalid/pic", "https://a.invalid/ok"));
    EXPECT_FALSE(isOffered(reply));
    EXPECT_EQ(preferences.getString("savedGame1"), "my game");

    // One field short of eleven, so the whole reply is refused.
    EXPECT_FALSE(isOffered("short|||Ten fields|||OK|No|Later|yes"));
    ASSERT_TRUE(isOffered("other|||Hello|||OK|No|Later|yes|no"));
    click("PromoPanel/CancelButton");
    EXPECT_FALSE(isOffered("other|||Hello|||OK|No|Later|yes|no"));
    EXPECT_THAT(desktop.opened, SizeIs(2));
}

// The menu asks once a run, so each way of failing takes a run of its own.
using Reply = Support::WebServer::Response;
class PromotionsThatFail : public Promotions, public WithParamInterface<Reply> {};

TEST_P(PromotionsThatFail, ShowNothingAndTheMenuStillLeadsOn) {
    setMonth(June);
    // Keeps the question about rating the game out of the way, so that no panel at all is expected
    // on top.
    preferences.setInt("rateShown", 1);
    web.server.route("/Games/getpromo", failing(GetParam()));
    preferences.setInt("numGameOpens", 1);
    start();
    suffer(GetParam());
    EXPECT_FALSE(find("PromoPanel").isShown());
    EXPECT_EQ(ModalPanel::topmost(), nullptr);
    EXPECT_THAT(desktop.opened, IsEmpty());
    click("OnlineButton");
    wait(0.2);
    EXPECT_EQ(scene().name(), "OnlineScene");
}

INSTANTIATE_TEST_SUITE_P(, PromotionsThatFail,
                         Values(Reply{"<html>Down for repairs</html>"}, Reply{"12", 500}, Reply::silence()));

TEST_F(Promotions, TheBoardOfTheSeasonStandsInForOne) {
    setMonth(October);
    startAgain();
    EXPECT_THAT(find("ThemedBoardPanel/MessageText").text(), HasSubstr("new Halloween themed"));
    // Escape has to close the panel and not the game.
    press(Key::Escape);
    EXPECT_FALSE(stage().hasQuit());

    auto& panel = *find("ThemedBoardPanel").component<ThemedBoardPanelMono>();
    preferences.setInt("HelloweenBoard", 1);
    EXPECT_TRUE(panel.show()) << "whoever owns the board";
    setMonth(November);
    // A month without a board also takes down the panel that is already open.
    EXPECT_FALSE(panel.show());
    EXPECT_FALSE(find("ThemedBoardPanel").isShown());
    Config::ENABLE_IAP = false;
    setMonth(December);
    ASSERT_TRUE(panel.show());
    // Called directly, so that the requested scene can be read before a frame carries out the
    // change.
    find("ThemedBoardPanel/OkButton").call("clicked");
    EXPECT_EQ(Scenes::takePendingScene(), "OnlineScene");
    EXPECT_FALSE(panel.show());
}

class BugReports : public MetaTest {
protected:
    void SetUp() override {
        preferences.setInt("numGameOpens", 1);
        // Without this entry a later start asks the player to rate the game. Answering 1 and then
        // 0 leads on to the form for feedback, where these tests begin.
        preferences.remove("rateShown");
        start();
        answer(1);
        wait(0.8);
        answer(0);
        finishWebRequests();
    }

    void describe(std::string_view text) { type(find("BugReportPanel/InputField"), text); }
};

TEST_F(BugReports, FeedbackFromTheMenuCarriesDiagnosticsButNoPicture) {
    // The report carries just the end of the trace: 30000 characters after "too old" push it out,
    // while "recent" stays.
    Utils::trace("too old" + std::string(30000, '.') + "recent");
    // 14 characters but 16 bytes in UTF-8. One more makes 15 and enables the button, so a count in
    // bytes would have enabled it too early.
    describe("Würfel fällt!!");
    EXPECT_FALSE(find("SendButton").isEnabled());
    describe("Würfel fällt!!!");
    // The ampersand separates form fields, so the address arrives whole only if it is escaped.
    type(find("EmailInputField"), "a&b@c.invalid");
    model.roomLog = "the room's log";
    click("SendButton");
    finishWebRequests();

    ASSERT_THAT(web.reports(), SizeIs(1));
    const auto report = web.reports()[0];
    EXPECT_EQ(report.field("subject"), "Würfel fällt!!!");
    EXPECT_EQ(report.field("username"), "Guest a&b@c.invalid");
    EXPECT_THAT(report.field("msg"),
                AllOf(StartsWith("Würfel fällt!!! | [VERSION: " + Config::VERSION + " FPS: 5"),
                      HasSubstr(" SCREEN: 1280x720 RoomID: 0 DEVICE ["), HasSubstr("recent"), Not(HasSubstr("too old")),
                      EndsWith("]\n\n\n\n\n\n SERVER LOG:\nthe room's log")));
    EXPECT_THAT(report.body, Not(HasSubstr("&image=")));
    EXPECT_FALSE(find("BugReportPanel").isShown());
}

TEST_F(BugReports, AFailedReportComesBackWithItsText) {
    auto& panel = *find("BugReportPanel").component<BugReportPanelMono>();
    for (const bool withScreenshot : {false, true}) {
        for (const Response& failure : {Response{"", 500}, Response::silence()}) {
            web.server.route("/Help", failing(failure));
            panel.onShow(withScreenshot);
            describe("The dice rolled off the table");
            click("SendButton");
            // Silence leaves time to press Escape while the report is under way. The form without
            // a screenshot stays open, the one with a screenshot closes; either way the failure
            // brings the text back.
            if (failure.status == 0) {
                press(Key::Escape);
                EXPECT_EQ(panel.isOpen(), !withScreenshot);
            }
            suffer(failure);
            ASSERT_EQ(dialogText(), SENDING_FAILED);
            answer(0);
            EXPECT_EQ(panel.find("InputField").text(), "The dice rolled off the table");
            EXPECT_TRUE(canUse(find("SendButton")));
        }
    }
}

// Writes all calls into one list, so a test can check their order across methods. The listeners
// are kept, and a test calls them to act as the service; the empty subscriptions returned do not
// remove them.
struct FakePush final : Ui::PushNotifications {
    bool initialize(const std::string& appID) override {
        calls.push_back("start " + appID);
        return true;
    }
    void login(const std::string& id) override { calls.push_back("login " + id); }
    void logout() override { calls.push_back("logout"); }
    void addAlias(const std::string& label, const std::string& id) override { calls.push_back(label + " " + id); }
    void setLanguage(const std::string& code) override { calls.push_back("language " + code); }
    void display(const Notification& notification) override { calls.push_back("display " + notification.templateID); }
    Platform::Subscription onClicked(Listener listener) override {
        tap = std::move(listener);
        return {};
    }
    Platform::Subscription onWillDisplay(Listener listener) override {
        arrive = std::move(listener);
        return {};
    }

    std::vector<std::string> calls;
    Listener tap, arrive;
};

class Push : public MetaTest {
protected:
    FakePush service;
    // Declared after the fake, so it is withdrawn before the fake is destroyed.
    Platform::ScopedService<Ui::PushNotifications> installed{service};
};

TEST_F(Push, TheServiceKnowsThePlayer) {
    start();
    // An external ID of "0" counts as none, so no alias follows for the first player. The second
    // login logs the first player out before it names the new one.
    VarloPushNot::Login(5, "Mara", "0");
    VarloPushNot::Login(6, "Joe", "abc");
    service.arrive({.templateID = "news"});
    EXPECT_THAT(service.calls, ElementsAre("start " + Config::PUSH_APPID, "language en", "login 5", "NICKNAME Mara",
                                           "logout", "login 6", "NICKNAME Joe", "ZOV_EXTERNAL_ID abc", "display news"));
}

TEST_F(Push, TappedGiftsBecomePendingCoins) {
    start();
    for (const std::string coins : {"20", "20", "25", ""})
        service.tap({.templateName = "Free " + coins + " Coins Push Notification Template"});
    // 20 + 20 = 40: the same gift counts twice, while 25 and the empty amount add nothing.
    EXPECT_EQ(preferences.getInt("coins_to_give"), 40);
    open("InitScene");
    wait(1.1);
    EXPECT_THAT(dialogText(), HasSubstr("free coins"));
}

} // namespace
