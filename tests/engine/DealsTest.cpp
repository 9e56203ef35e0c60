/*
 * Drives the engine with player requests and checks the error codes, the money, the owners and who
 * holds the device. Each test prepares seats, properties and set-up on a Table, starts it with
 * begin or landOn and then sends commands in a player's name. Replies are read back from the list
 * of sent messages. The cases run from plain refusals and prices through jail, trains and chat to
 * purchases, auctions and trades, and then to what happens when these meet.
 */
#include "Table.h"

#include "foundation/core/ChatRate.h"
#include "player/ScriptedPlayer.h"

#include <climits>

namespace EngineTest {
namespace {

TEST(Requests, ARefusalHasItsCodeAndChangesNothing) {
    // Pay and give are what the sender parts with, receive and get what comes back to him.
    const auto offer = [](int to, int pay, int receive, std::vector<int> give = {}, std::vector<int> get = {}) {
        return TradeOfferRequestCmd(to, pay, receive, std::move(give), std::move(get));
    };
    const struct {
        Sim::Move move;
        // NO_ANSWER stands for a request that is dropped without any message, not for a code that
        // is sent.
        int code;
        int senderID = ANN;
    } cases[] = {
        {RollDicesRequestCmd(), 1, BOB},
        {RollDicesRequestCmd(), NO_ANSWER, 0},
        {RollDicesRequestCmd(), NO_ANSWER, DEE},
        {ChooseDiceRequestCmd(1), 1},
        {CompleteRoundRequestCmd(true), 3},
        {WheelRequest(1), 1},
        {ShootRequest(true, "100000"), 1},
        {BuyLandRequestCmd(), 1},
        {BidLandRequestCmd(10, 21), 1},
        {BidLandRequestCmd(10, 7), 6},
        {BidLandRequestCmd(10, 0), 6},
        {GiveLandRequestCmd(21), 1},
        {GiveLandRequestCmd(0), NO_ANSWER},
        {BuildRequestCmd(7), 8},
        {BuildRequestCmd(11), 8},
        {BuildRequestCmd(5), 8},
        {BuildRequestCmd(37), 6},
        {BuildRequestCmd(-1), 6},
        {BuildRequestCmd(9), 1, BOB},
        {SellRequestCmd(9), 9},
        {SellRequestCmd(11), 9},
        {SellRequestCmd(64), 9},
        {MortageRequestCmd(7, true), 10},
        {MortageRequestCmd(12, true), 11},
        {MortageRequestCmd(11, false), 12},
        {MortageRequestCmd(37, true), 6},
        {MortageRequestCmd(INT_MAX, true), 6},
        {ImmuneRequestCmd(), 15},
        {HitRequestCmd(7), 13},
        {OlympicsRequestCmd(7), 17},
        {LightingRequestCmd(7), 17},
        {TrapBedRequestCmd(0, true), 17},
        {TravelRequestCmd(5), NO_ANSWER},
        {JailEscapeRequestCmd("pay"), NO_ANSWER},
        {offer(ANN, 0, 0), 1},
        {offer(ANN, 0, 0), 1, BOB},
        {offer(77, 0, 0), NO_ANSWER},
        {offer(DEE, 0, 0), 1},
        {offer(BOB, 1501, 0), 5},
        {offer(BOB, 0, -1), 5},
        {offer(BOB, 0, 0, {37}), 6},
        {offer(BOB, 0, 0, {11, 11}), 6},
        {offer(BOB, 0, 0, {}, {-1}), 6},
        {TradeAnswerRequestCmd(true), NO_ANSWER},
        {{"build", nullptr}, NO_ANSWER},
        {{"build", share(SellRequestCmd(9))}, NO_ANSWER},
    };
    // Dee has gone bankrupt.
    Table t({ANN, BOB, CY, DEE});
    // A bankrupt player is marked in three places that have to agree: the flag, the seating order
    // and the list of those who are out.
    t.seat(DEE).bancrpted = true;
    std::erase(t.setup.places, DEE);
    t.setup.gameOverOrder = {DEE};
    t.seat(ANN).placeIndex = 21;
    // The uneven houses are there for the refusals: with 2, 2 and 1 on the brown lands, building
    // on land 7 gets code 8, selling on land 9 gets code 9, and mortgaging land 7 gets code 10.
    t.give(ANN, {"brown1", "brown2"}, 2);
    t.give(ANN, {"brown3"}, 1);
    t.give(ANN, {"blue1", "blue2", "blue3", "train1"});
    t.row("blue2").isMortaged = true;
    t.give(BOB, {"red1"});
    t.begin();
    // All cases share one table and are compared with this one state, so a case that changed
    // anything would spoil those after it; the ASSERT in the loop stops there.
    const GameState before = t.state();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases << ": " << c.move.name);
        t.sent.clear();
        // Goes straight to the engine with the raw name and data, so that a build without data, or
        // with the data of a sale, can be sent as well.
        t.engine->handleCommand(c.senderID, c.move.name, c.move.data.get());
        ASSERT_EQ(t.sent.size(), c.code == NO_ANSWER ? 0U : 1U);
        EXPECT_EQ(t.sent.empty() ? NO_ANSWER : t.sent[0].message->errorCode, c.code);
        ASSERT_TRUE(t.state() == before);
    }
}

