/*
 * Feeds server commands to a running board and checks what the player then sees, hears, may press
 * or finds in the trace. Most tests build a command and pass it to receive, which queues it and
 * runs two frames; receiveLater queues without a frame, to pile commands up. Some tests change the
 * table or call the view directly, where playing up to that state would take long. The last board
 * test replaces the numbers in messages one by one, and the Leftovers group checks what an earlier
 * game or a stored choice brings to a new board.
 */
#include "protocol/Commands.h"
#include "BoardTest.h"
#include "board/view/Toys.h"
#include "foundation/Mailboxes.h"
#include "foundation/core/ChatRate.h"
#include "protocol/WrapSerializer.h"

#include <atomic>
#include <cmath>
#include <regex>
#include <set>

using namespace testing;
using namespace FireSocket::Packets;

namespace {

// The playerID of the player at this device: money sent to it shows up in table.me().
constexpr int ME = 9;

class BoardCommands : public BoardTest {
protected:
    // Each test begins at the player's own roll with an empty queue, so no other command mixes
    // with its own.
    void SetUp() override {
        openBoard();
        playTurns(0);
    }

    void setMyMoney(int money, int delay = 0) {
        UpdateMoneyCmd update;
        update.timeout = delay;
        update.players = {{.playerID = ME, .money = float(money)}};
        receive(Commands::UPDATE_MONEY_RESPONSE, update);
    }

