/*
 * Drives the coins and extras panels against the test web service and compares two balances, the
 * model's and the one the service keeps. The fixture logs in with one coin and then starts the
 * game; a test adds the panel it needs, acts on it and calls finishWebRequests before it looks at
 * results.
 */
#include "foundation/Mailboxes.h"
#include "meta/MetaTest.h"
#include "meta/coins/CoinsMenuMono.h"
#include "meta/coins/ExtrasPanelMono.h"

using namespace testing;

namespace {

class Coins : public MetaTest {
protected:
    void SetUp() override {
        logIn(1);
        start();
    }

    void enter(const std::string& code) {
        type(find("CodeInputField"), code);
        click("BuyButton");
    }

    std::string takeDialog() {
        const std::string text = dialogText();
        if (!text.empty())
            answer(0);
        return text;
    }
};

TEST_F(Coins, APromotionCodeWorksOnce) {
    auto& panel = addPanel<CoinsMenuMono>("CoinsPanel");
    // The code holds a slash, a question mark, a space and a non-ASCII letter, so it has to reach
    // the service unharmed to match. Cut at the slash it would be "a", which the second attempt
    // shows to be invalid.
    web.addPromoCode("a/b?c é", 12499);
    const std::pair<const char*, const char*> attempts[]{
        {"", "Invalid code"}, {"a", "Invalid code"}, {"a/b?c é", ""}, {"a/b?c é", "This code is already used"}};
    for (const auto& [code, complaint] : attempts) {
        panel.show();
        enter(code);
        finishWebRequests();
        EXPECT_EQ(takeDialog(), complaint) << code;
        // A complaint keeps the panel open for another try; the accepted code closes it.
        EXPECT_EQ(panel.isOpen(), *complaint != 0) << code;
    }
    // 1 + 12499 = 12500, so the second use of the code added nothing.
    EXPECT_EQ(model.numCoins, 12500);
    EXPECT_EQ(web.coinsOf(ACCOUNT), 12500);
}

TEST_F(Coins, ACodeThatDoesNotGetThroughSaysSo) {
    addPanel<CoinsMenuMono>("CoinsPanel").show();
    for (const Response& failure : failures) {
        web.server.route("/Users/promocoins", failing(failure));
        enter("SPRING");
        suffer(failure);
        EXPECT_THAT(takeDialog(), StartsWith("Promo Failed:\n" + failure.body));
        EXPECT_EQ(model.numCoins, 1);
    }
    model.logout();
    enter("PRIVATE");
    finishWebRequests();
    EXPECT_THAT(dialogText(), HasSubstr("log in"));
    EXPECT_THAT(web.server.requests(), Each(Field(&Support::WebServer::Request::path, Not(HasSubstr("PRIVATE")))));
}

TEST_F(Coins, ABalanceThatOutlivesItsLoginChangesNothing) {
    // The handler blocks in wait while the test goes on, so it runs on another thread and the
    // flags must be atomic.
    std::atomic<bool> asked = false;
    std::atomic<bool> mayAnswer = false;
    for (const int nextAccount : {0, ACCOUNT + 1}) {
        asked = mayAnswer = false;
        web.server.route(COINS, [&](const auto&) {
            asked = true;
            mayAnswer.wait(false);
            return Response{"500"};
        });
        // Lets the held reply go when it is reset or leaves its scope, so a failed ASSERT below
        // does not leave the handler blocked.
        Platform::Subscription holdBack([&] {
            mayAnswer = true;
            mayAnswer.notify_all();
        });
        std::vector<std::optional<int>> told;
        model.refreshCoins([&](std::optional<int> balance) { told.push_back(balance); });
        ASSERT_TRUE(waitForNetwork([&] { return asked.load(); }));
        model.logout();
        model.accountID = nextAccount;
        LobbyMailbox::pendingCoinsUpdate = false;
        holdBack = {};
        finishWebRequests();
        // An accepted reply would have made this 500. The callback still hears once, with no
        // balance.
        EXPECT_EQ(model.numCoins, 1) << nextAccount;
        EXPECT_FALSE(LobbyMailbox::pendingCoinsUpdate) << nextAccount;
        EXPECT_THAT(told, ElementsAre(std::nullopt)) << nextAccount;
        web.restoreRoutes();
        logIn(1);
    }
}

TEST_F(Coins, AWatchedAdvertisementEarnsOne) {
    addPanel<CoinsMenuMono>("CoinsPanel");
    advertising.rewardEarned();
    finishWebRequests();
    EXPECT_EQ(web.coinsOf(ACCOUNT), 2);
    EXPECT_EQ(model.numCoins, 2);
}

TEST_F(Coins, AJokeIsSentOnlyByAPlayerWhoCanPay) {
    auto& extras = addPanel<ExtrasPanelMono>("ExtrasPanel");
    std::vector<std::string> events;
    extras.coinsMenuCallback = [&] { events.push_back("coins"); };
    extras.sendGameCallback = [&](const auto& joke) { events.push_back(joke.soundID + std::to_string(joke.cost)); };
    extras.show();
    click("RowItem2/PlayIconImage");
    EXPECT_THAT(audio.played, ElementsAre("Sounds/hoho"));
    for (const char* button : {"RowItem1/SendImage", "RowItem4/SendImage"}) {
        extras.show();
        click(button);
        EXPECT_FALSE(extras.isOpen());
    }
    // With one coin, the first row leads to the coins panel, while the fourth hands over "cry" at
    // cost 1.
    EXPECT_THAT(events, ElementsAre("coins", "cry1"));
    EXPECT_EQ(model.numCoins, 1);
}

} // namespace