TEST(Requests, BuildingSellingAndMortgagingHaveTheirPrices) {
    Table t;
    t.give(ANN, {"grey1"}, 4);
    t.give(ANN, {"blue1", "darkblue1"});
    t.begin();
    // Selling returns half of the 100 paid for building. Redeeming costs the loan and a tenth: 75
    // makes 82.5 and costs 82, while 25 makes 27.5 and costs 28, as when halves go to the even
    // number. The order matters, since each step undoes the one before.
    const std::pair<Sim::Move, int> steps[] = {{BuildRequestCmd(14), -100},       {SellRequestCmd(14), 50},
                                               {MortageRequestCmd(11, true), 75}, {MortageRequestCmd(11, false), -82},
                                               {MortageRequestCmd(2, true), 25},  {MortageRequestCmd(2, false), -28}};
    for (const auto& [move, change] : steps) {
        const int before = t.money(ANN);
        t.engine->handleCommand(ANN, move.name, move.data.get());
        EXPECT_EQ(t.money(ANN) - before, change) << move.name;
    }
    EXPECT_EQ(t.property("grey1").numHouses, 4);
}

TEST(Requests, JailOpensOnlyForTheFeeOrTheCard) {
    for (const auto& [type, money, isFree] :
         {std::tuple("pay", 100, true), {"pay", 99, false}, {"card", 100, false}, {"please", 100, false}}) {
        Table t;
        // Assigning the whole seat resets whatever is not named here, so Ann holds no card and the
        // "card" case has to fail.
        t.seat(ANN) = {.money = money, .placeIndex = 10, .jailNumTurnsSkip = 2};
        t.begin();
        t.send(ANN, JailEscapeRequestCmd(type));
        EXPECT_NE(t.player(ANN).inJail(), isFree);
        EXPECT_EQ(t.money(ANN), isFree ? 0 : money);
    }
}

TEST(Requests, ATrainRunsOnceATurnBetweenOwnOpenStations) {
    Table t;
    t.give(ANN, {"train1", "train2", "train3"});
    t.row("train3").isMortaged = true;
    t.landOn(5);
    EXPECT_THAT(t.last<PlayOptionsCmd>().travelAvailableLands, ElementsAre("land15"));
    // The refused rides to 25 and 35 come first and must not use up the turn's one ride. The ride
    // to 15 then works, and the one back to 5 comes too late although Ann owns that station.
    for (const int cell : {25, 35, 15, 5})
        t.send(ANN, TravelRequestCmd(cell));
    EXPECT_EQ(t.player(ANN).placeIndex, 15);
    EXPECT_EQ(t.count("goto_land"), 1);
}

