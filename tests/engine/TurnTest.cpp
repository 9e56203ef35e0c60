/*
 * Plays turns through the engine by way of the hand-laid Table and checks how a game opens, how
 * pawns move and how turns end. A test changes the setup, calls begin, then loads dice and sends
 * commands, and compares the answer codes and the state with what it expects. Time is virtual:
 * pawns land and timers fall due as wait or settle moves the clock, so the sums of milliseconds
 * are exact. The Opening tests build their engine from GameOptions instead and start it
 * themselves.
 */
#include "Table.h"

#include "engine/RollGenerator.h"

namespace EngineTest {
namespace {

TEST(Opening, SeatsTeamsInTurnAndDealsLandsAndCards) {
    Table t;
    t.makeEngine({.isPassToPlayer = true,
                  .numPlayers = 4,
                  .numRobots = 1,
                  .startMoney = 900,
                  .rules = {.preboughtLands = true, .strategyCards = true, .isTeams = true}});
    // Until startGame has run, a request gets no answer at all and there is nothing to save.
    EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), NO_ANSWER);
    EXPECT_EQ(t.engine->save(), "");
    t.engine->startGame();
    EXPECT_EQ(t.sent.at(0).name, "players_info");
    EXPECT_EQ(t.sent.at(1).name, "start");
    // The seats differ from the order of the IDs, so that the teams alternate round the table. The
    // negative ID is the robot's seat.
    EXPECT_THAT(t.last<StartCmd>().places, ElementsAre(-12, BOB, CY, ANN));
    EXPECT_THAT(t.currentID(), testing::AnyOf(BOB, -12));
    EXPECT_THAT(t.state().teamsMoney, ElementsAre(0, 900, 900, 900, 900));
    for (const PlayerPropertiesCmd& owner : t.last<UpdatePropertiesCmd>().players) {
        EXPECT_EQ(owner.properties.size(), 5U);
        EXPECT_EQ(t.player(owner.playerID).strategyCards.size(), 3U);
    }

    // Five players cannot be split into even teams, so the game starts without teams although the
    // options ask for them.
    t.makeEngine({.isPassToPlayer = true, .numPlayers = 5, .rules = {.isTeams = true}});
    t.engine->startGame();
    EXPECT_FALSE(t.last<StartCmd>().isTeams);
}

TEST(Opening, TheTutorialFollowsItsScript) {
    // The place in the script is static and outlives an engine. Without this reset, a tutorial
    // played earlier in the same process would shift the rolls.
    RollGenerator::resetTutorial();
    Table t;
    t.makeEngine({.numPlayers = 3, .startMoney = 1500, .tutorialMode = true, .firstPlayerID = ANN});
    t.engine->startGame();
    EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), 0);
    EXPECT_EQ(t.last<PlayerRolledCmd>().moveTo, 5 + 3);
    EXPECT_EQ(RollGenerator::tutorialDiceIndexes.at(ANN), 1);
    EXPECT_EQ(t.state().chanceCards.front(), "chance_gotojail");
}

TEST(Dice, NeverShowTheExcludedSumNorADoubleWithAnotherRoll) {
    Platform::Random random(5);
    // The seed is fixed, so the 2000 rolls are the same in each run. A third die of 2 grants
    // another roll by itself, which is why it must not come with a double.
    for (int i = 0; i < 2000; ++i) {
        const DicePair dice = RollGenerator::rollDices(random, 7, true);
        ASSERT_NE(dice.sum(), 7);
        ASSERT_FALSE(dice.isDouble() && dice.dice3 == 2);
    }
}

// The walk takes 3000 ms, 180 ms for each cell and 300 ms at the end. For nine cells that is 4920
// ms: at 4919 the money is untouched, and one more millisecond pays 200 for passing the start and
// offers cell 7, as 38 + 9 - 40 = 7.
TEST(Turn, ARollLandsWhenThePawnHasWalked) {
    Table t;
    t.seat(ANN).placeIndex = 38;
    t.begin();
    t.roll({4, 5});
    t.wait(3000 + 9 * 180 + 299);
    EXPECT_EQ(t.money(ANN), 1500);
    t.wait(1);
    EXPECT_EQ(t.money(ANN), 1700);
    EXPECT_EQ(t.last<BuyAuctionCmd>().landID, 7);
}