    template <class Command>
    void receiveLater(const char* name, Command command) {
        controller<QuorbelScene>().commands().handleAsyncCommand(name, share(std::move(command)));
    }
};

TEST_F(BoardCommands, DiceComeToRestOnTheRolledFaces) {
    for (int face = 1; face <= 6; ++face) {
        // Every face comes up on each of the three dice: 1 gives {1, 6, 2} and 6 gives {6, 1, 1}.
        const std::vector faces{face, 7 - face, face % 6 + 1};
        board().view.dice.playDices(faces, "");
        wait(2);
        EXPECT_EQ(board().view.dice.shownFaces(), faces);
    }
}

TEST_F(BoardCommands, TheWheelStopsWithTheDrawnSectorUnderItsPointer) {
    for (int sector = 0; sector < 16; ++sector) {
        receive(Commands::PLAYER_WHEELED, PlayerWheeled(sector, sector * 6));
        wait(9);
        const double turned = board().wheel.node().get("angle").toDouble();
        // One of 16 sectors is 22.5 degrees wide, and the wheel has to turn back by the drawn
        // sector: for sector 4 it rests 12 sectors past a whole turn, and 12 + 4 = 16. Rounding
        // also accepts a stop at the edge, which is 6.75 degrees or 0.3 of a sector past the
        // middle.
        EXPECT_EQ((std::lround(turned / 22.5) + sector) % 16, 0) << sector;
    }
}

// Sector 4 after five whole turns passes 5 x 16 + 12 pegs, however often the screen is drawn.
TEST_F(BoardCommands, ThePointerTicksOnceAtEveryPegItPasses) {
    // At 10 frames a second the wait has about 85 frames, fewer than the 92 ticks, so one frame
    // must be able to sound several pegs. Ticks counted by frames would fail here.
    for (const int framesPerSecond : {60, 30, 10}) {
        frameLength = std::chrono::milliseconds(1000 / framesPerSecond);
        audio.played.clear();
        receive(Commands::PLAYER_WHEELED, PlayerWheeled(4, 99));
        wait(8.5);
        EXPECT_EQ(std::ranges::count(audio.played, "Sounds/trac_wheel"), 92) << framesPerSecond << " fps";
    }
}

// An edge stop leans the pointer on the next peg, 18 degrees past the peg it ticked on, still in the drawn sector.
TEST_F(BoardCommands, TheWheelStopsInTheMiddleOfItsSectorOrLeaningOnItsEdge) {
    std::set<double> stops;
    // The kind of stop differs from spin to spin; twelve spins give both a chance to appear, and
    // the set at the end needs both.
    for (int spin = 0; spin < 12; ++spin) {
        receive(Commands::PLAYER_WHEELED, PlayerWheeled(3, 60));
        wait(8.5);
        const Ui::Node wheel = board().wheel.node();
        const double pastCentre = std::fmod(wheel.get("angle").toDouble(), 22.5);
        // Rounded to hundredths, so that tiny errors of the angle do not make extra entries in the
        // set.
        stops.insert(std::round(pastCentre * 100) / 100);
        // The pointer is bent exactly when the wheel stopped at the edge, 18 - 11.25 = 6.75
        // degrees past the middle; in the middle it hangs straight.
        EXPECT_EQ(wheel.get("bend").toDouble() > 0, pastCentre > 1) << pastCentre;
    }
    EXPECT_EQ(stops, (std::set<double>{0, 18 - 22.5 / 2}));
}

TEST_F(BoardCommands, HoldingSpinWindsTheWheelWithItsSoundOnceACycle) {
    receive(Commands::WHEEL_PLEASE, WheelPleaseCmd());
    const Ui::Node spin = find("WheelOfFortunePanel/SpinButton");
    const Ui::Vec2 middle = locate(spin).center();
    pressAt(middle);
    // One cycle lasts 3.43 seconds. After 1.5 seconds more the second is under way, so the sound
    // has begun twice and the power is 1.5 / 3.43, about 44 percent. The tolerance of 5 covers the
    // 0.1 second steps of the frames.
    wait(3.43 + 1.5);
    EXPECT_EQ(audio.held, "Sounds/wheel_windup");
    EXPECT_EQ(std::ranges::count(audio.played, "Sounds/wheel_windup"), 2);
    releaseAt(middle);
    frame();
    EXPECT_EQ(audio.held, "");
    EXPECT_NEAR(board().wheel.node().get("power").toDouble(), 1.5 / 3.43 * 100, 5);
    EXPECT_FALSE(spin.isShown());
}

// On a small screen too, a gain or a loss slides out past what the player says, and hides none of it.
TEST_F(BoardCommands, ASeatsMoneyChangeClearsItsChatBalloon) {
    for (const auto& [width, height] : {std::pair{800, 480}, {1280, 720}}) {
        resize(width, height);
        const auto& robot = *board().table.players.at(1);
        receive(Commands::CHAT_ROOM_MESSAGE, ChatRoomCmd(robot.playerID, "Nobody buys that land for less than this"));
        // Shown right after the chat line, so that both are on the screen at the same time.
        board().seats.animateMoney(robot, -220);
        wait(0.8);
        const Ui::Rect balloon = find(robot.viewID + "/ChatBaloon").screenRect(),
                       money = find(robot.viewID + "/MoneyChange").screenRect();
        ASSERT_TRUE(find(robot.viewID + "/ChatBaloon").isShown());
        // Two rectangles overlap when, along both axes, each begins before the other ends; one gap
        // is enough to pass.
        EXPECT_FALSE(money.x < balloon.x + balloon.width && balloon.x < money.x + money.width &&
                     money.y < balloon.y + balloon.height && balloon.y < money.y + money.height)
            << width << "x" << height;
        wait(3);
    }
}

// However fast a peer's chat comes, it takes no frame and no place of the game's commands.
TEST_F(BoardCommands, AFloodOfChatNeitherDelaysNorDropsTheGamesCommandsAndShowsAsFastAsPeopleType) {
    std::atomic<int> shown = 0;
    const auto listening = Platform::onLog([&](const Platform::LogEvent& event) {
        shown += event.text.find("Receiving: chat room msg") != std::string_view::npos;
    });
    const int flooder = board().table.players.at(1)->playerID, other = board().table.players.at(2)->playerID;
    // No frame runs during the loop, so all the lines are waiting when the money command is queued
    // behind them.
    for (int line = 0; line < 6000; ++line)
        receiveLater(Commands::CHAT_ROOM_MESSAGE, ChatRoomCmd(flooder, "spam"));
    receiveLater(Commands::CHAT_ROOM_MESSAGE, ChatRoomCmd(other, "hello"));
    // Runs just two frames. The new sum must be there after them, although thousands of chat lines
    // came first.
    setMyMoney(650);
    EXPECT_EQ(board().table.me().money, 650);
    wait(1);
    // The flooder gets one burst and the other robot its single line, so the limit holds for each
    // sender and not for the chat as a whole.
    EXPECT_EQ(shown, ChatRate::BURST + 1);
}

TEST_F(BoardCommands, ADelayedStatementOfMoneyDoesNotUndoANewerOne) {
    // This older statement falls due after the newer one has been applied, and must then be
    // dropped.
    setMyMoney(700, 1000);
    setMyMoney(650);
    wait(2);
    EXPECT_EQ(board().table.me().money, 650);
}

TEST_F(BoardCommands, ABidStaysBetweenTheHighestBidAndTheCash) {
    const Ui::Node slider = find("BidSlider");
    setMyMoney(100);
    // The highest bid equals the player's cash, so no higher bid is possible and the button is
    // off.
    receive(Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(15, 100, -1, ME, false));
    EXPECT_FALSE(canUse(find("BidButton")));

    setMyMoney(300);
    EXPECT_TRUE(canUse(find("BidButton")));
    // 250 is taken as typed, 99999 is cut down to the cash of 300, and 7 is raised to 105, above
    // the standing bid of 100.
    for (const auto& [typed, bid] : {std::pair<std::string, int>("250", 250), {"99999", 300}, {"7", 105}}) {
        click("AuctionPanel/CalcImage");
        for (const char digit : typed)
            click(std::string("AuctionPanel/Buttons/") + digit);
        click("AuctionPanel/Buttons/Enter");
        EXPECT_EQ(slider.get("value").toInt(), bid);
    }
}

TEST_F(BoardCommands, AFoldDoesNotReachIntoTheNextAuctionOfTheSameLand) {
    receive(Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(15, 100, -1, ME, false));
    click("AuctionPanel/CancelButton");
    CurrentPlayerCmd nextTurn;
    nextTurn.currentPlayerID = -2;
    // The turn passes on between the auctions; the fold must be forgotten by then, although the
    // land is the same.
    receive(Commands::CURRENT_PLR_TURN_RESPONSE, nextTurn);
    // Here -1 stands for no bid yet, so the slider starts at 1.
    receive(Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(15, -1, -2, ME, true));
    EXPECT_TRUE(canUse(find("BidButton")));
    EXPECT_EQ(find("BidSlider").get("value").toInt(), 1);
}

// A press rests its button a while, so that a double click does not bid twice.
TEST_F(BoardCommands, NoFoldBeforeTheFirstBidAndABidRestsItsButton) {
    const Ui::Node bid = find("AuctionPanel/BidButton"), fold = find("AuctionPanel/CancelButton");
    receive(Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(15, -1, -2, ME, true));
    EXPECT_TRUE(canUse(bid));
    EXPECT_FALSE(canUse(fold));

    click(bid);
    // The robot's answer comes at once, while the button still rests, so being asked again must
    // not wake it early. Folding is not held back.
    receive(Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(15, 50, -1, ME, false));
    EXPECT_FALSE(canUse(bid));
    EXPECT_TRUE(canUse(fold));
    // Just past the rest of the button.
    wait(2.1);
    EXPECT_TRUE(canUse(bid));
}

TEST_F(BoardCommands, MoneyIsRaisedDuringADealWithThePriceInSight) {
    // The table is set directly, so that land 5 can be mortgaged without being bought in play.
    board().table.cardAt(5)->ownerID = ME;
    board().table.options.canMortage = true;
    board().table.options.mortageAvailableLands = {"land5"};
    receive(Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(15, 100, -1, ME, false));
    click("MortgageButton");
    EXPECT_TRUE(board().view.tiles.lookOf(5).lit);
    // The lands to choose from are lit on the board itself; the panel would cover the price of the
    // auction.
    EXPECT_FALSE(find("SelectionPanel").isShown());
    // Bidding ends the choice of a land, and its light goes out.
    click("BidButton");
    EXPECT_FALSE(board().view.tiles.lookOf(5).lit);
}

TEST_F(BoardCommands, TheLastChanceCardGoesOnceTheDebtIsPaid) {
    setMyMoney(-50);
    receive(Commands::STRATEGY_PLAY_OPTIONS, StrategyPlayOptions({{"blue_avoidbankruptcy", {}, true, 0}}));
    receive(Commands::FINISH_TURN_PLEASE, FinishTurnCmd(false));
    ASSERT_TRUE(find("Hand").isShown());
    // Zero is enough: a player without money is not in debt.
    setMyMoney(0);
    receive(Commands::MORTAGE_RESPONSE, MortageResponseCmd(true));
    EXPECT_FALSE(find("Hand").isShown());
    EXPECT_TRUE(canUse(find("FinishTurnButton")));
}

TEST_F(BoardCommands, TheOptionsMenuClosesAtATapElsewhereAndTheTapStillCounts) {
    click("OptionsButton");
    ASSERT_TRUE(find("OptionsMenu").isShown());
    // A tap on the menu's own button must close it and not close and reopen it in one go.
    click("OptionsButton");
    EXPECT_FALSE(find("OptionsMenu").isShown());
    click("OptionsButton");
    // The same tap that closes one menu opens the other, so it is not swallowed.
    click("InfoButton");
    EXPECT_FALSE(find("OptionsMenu").isShown());
    EXPECT_TRUE(find("InfoMenu").isShown());
}

TEST_F(BoardCommands, TheGreyBuildButtonSaysWhatIsMissing) {
    click("BuildRefusal");
    EXPECT_THAT(dialogText(), HasSubstr("all the lands of one colour"));
}

TEST_F(BoardCommands, ExactlyTheBuildingsThatWereSentAreDrawn) {
    Tiles& tiles = board().view.tiles;
    // The order matters: each step has to take away what the one before drew, such as the four
    // houses when the hotel comes.
    for (const auto& [houses, hotel] : {std::pair(0, true), {0, false}, {4, false}, {0, true}, {2, false}}) {
        tiles.setHouses(1, houses, hotel);
        wait(1);
        const auto count = [&](const char* name) {
            return std::ranges::count(find("World").children(), name, &Ui::Node::name);
        };
        EXPECT_EQ(count("House"), houses);
        EXPECT_EQ(count("Hotel"), int(hotel));
    }
}

// Support reads in the trace why a command did nothing: each of these names what was missing.
TEST_F(BoardCommands, ACommandThatFindsNothingToActOnSaysSoInTheTrace) {
    constexpr int STRANGER = 77;
    const int robot = board().table.players.at(1)->playerID;
    // Pairs of a text the trace must contain and the action that causes it. STRANGER sits at no
    // seat, and land 0 has no card.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"[ERROR] NO PLAYER TO UPDATE MONEY!!!",
         [&] {
             UpdateMoneyCmd update;
             update.players = {{.playerID = STRANGER, .money = 10}};
             receive(Commands::UPDATE_MONEY_RESPONSE, update);
         }},
        {"[ERROR] mortgage player not found: 77",
         [&] { receive(Commands::PLAYER_MORTAGED_RESPONSE, PlayerMortagedCmd(STRANGER, 1, true)); }},
        {"[ERROR]Strategy player not found: 77",
         [&] { receive(Commands::STRATEGY_CARD_PLAYED, StrategyCardPlayedCmd(STRANGER, "swap")); }},
        {"No offerer or orrered. 77 | 9",
         [&] { receive(Commands::TRADE_OVER_RESPONSE, TradeOverCmd(STRANGER, ME, 0, 0, {}, {})); }},
        {"No card #1 0", [&] { receive(Commands::TRADE_OVER_RESPONSE, TradeOverCmd(robot, ME, 0, 0, {}, {0})); }},
        {"[ERROR] preventing exception. No card",
         [&] { receive(Commands::PLAYER_OWNED_LAND_RESPONSE, PlayerOwnedLandCmd(robot, 0, 100)); }},
        {"[ERROR] unable to find player PlayerQ id:77",
         [&] {
             // A copy of a real player under a viewID that no seat on the screen has, so the
             // search for the seat fails.
             TableState::Player unseated = *board().table.players.at(1);
             unseated.viewID = "PlayerQ", unseated.playerID = STRANGER;
             board().seats.animateMoney(unseated, 50);
         }},
        {"[INFO] wheel resp: 3",
         [&] {
             WheelResponseCmd refused;
             refused.errorCode = 3;
             receive(Commands::WHEEL_RESPONSE, refused);
         }},
    };
    for (const auto& [line, send] : cases) {
        std::vector<std::string> traced;
        {
            // Listens during the one action alone, so a line from an earlier case cannot satisfy
            // this one. The text is copied, since the event holds a view of it.
            const auto listening =
                Platform::onLog([&](const Platform::LogEvent& event) { traced.emplace_back(event.text); });
            send();
        }
        EXPECT_THAT(traced, Contains(HasSubstr(line)));
    }
}