// A guest that floods the table with chat is heard no faster than a person types, and costs the others nothing.
TEST(Requests, EachPlayerChatsAtMostAsFastAsPeopleType) {
    Table t;
    t.begin();
    const auto linesOf = [&](int id) {
        return std::ranges::count_if(t.sent, [&](const Table::Sent& sent) {
            const auto* line = sent.message->as<ChatRoomCmd>();
            return line && line->sender == id;
        });
    };
    // No time passes in this loop, so nothing beyond the burst gets through.
    for (int line = 0; line < 1000; ++line)
        t.send(BOB, ChatRoomRequestCmd("spam"));
    t.send(ANN, ChatRoomRequestCmd("hello"));
    EXPECT_EQ(linesOf(BOB), ChatRate::BURST);
    EXPECT_EQ(linesOf(ANN), 1);
    // 12,000 waits of 1 earn 12 more lines, one per 1000, even though a request comes after every
    // step. The small gains between requests must add up and not be lost.
    for (int line = 0; line < 12'000; ++line) {
        t.wait(1);
        t.send(BOB, ChatRoomRequestCmd("spam"));
    }
    EXPECT_EQ(linesOf(BOB), ChatRate::BURST + 12);
    // Long enough to earn a full burst again; the ten lines that follow show that no more than
    // that is saved up.
    t.wait(ChatRate::BURST * 1000);
    for (int line = 0; line < 10; ++line)
        t.send(BOB, ChatRoomRequestCmd("back"));
    EXPECT_EQ(linesOf(BOB), 2 * ChatRate::BURST + 12);
}

TEST(Purchase, NeedsTheMoneyAndALandThatIsNotForAuction) {
    // Cell 5 costs exactly the 200 of the first case, which leaves 0. With 199 the answer is code
    // 5, and with auction mode on the same purchase gets code 1.
    for (const auto& [cell, money, auctionMode, code] :
         {std::tuple(5, 200, false, 0), {5, 199, false, 5}, {14, 200, false, 1}, {5, 200, true, 1}}) {
        Table t;
        t.seat(ANN).money = money;
        t.setup.auctionMode = auctionMode;
        t.landOn(cell);
        EXPECT_EQ(t.send(ANN, BuyLandRequestCmd()), code);
        EXPECT_EQ(t.money(ANN), code == 0 ? 0 : money);
    }
}

TEST(Purchase, ADeclinedLandCannotBeHadLater) {
    Table t;
    t.landOn(7);
    EXPECT_EQ(t.send(ANN, GiveLandRequestCmd(7)), NO_ANSWER);
    EXPECT_EQ(t.send(ANN, BuyLandRequestCmd()), 1);
    EXPECT_EQ(t.send(ANN, BidLandRequestCmd(1, 7)), 1);
    EXPECT_EQ(t.phase(), Phase::Finish);
}

TEST(Auction, GoesRoundTheSeatsUntilOneBidderIsLeft) {
    Table t({ANN, BOB, CY, DEE});
    t.setup.currentPlayerID = BOB;
    t.landOn(7);
    EXPECT_EQ(t.send(BOB, BidLandRequestCmd(-5, 7)), 7);
    EXPECT_EQ(t.send(BOB, BidLandRequestCmd(20, 8)), 1);
    EXPECT_EQ(t.send(BOB, BidLandRequestCmd(20, 7)), 0);
    EXPECT_EQ(t.deviceHolder, ANN);
    EXPECT_EQ(t.send(CY, GiveLandRequestCmd(7)), 1);
    // A bid below the highest gets the same code as a negative one, and Ann keeps her turn to bid.
    EXPECT_EQ(t.send(ANN, BidLandRequestCmd(19, 7)), 7);
    EXPECT_EQ(t.last<BidLandResponseCmd>().landID, 7);
    EXPECT_EQ(t.send(ANN, GiveLandRequestCmd(7)), 0);
    // Equalling the highest bid is enough to take the lead: Cy offers the same 20 as Bob and in
    // the end gets the land for it.
    EXPECT_EQ(t.send(CY, BidLandRequestCmd(20, 7)), 0);
    // Saving in the middle of the round shows that the highest bid and the next bidder survive;
    // Dee is asked next with the bid still at 20.
    t.saveAndResume();
    EXPECT_EQ(t.deviceHolder, DEE);
    EXPECT_EQ(t.last<PlayerBidCmd>().bid, 20);
    EXPECT_EQ(t.send(DEE, GiveLandRequestCmd(7)), 0);
    EXPECT_EQ(t.send(BOB, GiveLandRequestCmd(7)), 0);
    EXPECT_EQ(t.property("brown1").ownerID, CY);
    EXPECT_EQ(t.money(CY), 1480);
    // The device goes back to Bob, whose turn it is, and not to the winner.
    EXPECT_EQ(t.deviceHolder, BOB);
}

