#include "BoardTest.h"
#include "protocol/Commands.h"

using namespace testing;
using namespace FireSocket::Packets;
using Varlo::Server::GameState;

namespace {

constexpr int ME = 9;
constexpr int JAIL = 10;

class Jail : public BoardTest {
protected:
    bool isCageDown() { return find("Jail").isShown(); }

    /// My turn, before the roll, in a solo game with strategy cards, holding that card. The robots stand on 12 and 5.
    void resume(const std::string& card, const std::vector<int>& prisoners, int myPlace) {
        const auto seat = [&](int id, const char* name, int place) {
            const bool isPrisoner = std::ranges::count(prisoners, id) > 0;
            return Varlo::Server::ServerPlayer{.id = id,
                                               .nickname = name,
                                               .customData = {.money = 1500,
                                                              .colorID = name,
                                                              .placeIndex = isPrisoner ? JAIL : place,
                                                              .jailNumTurnsSkip = isPrisoner ? 3 : 0}};
        };
        GameState game;
        game.players = {seat(ME, "blue", myPlace), seat(-1, "pink", 12), seat(-2, "green", 5)};
        game.players[0].customData.strategyCards = {card};
        game.places = {-2, -1, ME};
        game.currentPlayerID = game.selfID = ME;
        game.startMoney = 1500;
        game.strategyCards = true;
        preferences.setString("savedGame1", game.write());
        start();
        click("SoloButton");
        click("ResumeButton");
    }
};

// The cage shows who is in jail as soon as a card moves somebody: it lifts with the last prisoner that a card takes
// off the jail cell, and not over a player whom a card puts there, who is only visiting.
TEST_F(Jail, TheCageLiftsWithTheLastPrisonerThatACardTakesAway) {
    const struct {
        const char* card;
        int target;
        std::vector<int> prisoners;
        int myPlace;
        int targetGoesTo;
        bool staysDown;
    } cases[] = {
        {"brown_swap_place_with_other_player", -1, {ME}, JAIL, JAIL, false},
        {"brown_swap_place_with_other_player", -1, {ME, -2}, JAIL, JAIL, true},
        {"red_put_plr_toyou", -2, {-2}, 15, 15, false},
        {"red_put_plr_toyou", -1, {ME}, JAIL, JAIL, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " with " + std::to_string(c.prisoners.size()) + " in jail");
        resume(c.card, c.prisoners, c.myPlace);
        ASSERT_TRUE(waitUntil([&] { return isCageDown() && board().table.isMyTurn(); }));
        board().sendGame(PlayStrategyCardRequestCmd(c.card, c.target));
        ASSERT_TRUE(waitUntil([&] { return board().view.pawns.placeOf(c.target) == c.targetGoesTo; }));
        wait(1);
        EXPECT_EQ(isCageDown(), c.staysDown);
        EXPECT_TRUE(board().table.isMyTurn());
        open("InitScene");
    }
}

// A prisoner may play what the game offers him, as a robot may: his hand lies beside the jail panel, neither covering
// the other's buttons on a large screen or a small one, the panel leaves the question of a target in sight, and a card
// that moves him away takes him out of jail.
TEST_F(Jail, APrisonerPlaysACardBesideTheJailPanelAndTheMoveFreesHim) {
    const struct {
        const char* card;
        int target;
        int myPlaceAfter;
    } cases[] = {
        {"brown_swap_place_with_other_player", -1, 12},
        {"brown_goforward3", 0, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        resume(c.card, {ME}, JAIL);
        const Ui::Node hand = find("Hand");
        ASSERT_TRUE(waitUntil([&] { return find("JailPanel").isShown() && hand.tryFind(c.card); }));
        const Ui::Node card = hand.find(c.card);
        EXPECT_TRUE(canUse(card));
        for (const auto& [width, height] : {std::pair{800, 480}, {1280, 720}}) {
            resize(width, height);
            const Ui::Rect window{0, 0, double(width), double(height)};
            for (const bool is3D : {false, true}) {
                board().view.setView(is3D);
                for (const char* name : {"RollDoublesButton", "Pay100Button", "UseCardButton"}) {
                    const Ui::Rect button = locate(find(std::string("JailPanel/") + name)), shown = locate(card);
                    EXPECT_FALSE(button.intersects(shown)) << name << " at " << width << "x" << height << is3D;
                    for (const Ui::Rect& part : {button, shown})
                        EXPECT_TRUE(window.contains({part.x, part.y}) &&
                                    window.contains({part.x + part.width - 1, part.y + part.height - 1}))
                            << name << " at " << width << "x" << height << is3D;
                }
            }
        }
        click(card);
        if (c.target != 0) {
            ASSERT_TRUE(find("Question").isShown());
            EXPECT_FALSE(locate(find("Question")).intersects(locate(find("JailPanel"))));
            clickAt(board().view.screenPointOfPawn(c.target));
        }
        ASSERT_TRUE(waitUntil([&] { return board().view.pawns.placeOf(ME) == c.myPlaceAfter; }));
        wait(1);
        EXPECT_FALSE(find("JailPanel").isShown());
        EXPECT_FALSE(board().table.me().inJail);
        EXPECT_FALSE(isCageDown());
        open("InitScene");
    }
}

// With no card left to play the panel stands as it always did, with its picture, and leaves no room for a hand.
TEST_F(Jail, AnEmptyHandLeavesTheJailPanelWhole) {
    resume("brown_goforward3", {ME}, JAIL);
    ASSERT_TRUE(waitUntil([&] { return find("JailPanel").isShown() && find("Hand").tryFind("brown_goforward3"); }));
    const double beside = locate(find("JailPanel")).height;
    receive(Commands::STRATEGY_PLAY_OPTIONS, StrategyPlayOptions(std::vector<StrategyCardCmd>{}));
    EXPECT_GT(locate(find("JailPanel")).height, beside);
}

} // namespace
