/*
 * Plays the parts of the game that hang on luck or on a card: chance and community cards, the
 * wheel, the roulette, strategy cards and the bonus for passing the start. A test first writes the
 * position into the setup, the seats and the land rows, then starts play with landOn or begin,
 * sends requests as a player would, and reads the outcome from the running game. That order
 * matters, since play starts from the written position. Where a test walks a table of cases, each
 * row gets a fresh Table, so no row inherits another's money, pawns or cards.
 */
#include "Table.h"

namespace EngineTest {
namespace {

/// Ann has a house on each brown land but the last, which has a hotel.
void furnish(Table& t) {
    // The last argument is the building level: 1 is one house and 5 is the hotel. The repair cards
    // and the tornado below depend on this mix.
    t.give(ANN, {"brown1", "brown2"}, 1);
    t.give(ANN, {"brown3"}, 5);
}

/// Bankrupt, yet still in the roster.
void putOut(Table& t, int id) {
    t.seat(id).bancrpted = true;
    // The flag, the list of places and the game-over order have to agree. The seat itself is left
    // alone, so the money of the bankrupt can still be set and read.
    std::erase(t.setup.places, id);
    t.setup.gameOverOrder.push_back(id);
}

// Cuts the deck down to the one card, so that landing on the cell must draw it. Any name that does
// not start with "chance" goes to the community deck, so the caller has to pass a cell of the
// matching kind.
void draw(Table& t, const std::string& card, int cell) {
    (card.starts_with("chance") ? t.setup.chanceCards : t.setup.communityCards) = {card};
    t.landOn(cell);
}

TEST(Cards, EachHasItsEffect) {
    // Chance is drawn on 24 and community on 16. Dee has gone bankrupt: she gets nothing, but pays for a birthday.
    const struct {
        std::string card;
        // Change from Ann's 1500, which the digits in a card's name need not match. The birthday
        // brings 90, 30 from each of the three others, while payeach50 costs 100, 50 for each of
        // the two still in play. Repairs count two houses and one hotel: 2 x 25 + 100 = 150, and 2
        // x 40 + 115 = 195.
        int gain;
        // NO_CELL means that the pawn stays where the card was drawn. From 24, a target with a
        // lower number lies past the start, so pink3 on 23 earns 200. Red2 on 38 lies ahead and
        // earns nothing, and neither the jail on 10 nor the three steps back to 21 pays the bonus.
        int cell = NO_CELL;
        // Purchase is expected where the card takes the pawn to a land that is still for sale.
        Phase phase = Phase::Finish;
    } cases[] = {
        {"chance_speedticket15", -50},
        {"chance_mortage50", 50},
        {"chance_devident50", 50},
        {"chance_payeach50", -100},
        {"chance_propertyrep25x100", -150},
        {"chance_gotojail", 0, 10},
        {"chance_gotostart", 200, 0},
        {"chance_gotored2", 0, 38, Phase::Purchase},
        {"chance_gotopink3", 200, 23, Phase::Purchase},
        {"chance_gotogreen3", 200, 11, Phase::Purchase},
        {"chance_gototrain1", 200, 5, Phase::Purchase},
        {"chance_gotonextstation", 0, 25, Phase::Purchase},
        {"chance_gotofirstunowned", 0, 27, Phase::Purchase},
        {"chance_gotoback3", 0, 21, Phase::Purchase},
        {"commchest_fee25", 75},
        {"commchest_bankerr200", 200},
        {"commchest_inherit100", 100},
        {"commchest_payment100", 100},
        {"commchest_taxreturn20", 50},
        {"commchest_lifeins100", 100},
        {"commchest_doctorfee50", -50},
        {"commchest_hospital100", -100},
        {"commchest_school50", -50},
        {"commchest_stocks50", 50},
        {"commchest_beautiful10", 80},
        {"commchest_bdby10", 90},
        {"commchest_strrep40x115", -195},
        {"commchest_gotojail", 0, 10},
        {"commchest_gotostart200", 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        const int drawnOn = c.card.starts_with("chance") ? 24 : 16;
        Table t({ANN, BOB, CY, DEE});
        putOut(t, DEE);
        furnish(t);
        draw(t, c.card, drawnOn);
        EXPECT_EQ(t.money(ANN), 1500 + c.gain);
        EXPECT_EQ(t.player(ANN).placeIndex, c.cell == NO_CELL ? drawnOn : c.cell);
        EXPECT_EQ(t.player(ANN).inJail(), c.cell == 10);
        EXPECT_EQ(t.phase(), c.phase);
    }
}

TEST(Cards, MoveOnEveryKindOfBoard) {
    const struct {
        const char* board;
        int drawnOn;
        const char* card;
        // On DeepBoard the cells from 42 up form a ring of their own: three steps back from 42 go
        // 65, 64, 63 and not down to 39. The next station after the outer cell 6 is on that ring
        // too, at 49.
        int cell;
        int gain;
    } cases[] = {
        {"regular", 6, "chance_gotonextstation", 15, -50}, {"BigBoard", 24, "chance_gotopink3", 24, 0},
        {"DeepBoard", 42, "chance_gotoback3", 63, 100},    {"DeepBoard", 56, "chance_gotostart", 0, 200},
        {"DeepBoard", 56, "chance_gotojail", 10, 0},       {"DeepBoard", 56, "chance_gotored2", 38, 0},
        {"DeepBoard", 56, "chance_gototrain1", 43, 100},   {"DeepBoard", 6, "chance_gotonextstation", 49, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + c.card);
        Table t;
        t.setup.mapName = c.board;
        // Both gotonextstation rows end on this station, at 15 on one board and 49 on the other,
        // which is where their 50 of rent comes from. Train1 stays unowned, so moving there costs
        // nothing.
        t.give(BOB, {"train2"});
        draw(t, c.card, c.drawnOn);
        EXPECT_EQ(t.player(ANN).placeIndex, c.cell);
        EXPECT_EQ(t.money(ANN), 1500 + c.gain);
        // The rows end on different kinds of cell, so either phase will do; what matters is that
        // the move has come to rest.
        EXPECT_THAT(t.phase(), testing::AnyOf(Phase::Finish, Phase::Purchase));
    }
}

TEST(Cards, AChoiceIsGoodOnceAndOnlyInItsTurn) {
    Table t;
    furnish(t);
    draw(t, "chance_tornado", 24);
    // Of the three brown lands on 7, 8 and 9, the tornado offers just the one with the hotel.
    EXPECT_THAT(t.last<TornadoPlease>().lands, ElementsAre(9));
    // A land outside the offered list is refused with 14 and does not use up the choice, as the
    // accepted hit that follows shows. That hit takes the hotel from level 5 to 4, and repeating
    // it gets 13 because the choice is spent.
    EXPECT_EQ(t.send(ANN, HitRequestCmd(7)), 14);
    EXPECT_EQ(t.send(ANN, HitRequestCmd(9)), 0);
    EXPECT_EQ(t.property("brown3").level(), 4);
    EXPECT_EQ(t.send(ANN, HitRequestCmd(9)), 13);

    draw(t, "chance_bed", 24);
    // Ending the turn without picking a cell drops the pending choice, so it cannot be made later.
    t.send(ANN, CompleteRoundRequestCmd(true));
    EXPECT_FALSE(t.player(ANN).bedSelection);

    t.setup.chanceCards = {"chance_trap"};
    // From 20, a roll of 2 + 2 reaches the chance cell 24, so here the card comes from a real
    // roll.
    t.seat(ANN).placeIndex = 20;
    t.begin();
    t.roll({2, 2});
    t.settle();
    EXPECT_EQ(t.send(ANN, TrapBedRequestCmd(10, true)), 18);
    // NO_ANSWER marks the accepted request here. The refused 10 before it left the choice open,
    // while the 0 after it comes too late and leaves the trap on 20.
    EXPECT_EQ(t.send(ANN, TrapBedRequestCmd(20, true)), NO_ANSWER);
    EXPECT_EQ(t.send(ANN, TrapBedRequestCmd(0, true)), 17);
    EXPECT_EQ(t.state().trapLandID, 20);
}

void spin(Table& t, std::string_view slot) {
    t.landOn(26);
    // The first draw fixes the slot, and a 0 waits behind it for a further draw.
    t.random.draws = {wheelSlot(slot), 0};
    EXPECT_EQ(t.send(ANN, WheelRequest(50)), 0);
    // One landing gives one spin: a second request is answered with 1 while the wheel is still
    // turning.
    EXPECT_EQ(t.send(ANN, WheelRequest(50)), 1);
    // The turn stays under way for 10999 and is finished at exactly 11000, so both sides of the
    // limit are checked.
    t.wait(10999);
    EXPECT_EQ(t.phase(), Phase::UnderWay);
    t.wait(1);
    EXPECT_EQ(t.phase(), Phase::Finish);
}

TEST(Wheel, EachSlotHasItsEffect) {
    const struct {
        const char* slot;
        // Ann's purse after a spin that starts from 1234. The "=1000" slot sets the amount
        // outright, while "bankruptcy" takes 246, a fifth of 1234 with the fraction dropped, and
        // leaves 988. For gotoP, the way from 26 to 20 passes the start for 200 and then collects
        // the 300 lying on free parking.
        int money;
        // Checks what the purse cannot show. Rows that are about money alone keep the default,
        // which accepts any table.
        bool (*holds)(const Table&) = [](const Table&) { return true; };
    } cases[] = {
        {"+100", 1334},
        {"+200", 1434},
        {"+500", 1734},
        {"-100", 1134},
        {"-200", 1034},
        {"bankruptcy", 988},
        {"=1000", 1000},
        {"get100", 1334, [](const Table& t) { return t.money(CY) == 1900; }},
        {"give100", 1134, [](const Table& t) { return t.money(BOB) == 1600; }},
        {"jail", 1234, [](const Table& t) { return t.player(ANN).inJail(); }},
        {"gotoP", 1234 + 200 + 300, [](const Table& t) { return t.player(ANN).placeIndex == 20; }},
        {"+land", 1234, [](const Table& t) { return t.property("darkblue1").ownerID == ANN; }},
        {"+2houses", 1234, [](const Table& t) { return t.property("grey1").level() == 2; }},
        {"-2houses", 1234, [](const Table& t) { return t.property("grey1").level() == 0; }},
        {"mortgage", 1234, [](const Table& t) { return t.property("blue2").isMortaged; }},
        {"redeem_land", 1234, [](const Table& t) { return !t.property("red1").isMortaged; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // Cy has gone bankrupt, and is the richest all the same.
        Table t;
        putOut(t, CY);
        t.seat(ANN).money = 1234;
        t.seat(CY).money = 2000;
        t.setup.profitFreeParking = true;
        t.setup.freeParkingMoney = 300;
        t.give(ANN, {"grey1"}, 1);
        t.give(ANN, {"blue1", "blue2", "red1"});
        // This is the sole mortgaged land, so redeem_land has one possible target.
        t.row("red1").isMortaged = true;
        spin(t, c.slot);
        EXPECT_EQ(t.money(ANN), c.money);
        EXPECT_TRUE(c.holds(t));
    }
}

TEST(Roulette, PaysByTheBulletsAndTakesAnOddCylinderForARefusal) {
    // The prize grows with the bullets: one pays 100, three 400 and five 1000. An empty or full
    // cylinder, a wrong length or a character other than 0 and 1 pays nothing.
    const std::pair<const char*, int> cases[] = {{"000001", 100}, {"101010", 400}, {"111110", 1000}, {"000000", 0},
                                                 {"111111", 0},   {"1", 0},        {"10000x", 0},    {"1000000", 0}};
    for (const auto& [cylinder, prize] : cases) {
        SCOPED_TRACE(cylinder);
        Table t;
        t.setup.mapName = "HelloweenBoard";
        t.landOn(14);
        // A 6 survives one, three and five bullets, even with the bullet in the last chamber, so
        // the die is not simply the position that is fired.
        t.loadDice({6});
        // Even an odd cylinder is answered with 0 and uses up the one shot, so the second request
        // gets 1 in every row.
        EXPECT_EQ(t.send(ANN, ShootRequest(true, cylinder)), 0);
        EXPECT_EQ(t.send(ANN, ShootRequest(true, cylinder)), 1);
        EXPECT_EQ(t.money(ANN), 1500 + prize);
        // A survived shot passes the turn to Bob, while a refusal leaves it with Ann.
        EXPECT_EQ(t.currentID(), prize > 0 ? BOB : ANN);
    }
}

void hold(Table& t, const std::string& card) {
    t.setup.strategyCards = true;
    t.seat(ANN).strategyCards = {card};
}

TEST(StrategyCards, EachHasItsEffectInPlaceOfTheRoll) {
    const struct {
        const char* card;
        int selection;
        // Runs after the card has settled and may send further requests, which is why it takes a
        // table it can change. The two upgrade cards, for instance, show their effect only when a
        // house is built on cell 14: it costs 50 with one and 150 with the other, leaving 1450 or
        // 1350.
        bool (*holds)(Table&);
    } cases[] = {
        {"blue_wheeloffortune", 0, [](Table& t) { return t.send(ANN, WheelRequest(1)) == 0; }},
        {"brown_goback3", 0, [](Table& t) { return t.last<BuyAuctionCmd>().landID == 35; }},
        {"brown_goforward3", 0, [](Table& t) { return t.count("player_chest_card") == 1; }},
        {"brown_gotolocofanotherplayer", BOB, [](Table& t) { return t.last<BuyAuctionCmd>().landID == 12; }},
        {"brown_swap_place_with_other_player", BOB,
         [](Table& t) { return t.player(ANN).placeIndex == 12 && t.player(BOB).placeIndex == 38; }},
        {"green_house_upgrade_minus50", 0,
         [](Table& t) { return t.send(ANN, BuildRequestCmd(14)) == 0 && t.money(ANN) == 1450; }},
        {"green_house_upgrade_plus50", 0,
         [](Table& t) { return t.send(ANN, BuildRequestCmd(14)) == 0 && t.money(ANN) == 1350; }},
        {"grey_auction", 5, [](Table& t) { return t.last<PlayerBidCmd>().bid == 1 && t.deviceHolder == BOB; }},
        {"purple_100_per_house", 0, [](Table& t) { return t.money(BOB) == 1300 && t.money(ANN) == 1500; }},
        {"purple_steal", CY, [](Table& t) { return t.money(CY) == 1250 && t.money(ANN) == 1750; }},
        {"red_put_plr_in_jail", BOB, [](Table& t) { return t.player(BOB).inJail(); }},
        {"red_put_plr_in_parking", BOB, [](Table& t) { return t.player(BOB).placeIndex == 20; }},
        {"red_put_plr_start", BOB, [](Table& t) { return t.player(BOB).placeIndex == 0 && t.money(BOB) == 1500; }},
        {"red_put_plr_toyou", BOB, [](Table& t) { return t.player(BOB).placeIndex == 38; }},
        {"yellow_immunity", 0, [](Table& t) { return t.count("immunity") == 1 && t.count("player_rolled") == 1; }},
        {"yellow_lightning", 7, [](Table& t) { return t.state().lightingLandID == 7; }},
        {"yellow_olympics", 14, [](Table& t) { return t.state().olympicsLandID == 14; }},
        {"yellow_trap", 20, [](Table& t) { return t.state().trapLandID == 20; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Table t;
        hold(t, c.card);
        t.seat(ANN).placeIndex = 38;
        t.seat(BOB).placeIndex = 12;
        t.give(ANN, {"grey1"}, 1);
        t.give(BOB, {"brown1", "brown2"}, 3);
        t.begin();
        EXPECT_EQ(t.send(ANN, PlayStrategyCardRequestCmd(c.card, c.selection)), NO_ANSWER);
        // The card has taken the place of the roll, so Ann's own roll is refused. That holds for
        // immunity as well, although its row expects the dice to have been rolled once.
        EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), 2);
        t.settle();
        EXPECT_TRUE(t.player(ANN).strategyCards.empty());
        EXPECT_TRUE(c.holds(t));
    }
}

// A pawn that a card takes off the jail cell leaves its jail behind; one that stays there does not.
TEST(StrategyCards, APrisonerMovedOffTheJailCellIsFree) {
    const struct {
        const char* card;
        int selection;
        int prisoner;
        int annAt;
        // Where the prisoner ends up; 10 is the jail cell. In the last row Ann herself stands on
        // 10 and calls Bob to her, so his pawn does not leave the cell and he remains a prisoner.
        int cell;
    } cases[] = {
        {"brown_goback3", 0, ANN, 10, 7},
        {"brown_goforward3", 0, ANN, 10, 13},
        {"brown_gotolocofanotherplayer", BOB, ANN, 10, 12},
        {"brown_swap_place_with_other_player", BOB, ANN, 10, 12},
        {"blue_wheeloffortune", 0, ANN, 10, 20},
        {"brown_swap_place_with_other_player", BOB, BOB, 38, 38},
        {"red_put_plr_start", BOB, BOB, 38, 0},
        {"red_put_plr_in_parking", BOB, BOB, 38, 20},
        {"red_put_plr_toyou", BOB, BOB, 38, 38},
        {"red_put_plr_toyou", BOB, BOB, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " to " + std::to_string(c.cell));
        // Cy sits right after Ann, so the next roll is his: from 5, 1 + 2 takes him to 8, which is
        // brown2, the land given to the prisoner below.
        Table t({ANN, CY, BOB});
        hold(t, c.card);
        t.seat(ANN).placeIndex = c.annAt;
        t.seat(BOB).placeIndex = 12;
        t.seat(CY).placeIndex = 5;
        t.seat(c.prisoner).placeIndex = 10;
        t.seat(c.prisoner).jailNumTurnsSkip = 3;
        // Bob already owns brown1 on 7, where goback3 takes Ann from 10, so no purchase stands
        // between her and the end of the turn.
        t.give(BOB, {"brown1", "blue2", "blue3"});
        t.give(c.prisoner, {"brown2"});
        t.begin();
        t.send(ANN, PlayStrategyCardRequestCmd(c.card, c.selection));
        // Just the wheel card needs this second step; its spin is fixed to gotoP, which moves Ann
        // to 20.
        if (t.phase() == Phase::Wheel) {
            t.random.draws = {wheelSlot("gotoP")};
            t.send(ANN, WheelRequest(50));
        }
        t.settle();
        EXPECT_EQ(t.player(c.prisoner).placeIndex, c.cell);
        const bool staysInJail = c.cell == 10;
        EXPECT_EQ(t.player(c.prisoner).inJail(), staysInJail);

        // Free, the owner earns the rent that a prisoner would not, and the next roll lifts the cage.
        ASSERT_EQ(t.send(ANN, CompleteRoundRequestCmd(true)), 0);
        t.roll({1, 2});
        t.settle();
        EXPECT_EQ(t.last<PlayerRolledCmd>().hasSomebodyInJail, staysInJail);
        EXPECT_EQ(t.last<PayRentCmd>().loserID, CY);
        EXPECT_EQ(t.last<PayRentCmd>().rent > 0, !staysInJail);
    }
}

TEST(StrategyCards, AFailedOneRollsAndALateOneIsRefused) {
    Table t;
    hold(t, "purple_steal");
    t.begin();
    // Ann may not choose herself. The attempt is answered with 21 and the dice roll instead, so
    // the valid choice of Bob that follows is already too late and gets 22.
    EXPECT_EQ(t.send(ANN, PlayStrategyCardRequestCmd("purple_steal", ANN)), 21);
    EXPECT_EQ(t.send(ANN, PlayStrategyCardRequestCmd("purple_steal", BOB)), 22);
    // A card that Ann does not hold is answered with 19, although it is late as well.
    EXPECT_EQ(t.send(ANN, PlayStrategyCardRequestCmd("joker", 0)), 19);
    EXPECT_EQ(t.count("player_rolled"), 1);
    EXPECT_EQ(t.money(BOB), 1500);
}

TEST(StrategyCards, TheLastChanceCancelsADebtButNotTheRentAhead) {
    Table t;
    hold(t, "blue_avoidbankruptcy");
    t.seat(ANN).money = 0;
    t.give(BOB, {"brown1"});
    // The rent of 10 takes Ann from 0 to -10, which makes the card usable. Playing it sets her to
    // 1, and she may end her turn.
    t.landOn(7);
    EXPECT_TRUE(t.last<StrategyPlayOptions>().cards.at(0).canUse);
    t.send(ANN, PlayStrategyCardRequestCmd("blue_avoidbankruptcy", 0));
    EXPECT_EQ(t.money(ANN), 1);
    EXPECT_TRUE(t.last<FinishTurnCmd>().canEnd);

    t.seat(ANN).money = -350;
    t.begin();
    t.roll({1, 2});
    // Played before the pawn has settled, the card lifts -350 to 1 but does not cover the coming
    // rent. The turn cannot be ended yet (3), and the 10 due on Bob's land then leaves -9.
    t.send(ANN, PlayStrategyCardRequestCmd("blue_avoidbankruptcy", 0));
    EXPECT_EQ(t.send(ANN, CompleteRoundRequestCmd(true)), 3);
    t.settle();
    EXPECT_EQ(t.money(ANN), 1 - 10);
}

TEST(Start, EveryRoadPastItPaysItsBonusAndOnlyTheWheelKeepsTheJailRecord) {
    // Ann has been to jail once, and passes the start in every way there is.
    const struct {
        const char* what;
        void (*play)(Table&);
        int gain;
        int jailEntrances;
    } cases[] = {
        {"roll",
         [](Table& t) {
             // 29 + 5 + 6 = 40, which carries the pawn past the start.
             t.seat(ANN).placeIndex = 29;
             t.begin();
             t.roll({5, 6});
         },
         200, 0},
        {"chance", [](Table& t) { draw(t, "chance_gotostart", 24); }, 200, 0},
        {"community", [](Table& t) { draw(t, "commchest_gotostart200", 16); }, 200, 0},
        {"inner ring",
         [](Table& t) {
             t.setup.mapName = "DeepBoard";
             t.give(BOB, {"train2"});
             draw(t, "chance_gotostart", 56);
         },
         200, 0},
        {"wheel",
         [](Table& t) {
             t.setup.profitFreeParking = true;
             t.setup.freeParkingMoney = 300;
             spin(t, "gotoP");
         },
         200 + 300, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        // Begins at 1 so that a record wiped to 0 can be told from one that was kept.
        t.seat(ANN).jailEntrances = 1;
        c.play(t);
        t.settle();
        EXPECT_EQ(t.money(ANN), 1500 + c.gain);
        EXPECT_EQ(t.player(ANN).jailEntrances, c.jailEntrances);
    }
}

} // namespace
} // namespace EngineTest
