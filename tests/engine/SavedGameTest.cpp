/*
 * Checks that a game written to text and read back goes on where it stood, and that damaged text
 * is refused. Most cases fill the setup of a Table, call begin() to start an engine from it, play
 * some moves and then save and resume. A resume reads the engine's save into setup and starts a
 * fresh engine through begin(). Since begin() empties the record of sent messages, what count()
 * and last() report afterwards comes from the resumed game alone. Changes to setup reach an engine
 * only at the next begin().
 */
#include "Table.h"

#include <fstream>

namespace EngineTest {
namespace {

// Takes the first line alone, so the whole save has to stand on one line. A file that cannot be
// opened gives an empty text here and shows up as a failure in the callers.
std::string storedText() {
    std::string text;
    std::getline(std::ifstream("saved-game.json"), text);
    return text;
}

// If this fails, players have lost their saved games. The file must never be written anew.
TEST(SavedGame, TheStoredOneLoadsAndIsWrittenBackUnchanged) {
    Table t;
    t.setup = GameState::read(storedText());
    t.begin();
    // The texts are compared character by character, so a reordered key or a number written in
    // another form fails this as much as a lost value does.
    EXPECT_EQ(t.engine->save(), storedText());
    EXPECT_EQ(t.last<PlayersInfoCmd>().gameType, "DeepBoard");
    EXPECT_EQ(t.money(BOB), 900);
    EXPECT_EQ(t.last<PlayerBidCmd>().bid, 120);
    EXPECT_EQ(t.count("trap_bed") + t.count("olympics"), 2);
}

TEST(SavedGame, AbsentKeysAreLegalAndTeamPursesHoldOverMembers) {
    Table t;
    // Only the ids, one purse, the places and the current player are given. Everything else has to
    // be filled in by the reader, and with no roll on record the turn stands at its start.
    t.setup = GameState::read(
        R"({"players":[{"id":9,"customData":{"_money":70}},{"id":-1}],"places":[9,-1],"currentPlayerID":9})");
    t.begin();
    EXPECT_EQ(t.money(ANN), 70);
    EXPECT_EQ(t.phase(), Phase::Roll);

    Table teams({ANN, BOB, CY, DEE});
    teams.formTeams();
    // The index is the team's number. formTeams() puts ANN and BOB in team 1 and CY and DEE in
    // team 2, so BOB has to show 900 and CY 1400 in spite of the 1500 that the constructor gave
    // each member.
    teams.setup.teamsMoney = {0, 900, 1400, 0, 0};
    teams.begin();
    EXPECT_EQ(teams.money(BOB), 900);
    EXPECT_EQ(teams.money(CY), 1400);
}

// A resumed game is set up without the levels, which the saved robots must bring back for whoever reads them.
TEST(SavedGame, RobotsKeepTheirLevels) {
    // The levels are a static that other tests share. They are copied when this object is made and
    // put back by its destructor, which also runs when the test ends early.
    const struct KeepLevels {
        std::vector<int> levels = SinglePlayerServer::robotLevels;
        ~KeepLevels() { SinglePlayerServer::robotLevels = levels; }
    } keepLevels;
    Table t({ANN, ROBOT, -2}, Table::SOLO);
    // The Table seats everybody at HARD_ROBOT, so two other levels are chosen to tell a kept level
    // from the preset one.
    t.seat(ROBOT).robotLevel = EASY_ROBOT;
    t.seat(-2).robotLevel = MEDIUM_ROBOT;
    t.begin();
    // Emptied after the first engine has started, so the levels found at the end can only have
    // come out of the save.
    SinglePlayerServer::robotLevels.clear();
    t.saveAndResume();
    EXPECT_EQ(t.player(ROBOT).robotLevel, EASY_ROBOT);
    EXPECT_EQ(t.player(-2).robotLevel, MEDIUM_ROBOT);
    EXPECT_THAT(SinglePlayerServer::robotLevels, ElementsAre(EASY_ROBOT, MEDIUM_ROBOT));
}

// The id has to exist in the game, because the result of the search is dereferenced as it is.
ServerProperty& rowOf(GameState& game, std::string_view id) {
    return *std::ranges::find(game.properties, id, &ServerProperty::id);
}

/// Takes the player out as a bankruptcy does.
void ruin(GameState& game, int id) {
    PlrData& data = std::ranges::find(game.players, id, &ServerPlayer::id)->customData;
    data.bancrpted = true;
    // A player is listed either in places or in gameOverOrder. The damages below that empty
    // gameOverOrder after this call break just that rule.
    std::erase(game.places, id);
    std::erase(game.bidOrder, id);
    game.gameOverOrder.push_back(id);
    for (ServerProperty& row : game.properties)
        if (row.ownerID == id) {
            // A land that falls back to the bank keeps neither its mortgage nor its houses.
            row.ownerID = BANK;
            row.isMortaged = false;
            row.setLevel(0);
        }
}

TEST(SavedGame, ADamagedOneIsUnreadable) {
    // Each entry breaks one rule in a game that is otherwise readable. The id 77 belongs to no
    // player, a die has no 7, and team 5 would lie past the end of a list of five purses, whose
    // last index is 4.
    void (*const damages[])(GameState&) = {
        [](GameState& g) { g.mapName = "Moon"; },
        [](GameState& g) { g.players[1].id = ANN; },
        [](GameState& g) { g.players.clear(); },
        [](GameState& g) { g.selfID = 77; },
        [](GameState& g) { g.currentPlayerID = 77; },
        [](GameState& g) { g.places.push_back(77); },
        [](GameState& g) { g.gameOverOrder = {ANN}; },
        [](GameState& g) { g.players[0].customData.placeIndex = 64; },
        [](GameState& g) { g.players[0].customData.teamID = 5; },
        [](GameState& g) { g.players[0].customData.robotLevel = 3; },
        [](GameState& g) { g.players[0].customData.strategyCards = {"joker"}; },
        [](GameState& g) { g.teamsMoney.pop_back(); },
        [](GameState& g) { g.properties.pop_back(); },
        [](GameState& g) { g.properties[0].rents = {1}; },
        [](GameState& g) { g.properties[3].numHouses = 5; },
        [](GameState& g) { g.properties[0].ownerID = 77; },
        [](GameState& g) { g.dice1Value = 7; },
        [](GameState& g) { g.chanceCards.clear(); },
        [](GameState& g) { g.communityCards[0] = "joker"; },
        [](GameState& g) { g.trapLandID = 64; },
        [](GameState& g) { g.biddingForLandID = 0; },
        [](GameState& g) { g.bidOrder.clear(); },
        [](GameState& g) { g.currentPlayerOffer = {ANN, CY, 0, 0, {99}, {}}; },
        [](GameState& g) { g.robotFinishTurnPending = {-77}; },
        // Teams that neighbours never form.
        [](GameState& g) { g.players[2].customData.teamID = 1; },
        [](GameState& g) {
            // With everybody in team 1 there is no opponent left to play against.
            for (ServerPlayer& player : g.players)
                player.customData.teamID = 1;
        },
        [](GameState& g) {
            // ruin() strips -12 from the places, the bid order and the lands before the list of
            // players gets shorter, and gameOverOrder is emptied after it. None of these lists is
            // then left to cause the refusal by naming a missing player.
            ruin(g, -12);
            g.players.pop_back();
            g.gameOverOrder.clear();
        },
        [](GameState& g) { rowOf(g, "brown2").isMortaged = true; },
        [](GameState& g) {
            // BOB is bankrupt here and yet stands neither among the places nor among those who are
            // out.
            ruin(g, BOB);
            g.gameOverOrder.clear();
        },
        [](GameState& g) { std::erase(g.bidOrder, g.highestBidderID); },
        [](GameState& g) { g.players[1].nickname = std::string(200'000, 'x'); },
        [](GameState& g) { g.players[1].nickname = std::string(LONGEST_NICKNAME + 1, 'x'); },
        // More bids than places, or cards in a hand than a game deals.
        [](GameState& g) { g.bids.emplace_back("land64", 0); },
        [](GameState& g) {
            // The keys differ, from land64 to land99999, so the 99,936 bids cannot fold into one
            // another as duplicates would.
            for (int key = 64; key < 100'000; ++key)
                g.bids.emplace_back("land" + std::to_string(key), 0);
        },
        [](GameState& g) { g.players[0].customData.strategyCards.push_back("purple_steal"); },
        [](GameState& g) { g.players[0].customData.strategyCards.assign(100'000, "purple_steal"); },
    };
    // Taken by reference, because the failure message works out the index from the address of the
    // element. It counts from zero, so damage 0 is the wrong map name and damage 4 the unknown
    // current player.
    for (const auto& damage : damages) {
        // Read anew for each damage, so that they do not add up. It also stands outside
        // EXPECT_THROW, so a stored game that is itself refused fails the test instead of passing
        // for a found damage.
        GameState game = GameState::read(storedText());
        damage(game);
        EXPECT_THROW(GameState::read(game.write()), UnreadableSave) << "damage " << &damage - damages;
    }
    // A text that is no object, one with a number where a list belongs, and one cut off in the
    // middle. The cut only damages a stored text of more than 900 characters.
    for (const std::string& text : {std::string("null"), std::string("{\"players\":7}"), storedText().substr(0, 900)})
        EXPECT_THROW(GameState::read(text), UnreadableSave) << text;
}

// What play can lead to, next to the damage above that it cannot.
TEST(SavedGame, WhatPlayLeavesIsReadable) {
    // The first entry differs from a damage above only in that gameOverOrder still holds BOB,
    // which is what makes his bankruptcy readable.
    void (*const games[])(GameState&) = {
        [](GameState& g) { ruin(g, BOB); },
        // Earlier games let a card take a prisoner off the jail cell with his turns there.
        [](GameState& g) { g.players[1].customData.jailNumTurnsSkip = 2; },
        // A built land goes with its houses in a trade, and leaves the rest of its colour behind.
        [](GameState& g) { rowOf(g, "brown3").ownerID = BOB; },
        [](GameState& g) {
            // This letter takes two bytes in UTF-8, so the name has as many characters as allowed
            // but twice as many bytes. A limit counted in bytes would refuse it.
            g.players[1].nickname.clear();
            for (std::size_t i = 0; i < LONGEST_NICKNAME; ++i)
                g.players[1].nickname += "\u00e9";
        },
    };
    for (const auto& game : games) {
        GameState changed = GameState::read(storedText());
        game(changed);
        EXPECT_NO_THROW(GameState::read(changed.write())) << "game " << &game - games;
    }
}

// Earlier games let a card take a prisoner off the jail cell with his turns there. He resumes free, as he now would be.
TEST(SavedGame, APrisonerOffTheJailCellResumesFree) {
    Table t;
    // Both players have two turns of jail left and differ only in the cell: 10 is the jail cell
    // and 12 is not.
    t.seat(BOB).placeIndex = 12;
    t.seat(BOB).jailNumTurnsSkip = 2;
    t.seat(CY).placeIndex = 10;
    t.seat(CY).jailNumTurnsSkip = 2;
    t.begin();
    EXPECT_FALSE(t.player(BOB).inJail());
    EXPECT_TRUE(t.player(CY).inJail());
    // The second begin() starts from setup again and not from a save, so BOB still has his two
    // turns on cell 12. With CY freed, somebodyInJail would be true only if BOB were counted as a
    // prisoner.
    t.seat(CY).jailNumTurnsSkip = 0;
    t.begin();
    EXPECT_FALSE(t.last<RestorePlayerCmd>().somebodyInJail);
}

// Only a Wi-Fi host has someone to answer for a second person outside pass-and-play.
TEST(SavedGame, ASoloOneSeatsTheOwnerAmongRobots) {
    // No engine runs here. The text is written straight from setup, and the same text is sound or
    // not depending on the seating that read() is asked to check.
    for (const auto& [ids, isSound] : {std::pair(std::vector{ANN, ROBOT, -2}, true), {{ANN, BOB, ROBOT}, false}}) {
        const std::string text = Table(ids, Table::SOLO).setup.write();
        EXPECT_NO_THROW(GameState::read(text, GameState::Seating::Open));
        if (isSound)
            EXPECT_NO_THROW(GameState::read(text, GameState::Seating::Solo));
        else
            EXPECT_THROW(GameState::read(text, GameState::Seating::Solo), UnreadableSave);
        // In setup the mode shows only as isPassToPlayer, so the two people who are refused in the
        // solo text above are accepted in this one.
        EXPECT_NO_THROW(GameState::read(Table(ids).setup.write(), GameState::Seating::Solo));
    }
}

TEST(SavedGame, ResumesWithWhatWasAwaitedAndGrantsNoSecondRoll) {
    for (const Table::Mode mode : {Table::SOLO, Table::WIFI}) {
        for (const bool fastMode : {false, true}) {
            Table t({ANN, ROBOT}, mode);
            t.setup.mapName = "DeepBoard";
            t.setup.fastMode = fastMode;
            // On this map cell 49 holds land 15, so the cell and the landID asked for below are
            // different numbers.
            t.landOn(49);
            t.saveAndResume();
            EXPECT_FALSE(t.last<CurrentPlayerCmd>().enableRoll);
            EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), 2);
            EXPECT_EQ(t.last<BuyAuctionCmd>().landID, 15);
            // This answer closes the purchase. The second resume then has only the end of the turn
            // to wait for, which fast mode brings about by itself.
            t.send(ANN, GiveLandRequestCmd(15));
            t.saveAndResume();
            EXPECT_EQ(t.phase(), fastMode ? Phase::AutoFinish : Phase::Finish);
        }
    }
}

// A save holds no phase: a player who rolled onto the wheel or the roulette and has not finished was asked to play it.
TEST(SavedGame, ResumesTheWheelOrTheRouletteThatWasAwaited) {
    // Each row pairs a cell with the prompt and the phase expected after the resume, and with a
    // request that plays what was asked.
    const struct {
        const char* mapName;
        int cell;
        const char* prompt;
        Phase phase;
        int (*answer)(Table&);
    } places[] = {
        {"regular", 26, "wheel_please", Phase::Wheel, [](Table& t) { return t.send(ANN, WheelRequest(50)); }},
        {"HelloweenBoard", 14, "shoot_please", Phase::Roulette,
         [](Table& t) { return t.send(ANN, ShootRequest(false, "000000")); }},
    };
    for (const auto& place : places) {
        for (const Table::Mode mode : {Table::PASS_AND_PLAY, Table::SOLO, Table::WIFI}) {
            SCOPED_TRACE(std::string(place.prompt) + " in mode " + std::to_string(mode));
            Table t({ANN, ROBOT}, mode);
            t.setup.mapName = place.mapName;
            t.landOn(place.cell);
            t.saveAndResume();
            EXPECT_FALSE(t.last<CurrentPlayerCmd>().enableRoll);
            EXPECT_EQ(t.count(place.prompt), 1);
            // A turn that has rolled and awaits nothing else is asked to finish. Here that prompt
            // would let the player pass over the wheel or the roulette.
            EXPECT_EQ(t.count("finish_round_please"), 0);
            EXPECT_EQ(t.phase(), place.phase);
            // The answer 0 shows that the resumed game accepts the play and does not merely
            // display its prompt.
            EXPECT_EQ(place.answer(t), 0);
        }
    }
}

// The announcement of the turn puts the hand away, so the hand must follow it.
TEST(SavedGame, ResumesTheHandOfStrategyCardsUntilTheRoll) {
    // A name that was not sent gives the size of the list, which is beyond every real position.
    // The ASSERT on the count therefore has to come before the two positions are compared.
    const auto indexOf = [](const Table& t, std::string_view name) {
        return std::ranges::find(t.sent, name, &Table::Sent::name) - t.sent.begin();
    };
    for (const Table::Mode mode : {Table::PASS_AND_PLAY, Table::SOLO}) {
        SCOPED_TRACE(mode);
        Table t({ANN, ROBOT}, mode);
        t.setup.strategyCards = true;
        t.seat(ANN).strategyCards = {"purple_steal", "brown_goback3"};
        t.begin();
        // How much longer the hand stays open than the announced turn in a game that was never
        // saved. It is noted now because the resume empties the messages it is taken from.
        const int liveLag = t.last<StrategyPlayOptions>().timeout - t.last<CurrentPlayerCmd>().timeout;
        t.saveAndResume();
        ASSERT_EQ(t.count("strategy_play_options"), 1);
        EXPECT_GT(indexOf(t, "strategy_play_options"), indexOf(t, "current_player_turn"));
        const auto& hand = t.last<StrategyPlayOptions>();
        EXPECT_GT(hand.timeout, t.last<CurrentPlayerCmd>().timeout);
        EXPECT_EQ(hand.timeout - t.last<CurrentPlayerCmd>().timeout, liveLag);
        EXPECT_THAT(hand.cards, ElementsAre(testing::Field(&StrategyCardCmd::id, "purple_steal"),
                                            testing::Field(&StrategyCardCmd::id, "brown_goback3")));
        t.roll({1, 2});
        t.saveAndResume();
        EXPECT_EQ(t.count("strategy_play_options"), 0);
    }
}

// Every board has shown the slot or the shot by then, so it must hold in the saved game.
TEST(SavedGame, AnOutcomeThatWasShownHoldsWhenThePlayerLeavesBeforeItTakesEffect) {
    // ANN starts with 1500 and no land, so a purse of 1000, a place in jail on cell 10, or exactly
    // one owned land can each come only from the slot.
    const struct {
        const char* slot;
        bool (*holds)(const Table&);
    } slots[] = {
        {"=1000", [](const Table& t) { return t.saved(ANN).money == 1000; }},
        {"jail", [](const Table& t) { return t.saved(ANN).inJail() && t.saved(ANN).placeIndex == 10; }},
        {"+land",
         [](const Table& t) { return std::ranges::count(t.state().properties, ANN, &ServerProperty::ownerID) == 1; }},
    };
    for (const auto& wheel : slots) {
        SCOPED_TRACE(wheel.slot);
        Table t;
        t.landOn(26);
        // The first draw turns the wheel to the wanted slot, and a second one, should the slot
        // need it, is 0 instead of random. The assignment replaces the queue, so it comes after
        // the dice of landOn() are used up.
        t.random.draws = {wheelSlot(wheel.slot), 0};
        ASSERT_EQ(t.send(ANN, WheelRequest(50)), 0);
        // The spin is still on the screen at this point, so it is leave() that has to bring the
        // slot into effect before the state is saved.
        t.wait(5000);
        t.engine->leave();
        EXPECT_TRUE(wheel.holds(t));
        t.saveAndResume();
        EXPECT_EQ(t.count("wheel_please"), 0);
        EXPECT_EQ(t.phase(), Phase::Finish);
    }

    Table shot;
    shot.setup.mapName = "HelloweenBoard";
    shot.landOn(14);
    shot.loadDice({1});
    ASSERT_EQ(shot.send(ANN, ShootRequest(true, "110000")), 0);
    shot.wait(3000);
    shot.engine->leave();
    EXPECT_TRUE(shot.saved(ANN).bancrpted);
    // The constructor lists the places in reverse order of seating, as CY, BOB, ANN. With ANN out,
    // CY and BOB remain in that order and the turn passes to BOB.
    EXPECT_THAT(shot.state().places, ElementsAre(CY, BOB));
    shot.saveAndResume();
    EXPECT_EQ(shot.currentID(), BOB);

    // Against robots the person's bankruptcy ends the game, and nothing is left to resume.
    Table solo({ANN, ROBOT, -2}, Table::SOLO);
    solo.setup.mapName = "HelloweenBoard";
    solo.landOn(14);
    solo.loadDice({1});
    ASSERT_EQ(solo.send(ANN, ShootRequest(true, "110000")), 0);
    solo.wait(3000);
    solo.engine->leave();
    EXPECT_TRUE(solo.engine->save().empty());
    EXPECT_TRUE(solo.engine->isDecided());
}

/// Goes on from the saved text in a new engine, while the game still runs, as the Save button does.
void saveAndResumeWithoutLeaving(Table& t) {
    t.setup = GameState::read(t.engine->save());
    t.begin();
}

// The speed die's face 3 sends the pawn on to the first free land once the wheel's slot has taken effect.
TEST(SavedGame, AWheelThatHasTurnedIsNotOfferedAgainAndThePawnStillMovesOn) {
    const struct {
        const char* slot;
        int savedAfter;
        bool isLeaving;
        int money;
    } cases[] = {
        // Leaving during the spin lets its slot take effect.
        {"+100", 5000, true, 1600},
        // The move on waits while the won land is shown.
        {"+land", SPIN_TIME + 1000, true, 1500},
        {"+land", SPIN_TIME + 1000, false, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " saved after " << c.savedAfter << " leaving " << c.isLeaving);
        Table t;
        t.setup.speedDice = true;
        // 23 + 1 + 2 = 26, the cell of the wheel. The first free land after it is 27, where the
        // pawn has to end up in each case.
        t.seat(ANN).placeIndex = 23;
        t.begin();
        t.roll({1, 2, 3});
        t.settle();
        ASSERT_EQ(t.phase(), Phase::Wheel);
        t.random.draws = {wheelSlot(c.slot), 0};
        ASSERT_EQ(t.send(ANN, WheelRequest(50)), 0);
        t.wait(c.savedAfter);
        c.isLeaving ? t.saveAndResume() : saveAndResumeWithoutLeaving(t);
        EXPECT_EQ(t.count("wheel_please"), 0);
        // Sent before settle(), so that it reaches the game before it has come to rest. A second
        // spin accepted here would pay out twice.
        EXPECT_EQ(t.send(ANN, WheelRequest(50)), ErrorCodes::ERRCODE_NOT_YOUR_TURN);
        t.settle();
        EXPECT_EQ(t.player(ANN).placeIndex, 27);
        EXPECT_EQ(t.phase(), Phase::Purchase);
        EXPECT_EQ(t.last<BuyAuctionCmd>().landID, 27);
        // The slot +100 makes 1500 + 100 = 1600, while a won land leaves the purse at 1500. Any
        // other sum means that the slot was lost or applied twice.
        EXPECT_EQ(t.money(ANN), c.money);
    }
}

// The card's wheel is not in the save, but the card and the roll that it took the place of are.
TEST(SavedGame, AWheelOfTheStrategyCardLeftUnspunGivesTheCardBack) {
    // The pawn stands on this cell without having rolled. The resume must not take that for a
    // landing, so it may ask neither for a purchase nor for the end of the turn.
    for (const int cell : {2, 10}) {
        for (const bool isLeaving : {true, false}) {
            SCOPED_TRACE(testing::Message() << "on " << cell << " leaving " << isLeaving);
            Table t;
            t.setup.strategyCards = true;
            t.seat(ANN).placeIndex = cell;
            t.seat(ANN).strategyCards = {"purple_steal", "blue_wheeloffortune", "brown_goback3"};
            t.begin();
            // NO_ANSWER means that no message with a name ending in _response came back. That the
            // card was accepted shows in the phase.
            ASSERT_EQ(t.send(ANN, PlayStrategyCardRequestCmd("blue_wheeloffortune", 0)), NO_ANSWER);
            ASSERT_EQ(t.phase(), Phase::Wheel);
            t.wait(SHOW_TIME);
            if (isLeaving)
                t.engine->leave();
            // The card returns to its old place between the other two and is not added at the end.
            EXPECT_THAT(t.saved(ANN).strategyCards,
                        ElementsAre("purple_steal", "blue_wheeloffortune", "brown_goback3"));
            EXPECT_FALSE(t.saved(ANN).rolled);
            isLeaving ? t.saveAndResume() : saveAndResumeWithoutLeaving(t);
            EXPECT_EQ(t.phase(), Phase::Roll);
            EXPECT_TRUE(t.last<CurrentPlayerCmd>().enableRoll);
            EXPECT_EQ(t.count("buy_auction_please") + t.count("finish_round_please"), 0);
            // The whole play is repeated after the resume, which shows that the returned card can
            // be used and leads to a wheel that turns.
            EXPECT_EQ(t.send(ANN, PlayStrategyCardRequestCmd("blue_wheeloffortune", 0)), NO_ANSWER);
            EXPECT_EQ(t.send(ANN, WheelRequest(50)), 0);
        }
    }

    // Once the wheel has turned, the card is spent.
    Table spun;
    spun.setup.strategyCards = true;
    spun.seat(ANN).strategyCards = {"blue_wheeloffortune"};
    spun.begin();
    spun.send(ANN, PlayStrategyCardRequestCmd("blue_wheeloffortune", 0));
    spun.random.draws = {wheelSlot("+100")};
    ASSERT_EQ(spun.send(ANN, WheelRequest(50)), 0);
    spun.wait(SPIN_TIME);
    spun.engine->leave();
    EXPECT_THAT(spun.saved(ANN).strategyCards, testing::IsEmpty());
    EXPECT_EQ(spun.saved(ANN).money, 1600);
    spun.saveAndResume();
    // The card's wheel stood in for the roll, so nothing but the end of the turn is left.
    EXPECT_EQ(spun.phase(), Phase::Finish);
}

// Every board has shown the dice, so leaving must not throw them again.
TEST(SavedGame, ADieChoiceResumesWithTheSameDice) {
    for (const Table::Mode mode : {Table::PASS_AND_PLAY, Table::SOLO, Table::WIFI}) {
        SCOPED_TRACE(mode);
        Table t({ANN, ROBOT}, mode);
        t.setup.speedDice = true;
        t.begin();
        // The third value is the speed die. Its face 5 lets the player choose between the dice, so
        // the pawn stays where it is for now.
        t.roll({3, 5, 5});
        ASSERT_EQ(t.phase(), Phase::DieChoice);
        t.saveAndResume();
        EXPECT_EQ(t.phase(), Phase::DieChoice);
        EXPECT_FALSE(t.last<CurrentPlayerCmd>().enableRoll);
        // The resumed game shows the same three faces again, with moveAlso false because the
        // choice is still open.
        const auto& shown = t.last<PlayerRolledCmd>();
        EXPECT_EQ(std::tuple(shown.dice1Value, shown.dice2Value, shown.dice3Value, shown.moveAlso),
                  std::tuple(3, 5, 5, false));
        EXPECT_EQ(t.count("choose_dice_please"), 1);
        EXPECT_EQ(t.send(ANN, RollDicesRequestCmd()), ErrorCodes::ERRCODE_ALREADY_ROLLED);
        if (mode == Table::WIFI) {
            // Nobody chooses, and both dice move the pawn.
            t.wait(DICES_ROLL_MS_DELAY + WIFI_DIE_CHOICE_TIME);
            EXPECT_EQ(t.player(ANN).placeIndex, 8);
        } else {
            // Choosing the first die moves the pawn by its 3 alone.
            EXPECT_EQ(t.send(ANN, ChooseDiceRequestCmd(1)), NO_ANSWER);
            EXPECT_EQ(t.player(ANN).placeIndex, 3);
        }
    }
}

// A shield lasts until a turn is announced. A Wi-Fi restore announces the saved one to all; a solo one only tells the
// device where the game stands.
TEST(SavedGame, AWiFiRestoreSwitchesAShieldOff) {
    for (const auto& [mode, rent] : {std::pair(Table::WIFI, 550), {Table::SOLO, 0}}) {
        Table t({ANN, ROBOT}, mode);
        t.seat(ANN).hasImmunity = t.seat(ANN).immunityActive = true;
        // 4 + 1 + 2 = 7, the cell of brown1, where the robot's hotel costs 550.
        t.seat(ANN).placeIndex = 4;
        t.give(ROBOT, {"brown1"}, HOTEL_LEVEL);
        t.begin();
        t.roll({1, 2});
        t.settle();
        EXPECT_EQ(t.last<PayRentCmd>().rent, rent) << mode;
        // A shield that covers a rent is used up, while one that was switched off stays in hand.
        // So a rent of 550 goes with hasImmunity true, and a rent of 0 with false.
        EXPECT_EQ(t.player(ANN).hasImmunity, rent != 0) << mode;
    }
}

TEST(SavedGame, ASaveInMidMoveSkipsThatLanding) {
    Table t;
    t.give(BOB, {"brown1"});
    t.begin();
    t.roll({3, 4});
    // There is no settle() after the roll, so the save already has the pawn on 7 while its landing
    // on BOB's land is still to come. The resumed turn goes straight to its end, and the 1500 stay
    // whole.
    t.saveAndResume();
    t.settle();
    EXPECT_EQ(t.player(ANN).placeIndex, 7);
    EXPECT_EQ(t.count("pay_rent"), 0);
    EXPECT_EQ(t.money(ANN), 1500);
    EXPECT_EQ(t.phase(), Phase::Finish);
}

TEST(SavedGame, APendingOfferIsAnsweredAndThenTheTurnFinishes) {
    Table t;
    t.landOn(10);
    t.send(ANN, TradeOfferRequestCmd(CY, 100, 0, {}, {}));
    // The offer comes before the rest of ANN's turn: the device goes to CY, and only the answer
    // brings it back to ANN together with the prompt to finish.
    t.saveAndResume();
    EXPECT_EQ(t.deviceHolder, CY);
    EXPECT_EQ(t.count("finish_round_please"), 0);
    t.send(CY, TradeAnswerRequestCmd(false));
    EXPECT_EQ(t.deviceHolder, ANN);
    EXPECT_EQ(t.count("finish_round_please"), 1);
}

TEST(SavedGame, AReturningGuestIsAskedOnlyWhatIsAwaitedOfIt) {
    Table t({BOB, ANN}, Table::WIFI);
    t.setup.bedLandID = 20;
    // Restores the game for BOB as if he had just come back, and returns the names of the prompts
    // he gets, or an empty text if nothing is awaited of him. The names are joined without a gap,
    // so a prompt too many also fails the comparison. The bed is told to him each time, and no
    // message may go to anyone else.
    const auto prompts = [&t] {
        t.sent.clear();
        t.engine->restoreWiFiGame(BOB);
        EXPECT_EQ(t.count("trap_bed"), 1);
        std::string names;
        for (const Table::Sent& sent : t.sent) {
            EXPECT_EQ(sent.to, BOB);
            names += sent.name.ends_with("_please") || sent.name == "player_bid" ? sent.name : "";
        }
        return names;
    };
    t.begin();
    t.roll({3, 4});
    EXPECT_EQ(prompts(), "");
    t.settle();
    EXPECT_EQ(prompts(), "buy_auction_please");
    // After BOB's bid of 5 it is ANN who has to answer, so he is asked nothing. Her 6 puts the
    // question back to him as player_bid, and once he gives way only the end of his own turn
    // remains.
    t.send(BOB, BidLandRequestCmd(5, 7));
    EXPECT_EQ(prompts(), "");
    t.send(ANN, BidLandRequestCmd(6, 7));
    EXPECT_EQ(prompts(), "player_bid");
    t.send(BOB, GiveLandRequestCmd(7));
    EXPECT_EQ(prompts(), "finish_round_please");
    t.engine->leave();
    // Leaving has to cancel each timer, since one left behind could still call into the game.
    EXPECT_EQ(t.clock.pendingTasks(), 0U);
}

} // namespace
} // namespace EngineTest