// Support reads in the trace where the player tapped, what was chosen, and the shape of the screen.
TEST_F(BoardCommands, TheTraceFollowsTheBoardsTapsChoicesAndScreen) {
    const auto chooseFourteen = [&](bool isTrap) {
        // isTrap is captured by value, because the returned function runs after this call has
        // ended; the width and height below are too.
        return [&, isTrap] {
            receive(Commands::TRAP_BED_SELECT, TrapBedSelectCmd({14}, isTrap));
            clickAt(board().view.screenPointOfPlace(14));
            frame();
        };
    };
    const auto screen = [&](int width, int height) { return [&, width, height] { resize(width, height), frame(); }; };
    const auto leaveTheBed = [&] {
        receive(Commands::CLEAR_TRAP_BED, ActivateTrapBedCmd(false, ME));
        receive(Commands::CURRENT_PLR_TURN_RESPONSE, CurrentPlayerCmd(ME, true, false, false));
    };
    const auto pickARobot = [&] {
        receive(Commands::STRATEGY_PLAY_OPTIONS,
                StrategyPlayOptions({{.id = "purple_steal", .options = {-2}, .canUse = true, .selType = 1}}));
        click("Hand/purple_steal");
        clickAt(board().view.screenPointOfPawn(-2));
        frame();
    };
    // Each case holds the texts that must appear, a text that must not, or "", and the action. The
    // cases share one board and build on each other: the bed cleared in the third is the one laid
    // in the second.
    const std::vector<std::tuple<std::vector<std::string>, std::string, std::function<void()>>> cases{
        {{"[INFO] pointer down on the board", "CLICK ON: land14", "Trapping/Bed on 14 isTrap: True"},
         "",
         chooseFourteen(true)},
        {{"Trapping/Bed on 14 isTrap: False"}, "", chooseFourteen(false)},
        {{"Clearing trap/bed. IsTrap: False"}, "", leaveTheBed},
        {{"PAWN HIT: ", "ALL OK for plr: -2"}, "", pickARobot},
        {{"Game resized", "Game UI resized", "Res 800x480", "ASPECT 1.666..67 (S3 Mini, Nexus 4, ..)"},
         "",
         screen(800, 480)},
        {{"Game resized", "Res 1024x768", "ASPECT 1.333.. (iPad)"}, "", screen(1024, 768)},
        {{"Game resized", "Res 960x640", "ASPECT 1.5 (iPhone 4)"}, "", screen(960, 640)},
        {{"Game resized", "Res 1280x720"}, "ASPECT", screen(1280, 720)},
    };
    for (const auto& [lines, absent, act] : cases) {
        std::vector<std::string> traced;
        {
            const auto listening =
                Platform::onLog([&](const Platform::LogEvent& event) { traced.emplace_back(event.text); });
            act();
        }
        for (const std::string& line : lines)
            EXPECT_THAT(traced, Contains(HasSubstr(line)));
        // An empty text is contained in every line, so checking for its absence would always fail.
        if (!absent.empty()) {
            EXPECT_THAT(traced, Not(Contains(HasSubstr(absent))));
        }
    }
}