TEST(Turn, TheSpeedDieAndTheRingsDecideTheTarget) {
    const struct {
        const char* board;
        int from;
        int speedFace;
        int to;
        // The row with face 4 names BOB, because that face passes the turn on.
        int nextID = ANN;
    } cases[] = {
        {"regular", 0, 1, 30 - 20}, {"regular", 1, 6, 18},   {"regular", 9, 3, 21},    {"regular", 1, 4, 1, BOB},
        {"DeepBoard", 63, 1, 45},   {"DeepBoard", 4, 2, 49}, {"DeepBoard", 62, 2, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.board << " from " << c.from << " with " << c.speedFace);
        Table t;
        t.setup.mapName = c.board;
        t.setup.speedDice = true;
        t.give(BOB, {"train2"});
        t.seat(ANN).placeIndex = c.from;
        t.begin();
        t.roll({5, 6, c.speedFace});
        t.settle();
        EXPECT_EQ(t.player(ANN).placeIndex, c.to);
        EXPECT_EQ(t.currentID(), c.nextID);
        // 5 and 6 are no double, so a new roll can come from the third die alone: face 2 lets ANN
        // roll again, and face 4 leaves her pawn on cell 1 and hands the roll to BOB.
        EXPECT_EQ(t.phase() == Phase::Roll, c.speedFace == 2 || c.speedFace == 4);
    }
}

TEST(Turn, ADieIsChosenOnceAndNothingElseMeanwhile) {
    // With dice 3 and 5 from cell 0, index 1 takes the first die, 2 the second and 0 both. An
    // index out of range, such as -7, counts as both too.
    for (const auto& [index, cell] : {std::pair(1, 3), std::pair(2, 5), std::pair(0, 8), std::pair(-7, 8)}) {
        Table t;
        t.setup.speedDice = t.setup.strategyCards = t.seat(ANN).hasImmunity = true;
        t.seat(ANN).strategyCards = {"brown_goback3"};
        t.begin();
        t.roll({3, 5, 5});
        EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), 2);
        EXPECT_EQ(t.send(ANN, ImmuneRequestCmd()), 16);
        EXPECT_EQ(t.send(ANN, PlayStrategyCardRequestCmd("brown_goback3", 0)), 22);
        EXPECT_EQ(t.send(ANN, ChooseDiceRequestCmd(index)), NO_ANSWER);
        // The second choice is refused with the code for a wrong moment. The check of the cell
        // after it shows that the pawn was not moved twice.
        EXPECT_EQ(t.send(ANN, ChooseDiceRequestCmd(index)), 2);
        EXPECT_EQ(t.player(ANN).placeIndex, cell);
    }
}

// Each roll must settle before the next, since a roll in mid-move is refused. The third double
// sends the pawn to jail instead of ten cells on, which the command tells as a target of -1.
TEST(Turn, TheThirdDoubleLeadsToJailAndADoubleLeadsOut) {
    Table t({ANN, BOB});
    t.begin();
    for (int i = 0; i < 3; ++i) {
        t.roll({5, 5});
        t.settle();
    }
    EXPECT_EQ(t.last<PlayerRolledCmd>().moveTo, -1);
    EXPECT_EQ(t.player(ANN).jailNumTurnsSkip, 3);
    EXPECT_EQ(t.currentID(), BOB);

    for (const int secondDie : {4, 5}) {
        t.seat(ANN) = {.placeIndex = 10, .jailNumTurnsSkip = 3};
        t.begin();
        t.roll({5, secondDie});
        // 5 and 5 free the player and move the pawn at once from 10 to 20. 5 and 4 leave it in
        // place and use up one of the three turns.
        EXPECT_EQ(t.player(ANN).jailNumTurnsSkip, secondDie == 5 ? 0 : 2);
        EXPECT_EQ(t.player(ANN).placeIndex, secondDie == 5 ? 20 : 10);
    }
}

TEST(Turn, ATrapCostsTwoTurns) {
    Table t({ANN, BOB});
    t.setup.trapLandID = 20;
    t.landOn(20);
    t.send(ANN, CompleteRoundRequestCmd(true));
    // 4 and 6 are no double, so BOB earns no extra roll. He is still up again twice while ANN sits
    // out her two turns, and after his third roll she plays.
    for (const auto& [first, second, nextID] : {std::tuple(4, 6, BOB), std::tuple(4, 6, BOB), std::tuple(4, 6, ANN)}) {
        t.roll({first, second});
        t.settle();
        t.send(BOB, CompleteRoundRequestCmd(true));
        EXPECT_EQ(t.currentID(), nextID);
    }
}

