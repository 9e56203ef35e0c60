/*
 * Takes pictures of the board: its looks, its pieces and effects, its panels in both views, and
 * some moments that need a particular state. Most stories get to a board through midGame, which
 * lets a scripted player play up to a roll; two others write a saved game and resume it, and the
 * hand-over story opens a game for two people. From there the pictures are staged, by feeding
 * commands to the scene or by calling the board's parts directly. The order within a story
 * matters, since each picture shows what the steps before it have left.
 */
#include "Studio.h"

#include "engine/GameState.h"
#include "platform/core/Preferences.h"
#include "protocol/Commands.h"
#include "support/player/ScriptedPlayer.h"

#include <unistd.h>

#include <filesystem>

using namespace FireSocket::Packets;

namespace {

// A game that has been going for a while, stopped at the player's own roll.
QuorbelScene& midGame(Studio& game, const std::string& boardID, int numPlayers, int turns,
                      Scenes::Parameters more = {}) {
    ModelLocator::getInstance().gameType = boardID;
    // merge adds only the keys that the caller has not given, so a caller's value wins over these.
    more.merge(Scenes::Parameters{{"isSinglePlayer", "true"},
                                  {"isRobots", "true"},
                                  {"playerName", "Mara"},
                                  {"startMoney", "3500"},
                                  {"numPlayers", std::to_string(numPlayers)},
                                  {"preboughtLands", "true"},
                                  {"parkingPays", "true"}});
    game.open("QuorbelScene", more);
    game.frameLength = std::chrono::milliseconds(100);
    Support::ScriptedPlayer player(game, 1);
    // Stops at a roll button that can be seen without the jail panel, once the button has been
    // pressed the given number of times; with 0 that is the first such moment.
    player.play([&] {
        return player.pressed["RollButtonImage"] >= turns && game.find("RollButtonImage").isShown() &&
               !game.find("JailPanel").isShown();
    });
    return game.controller<QuorbelScene>();
}

template <class Command>
void receive(Studio& game, const char* name, Command command) {
    // The command goes through the scene's own handler, as though the server had sent it; the
    // frame after it lets the scene act on it before the caller goes on.
    game.controller<QuorbelScene>().commands().handleAsyncCommand(name, share(std::move(command)));
    game.frame();
}

const Story boards("board-looks", [](Studio& game) {
    game.begin();
    ModelLocator& model = ModelLocator::getInstance();
    for (std::size_t i = 0; i < ModelLocator::gameTypes.size(); ++i) {
        // The first two boards share name type 0, then board 2 takes 1 and board 3 takes 2; at
        // throws if the list is too short.
        model.nameType = ModelLocator::namePrices.at(i < 2 ? 0 : i - 1).first;
        model.selectedPawn = ModelLocator::pawnsPrices.at(i).first;
        midGame(game, ModelLocator::gameTypes[i], i == 1 ? 8 : 4, 2);
        game.shoot("board-" + ModelLocator::gameTypes[i], 2);
    }
});

const Story play("board-play", [](Studio& game) {
    game.begin();
    BoardParts& board = midGame(game, "regular", 4, 9, {{"strategyCards", "true"}, {"speedDice", "true"}}).parts();
    game.shoot("board-turn", 2);
    board.hand.putAway();
    board.view.props.setOlympics(22);
    board.view.props.setLighting(17);
    board.view.props.setTrapBed(32, true);
    board.view.props.setTrapBed(3, false);
    board.view.props.playJailCellDown();
    board.view.props.setParkingMoney(300);
    board.view.pawns.setShield(9, true);
    for (const auto& [place, houses] : {std::pair(7, 4), {8, 3}, {9, 2}, {21, 0}, {12, 1}})
        board.view.tiles.setHouses(place, houses, houses == 0);
    board.view.tiles.setMortage(27, true);
    board.view.dice.playDices({5, 2, 6}, "DiceRed");
    board.view.props.playTornado(37);
    game.shoot("board-effects", 1.8);
    board.view.setView(false);
    game.shoot("board-flat");
    receive(game, Commands::CHANCE_RESPONSE, PlayerChanceCardCmd(9, "chance_gotored2"));
    game.shoot("board-card", 1);
});

const Story pieces("board-pieces", [](Studio& game) {
    game.begin();
    BoardParts& board = midGame(game, "regular", 2, 0).parts();
    int place = 20;
    for (const auto& [pawnID, price] : ModelLocator::pawnsPrices) {
        ++place;
        // Places run from 21 to 29 and go on at 1, as 30 becomes 1 and 31 becomes 2, so neither 30
        // nor 0 is used. The running number is also the player ID, which keeps the IDs apart.
        board.view.pawns.add(
            {.playerID = place, .pawnID = pawnID, .colorID = "blue", .placeIndex = place < 30 ? place : place - 29});
    }
    game.shoot("board-pieces");
});

// The panels in the order a game meets them; each shot closes its panel again.
struct PanelShots {
    Studio& game;
    BoardParts& board;
    std::string prefix = "panel-";

