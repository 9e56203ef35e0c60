/*
 * Saves games and resumes them, checking that the board shows the same game again and that a
 * stored save is kept, replaced or emptied as the way of leaving demands. Some tests play a real
 * game and leave it; others write a GameState straight into the preferences, which puts the game
 * at an exact moment without playing up to it. Solo games are stored under savedGame1 and
 * pass-and-play games under savedPassGame1, and each is resumed from its own screen. A hand-made
 * save must be stored before the resume button is clicked.
 */
#include "BoardTest.h"
#include "protocol/Commands.h"

using namespace testing;
using Varlo::Server::GameState;

namespace {

/// The person's turn, before the roll, with money that nobody starts with.
GameState aGameGoingOn(bool isPassToPlayer) {
    GameState game;
    // A positive id is a person and a negative one a robot, so the second seat turns into a person
    // only for pass-and-play.
    const int other = isPassToPlayer ? 10 : -1;
    // The person must stay first in the list, since standOn() and several tests change players[0].
    // The three sums differ from each other and from the starting 1500, so a mixed-up seat or a
    // fresh start shows at once.
    game.players = {{.id = 9, .nickname = "Ann", .customData = {.money = 850, .colorID = "blue"}},
                    {.id = other, .nickname = "Bo", .customData = {.money = 1037, .colorID = "pink"}},
                    {.id = -2, .nickname = "Cy", .customData = {.money = 1479, .colorID = "green"}}};
    game.places = {-2, other, 9};
    game.currentPlayerID = game.selfID = 9;
    game.startMoney = 1500;
    game.isPassToPlayer = isPassToPlayer;
    return game;
}

/// After a roll onto that place.
void standOn(GameState& game, int place) {
    // The place is set directly and not worked out from the dice: 1 and 2 only make the roll look
    // done, whatever the place.
    game.players[0].customData.placeIndex = place;
    game.players[0].customData.rolled = true;
    game.dice1Value = 1;
    game.dice2Value = 2;
}

struct Unlucky : Platform::Random {
    Unlucky() : Random(1) {}
    // The bound is ignored, so each draw made through Next gives the lowest result. The seed
    // passed to the base has no influence on it.
    int Next(int) override { return 0; }
};

class Saving : public BoardTest {
protected:
    /// What the player can see of the game.
    std::string picture() {
        // The text is built from what the seats, pawns and tiles display, not from the engine, so
        // comparing two of them tests the board itself. A seat reads like "Ann $850 on 0", with -1
        // for a pawn that is not there.
        std::string text;
        for (const int id : {9, -1, -2}) {
            const auto seat = board().table.getPlayerByID(id);
            text += seat->username + " $" + std::to_string(board().seats.panelOf(*seat).get("money").toInt()) + " on " +
                    std::to_string(board().view.pawns.placeOf(seat->playerID).value_or(-1)) + '\n';
        }
        for (int place = 0; place < board().table.board.size(); ++place) {
            const Tiles::Look look = board().view.tiles.lookOf(place);
            // Each flag picks one character of a two-letter string, a dash for false and the
            // letter for true. A mortgaged land with no houses and no hotel gives its owner's
            // picture followed by "0-M" after a dash for the hotel, thus "0-M" has the hotel's
            // dash in the middle.
            text += look.ownerPicture + std::to_string(look.numHouses) + "-H"[look.hasHotel] + "-M"[look.mortgaged];
        }
        return text;
    }

    // Works from InitScene and does not wait for the board, so callers wait for a control they
    // expect before looking at it.
    void resume() {
        click("SoloButton");
        click("ResumeButton");
    }

    void leave() {
        press(Key::Escape);
        answer(0);
        // A failed assertion returns from this helper alone, and the test that called it runs on.
        ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    }