// Only a request from elsewhere can roll while the device is with the offered player.
TEST(Trade, MovesMoneyAndLandsAndReopensThePanelItCovered) {
    Table t;
    t.give(ANN, {"train1"});
    t.give(BOB, {"blue2"}, 2);
    t.seat(ANN).placeIndex = 4;
    t.begin();
    t.send(ANN, TradeOfferRequestCmd(BOB, 100, 30, {5}, {12}));
    EXPECT_EQ(t.deviceHolder, BOB);
    // The offer is turned round for Bob: what Ann pays is what he receives, and the land she asks
    // for is what he gives.
    EXPECT_EQ(t.last<OfferCmd>().receive, 100);
    EXPECT_THAT(t.last<OfferCmd>().give, ElementsAre(12));
    EXPECT_EQ(t.send(ANN, TradeOfferRequestCmd(CY, 0, 0, {}, {})), 1);
    t.send(CY, TradeAnswerRequestCmd(true));
    EXPECT_EQ(t.count("trade_over"), 0);
    // From place 4 a roll of 3 leads to land 7, which nobody owns, so a purchase falls due while
    // the offer is still open.
    t.roll({1, 2});
    t.settle();

    t.send(BOB, TradeAnswerRequestCmd(true));
    // 1500 less the 100 paid plus the 30 received. The two houses on blue2 change hands with the
    // land.
    EXPECT_EQ(t.money(ANN), 1430);
    EXPECT_EQ(t.property("train1").ownerID, BOB);
    EXPECT_EQ(t.property("blue2").ownerID, ANN);
    EXPECT_EQ(t.property("blue2").numHouses, 2);
    EXPECT_THAT(t.last<TradeOverCmd>().offererGive, ElementsAre(5));
    EXPECT_EQ(t.sent.back().name, "buy_auction_please");
    EXPECT_EQ(t.deviceHolder, ANN);
}

// The for-sale and auction panels leave no way to trade, and a peer may not do what the board cannot.
TEST(Trade, IsNotOfferedWhileAPurchaseOrABidIsAwaited) {
    for (const Table::Mode mode : {Table::PASS_AND_PLAY, Table::WIFI}) {
        Table t({ANN, BOB, CY}, mode);
        t.landOn(7);
        EXPECT_EQ(t.send(ANN, TradeOfferRequestCmd(CY, 0, 0, {}, {})), 1);
        // This bid turns the purchase into an auction, so the next offer is refused in the second
        // of the two states.
        EXPECT_EQ(t.send(ANN, BidLandRequestCmd(10, 7)), 0);
        EXPECT_EQ(t.send(ANN, TradeOfferRequestCmd(CY, 0, 0, {}, {})), 1);
        EXPECT_EQ(t.count("offer"), 0);
        EXPECT_FALSE(t.state().currentPlayerOffer);
    }
}