    // Clears the board after the picture, so that the next panel opens alone. Where a step needs
    // the panel to stay, as the keypad needs the auction, game.shoot is called directly instead.
    void shoot(const std::string& name, double seconds = 0.4) const {
        game.shoot(prefix + name, seconds);
        board.removePanels();
        game.wait(0.1);
    }

    void deals() const {
        receive(game, Commands::BUY_AUCTION_RESPONSE, BuyAuctionCmd(28));
        shoot("for-sale");
        for (const auto& [bid, bidder] : {std::pair(40, -1), {-1, -2}, {85, -3}})
            receive(game, Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(15, bid, bidder, 9, false));
        game.shoot(prefix + "auction");
        game.click("AuctionPanel/CalcImage");
        shoot("keypad");
        receive(game, Commands::PLAYER_OWNED_LAND_RESPONSE, PlayerOwnedLandCmd(-1, 18, 200));
        shoot("bought");
        receive(game, Commands::PAY_RENT_RESPONSE, PayRentCmd(18, -1, 9, 220, false, false));
        shoot("rent");
        receive(game, Commands::PAY_RENT_RESPONSE, PayRentCmd(18, -1, 9, 120, false, false));
        shoot("rent-small");
        receive(game, Commands::STRATEGY_CARD_PLAYED, StrategyCardPlayedCmd(-2, "purple_steal"));
        shoot("strategy");
    }

    void ownTurn() const {
        // The panel is called up directly, since midGame stops only where it is not shown.
        board.turn.showJailPanel(board.table.me());
        shoot("jail");
        game.click("MortgageButton");
        shoot("mortgage");
        game.clickAt(board.view.screenPointOfPlace(38));
        shoot("land");
        game.click("PlayerB");
        shoot("inventory");
        game.click("TradeButton");
        game.shoot(prefix + "partners");
        game.click("Player2Button");
        game.wait(0.3);
        game.click(game.find("Right/ContentImage").children().at(0));
        game.slide(game.find("Left/Slider"), 400);
        shoot("trade");
    }

    void chances() const {
        receive(game, Commands::WHEEL_PLEASE, WheelPleaseCmd());
        game.shoot(prefix + "wheel");
        receive(game, Commands::PLAYER_WHEELED, PlayerWheeled(7, 60));
        shoot("wheel-result", 8.5);
        receive(game, Commands::SHOOT_PLEASE, ShootPleaseCmd());
        game.click("Barrel2");
        game.shoot(prefix + "roulette");
        // No shot is fired here, so the roulette is closed without a result before the next panel
        // opens.
        board.roulette.closeUndecided();
        // No roll leads here, so the dice are set by hand to 3 and 5 before the choice is shown.
        board.table.lastDice1Value = 3;
        board.table.lastDice2Value = 5;
        board.turn.showDiceChoice();
        game.click("OptionsButton");
        game.shoot(prefix + "dice-and-options");
    }

    void asides() const {
        game.click("InfoButton");
        game.shoot(prefix + "settings");
        game.click("InfoMenu/CloseImage");
        board.chat.node().show();
        receive(game, Commands::CHAT_ROOM_MESSAGE, ChatRoomCmd(-1, "Anyone want to swap for Oslo?"));
        game.shoot(prefix + "chat");
        game.click("ChatPanel/CloseImage");
        // These come after the chat is closed, so that they appear as balloons and not as lines of
        // the chat panel.
        receive(game, Commands::CHAT_ROOM_MESSAGE, ChatRoomCmd(-2, "Nobody buys Oslo from me for less than that"));
        receive(game, Commands::CHAT_ROOM_MESSAGE, ChatRoomCmd(-3, "Deal?"));
        board.seats.animateMoney(*board.table.getPlayerByID(-2), -220);
        board.seats.animateMoney(*board.table.getPlayerByID(-3), 220);
        game.shoot(prefix + "chat-balloons", 0.8);
    }