    /// Amounts that fly out of the seats as gains or losses.
    int moneyFlights() {
        int flights = 0;
        // On any other scene the component is null and the count stays 0, which lets this run
        // before every frame, even while scenes change.
        if (auto* board = scene().component<QuorbelScene>())
            for (const Ui::Node& seat : board->parts().seats.node().children())
                flights += static_cast<int>(std::ranges::count(seat.children(), "MoneyChange", &Ui::Node::name));
        return flights;
    }
};

TEST_F(Saving, LeavingAndResumingGivesTheSameGameOnItsOwnBoard) {
    start();
    ModelLocator::getInstance().gameType = "DeepBoard";
    openBoard({{"preboughtLands", "true"}});
    playTurns(8);
    // Money and pawns still in motion would make the picture depend on the moment it is taken.
    wait(3);
    const std::string before = picture();
    click("ExitButton");
    EXPECT_THAT(dialogText(), HasSubstr("will be saved"));
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));

    // The other board is chosen on purpose: the resumed game must take its board from the save,
    // not from the last choice.
    ModelLocator::getInstance().gameType = "regular";
    resume();
    ASSERT_TRUE(waitUntil([&] { return canUse(find("RollButtonImage")); }));
    EXPECT_EQ(picture(), before);
    playTurns(3);
}

TEST_F(Saving, AnEarlierSaveOutlivesAnUnstartedGameAndTheTutorialButNotAClosedWindow) {
    // This text is no game at all, so finding it unchanged proves that nothing has written over
    // it.
    preferences.setString("savedGame1", "the earlier game");
    openBoard();
    click("ExitButton");
    EXPECT_THAT(dialogText(), StartsWith("Are you sure you want to leave the table?"));
    EXPECT_THAT(dialogText(), Not(HasSubstr("saved")));
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    openBoard({{"tutorialMode", "true"}});
    wait(3);
    // Opening the scene directly leaves the tutorial without any question or answer.
    open("InitScene");
    EXPECT_EQ(preferences.getString("savedGame1"), "the earlier game");

    openBoard();
    click("ExitButton");
    // Staying lets the game begin, and after a turn there is something worth saving when the
    // window closes.
    answer(1);
    playTurns(1);
    stage().quit();
    // The earlier text could not yield three players, so the save must be the new game.
    EXPECT_THAT(Varlo::Server::GameState::read(preferences.getString("savedGame1")).players, SizeIs(3));
}

// The question promised no save, and the answer keeps to it though the game has begun meanwhile.
TEST_F(Saving, ANewGameLeftBeforeItsStartKeepsTheEarlierSaveWhenTheAnswerComesAfterIt) {
    preferences.setString("savedGame1", "the earlier game");
    openBoard();
    click("ExitButton");
    EXPECT_THAT(dialogText(), Not(HasSubstr("saved")));
    // The question is still open here; only the game behind it moves on.
    ASSERT_TRUE(waitUntil([&] { return board().table.gameStarted; }));
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    EXPECT_EQ(preferences.getString("savedGame1"), "the earlier game");
}

// Twice, since the hand was once seen to come back only at times.
TEST_F(Saving, AResumedGameShowsItsMoneyAndItsHandAsTheyWereWithNoGainFlyingIn) {
    GameState game = aGameGoingOn(false);
    game.strategyCards = true;
    game.players[0].customData.strategyCards = {"purple_steal", "brown_goback3"};
    preferences.setString("savedGame1", game.write());
    int flights = 0;
    // An amount in flight is counted again in every frame, so the total tells only none from some.
    // The hook is set before start() so that no frame is missed.
    beforeFrame = [&] { flights += moneyFlights(); };
    start();
    for (int resumption = 0; resumption < 2; ++resumption) {
        // The gain at the end of the first pass must not count against the second.
        flights = 0;
        resume();
        ASSERT_TRUE(waitUntil([&] { return canUse(find("RollButtonImage")); }));
        wait(1);
        for (const auto& [id, money] : {std::pair(9, 850), {-1, 1037}, {-2, 1479}})
            EXPECT_EQ(board().seats.panelOf(*board().table.getPlayerByID(id)).get("money").toInt(), money) << id;
        EXPECT_THAT(find("StrategyCards/Hand").children(), SizeIs(2));
        EXPECT_TRUE(find("StrategyCards/Hand").isShown());
        EXPECT_EQ(flights, 0);

        // A change after that is a gain.
        FireSocket::Packets::UpdateMoneyCmd gain;
        // The second pass expects 850 again, so this 900 changes what the board shows and not the
        // game that leave() saves.
        gain.players = {{.playerID = 9, .money = 900}};
        receive(FireSocket::Packets::Commands::UPDATE_MONEY_RESPONSE, gain);
        EXPECT_GT(flights, 0);
        leave();
    }
}