// Every command class, with each of its numbers in turn replaced by a wild one.
TEST_F(BoardCommands, WildNumbersFromAPeerAreSkipped) {
    std::map<std::string, std::string> samples;
    for (const PacketType& type : Commands::OpCodeToPacketType) {
        const std::string blank = WrapSerializer::Serialize(*type.create());
        // Blank messages name player 0, whom the board would not find, so fields such as
        // "playerID":0 become "playerID":9, which is ME. The group is written $01 because "$19"
        // would be read as group 19.
        samples.emplace(type.name, std::regex_replace(blank, std::regex(R"((\w*([pP]layer|er|ed)(ID)?":)0)"), "$019"));
    }
    {
        // Messages that the game really receives replace the blank ones, since they reach further
        // into the code. Listening must end before the loop below, whose iterators point into
        // these texts and would break if one were replaced.
        const auto listening = Platform::onLog([&](const Platform::LogEvent& event) {
            static const std::regex RECEIVED(R"(Receiving: (.*) data: (?=\{))");
            const std::string line(event.text);
            if (std::smatch found; std::regex_search(line, found, RECEIVED))
                samples[found[1]] = found.suffix();
        });
        playTurns(12);
    }
    // All the messages go into one game in the order of their names, so it must not be ended on
    // the way.
    samples.erase(Commands::GAME_OVER_RESPONSE);

    // Takes a number only where a comma or a closing bracket follows, so one at the end of a
    // quoted text is left alone.
    const std::regex number(R"(-?\d+(\.0)?(?=[,\]}]))");
    int sent = 0;
    for (const auto& [name, text] : samples) {
        for (auto at = std::sregex_iterator(text.begin(), text.end(), number); at != std::sregex_iterator(); ++at) {
            for (const char* wild : {"-1", "64", "2147483647", "-2147483648"}) {
                // Puts the message together around the one number: {"a":0,"b":5} becomes
                // {"a":-1,"b":5}. The front part is cut from the text itself, because the match's
                // own prefix begins only after the previous match.
                const auto message = WrapSerializer::DeserializeCommand(
                    *Commands::OpCodeToPacketType.find(name),
                    JsonNode::parse(text.substr(0, at->position()) + wild + at->suffix().str()));
                controller<QuorbelScene>().commands().onGameCommand(GamePacket(name, message, 0));
                frame();
                ++sent;
                // Checked after every message, so a fault is reported with the message and the
                // number that caused it.
                ASSERT_THAT(takeFaults(), IsEmpty()) << name << ' ' << text << " with " << wild;
            }
        }
    }
    // Without this the test could pass on a few messages, or on none.
    EXPECT_GT(sent, 1000);
    // Leaves time for delayed effects of the wild numbers to show before the scene is left.
    wait(60);
    open("InitScene");
    EXPECT_EQ(scene().name(), "InitScene");
}

} // namespace