    // Every seat loses money, and may say something, while a panel of the board's middle is open.
    void moneyOver(const std::string& name, const std::string& said = "") const {
        for (const auto& player : board.table.players) {
            if (!said.empty())
                receive(game, Commands::CHAT_ROOM_MESSAGE, ChatRoomCmd(player->playerID, said));
            board.seats.animateMoney(*player, -150);
        }
        game.shoot(prefix + name + "-money", 0.8);
        board.removePanels();
        // Gives the amounts and sayings time to go, so that they do not run into the next picture.
        game.wait(3);
    }

    void moneyChanges() const {
        receive(game, Commands::BUY_AUCTION_RESPONSE, BuyAuctionCmd(28));
        moneyOver("for-sale", "Nobody buys Oslo for less");
        receive(game, Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(15, 40, -1, 9, false));
        moneyOver("auction", "Deal?");
        board.turn.showDiceChoice();
        moneyOver("dice");
        board.turn.closeDiceChoice();
    }

    // The lists run side by side: the same index means the same player in each. Player 9, last in
    // the order, has 5230 in money, a worth of 6480 and four doubles. The 3725 seconds make 1
    // hour, 2 minutes and 5 seconds.
    void ending() const {
        GameOverCmd result;
        result.gameOverOrder = {-1, -3, -2, 9};
        result.moneys = {0, 0, 420, 5230};
        result.worths = {1900, 860, 2400, 6480};
        result.rentspaid = {2350, 1720, 1410, 640};
        result.rentsreceived = {380, 150, 890, 4700};
        result.doublesrolled = {3, 7, 2, 4};
        result.jailvisits = {1, 2, 0, 1};
        result.playTimeSecs = 3725;
        receive(game, Commands::GAME_OVER_RESPONSE, result);
        game.shoot(prefix + "game-over");
    }
};

// Plays one game for a whole set of panels; the two stories differ in the view and in the prefix,
// which keeps their picture names apart. The end of the game comes last, because the other panels
// need a game that is still going.
void shootPanels(Studio& game, bool is3DView) {
    game.begin();
    BoardParts& board = midGame(game, "regular", 4, 4).parts();
    board.view.setView(is3DView);
    const PanelShots shots{game, board, is3DView ? "panel-" : "flat-panel-"};
    shots.deals();
    shots.ownTurn();
    shots.chances();
    shots.asides();
    shots.moneyChanges();
    shots.ending();
}

const Story panels("board-panels", [](Studio& game) { shootPanels(game, true); });
const Story flatPanels("board-panels-flat", [](Studio& game) { shootPanels(game, false); });

} // namespace