// The start of a game that goes on gives no money, and the saved money follows it.
TEST_F(Saving, AResumedGameShowsTheSavedMoneyFromItsFirstFrame) {
    const GameState game = aGameGoingOn(false);
    preferences.setString("savedGame1", game.write());
    // One wrong amount in a single frame stays in the set for good: had Ann shown $1500 at first,
    // there would be four entries instead of three.
    std::set<std::string> shown;
    beforeFrame = [&] {
        // The local variable hides the method of the same name, hence the explicit this.
        auto* const scene = this->scene().component<QuorbelScene>();
        // What lies under the loading screen is not seen by the player, so those frames do not
        // count.
        if (!scene || find("LoadingCanvas").isShown())
            return;
        for (const auto& seat : scene->parts().table.players)
            if (const Ui::Node panel = scene->parts().seats.panelOf(*seat))
                shown.insert(seat->username + " $" + std::to_string(panel.get("money").toInt()));
    };
    start();
    resume();
    ASSERT_TRUE(waitUntil([&] { return canUse(find("RollButtonImage")); }));
    EXPECT_THAT(shown, ElementsAre("Ann $850", "Bo $1037", "Cy $1479"));
}

// Every board has shown the dice that called for the choice, so they come back with it.
TEST_F(Saving, AResumedChoiceOfDieOffersTheSameDice) {
    GameState game = aGameGoingOn(false);
    // Both dice are set but the turn is not marked as rolled, unlike in standOn(): the choice of a
    // die is still open.
    game.speedDice = true;
    game.dice1Value = 3;
    game.dice2Value = 5;
    preferences.setString("savedGame1", game.write());
    start();
    resume();
    const Ui::Node choice = find("ChooseDicePanel");
    ASSERT_TRUE(waitUntil([&] { return choice.isShown(); }));
    EXPECT_FALSE(canUse(find("RollButtonImage")));
    EXPECT_EQ(std::pair(choice.get("first").toInt(), choice.get("second").toInt()), std::pair(3, 5));
    EXPECT_THAT(board().view.dice.shownFaces(), ElementsAre(3, 5, 5));
    // The second die holds the 5, so the pawn must end on 5; taking the first would move it by 3.
    click("ChooseDicePanel/Dice2");
    EXPECT_TRUE(waitUntil([&] { return board().view.pawns.placeOf(9) == 5; }));
}

TEST_F(Saving, APassAndPlayGameLeftBeforeItsSpinAsksForTheSpin) {
    GameState game = aGameGoingOn(true);
    // The roll is done and the pawn stands on the place, so the spin is all that the turn still
    // owes.
    standOn(game, 26);
    preferences.setString("savedPassGame1", game.write());
    start();
    click("PassNPlayButton");
    click("ResumeButton");
    const Ui::Node spin = find("WheelOfFortunePanel/SpinButton"), handOver = find("PassToPlayerPanel/OKButton");
    // The panel for handing over the device may come before the wheel, so the wait accepts either
    // and the click follows only if it is needed.
    ASSERT_TRUE(waitUntil([&] { return canUse(spin) || canUse(handOver); }));
    if (canUse(handOver))
        click(handOver);
    ASSERT_TRUE(waitUntil([&] { return canUse(spin); }));
    EXPECT_FALSE(canUse(find("RollButtonImage")));
    click(spin);
    // The spin's outcome is left open, and a loss may leave bankruptcy as the only way on.
    EXPECT_TRUE(waitUntil([&] { return canUse(find("FinishTurnButton")) || canUse(find("BankruptButton")); }));
}

// The person goes bankrupt against robots, so the game is over, and its earlier save with it.
TEST_F(Saving, LeavingRightAfterALostShotLeavesNothingToResume) {
    Unlucky unlucky;
    // The service is installed before the game starts so that its draws come from here. It is
    // declared after unlucky and so is destroyed first, never pointing at a dead object.
    const Platform::ScopedService<Platform::Random> alwaysTheFirstChamber(unlucky);
    GameState game = aGameGoingOn(false);
    // The map name in the save brings up the board on which place 14 holds the roulette.
    game.mapName = "HelloweenBoard";
    standOn(game, 14);
    preferences.setString("savedGame1", game.write());
    start();
    resume();
    ASSERT_TRUE(waitUntil([&] { return canUse(find("RussianRoulettePanel/ShootButton")); }));
    click("RussianRoulettePanel/ShootButton");
    wait(4);
    leave();
    EXPECT_TRUE(preferences.getString("savedGame1").empty());
}