namespace {

// Has no common SetUp, because the leftovers have to be in place before the board opens.
class Leftovers : public BoardTest {};

TEST_F(Leftovers, AnEarlierTournamentOrLoginElsewhereDoesNotReachAGameOnTheDevice) {
    ModelLocator& model = ModelLocator::getInstance();
    // These values are global and outlive a scene, so a new game on the device has to clear them
    // itself.
    model.isTournament = true;
    model.tournamentMaxLifeMins = 30;
    BoardMailbox::pendingOverride = true;
    openBoard();
    playTurns(0);
    EXPECT_FALSE(model.isTournament);
    EXPECT_FALSE(BoardMailbox::pendingOverride);
    EXPECT_FALSE(find("TimeLimit").isShown());
}

// The free pawn, as a peer or a stored choice names it, is a yellow figure of its own whatever the colour of the seat.
TEST_F(Leftovers, TheFreePawnIsDrawnAsItselfAndNotInTheSeatColour) {
    preferences.setString("selectedPawn", "default_yellow");
    openBoard();
    playTurns(0);
    const TableState::Player& me = board().table.me();
    // In a yellow seat the pawn's own colour and the seat's could not be told apart.
    ASSERT_NE(me.colorID, "yellow");
    EXPECT_EQ(me.pawnID, "default_yellow");
    EXPECT_THAT(find(me.viewID).get("pawn").toString(), HasSubstr("default_yellow"));

    const auto colours = [](const Ui::Mesh& mesh) {
        std::set<std::tuple<int, int, int>> found;
        for (const auto& vertex : mesh.vertices())
            found.insert({vertex.color.r, vertex.color.g, vertex.color.b});
        return found;
    };
    const Ui::Color seat = TableState::seatColor(me);
    TableState::Player yellow = me;
    yellow.colorID = "yellow";
    EXPECT_FALSE(colours(Toys::pawn(me.pawnID, seat)).contains({seat.r, seat.g, seat.b}));
    // The figure has none of the seat's colour and has the same colours as the unnamed pawn in a
    // yellow seat.
    EXPECT_EQ(colours(Toys::pawn(me.pawnID, seat)), colours(Toys::pawn("", TableState::seatColor(yellow))));
}

} // namespace
