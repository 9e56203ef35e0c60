/*
 * Opens the board's panels and notices on live games and checks what they show, where they lie and
 * how long a pawn's walk takes. Most of the checks run over tables of cases, and each case opens
 * its panel through a message from the game, a direct call on a board part or a click. Positions
 * are compared as screen rectangles after frames have run, since layout and animation settle only
 * with them. The board must be opened after the game type is set.
 */
#include "BoardTest.h"
#include "protocol/Commands.h"

#include <set>

using namespace testing;
using namespace FireSocket::Packets;

namespace {

class Panels : public BoardTest {
protected:
    // The newest notice is the last child. With no notice the result is an empty node, which tests
    // as false, so callers check it before they look inside.
    Ui::Node shownNotice() {
        return find("Notices").children().empty() ? Ui::Node() : find("Notices").children().back();
    }
};

TEST_F(Panels, TheRentNoticeSaysRentAndDarkensWhatIsSmall) {
    openBoard();
    playTurns(0);
    const auto& payer = *board().table.players.at(0);
    const auto& receiver = *board().table.players.at(1);
    // The cover goes at exactly 200: a rent of 199 is darkened and one of 200 is not.
    for (const auto& [rent, covered] : {std::pair(0, true), {199, true}, {200, false}, {1200, false}}) {
        board().notices.showRentPanel(rent, payer, receiver);
        const Ui::Node notice = shownNotice();
        ASSERT_TRUE(notice) << rent;
        EXPECT_EQ(notice.find("OrangeImage").text(), "RENT  $" + std::to_string(rent));
        EXPECT_EQ(notice.find("BlackCoverImage").isShown(), covered) << rent;
    }
}

// What a panel shows and offers: itself and every named part of it that is shown.
std::vector<Ui::Node> partsOf(const Ui::Node& panel) {
    std::vector<Ui::Node> parts{panel};
    // The list grows while it is walked, so the loop goes by index: push_back may move the
    // elements and would invalidate iterators. Hidden parts are not added, so nothing beneath them
    // is visited either. The panel itself is taken without asking whether it is shown.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const Ui::Node& part : parts[i].children()) {
            if (part.isShown())
                parts.push_back(part);
        }
    }
    return parts;
}

// At every seat, in either view and on a small screen, a gain or a loss lies over no price and no control of an open
// panel, nor over what a player says, from its first frame to its last; it stays in the window, level with its seat.
TEST_F(Panels, AMoneyChangeNeverCoversAnOpenPanel) {
    // Each entry opens its panel and returns the node. The functions ask for board() when they are
    // called, so they keep working after the board is opened again for another number of seats.
    const std::pair<const char*, std::function<Ui::Node()>> panels[]{
        {"for sale",
         [&] {
             receive(Commands::BUY_AUCTION_RESPONSE, BuyAuctionCmd(28));
             return find("ForSalePanel");
         }},
        {"auction",
         [&] {
             const int bidder = board().table.players.at(1)->playerID;
             receive(Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(15, 40, bidder, board().table.me().playerID, false));
             return find("AuctionPanel");
         }},
        {"dice",
         [&] {
             board().turn.showDiceChoice();
             return find("ChooseDicePanel");
         }},
        {"rent",
         [&] {
             board().notices.showRentPanel(220, *board().table.players.at(1), board().table.me());
             return find("Notices").children().back();
         }},
        {"card",
         [&] {
             receive(Commands::CHANCE_RESPONSE, PlayerChanceCardCmd(board().table.me().playerID, "chance_gotored2"));
             wait(1);
             return find("DrawnCard");
         }},
        {"strategy cards",
         [&] {
             board().hand.setMyStrategyCards();
             frame();
             return find("StrategyCards/Hand");
         }},
        {"trade",
         [&] {
             board().trade.compose(*board().table.players.at(1));
             frame();
             return find("TradePanel");
         }},
        {"wheel",
         [&] {
             receive(Commands::WHEEL_PLEASE, WheelPleaseCmd());
             return find("WheelOfFortunePanel");
         }},
        {"roulette",
         [&] {
             receive(Commands::SHOOT_PLEASE, ShootPleaseCmd());
             return find("RussianRoulettePanel");
         }},
    };
    // Seven table sizes, two window sizes, two views, nine panels and three texts make 756 cases,
    // so one more entry in any list multiplies the running time.
    for (int seats = 2; seats <= 8; ++seats) {
        openBoard({{"numPlayers", std::to_string(seats)}, {"strategyCards", "true"}});
        playTurns(0);
        for (const auto& [width, height] : {std::pair{1280, 720}, {800, 480}}) {
            resize(width, height);
            for (const bool is3D : {true, false}) {
                board().view.setView(is3D);
                for (const auto& [name, open] : panels) {
                    // The empty text stands for a seat without a balloon; the other two give a
                    // short one and a long one.
                    for (const std::string said : {"", "Deal?", "Nobody buys that land for less than this"}) {
                        const Ui::Node panel = open();
                        ASSERT_TRUE(panel.isShown()) << name;
                        for (const auto& player : board().table.players) {
                            if (!said.empty())
                                board().seats.say(*player, said);
                            // Every seat gets its amount at once, so one run of frames checks them
                            // all.
                            board().seats.animateMoney(*player, -1500);
                        }
                        // A set names each covered part once, however many frames the overlap
                        // lasts.
                        std::set<std::string> covered;
                        for (int step = 0; step < 20; ++step) {
                            frame();
                            // The parts are gathered again in every frame, because panels and
                            // balloons may move, appear or vanish while the amount flies.
                            auto parts = partsOf(panel);
                            for (const auto& player : board().table.players) {
                                if (const Ui::Node balloon = board().seats.panelOf(*player).find("ChatBaloon");
                                    balloon.isShown())
                                    parts.push_back(balloon);
                            }
                            for (const auto& player : board().table.players) {
                                const Ui::Node seat = board().seats.panelOf(*player);
                                const Ui::Node money = seat.tryFind("MoneyChange");
                                // A seat whose amount is not there in this frame has nothing to
                                // compare.
                                if (!money)
                                    continue;
                                const Ui::Rect amount = money.screenRect(), place = seat.screenRect();
                                EXPECT_TRUE(amount.x >= 0 && amount.x + amount.width <= width) << amount.x;
                                // The point lies just inside the seat's left edge at the height of
                                // the amount's middle, so only the height is tested. With a seat
                                // from 100 to 160, a middle at 130 passes and one at 170 fails,
                                // wherever the amount lies sideways.
                                EXPECT_TRUE(place.contains({place.x + 1, amount.center().y})) << amount.y;
                                for (const Ui::Node& part : parts) {
                                    // An overlap alone is no fault: an amount that passes behind a
                                    // part hides nothing.
                                    if (amount.intersects(part.screenRect()) && isDrawnOver(money, part))
                                        covered.insert(part.name());
                                }
                            }
                        }
                        EXPECT_THAT(covered, IsEmpty())
                            << seats << " seats, " << width << "x" << height << (is3D ? ", 3D, " : ", flat, ") << name
                            << ", said '" << said << "'";
                        // The next case needs a board without this panel, its balloons and its
                        // amounts.
                        board().clearLastTurn();
                        wait(3);
                    }
                }
            }
        }
    }
}