TEST_F(Saving, TheTutorialNeitherWritesNorPromisesASave) {
    openBoard({{"tutorialMode", "true"}});
    wait(3);
    press(Key::Escape);
    EXPECT_THAT(dialogText(), StartsWith("Are you sure you want to leave the table?"));
    EXPECT_THAT(dialogText(), Not(HasSubstr("saved")));
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    click("SoloButton");
    EXPECT_FALSE(canUse(find("ResumeButton")));

    openBoard({{"tutorialMode", "true"}});
    ASSERT_TRUE(waitUntil([&] { return board().table.gameStarted; }));
    stage().quit();
    // Asking for the key itself is stricter than reading its text: even an emptied save would fail
    // here.
    EXPECT_FALSE(preferences.has("savedGame1"));
}

// A target is reached while the final table is still on its way to the board: the game is over all the same.
TEST_F(Saving, AGameWonOnATargetCannotBeResumedThoughItWasLeftBeforeItsTableShowed) {
    start();
    openBoard({{"preboughtLands", "true"}, {"capitalWin", "2600"}});
    ASSERT_TRUE(waitUntil([&] { return canUse(find("RollButtonImage")); }));
    const auto engine = [this] { return controller<QuorbelScene>().engine(); };
    // A resumable save is planted first, so the empty text at the end can only come from its
    // removal.
    preferences.setString("savedGame1", engine()->save());
    player.play([&] { return engine()->phase() == Varlo::Server::Phase::Over; });
    // If the table already knew of the end, the test would pass without touching the case it is
    // for.
    ASSERT_FALSE(board().table.gameOver);
    press(Key::Escape);
    EXPECT_THAT(dialogText(), StartsWith("Are you sure you want to leave the table?"));
    EXPECT_THAT(dialogText(), Not(HasSubstr("saved")));
    answer(0);
    ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
    EXPECT_EQ(preferences.getString("savedGame1"), "");
}

// One text that cannot be read, and others that can but hold a game that cannot go on: nobody could answer for a
// second person of a game that is not pass-and-play, whichever screen resumes it, and nobody could have set such a
// name.
TEST_F(Saving, ACorruptSaveIsReportedAndKept) {
    start();
    const std::string longName(200'000, 'x');
    // The text stops after a comma, and each case completes it with its own last field and closing
    // brace.
    const std::string twoPeople =
        R"({"players":[{"id":9},{"id":10},{"id":-1}],"places":[-1,10,9],"currentPlayerID":10,)";
    const struct {
        const char* key;
        const char* button;
        std::string text;
    } saves[] = {
        {"savedGame1", "SoloButton", R"({"players":[{"id":9)"},
        {"savedGame1", "SoloButton", R"({"players":[],"mapName":"regular"})"},
        {"savedGame1", "SoloButton", twoPeople + R"("isPassToPlayer":false})"},
        {"savedPassGame1", "PassNPlayButton", twoPeople + R"("isPassToPlayer":false})"},
        {"savedGame1", "SoloButton",
         R"({"players":[{"id":9,"nickname":")" + longName + R"("},{"id":-1}],"places":[-1,9],"currentPlayerID":9})"},
    };
    for (const auto& save : saves) {
        // The cut keeps the name of 200,000 letters out of the failure message.
        SCOPED_TRACE(save.text.substr(0, 120));
        preferences.setString(save.key, save.text);
        click(save.button);
        click("ResumeButton");
        ASSERT_TRUE(waitUntil([&] { return dialogText() == "Saved game is corrupt"; }));
        answer(0);
        ASSERT_TRUE(waitUntil([&] { return scene().name() == "InitScene"; }));
        // The save must survive the report word for word, not be emptied or rewritten.
        EXPECT_EQ(preferences.getString(save.key), save.text);
    }
}

} // namespace
