/*
 * Lets robots play against the clock and checks what they buy, build, sell, trade and roll. Most
 * tests start from RobotsTurn, where the robot has already rolled, and then advance the time until
 * it acts; the exact waits are part of what is checked. Trades with a person add a pause in which
 * the robot's turn is parked until an answer arrives or the time runs out. Later tests cover how a
 * robot judges an offer and how its level affects its dice.
 */
#include "Table.h"

#include "foundation/core/Utils.h"

namespace EngineTest {
namespace {

/// The robot has made its move and is about to be asked to end its turn.
struct RobotsTurn : Table {
    explicit RobotsTurn(int money, const std::vector<int>& ids = {ROBOT, ANN}, Mode mode = SOLO) : Table(ids, mode) {
        seat(ROBOT).money = money;
        // Marks the roll as done, so that begin leads straight to the decisions that follow it.
        seat(ROBOT).rolled = true;
    }
    void think() {
        begin();
        wait(700);
    }
};

TEST(Robot, BuysWhatItCanAffordAndOtherwiseOpensAnAuction) {
    // Brown1 on 7 costs 100, and the robot wants money left over: with 101 it buys, with exactly
    // 100 it opens an auction, and with 0 it does neither and the turn moves on.
    for (const auto& [cell, money, command] : {std::tuple(7, 101, "player_owned_land"),
                                               {7, 100, "player_bid"},
                                               {14, 1500, "player_bid"},
                                               {7, 0, "current_player_turn"}}) {
        RobotsTurn t(money);
        t.seat(ROBOT).placeIndex = cell;
        t.begin();
        // Drops what begin has sent, so that the first message left is the robot's own decision.
        t.sent.clear();
        t.wait(1200);
        EXPECT_EQ(t.sent.at(0).name, command) << cell << " with " << money;
    }
}

TEST(Robot, BuildsWhileItKeepsAReserve) {
    RobotsTurn t(500);
    t.give(ROBOT, {"yellow1", "yellow2", "yellow3"});
    t.think();
    // Of the 500, 300 goes into houses and the robot stops at 200.
    EXPECT_EQ(t.money(ROBOT), 200);
    // The turn passes exactly 1200 after the building, not a moment sooner.
    t.wait(1199);
    EXPECT_EQ(t.currentID(), ROBOT);
    t.wait(1);
    EXPECT_EQ(t.currentID(), ANN);
}

TEST(Robot, RaisesRealMoneyBeforeItGivesUp) {
    // The most the robot can raise is 505: the 4 + 4 + 5 levels sell at 25 each for 325, and the
    // lands bring the other 180. A debt of 505 ends at 0 and it plays on; one more leaves -1 and
    // it is bankrupt.
    for (const int debt : {180 + 13 * 25, 180 + 13 * 25 + 1}) {
        RobotsTurn t(-debt);
        t.give(ROBOT, {"brown1", "brown2"}, 4);
        t.give(ROBOT, {"brown3"}, 5);
        t.give(ROBOT, {"red1", "train1"});
        t.think();
        EXPECT_EQ(t.money(ROBOT), 180 + 13 * 25 - debt);
        EXPECT_EQ(t.player(ROBOT).bancrpted, t.money(ROBOT) < 0);
    }
}

TEST(Robot, BuysTheLandItLacksFromAnotherRobot) {
    RobotsTurn t(1000, {ROBOT, -2, ANN});
    t.give(ROBOT, {"darkblue1"});
    t.give(-2, {"darkblue2"});
    t.think();
    EXPECT_EQ(t.property("darkblue2").ownerID, ROBOT);
    // Two robots settle a trade within the same wait, without a pause for an answer. The price of
    // 120 is also the most a robot accepts for this land in the weighing test below.
    EXPECT_EQ(t.money(-2), 1500 + 4 * 30);
}

TEST(Robot, MakesOneOfferWaitsForTheAnswerAndDoesNotAskAgain) {
    // A solo game has one person, and a robot approaches more only on a shared device.
    RobotsTurn t(1000, {ROBOT, ANN, BOB}, Table::PASS_AND_PLAY);
    t.give(ROBOT, {"train1"});
    t.give(ANN, {"train2"});
    t.give(BOB, {"train3"});
    t.think();
    t.wait(14999);
    EXPECT_EQ(t.count("offer"), 1);
    // The parked turn has to survive saving: Ann's refusal still counts afterwards, and the turn
    // ends 2500 later.
    t.saveAndResume();
    t.send(ANN, TradeAnswerRequestCmd(false));
    EXPECT_EQ(t.currentID(), ROBOT);
    t.wait(2500);
    EXPECT_EQ(t.currentID(), ANN);

    // Play starts again from the seats, so the memory of the refusal is carried over by hand and
    // the old offer cleared. The robot then turns to Bob instead of Ann.
    t.seat(ROBOT).robotNotOfferAgain = t.player(ROBOT).robotNotOfferAgain;
    t.setup.currentPlayerOffer.reset();
    t.think();
    EXPECT_EQ(t.last<OfferCmd>().toPlayer, BOB);
    t.wait(15000);
    EXPECT_EQ(t.currentID(), ANN);
}

// In a solo game too, the person learns that the offer has lapsed when the robot stops waiting.
TEST(Robot, TellsThePersonWhenItStopsWaitingForTheAnswer) {
    RobotsTurn t(1000, {ROBOT, ANN}, Table::SOLO);
    t.give(ROBOT, {"train1"});
    t.give(ANN, {"train2"});
    t.think();
    ASSERT_EQ(t.last<OfferCmd>().toPlayer, ANN);
    t.wait(15000);
    const auto told = std::ranges::find(t.sent, "offer_trade_response", &Table::Sent::name);
    // An assertion that stops the test, because the next line reads through the iterator.
    ASSERT_NE(told, t.sent.end());
    EXPECT_EQ(told->message->errorCode, ErrorCodes::ERRCODE_OFFER_LAPSED);
    EXPECT_EQ(t.currentID(), ANN);
}

/// What the trace log has gained since `mark` was written.
std::string traceSince(const std::string& mark) {
    const std::string log = Utils::traceTexts(30000);
    // Takes the last occurrence, so an earlier run with the same mark is left out. Without the
    // mark the result is empty.
    const std::size_t at = log.rfind(mark);
    return at == std::string::npos ? std::string() : log.substr(at);
}

TEST(Robot, ItsParkedTurnLeavesItsStoryInTheTrace) {
    RobotsTurn t(1000, {ROBOT, ANN}, Table::PASS_AND_PLAY);
    t.give(ROBOT, {"train1"});
    t.give(ANN, {"train2"});
    Utils::trace("parked turn begins");
    t.think();
    t.send(ANN, TradeAnswerRequestCmd(false));
    t.wait(2500);
    ASSERT_EQ(t.currentID(), ANN);
    const std::string story = traceSince("parked turn begins");
    const std::string lines[] = {"[RO]Offer to human sent: pay:", "[RO]Robot will finish turn in 15 secs",
                                 "[RO]finishTurnTimeout CLEARED", "[ERROR] Clearing robotFinishTurnPending"};
    // Each search starts where the previous line was found, so the order is checked too. After a
    // miss, from is npos and the remaining searches fail as well.
    std::size_t from = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        from = story.find(line, from);
        EXPECT_NE(from, std::string::npos);
    }
    // Ann answered at once, so the turn must not have been closed by the 15-second limit.
    EXPECT_EQ(story.find("Clearing robotFinishTurnPending-0 after 15 secs"), std::string::npos);
}

TEST(Robot, WeighsAnOfferByItsLevel) {
    // It has darkblue1 (2), red1 (37), blue1 (11) and two stations; the person has darkblue2 (3) and red2 (38).
    const struct {
        const char* what;
        // Read from the person's side: receiver, money offered, money asked, lands offered, lands
        // asked. The first row gives 150 and land 3 for land 37.
        TradeOfferRequestCmd offer;
        // The robot's level is the index, so the level constants have to lie between 0 and 2.
        std::array<bool, 3> acceptedByLevel;
    } cases[] = {
        {"a group each, 150 dearer", {ROBOT, 150, 0, {3}, {37}}, {false, true, true}},
        {"its own group at twice the price", {ROBOT, 0, 120, {3}, {}}, {true, true, true}},
        {"its own group for more", {ROBOT, 0, 121, {3}, {}}, {false, false, false}},
        {"only the person's group", {ROBOT, 500, 0, {}, {37}}, {true, true, false}},
        {"a plain sale", {ROBOT, 196, 0, {}, {11}}, {true, true, false}},
        {"a station", {ROBOT, 1000, 0, {}, {5}}, {true, true, false}},
    };
    for (const auto& c : cases) {
        for (const int level : {EASY_ROBOT, MEDIUM_ROBOT, HARD_ROBOT}) {
            Table t({ANN, ROBOT}, Table::SOLO);
            t.seat(ROBOT).robotLevel = level;
            t.give(ROBOT, {"darkblue1", "red1", "blue1", "train1", "train2"});
            t.give(ANN, {"darkblue2", "red2"});
            t.begin();
            t.send(ANN, c.offer);
            t.wait(500);
            EXPECT_EQ(t.last<OfferResponseCmd>().accept, c.acceptedByLevel[level]) << c.what << " at level " << level;
        }
    }
}

TEST(Robot, AnEasyOneSteersOntoThePersonAndAHardOneChoosesTheCheapDie) {
    Table t({ROBOT, ANN}, Table::SOLO);
    t.give(ANN, {"brown1"}, 5);
    t.seat(ROBOT).robotLevel = EASY_ROBOT;
    t.begin();
    t.loadDice({1, 2, 30});
    t.wait(500);
    // Cell 7 is Ann's brown1 with its hotel, the dearest place for the robot to end up.
    EXPECT_EQ(t.last<PlayerRolledCmd>().moveTo, 7);

    t.seat(ROBOT).robotLevel = HARD_ROBOT;
    t.setup.speedDice = true;
    t.begin();
    t.loadDice({3, 4, 5});
    t.wait(500 + 3500);
    // The hard robot settles for 4, although 3 + 4 would make the 7 of the hotel. The extra 3500
    // of waiting covers its choice of die.
    EXPECT_EQ(t.last<GoToLandCmd>().landID, 4);
}

} // namespace
} // namespace EngineTest
