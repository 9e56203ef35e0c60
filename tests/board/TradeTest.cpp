#include "BoardTest.h"
#include "foundation/core/Texts.h"
#include "protocol/Commands.h"

using namespace testing;
using namespace FireSocket::Packets;
using Varlo::Server::GameState;

namespace {

constexpr int ME = 9;
constexpr int WEST_STOP = 15;
constexpr int ROBOT = -1;

class Trade : public BoardTest {
protected:
    /// A hard robot's turn, parked while it waits for my answer to its offer for my West Stop.
    void resumeWithTheRobotsOffer() {
        GameState game;
        game.players = {{.id = ME, .nickname = "Ann", .customData = {.money = 1500, .colorID = "blue"}},
                        {.id = ROBOT,
                         .nickname = "Bo",
                         .customData = {.robotLevel = 2,
                                        .money = 1500,
                                        .colorID = "pink",
                                        .placeIndex = 7,
                                        .rolled = true,
                                        .canFinish = true}},
                        {.id = -2, .nickname = "Cy", .customData = {.money = 1500, .colorID = "green"}}};
        std::ranges::find(game.properties, "train2", &Varlo::Server::ServerProperty::id)->ownerID = ME;
        game.places = {-2, ROBOT, ME};
        game.currentPlayerID = ROBOT;
        game.selfID = ME;
        game.startMoney = 1500;
        game.currentPlayerOffer = {.fromPlayer = ROBOT, .toPlayer = ME, .receive = 316, .give = {WEST_STOP}};
        game.robotFinishTurnPending = {.id = ROBOT, .success = true, .landID = "train2"};
        preferences.setString("savedGame1", game.write());
        start();
        click("SoloButton");
        click("ResumeButton");
    }
};

// The robot waits for an answer only so long. When it stops waiting, its offer is gone: the panel closes, the board
// says why, and a late answer changes nothing.
TEST_F(Trade, AnOfferThatLapsesIsTakenOffTheScreenWithANotice) {
    resumeWithTheRobotsOffer();
    ASSERT_TRUE(waitUntil([&] { return canUse(find("TradePanel/AcceptButton")); }));
    const Ui::Node status = find("StatusImage");
    ASSERT_TRUE(waitUntil([&] { return status.isShown(); }, 20));
    EXPECT_EQ(status.text(), Texts::get("The offer has lapsed."));
    EXPECT_FALSE(find("TradePanel").isShown());

    board().sendGame(TradeAnswerRequestCmd(true));
    wait(3);
    EXPECT_EQ(board().table.cardAt(WEST_STOP)->ownerID, ME);
    EXPECT_EQ(board().table.me().money, 1500);
}

} // namespace