// A team picture tells more than a pawn only where there are more pawns than colours to tell them by.
TEST_F(Panels, TradePartnersShowTeamPicturesOnlyAtAFullTable) {
    // The robot levels hold one entry for each seat but the person's: three for four seats, seven
    // for eight.
    const std::tuple<const char*, const char*, bool> tables[]{{"4", "2|2|2", false}, {"8", "2|2|2|2|2|2|2", true}};
    for (const auto& [seats, robots, teamPictures] : tables) {
        openBoard({{"isTeams", "true"}, {"robotLevels", robots}, {"numPlayers", seats}});
        playTurns(0);
        click("TradeButton");
        const auto partners = find("TradeButtons/Partners").children();
        // An empty list would let the loop below pass without checking a single picture.
        ASSERT_THAT(partners, Not(IsEmpty())) << robots;
        for (const Ui::Node& button : partners)
            EXPECT_EQ(button.get("picture").toString().starts_with("Images/teams/"), teamPictures) << robots;
    }
}

TEST_F(Panels, TheRouletteOfTheHauntedBoardShowsNoLandInformation) {
    // The regular board comes with the same click and must open the panel, which proves that the
    // click lands on a place at all.
    for (const auto& [boardID, informs] : {std::pair("regular", true), {"HelloweenBoard", false}}) {
        ModelLocator::getInstance().gameType = boardID;
        openBoard();
        playTurns(0);
        clickAt(board().view.screenPointOfPlace(14));
        EXPECT_EQ(find("LandInfoPanel").isShown(), informs) << boardID;
    }
}

// Hopping from a station to its partner on the other ring takes a step, as walking one place further would.
TEST_F(Panels, AStationHopTakesAsLongAsAStep) {
    ModelLocator::getInstance().gameType = "DeepBoard";
    openBoard();
    playTurns(0);
    // Arrivals are counted in frames, so short frames of 10 ms make even a small difference in
    // time visible.
    frameLength = std::chrono::milliseconds(10);
    Pawns& pawns = board().view.pawns;
    std::map<int, int> arrivals;
    const std::pair<int, int> walks[]{{0, 16}, {1, 49}};
    for (const auto& [seat, target] : walks) {
        // The walker is a copy, so the table's own player keeps his place while the pawn starts
        // from 3.
        Varlo::Model::PlayerVO walker = *board().table.players.at(seat);
        walker.placeIndex = 3;
        pawns.add(walker);
        pawns.PawnMovement(walker, {.moveToIndex = target});
    }
    frame();
    // A pawn that never arrives ends the loop after 1000 frames, which is ten seconds of game
    // time.
    for (int frames = 0; frames < 1000 && arrivals.size() < 2; ++frames) {
        frame();
        for (const auto& [seat, target] : walks) {
            // A pawn stays on its target in later frames too; try_emplace keeps the first frame
            // and ignores the rest.
            if (pawns.placeOf(board().table.players.at(seat)->playerID) == target)
                arrivals.try_emplace(seat, frames);
        }
    }
    // Without this check two missing arrivals would compare as equal, since operator[] creates a 0
    // for each.
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0], arrivals[1]);
}

} // namespace