namespace {

void awaitOrFail(Studio& game, const Support::Game::Condition& condition) {
    if (!game.waitUntil(condition))
        throw std::runtime_error("the board never came to the picture");
}

// A prisoner plays the swap card from his hand beside the jail panel: the cage is down over him, and lifts as he goes,
// over the robot who only visits.
const Story jailCard("board-jail-card", [](Studio& game) {
    Varlo::Server::GameState saved;
    saved.players = {{.id = 9, .nickname = "Mara", .customData = {.money = 1500, .colorID = "blue"}},
                     {.id = -1, .nickname = "Bo", .customData = {.money = 1500, .colorID = "pink"}},
                     {.id = -2, .nickname = "Cy", .customData = {.money = 1500, .colorID = "green"}}};
    saved.players[0].customData.strategyCards = {"brown_swap_place_with_other_player", "brown_goforward3",
                                                 "purple_steal"};
    // On place 10 with turns to skip, Mara is a prisoner; Bo, whose place is left at its default,
    // is the one she swaps with.
    saved.players[0].customData.placeIndex = 10;
    saved.players[0].customData.jailNumTurnsSkip = 3;
    saved.players[2].customData.placeIndex = 7;
    saved.places = {-2, -1, 9};
    saved.currentPlayerID = saved.selfID = 9;
    saved.startMoney = 1500;
    saved.strategyCards = true;
    // Stored before the game begins, so that there is a game to resume from the menu.
    game.preferences.setString("savedGame1", saved.write());
    game.begin();
    game.click("SoloButton");
    game.click("ResumeButton");
    awaitOrFail(game, [&] { return game.find("JailPanel").isShown(); });
    game.shoot("jail-card-before", 1.5);
    BoardParts& board = game.controller<QuorbelScene>().parts();
    game.click("Hand/brown_swap_place_with_other_player");
    game.shoot("jail-card-pick");
    game.clickAt(board.view.screenPointOfPawn(-1));
    // The swap is over when both pawns have arrived: Bo on 10 and Mara on 0. While a pawn has no
    // place, the comparison is false and the wait goes on.
    awaitOrFail(game, [&] { return board.view.pawns.placeOf(-1) == 10 && board.view.pawns.placeOf(9) == 0; });
    game.shoot("jail-card-after", 1);
});

// A robot's offer lapses when it stops waiting for the answer: the panel goes, and the status line says why.
const Story offerLapsed("board-offer-lapsed", [](Studio& game) {
    Varlo::Server::GameState saved;
    saved.players = {{.id = 9, .nickname = "Mara", .customData = {.money = 1500, .colorID = "blue"}},
                     {.id = -1, .nickname = "Bo", .customData = {.money = 1500, .colorID = "pink"}},
                     {.id = -2, .nickname = "Cy", .customData = {.money = 1500, .colorID = "green"}}};
    auto& robot = saved.players[1].customData;
    robot.robotLevel = Varlo::Server::HARD_ROBOT;
    robot.placeIndex = 7;
    // The robot has rolled and could end its turn, so that what is left of the turn is its offer.
    robot.rolled = robot.canFinish = true;
    // The land named in the robot's pending answer belongs to Mara. The search must succeed, as
    // its result is used at once.
    std::ranges::find(saved.properties, "train2", &Varlo::Server::ServerProperty::id)->ownerID = 9;
    saved.places = {-2, -1, 9};
    saved.currentPlayerID = -1;
    saved.selfID = 9;
    saved.startMoney = 1500;
    saved.currentPlayerOffer = {.fromPlayer = -1, .toPlayer = 9, .receive = 316, .give = {15}};
    saved.robotFinishTurnPending = {.id = -1, .success = true, .landID = "train2"};
    game.preferences.setString("savedGame1", saved.write());
    game.begin();
    game.click("SoloButton");
    game.click("ResumeButton");
    awaitOrFail(game, [&] { return Support::Game::canUse(game.find("TradePanel/AcceptButton")); });
    game.shoot("offer-waiting", 1);
    awaitOrFail(game, [&] { return game.find("StatusImage").isShown(); });
    game.shoot("offer-lapsed", 0.6);
});

// Settings that could not be read keep the game from being saved, and the question of leaving says so.
const Story leaveUnsaved("board-leave-unsaved", [](Studio& game) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("varlo-shots-unread-" + std::to_string(getpid()));
    // A folder where the file should be cannot be read.
    fs::create_directories(folder / "preferences");
    game.begin();
    {
        // These preferences are installed before midGame, so that the game it opens meets them.
        // They live only in this block, and so are gone before their folder is deleted.
        Platform::Preferences unread(folder / "preferences");
        const Platform::ScopedService<Platform::Preferences> installed(unread);
        midGame(game, "regular", 3, 1);
        game.click("ExitButton");
        game.shoot("leave-unsaved");
    }
    fs::remove_all(folder);
});

// The question of leaving, and a refused offer told to the offerer while the device goes back to them: beside the
// hand-over, not over it.
const Story handOver("board-hand-over", [](Studio& game) {
    game.begin();
    // Without isRobots both seats are people, so the device has to be handed over between them.
    game.open("QuorbelScene", {{"isSinglePlayer", "true"}, {"numPlayers", "2"}, {"startMoney", "1500"}});
    const auto ok = [&] { return Support::Game::canUse(game.find("PassToPlayerPanel/OKButton")); };
    awaitOrFail(game, ok);
    game.shoot("hand-over");
    game.press(Studio::Key::Escape);
    game.shoot("hand-over-leave");
    // The question is answered so that the game goes on; the hand-over panel is still there to be
    // clicked.
    game.answer(1);
    game.click("PassToPlayerPanel/OKButton");
    awaitOrFail(game, [&] { return Support::Game::canUse(game.find("RollButtonImage")); });
    BoardParts& board = game.controller<QuorbelScene>().parts();
    const int offerer = board.table.me().playerID;
    const auto offered =
        std::ranges::find_if(board.table.players, [&](const auto& seat) { return seat->playerID != offerer; });
    // Sent without the trade panel: 100 for nothing in return, to the other of the two players.
    // The device then passes to them, which is the hand-over awaited next.
    board.sendGame(TradeOfferRequestCmd((*offered)->playerID, 100, 0, {}, {}));
    awaitOrFail(game, ok);
    game.click("PassToPlayerPanel/OKButton");
    awaitOrFail(game, [&] { return Support::Game::canUse(game.find("TradePanel/RejectButton")); });
    game.shoot("hand-over-offer");
    game.click("TradePanel/RejectButton");
    // Two things must have happened: the device is on its way back to the offerer, and a dialog
    // has a text to show.
    awaitOrFail(game, [&] { return ok() && !game.dialogText().empty(); });
    game.shoot("hand-over-denied");
});

} // namespace