TEST(Turn, OnlyADebtPaidAfterARealDoubleGivesBackTheRoll) {
    for (const int secondDie : {2, 1}) {
        Table t;
        t.seat(ANN).money = 0;
        // Both rounds end on cell 7, BOB's built-up brown1: 3 + 2 + 2 with a double, 4 + 2 + 1
        // without. ANN has no money, so the rent leaves her in debt.
        t.seat(ANN).placeIndex = 5 - secondDie;
        t.give(ANN, {"red1", "red2", "blue1"});
        t.give(BOB, {"brown1"}, 4);
        t.begin();
        t.roll({2, secondDie});
        t.send(ANN, MortageRequestCmd(37, true));
        EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), 2) << "in mid-move";
        t.settle();
        t.send(ANN, MortageRequestCmd(11, true));
        EXPECT_EQ(t.send(ANN, CompleteRoundRequestCmd(true)), 4);
        EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), 2) << "still in debt";
        t.send(ANN, MortageRequestCmd(38, true));
        // The third mortgage clears the debt. The roll must be tried before the round is
        // completed: after the double it is accepted, and completing is then refused as the pawn
        // is on its way; after 2 and 1 it is refused and the round can end.
        EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), secondDie == 2 ? 0 : 2);
        EXPECT_EQ(t.send(ANN, CompleteRoundRequestCmd(true)), secondDie == 2 ? 3 : 0);
    }
}

TEST(AnswerTimer, RollsThenAuctionsThenFoldsThenEndsTheTurn) {
    Table t({ANN, BOB, CY}, Table::WIFI);
    t.begin();
    t.loadDice({3, 4});
    // The timer rolls for ANN at 60 s and acts again 25 s later, when her unanswered offer of cell
    // 7 becomes an auction.
    t.wait(60000 + 25000);
    EXPECT_TRUE(t.last<PlayerBidCmd>().isFirstBid);
    EXPECT_EQ(t.money(ANN), 1500);
    t.wait(59000);
    EXPECT_EQ(t.send(BOB, BidLandRequestCmd(1, 7)), 0);
    // A bid gives the next bidder a full minute, so 59 s after BOB's bid it is still CY's move. CY
    // then folds, and ANN a minute after him, which leaves the land to BOB for 1.
    t.wait(59000);
    EXPECT_EQ(t.state().currentBidderID, CY);
    t.wait(1000 + 60000);
    EXPECT_EQ(t.property("brown1").ownerID, BOB);
    EXPECT_EQ(t.money(ANN) + t.money(BOB), 2999);
    EXPECT_EQ(t.currentID(), ANN);
    t.wait(60000);
    EXPECT_EQ(t.currentID(), BOB);
}

TEST(AnswerTimer, WaitsForAPawnAndChoosesBothDice) {
    Table t({ANN, BOB}, Table::WIFI);
    t.setup.speedDice = true;
    t.begin();
    t.wait(59000);
    t.roll({4, 6, 5});
    // The roll at 59 s does not restart the timer. At 60 s it chooses both dice, 4 + 6 = 10, and
    // at 85 s it ends the turn, which is 26 s after the roll.
    t.wait(25999);
    EXPECT_EQ(t.player(ANN).placeIndex, 10);
    EXPECT_EQ(t.phase(), Phase::Finish);
    t.wait(1);
    EXPECT_EQ(t.currentID(), BOB);
}

TEST(AnswerTimer, LetsAWheelSpinAndAShotRingOut) {
    for (const bool isWheel : {true, false}) {
        SCOPED_TRACE(isWheel ? "wheel" : "roulette");
        // A guest plays, for the host's own shot would end the game.
        Table t({BOB, ANN, CY}, Table::WIFI);
        t.setup.mapName = isWheel ? "regular" : "HelloweenBoard";
        t.landOn(isWheel ? 26 : 14);
        // The timer falls due at 60 s, while the wheel spins or the shot rings out.
        t.wait(59000 - static_cast<int>(t.clock.now().count()));
        if (isWheel) {
            t.random.draws = {5};
            ASSERT_EQ(t.send(BOB, WheelRequest(50)), 0);
        } else {
            t.loadDice({1});
            ASSERT_EQ(t.send(BOB, ShootRequest(true, "100000")), 0);
        }
        // This is 60.001 s, just past the due time: the timer must have left the spin or the shot
        // alone.
        t.wait(1001);
        EXPECT_EQ(t.phase(), Phase::UnderWay);
        t.wait(11000);
        EXPECT_EQ(t.money(BOB), isWheel ? 1600 : 0);
        EXPECT_EQ(t.player(BOB).bancrpted, !isWheel);
        EXPECT_EQ(t.currentID(), isWheel ? BOB : ANN);
        // At 85 s the timer ends the turn that the wheel left with BOB. After the shot the turn
        // was ANN's already and stays hers.
        t.wait(85000 - static_cast<int>(t.clock.now().count()));
        EXPECT_EQ(t.currentID(), ANN);
    }
}

} // namespace
} // namespace EngineTest
