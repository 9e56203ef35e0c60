/*
 * Buys boards, name sets, pawns and dice through the shop menus and checks three places against
 * each other: the coins in the model, the coins and sales of the web service, and the preferences
 * that remember a purchase. Most tests log in, open the solo screen with online selling switched
 * on and tap tiles. A purchase can involve a balance request and a charge, so several tests make
 * one of them fail, hold it back or close the menu in between. The last tests cover screens that
 * do not sell online.
 */
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "meta/MetaTest.h"
#include "meta/coins/CoinsMenuMono.h"
#include "meta/shops/ShopBar.h"

using namespace testing;

namespace {

class Shops : public MetaTest {
protected:
    void openSoloScreenSellingOnline() {
        open("SoloScene");
        auto& coinsPanel = addPanel<CoinsMenuMono>("CoinsPanel");
        // The callback refers to a panel of the scene just opened, so selling has to be set up
        // again whenever the screen is reopened.
        find("ShopBar").component<ShopBar>()->sellOnline([&coinsPanel] { coinsPanel.show(); });
    }

    void tap(std::string_view tile) {
        click(tile);
        finishWebRequests();
        frame();
    }

    void agree() {
        // A failed ASSERT leaves this helper and not the test that called it, so the test goes on
        // after the failure.
        ASSERT_EQ(dialogText(), "Are you sure?");
        answer(0);
        finishWebRequests();
        frame();
    }

