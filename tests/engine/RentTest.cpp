/*
 * Checks how much rent a landing costs, whose purse it moves between, and how the game ends when a
 * player gives up, is shot or reaches a target. Rent tests give land to an owner, adjust the
 * position and let Ann land on it, then compare the rent message with the purses. Ending tests
 * build on giveUp and putOut and read the final ranking, which runs from the first player out to
 * the winner. Positions are written before play starts, because play begins from them.
 */
#include "Table.h"

namespace EngineTest {
namespace {

TEST(Rent, FollowsThePropertyAndWhatItsOwnerHolds) {
    const struct {
        const char* what;
        const char* board;
        int cell;
        std::vector<std::string> owned;
        // Fractions are dropped. A lone station costs 25, so olympics makes it 37, lightning 12
        // and both together 18. Mortgaged stations do not count: three with one mortgaged give 50,
        // the rent for two.
        int rent;
        void (*adjust)(Table&) = [](Table&) {};
    } cases[] = {
        {"single land", "regular", 7, {"brown1", "brown2"}, 10},
        {"whole group", "regular", 7, {"brown1", "brown2", "brown3"}, 20},
        {"only the rows on the board make the group", "BigBoard", 7, {"brown1", "brown2"}, 20},
        {"grey stands alone", "regular", 14, {"grey1"}, 22},
        {"one house", "regular", 7, {"brown1", "brown2", "brown3"}, 40, [](Table& t) { t.row("brown1").setLevel(1); }},
        {"hotel", "regular", 38, {"red2"}, 2000, [](Table& t) { t.row("red2").setLevel(5); }},
        {"mortgaged", "regular", 7, {"brown1"}, 0, [](Table& t) { t.row("brown1").isMortaged = true; }},
        {"open stations",
         "regular",
         5,
         {"train1", "train2", "train3"},
         50,
         [](Table& t) { t.row("train3").isMortaged = true; }},
        {"two companies", "QuorbelBoard", 13, {"lamp", "water"}, 3 * 10},
        {"four companies", "DeepBoard", 52, {"lamp", "water", "hospital", "internet"}, 3 * 50},
        {"olympics", "regular", 5, {"train1"}, 37, [](Table& t) { t.setup.olympicsLandID = 5; }},
        {"lightning", "regular", 5, {"train1"}, 12, [](Table& t) { t.setup.lightingLandID = 5; }},
        {"both", "regular", 5, {"train1"}, 18, [](Table& t) { t.setup.olympicsLandID = t.setup.lightingLandID = 5; }},
        {"owner in jail",
         "regular",
         7,
         {"brown1"},
         0,
         [](Table& t) {
             // Being a prisoner takes both the jail cell and turns left to sit out.
             t.seat(BOB).placeIndex = 10;
             t.seat(BOB).jailNumTurnsSkip = 1;
         }},
        {"rent in jail",
         "regular",
         7,
         {"brown1"},
         10,
         [](Table& t) {
             t.seat(BOB).placeIndex = 10;
             t.seat(BOB).jailNumTurnsSkip = 1;
             t.setup.receiveRentInJail = true;
         }},
        {"immunity", "regular", 7, {"brown1"}, 0, [](Table& t) { t.seat(ANN).immunityActive = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        t.setup.mapName = c.board;
        t.give(BOB, c.owned);
        // Comes after give, so that the level or mortgage set here is what play starts with.
        c.adjust(t);
        t.landOn(c.cell);
        // The rent message is expected even when nothing is due, as with a mortgage or immunity.
        EXPECT_EQ(t.last<PayRentCmd>().rent, c.rent);
        EXPECT_EQ(t.money(ANN), 1500 - c.rent);
        EXPECT_EQ(t.money(BOB), 1500 + c.rent);
        EXPECT_EQ(t.last<FinishTurnCmd>().timeout, 4700);
    }
}

TEST(Rent, UsesUpOnlyTheMarkOfItsOwnLand) {
    Table t;
    t.give(BOB, {"brown1", "brown2"});
    t.setup.olympicsLandID = 7;
    t.setup.lightingLandID = 8;
    t.landOn(7);
    EXPECT_TRUE(t.last<PayRentCmd>().isOlympic);
    // 0 means that no land is marked. Bob's other land on 8 keeps its mark because nobody landed
    // there.
    EXPECT_EQ(t.state().olympicsLandID, 0);
    EXPECT_EQ(t.state().lightingLandID, 8);
}

TEST(Rent, MovesBetweenTeamPursesAndNotWithinOne) {
    for (const auto& [ownerID, rent] : {std::pair(BOB, 0), std::pair(DEE, 10)}) {
        Table t({ANN, BOB, CY, DEE});
        t.formTeams();
        t.give(ownerID, {"brown1"});
        t.landOn(7);
        // Ann pairs with Bob, and Cy with Dee. Reading the partners' money shows that a purse is
        // shared: when Ann lands on Dee's land, Bob drops to 1490 and Cy rises to 1510.
        EXPECT_EQ(t.money(BOB), 1500 - rent);
        EXPECT_EQ(t.money(CY), 1500 + rent);
    }
}

// Ending a turn with false gives the game up, whereas true just passes it on. Works for whoever is
// on turn. A failed ASSERT leaves this helper but not the calling test.
void giveUp(Table& t) {
    t.landOn(10);
    ASSERT_EQ(t.send(t.currentID(), CompleteRoundRequestCmd(false)), 0);
}

void putOut(Table& t, int id) {
    t.seat(id).bancrpted = true;
    std::erase(t.setup.places, id);
    // The order of these calls shows in the final ranking, which starts with the players put out
    // here.
    t.setup.gameOverOrder.push_back(id);
}

TEST(Ending, ABankruptsPropertiesReturnToTheBankAndOnlyItsChatIsHeard) {
    Table t;
    t.give(ANN, {"brown1"}, 5);
    giveUp(t);
    // Equal to the row of an untouched table, so the owner and the hotel are both gone.
    EXPECT_EQ(t.property("brown1"), Table().row("brown1"));
    // The worth is taken before the land goes back: 100 for brown1 and 50 for each of its five
    // levels, 350 in all.
    EXPECT_EQ(t.player(ANN).netWorthStats, 100 + 5 * 50);
    EXPECT_EQ(t.currentID(), BOB);
    EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), NO_ANSWER);
    t.send(ANN, ChatRoomRequestCmd("bye"));
    // 77 has no seat at this table, so just Ann's message is passed on.
    t.send(77, ChatRoomRequestCmd("hello"));
    EXPECT_EQ(t.count("chat room msg"), 1);
}

TEST(Ending, TheSoloPlayersExitRanksTheRobotsAndStopsEverything) {
    Table t({ANN, -1, -2}, Table::SOLO);
    t.seat(-1).money = 2000;
    giveUp(t);
    // The robots are ranked by wealth with the richest last: -2 with 1500 comes before -1 with
    // 2000.
    EXPECT_THAT(t.last<GameOverCmd>().gameOverOrder, ElementsAre(ANN, -2, -1));
    EXPECT_EQ(t.clock.pendingTasks(), 0U);
    EXPECT_EQ(t.engine->save(), "");
}

TEST(Ending, TeamMatesLeftAloneHaveWon) {
    Table t({ANN, BOB, CY, DEE});
    t.formTeams();
    putOut(t, BOB);
    t.setup.mapName = "HelloweenBoard";
    t.landOn(14);
    // A 1 loses against a single bullet, so Ann follows Bob out and the other team is left.
    t.loadDice({1});
    t.send(ANN, ShootRequest(true, "000100"));
    t.settle();
    EXPECT_THAT(t.last<GameOverCmd>().gameOverOrder, ElementsAre(BOB, ANN, CY, DEE));
}

TEST(Ending, ABankruptMemberForfeitsTheTeamsLandsAndThreeLeftEndAGameOfSix) {
    constexpr int EVE = 13;
    constexpr int FAY = 14;
    Table t({ANN, BOB, CY, DEE, EVE, FAY});
    t.setup.isTeams = true;
    // Ann, Bob and Cy form team 1; Dee, Eve and Fay form team 2. With Eve and Fay out, Ann's
    // giving up leaves three in play.
    for (ServerPlayer& player : t.setup.players)
        player.customData.teamID = player.id < DEE ? 1 : 2;
    t.give(BOB, {"brown1"}, 2);
    t.give(DEE, {"brown2"});
    putOut(t, EVE);
    putOut(t, FAY);
    giveUp(t);
    // Bob is still in the game, yet he loses his land and its two houses because his team mate
    // went bankrupt. Dee, on the other team, keeps hers.
    EXPECT_EQ(t.property("brown1").ownerID, BANK);
    EXPECT_EQ(t.property("brown1").numHouses, 0);
    EXPECT_EQ(t.property("brown2").ownerID, DEE);
    EXPECT_THAT(t.last<GameOverCmd>().gameOverOrder, ElementsAre(EVE, FAY, ANN, CY, BOB, DEE));
}

TEST(Ending, ATargetWinListsEachPlayerOnce) {
    for (const bool isCapital : {true, false}) {
        Table t({ANN, BOB, CY}, Table::WIFI);
        putOut(t, CY);
        (isCapital ? t.setup.capitalWin : t.setup.rentalWin) = isCapital ? 1510 : 10;
        t.give(BOB, {"brown1"});
        // The rent of 10 brings Bob to exactly 1510 and his rent income to exactly 10, so reaching
        // either target is enough to win.
        t.landOn(7);
        const GameOverCmd& result = t.last<GameOverCmd>();
        EXPECT_THAT(result.gameOverOrder, ElementsAre(CY, ANN, BOB));
        // Worths follow the order of the ranking, so the 100 is Bob's, for brown1.
        EXPECT_THAT(result.worths, ElementsAre(0, 0, 100));
        EXPECT_EQ(result.isCapitalWin, isCapital);
        EXPECT_EQ(result.timeout, 2000);
        EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), NO_ANSWER);
        EXPECT_EQ(t.clock.pendingTasks(), 0U);
    }
}

} // namespace
} // namespace EngineTest