// While an offer waits, the device is with the offered player, and the sale must wait for it too.
TEST(Auction, WaitsForThePendingOffer) {
    // Three ways for a sale and an offer to be open together: a roll made during the offer, a
    // resumed auction, and a strategy card played after the offer.
    Table purchase;
    purchase.seat(ANN).placeIndex = 4;
    purchase.begin();
    purchase.send(ANN, TradeOfferRequestCmd(CY, 0, 0, {}, {}));
    purchase.roll({1, 2});
    purchase.settle();

    Table auction;
    auction.setup.currentPlayerOffer = {ANN, CY};
    auction.setup.biddingForLandID = 7;
    auction.setup.bidOrder = {ANN, CY, BOB};
    auction.setup.currentBidderID = BOB;
    auction.setup.highestBidderID = ANN;
    auction.setup.bids = {{"land7", 10}};
    auction.seat(ANN).placeIndex = 7;
    auction.begin();

    Table card;
    card.setup.strategyCards = true;
    card.seat(ANN).strategyCards = {"grey_auction"};
    card.begin();
    card.send(ANN, TradeOfferRequestCmd(CY, 0, 0, {}, {}));
    card.send(ANN, PlayStrategyCardRequestCmd("grey_auction", 7));

    for (Table* t : {&purchase, &auction, &card}) {
        // No current bidder means that the purchase itself is still undecided, and then Ann is the
        // one awaited.
        const int awaitedID = t->state().currentBidderID != 0 ? BOB : ANN;
        EXPECT_EQ(t->deviceHolder, CY);
        const GameState before = t->state();
        EXPECT_EQ(t->send(awaitedID, BidLandRequestCmd(20, 7)), 1);
        EXPECT_EQ(t->send(awaitedID, GiveLandRequestCmd(7)), 1);
        EXPECT_TRUE(t->state() == before);
        t->send(CY, TradeAnswerRequestCmd(false));
        EXPECT_EQ(t->deviceHolder, awaitedID);
        // The very bid that was refused above now passes, so the open offer was all that stood in
        // its way.
        EXPECT_EQ(t->send(awaitedID, BidLandRequestCmd(20, 7)), 0);
    }
}

TEST(Trade, NeitherARedemptionNorAnAcceptedOfferAsksForMoney) {
    Table t;
    t.seat(ANN).money = 50;
    t.give(ANN, {"blue1"});
    t.row("blue1").isMortaged = true;
    t.give(BOB, {"train1"});
    t.landOn(10);
    // Ann offers all of her 50 and then spends 82 on the redemption. The accepted offer is still
    // carried out, which takes her from -32 to -82.
    t.send(ANN, TradeOfferRequestCmd(BOB, 50, 0, {}, {5}));
    EXPECT_EQ(t.send(ANN, MortageRequestCmd(11, false)), 0);
    EXPECT_EQ(t.money(ANN), 50 - 82);
    t.send(BOB, TradeAnswerRequestCmd(true));
    EXPECT_EQ(t.money(ANN), 50 - 82 - 50);
    EXPECT_EQ(t.property("train1").ownerID, ANN);
}

// The offered player is told on his own device, before the next turn, and an answer that comes later changes nothing.
TEST(Trade, AnOfferLapsesWithItsTurn) {
    // With one shared device the message goes to 0; over WIFI it goes to the offered player's own
    // id.
    for (const auto& [mode, device] : {std::pair(Table::PASS_AND_PLAY, 0), {Table::WIFI, CY}}) {
        SCOPED_TRACE(device);
        Table t({ANN, BOB, CY}, mode);
        t.landOn(10);
        t.send(ANN, TradeOfferRequestCmd(CY, 100, 0, {}, {}));
        // Clears the earlier messages, so that the searches below find those sent when the turn
        // ends.
        t.sent.clear();
        t.send(ANN, CompleteRoundRequestCmd(true));
        const auto told = std::ranges::find(t.sent, "offer_trade_response", &Table::Sent::name);
        ASSERT_NE(told, t.sent.end());
        EXPECT_EQ(told->to, device);
        EXPECT_EQ(told->message->errorCode, ErrorCodes::ERRCODE_OFFER_LAPSED);
        EXPECT_LT(told, std::ranges::find(t.sent, "current_player_turn", &Table::Sent::name));
        t.send(CY, TradeAnswerRequestCmd(true));
        EXPECT_EQ(t.money(CY), 1500);
    }
}

} // namespace
} // namespace EngineTest