    std::string pictureOn(std::string_view button) { return find(button).get("picture").toString(); }
    bool isLocked(std::string_view tile) { return find(tile).get("locked").toBool(); }
};

TEST_F(Shops, SellABoardANameSetAPawnAndDice) {
    logIn(100);
    openSoloScreenSellingOnline();
    click("BoardButton");
    tap("DeepBoard");
    // Declines the purchase, so the board must still be locked and the next tap must ask again.
    answer(1);
    EXPECT_TRUE(isLocked("DeepBoard"));
    tap("DeepBoard");
    agree();
    EXPECT_FALSE(isLocked("DeepBoard"));
    tap("regular");
    EXPECT_EQ(model.gameType.get(), "regular");
    // A board already bought is chosen without a question, and the list of sales below holds it
    // once.
    tap("DeepBoard");
    click("NamesTab");
    tap("india");
    agree();
    press(Key::Escape);
    click("PawnButton");
    finishWebRequests();
    tap("horse");
    click("PawnsMenu/CloseImage");
    click("DiceButton");
    tap("DiceRed");

    EXPECT_THAT(web.sales(), ElementsAre("DeepBoard", "india", "horse", "DiceRed"));
    // Leaves 19 coins, which the open dice menu has to show as well.
    EXPECT_EQ(web.coinsOf(ACCOUNT), 100 - 60 - 17 - 1 - 3);
    EXPECT_EQ(find("DicesMenu/CoinsText").text(), "19");
    // Forgets the choices in the model, so what the reopened screen shows must come from the
    // preferences.
    model.nameType = model.selectedPawn = model.selectedDice = "";
    open("InitScene");
    click("SoloButton");
    EXPECT_EQ(model.nameType, "india");
    EXPECT_EQ(pictureOn("BoardButton"), "Images/boards/DeepBoard");
    EXPECT_EQ(pictureOn("PawnButton"), "Images/pawns/horse");
    EXPECT_EQ(pictureOn("DiceButton"), "Images/dices/DiceRed");
    click("DiceButton");
    tap("default");
    EXPECT_EQ(model.selectedDice, "");
}

TEST_F(Shops, AFailedChargeOrBalanceRequestGrantsNothing) {
    logIn(100);
    openSoloScreenSellingOnline();
    for (const bool balanceFails : {true, false}) {
        for (const Response& failure : failures) {
            // In the first round every request fails, so the purchase ends at the balance. In the
            // second the balance is answered with 100 and just the charge fails. Both must end the
            // same way.
            web.server.route(COINS, [balanceFails, fail = failing(failure)](const auto& sent) {
                return balanceFails || !sent.field("charge").empty() ? fail(sent) : Response{"100"};
            });
            click("DiceButton");
            click("DiceRed");
            suffer(failure);
            ASSERT_EQ(dialogText(), SENDING_FAILED) << failure.body;
            answer(0);
            EXPECT_FALSE(find("DicesMenu").isShown());
            EXPECT_FALSE(preferences.has("DiceRed"));
            EXPECT_EQ(model.numCoins, 100);
            EXPECT_EQ(model.selectedDice, "");
        }
    }
}

TEST_F(Shops, AChargeWhoseReplyIsLostIsFollowedByOneBalanceRequest) {
    logIn(100);
    openSoloScreenSellingOnline();
    for (const Response& failure : failures) {
        // The service takes the coins, and its answer goes astray.
        web.server.route(COINS, [this, fail = failing(failure)](const auto& sent) {
            if (sent.field("charge").empty())
                return Response{std::to_string(web.coinsOf(ACCOUNT))};
            // DiceRed costs 3, so the service's balance falls although the game is told that the
            // charge failed.
            web.setCoins(ACCOUNT, web.coinsOf(ACCOUNT) - 3);
            return fail(sent);
        });
        const std::size_t asked = web.server.requests(COINS).size();
        click("DiceButton");
        click("DiceRed");
        // With silence this waits 9 seconds instead of the usual 31, so the balance request that
        // follows the lost charge can still get its answer.
        suffer(failure, 8);
        EXPECT_EQ(dialogText(), SENDING_FAILED) << failure.body;
        answer(0);
        // The last request lets the model learn of the coins that were taken; a repeated charge
        // would make the number higher.
        EXPECT_EQ(web.server.requests(COINS).size() - asked, 3) << "balance, charge, balance";
        EXPECT_EQ(model.numCoins, web.coinsOf(ACCOUNT)) << failure.body;
        EXPECT_FALSE(preferences.has("DiceRed"));
    }
    // Four kinds of failure take 3 coins each: 97, 94, 91 and finally 88.
    EXPECT_EQ(model.numCoins, 100 - 4 * 3);
}

TEST_F(Shops, AChargeOutlivesItsScreenAndAllowsNoSecond) {
    logIn(100);
    std::atomic<bool> mayAnswer = false;
    std::atomic<int> charges = 0;
    web.server.route(COINS, [&](const auto&) {
        // Counts every request to this address, so a count that stays 1 means that the second
        // purchase sent nothing, not even a question about the balance.
        ++charges;
        mayAnswer.wait(false);
        return Response{"83"};
    });
    // Also lets the handler go if an assertion ends the test early; otherwise it would wait for
    // good.
    Platform::Subscription holdBack([&] {
        mayAnswer = true;
        mayAnswer.notify_all();
    });
    openSoloScreenSellingOnline();
    click("BoardButton");
    click("NamesTab");
    click("india");
    answer(0);
    ASSERT_TRUE(waitForNetwork([&] { return charges == 1; }));

    // The screen that began the purchase is replaced while its charge is still held back.
    openSoloScreenSellingOnline();
    click("BoardButton");
    click("FancyBoard");
    holdBack = {};
    finishWebRequests();
    frame();
    EXPECT_EQ(charges, 1);
    // The name set is granted although its screen is gone, and the reply sets the balance: 100 -
    // 17 = 83.
    EXPECT_FALSE(isLocked("india"));
    EXPECT_TRUE(isLocked("FancyBoard"));
    EXPECT_EQ(model.numCoins, 83);
}

TEST_F(Shops, ClosingBeforeTheBalanceArrivesBuysNothing) {
    logIn(100);
    openSoloScreenSellingOnline();
    click("DiceButton");
    // Called directly, since a click would let the reply in between.
    find("DiceRed").call("clicked");
    ModalPanel::topmost()->onClose();
    finishWebRequests();
    // The balance request had already left, but with the menu closed no charge may follow it.
    EXPECT_THAT(web.server.requests(COINS), SizeIs(1));
    EXPECT_THAT(web.sales(), IsEmpty());
}

TEST_F(Shops, TooFewCoinsLeadToTheCoinsPanel) {
    logIn(20);
    openSoloScreenSellingOnline();
    click("BoardButton");
    tap("DeepBoard");
    EXPECT_TRUE(find("CoinsPanel").isShown());
    EXPECT_FALSE(find("BoardMenu").isShown());
    press(Key::Escape);

    // The balance falls at the service alone, and the model still holds 20. The purchase has to be
    // judged by a fresh answer.
    web.setCoins(ACCOUNT, 19);
    click("BoardButton");
    tap("QuorbelBoard");
    EXPECT_EQ(dialogText(), "");
    click("CoinsPanel/CloseImage");
    EXPECT_FALSE(find("CoinsPanel").isShown());
    // Closing the coins panel brings back the menu from which the player came.
    EXPECT_TRUE(find("BoardMenu").isShown());
    EXPECT_THAT(web.sales(), IsEmpty());
}

TEST_F(Shops, OfflineScreensSellNothingAndAskAboutNobody) {
    // A player ID and coins without a login: the account ID is not set, so the tap has to end in a
    // message and no request.
    model.selfPlayerInfo.id = 9;
    model.numCoins = 100;
    open("SoloScene");
    click("PawnButton");
    tap("horse");
    EXPECT_THAT(dialogText(), HasSubstr("PLAY ONLINE"));
    EXPECT_EQ(model.selectedPawn, "");
    EXPECT_THAT(web.server.requests(), IsEmpty());
    press(Key::Escape);
    EXPECT_EQ(dialogText(), "");
    EXPECT_TRUE(find("PawnsMenu").isShown());
}

TEST_F(Shops, WithoutTheCoinShopEverythingCanBeChosen) {
    Config::ENABLE_IAP = false;
    open("SoloScene");
    click("BoardButton");
    for (const auto& [board, price] : Catalog::boardPrices) {
        EXPECT_FALSE(find(board + "/PriceImage").isShown());
        EXPECT_TRUE(Texts::has("board_" + board));
        tap(board);
        EXPECT_EQ(model.gameType.get(), board);
        // Without the coin shop a tap also records ownership, just as a purchase would.
        EXPECT_EQ(preferences.getInt(board), 1);
    }
    click("NamesTab");
    EXPECT_EQ(find("Tab2").children().at(1).name(), "usa") << "the set of the language comes early";
    for (const auto& [names, price] : Catalog::namePrices) {
        EXPECT_TRUE(Texts::has("names_" + names));
        tap(names);
        // Name sets ask for agreement even when they cost nothing; the boards above do not.
        agree();
        EXPECT_EQ(model.nameType, names);
        EXPECT_EQ(preferences.getInt(names), 1);
    }
}

TEST_F(Shops, PassAndPlayKeepsOnePawnPerSeat) {
    Config::ENABLE_IAP = false;
    open("PassToPlayScene");
    click("PawnButton");
    for (const char* pawn : {"ball", "horse", "default_yellow", "palm"})
        tap(pawn);
    // Three seats are kept, so the fourth tap pushes out the oldest pawn, "ball". The default pawn
    // is stored as an empty string.
    EXPECT_THAT(model.selectedPawnsPNP, ElementsAre("horse", "", "palm"));
    // Tapping a chosen pawn takes it back, and those behind it move up. "palm" is now second in
    // the list and shows seat 2, as seats count from 1.
    tap("horse");
    EXPECT_THAT(model.selectedPawnsPNP, ElementsAre("", "palm"));
    EXPECT_EQ(find("palm").get("seat").toInt(), 2);
    EXPECT_FALSE(preferences.has("selectedPawn"));
}

TEST_F(Shops, SomePlayersAreTurnedAway) {
    Config::OS = "desktop";
    open("PassToPlayScene");
    click("BoardButton");
    EXPECT_TRUE(find("BoardMenu").isShown());
    open("SoloScene");
    click("BoardButton");
    EXPECT_THAT(dialogText(), HasSubstr("not VIP"));

    // Being VIP opens the way past the first refusal, but a player with a guest's nickname is then
    // asked to register.
    model.selfPlayerInfo.vip = true;
    model.selfPlayerInfo.nickname = "Guest12";
    openSoloScreenSellingOnline();
    click("BoardButton");
    EXPECT_THAT(dialogText(), HasSubstr("register"));
    EXPECT_FALSE(find("BoardMenu").isShown());
}

} // namespace
