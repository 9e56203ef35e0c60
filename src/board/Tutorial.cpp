/*
 * Leads the player through the first game by reacting to calls from the board, each of which may
 * show a note, hide it or switch controls. The lesson's place is told by step(), a count of rolls
 * kept in RollGenerator, together with the trades and houses counted here. Step 0 is the welcome,
 * and step 1 covers the first purchase, two trades and the building of houses. From then on, notes
 * depend on events and each topic is explained once. One note is current at a time, held in
 * m_help.
 */
#include "board/BoardParts.h"

#include "engine/RollGenerator.h"
#include "foundation/core/Texts.h"

#include <cmath>

namespace {

// One trade for each robot's brown land.
constexpr int LESSON_TRADES = 2;
constexpr int LESSON_HOUSES = 4;
constexpr int MOST_CASH_TO_OFFER = 500;
constexpr int LITTLE_MONEY = 250;
// Where the robots' scripted rolls take them.
constexpr std::array ROBOTS_BROWN_LANDS{9, 7};
// The whole set: 7 and 9 go to the robots, which leaves 8 for the player to buy.
constexpr std::array BROWN_LANDS{7, 8, 9};

} // namespace

Tutorial::Tutorial(BoardParts& board) : BoardPart(board, "Tutorial") {
    // step() reads a count that lives outside this object, so it has to start over with each new
    // guide.
    RollGenerator::resetTutorial();
    board.scene.find("OptionsButton").hide();
}

// The count moves with the roll, not with the turn. Step 1 therefore lasts from the first roll to
// the second, spanning the purchase, the end of that turn and the trading and building of the
// next.
int Tutorial::step() {
    return RollGenerator::tutorialDiceIndexes.at(firstPlayerID);
}

void Tutorial::onCurrentPlayerTurn(const TableState::Player& player, bool inJail) {
    hideHelp();
    if (player.playerID != firstPlayerID)
        return;
    // Steps 0 and 1 come first, so jail and mortgages are explained from step 2 on. explains()
    // stands last in its conditions because calling it uses the topic up: with 250 in hand the
    // mortgage note is kept for later, with 249 it is shown.
    if (step() == 0) {
        welcome();
    } else if (step() == 1) {
        // The button stays hidden until onBuildFinished() brings it back, so the player cannot
        // roll past the lesson.
        board.turn.showRollButton(false);
        askForTrade();
    } else if (inJail && explains("jail")) {
        showHelp({"JailHelp",
                  Texts::get("You are in jail. This means you will skip 3 turns. But you can get out of jail (and not "
                             "skip 3 turns) by paying 100$, or if you roll doubles or if you have a jail escape card"),
                  "JailPanel", "below", 0.5});
    } else if (!inJail && player.money < LITTLE_MONEY && explains("mortgage")) {
        // Beside the button, for above it the pointer would sit on the next one; and above the roll that the turn
        // still awaits.
        showHelp({"MortgageHelp",
                  Texts::get("It seems you don't have a lot of money now. To get some - mortgage the less important "
                             "cards you have"),
                  "MortgageButton",
                  "right",
                  0.5,
                  {},
                  board.scene.find("RollButtonImage").screenRect().y});
    }
}

void Tutorial::welcome() {
    board.turn.showRollButton(false);
    board.actions.tutorialEnabled = {false, false, false, false, false};
    // The notes are built last to first, since each needs the callback that opens its successor.
    // They appear as welcome, list of players, then dice, and the roll button returns only with
    // the last.
    const auto onPlayersClose = [this] {
        board.turn.showRollButton(true);
        showHelp(
            {"RollDice", Texts::get("It is your turn now so tap the dices to roll them"), "RollButtonImage", "above"});
    };
    // Holds a copy of onPlayersClose, because the local one is gone by the time the player taps
    // OK.
    const auto onWelcomeClose = [this, onPlayersClose] {
        showHelp({"Players",
                  Texts::get("This on the right is the list of players. Right now you play against two robots. Yellow "
                             "mark shows who's turn is now. It is yours"),
                  "PlayersCanvas", "left", 0, onPlayersClose});
    };
    showHelp({"Welcome",
              Texts::get("Welcome to varlo. To win the game you have to bancrupt the other players by buying "
                         "properties, build houses on them and collect rents"),
              "", "", 0.5, onWelcomeClose});
}

void Tutorial::onRoll() {
    hideHelp();
    if (step() == 1) {
        // Lifts the limits set by welcome() and the lessons, putting the flags back to their
        // defaults.
        board.actions.tutorialEnabled = {};
        board.scene.find("OptionsButton").show();
    }
}

void Tutorial::onLandBuyAuction(const Ui::Node& forSalePanel) {
    if (step() != 1)
        return;
    // The lesson needs this land in the player's hands to complete the set, so buying is the way
    // left open.
    forSalePanel.find("AuctionButton").setEnabled(false);
    showHelp({"BuyLand", Texts::get("Good. This land is not owned. Tap on \"BUY\" button to buy it for 100$"),
              "ForSalePanel/BuyButton", "below", 0.5});
}

void Tutorial::onLandBoughtResponse() {
    if (step() == 1)
        showHelp({"TurnOver",
                  Texts::get("Now after you finished your turn, tap on \"Done\" button and let others play"),
                  "FinishTurnButton", "above", 3.5});
}

// Beside the button, for above it the pointer would sit on the next one; and above the brown lands, which the note
// would hide beside it.
void Tutorial::askForTrade() {
    board.actions.tutorialEnabled.trade = true;
    // Finds the topmost of the three lands. Smaller y is higher on the screen, and starting from
    // infinity lets the first land always count.
    double landsTop = INFINITY;
    for (const int place : BROWN_LANDS)
        landsTop = std::min(landsTop, board.view.screenRectOfPlace(place).y);
    if (m_tradesDone == 0)
        showHelp({"TradeOpen",
                  Texts::get("It is your turn again. Lets trade with the robots and buy their brown cards. Tap on "
                             "\"TRADE->Robot 1\" button"),
                  "TradeButton",
                  "right",
                  0.5,
                  {},
                  landsTop});
    else
        showHelp({"TradeOpen2",
                  Texts::get(
                      "Great. Now we need to buy the last brown card and make a set. Tap on \"TRADE->Robot 2\" button"),
                  "TradeButton",
                  "right",
                  0.5,
                  {},
                  landsTop});
}

void Tutorial::onTradeClick(const Ui::Node& tradeButtons) {
    // Leaves one robot to trade with: the second's button is off before the first trade, the
    // first's before the second trade. After both, the buttons are left alone.
    if (m_tradesDone < LESSON_TRADES)
        tradeButtons.find(m_tradesDone == 0 ? "Player2Button" : "Player1Button").setEnabled(false);
    else
        hideHelp();
}

void Tutorial::tradeOpened() {
    if (m_tradesDone >= LESSON_TRADES)
        return;
    hideHelp();
    // Off while the trade is open; askForTrade() turns it on again if another is due.
    board.actions.tutorialEnabled.trade = false;
    board.trade.restrictToBuying(MOST_CASH_TO_OFFER);
}

bool Tutorial::allowOfferSend(const std::vector<int>& getIds) const {
    // During step 1 an offer must ask for at least one of the robots' brown lands: {7, 12} may go,
    // {12} or an empty list may not. In other steps anything may.
    return step() != 1 || std::ranges::find_first_of(getIds, ROBOTS_BROWN_LANDS) != getIds.end();
}

void Tutorial::tradeCompleted() {
    // Counts here, while the next note waits for onTradeCompleteClose(), so this call has to come
    // first. The cap keeps later trades from moving the count past the lesson.
    m_tradesDone = std::min(m_tradesDone + 1, LESSON_TRADES);
}

void Tutorial::onTradeCompleteClose() {
    if (step() != 1)
        return;
    // With one trade done this asks for the second; with two it goes on to building.
    if (m_tradesDone < LESSON_TRADES)
        return askForTrade();
    board.actions.tutorialEnabled.build = true;
    showHelp({"BuildPlease",
              Texts::get("Well done. Now you have a full set of brown cards and you can build houses on them. Tap on "
                         "\"BUILD\" button"),
              "BuildButton", "right"});
}

void Tutorial::onSelection(bool isBuild) {
    hideHelp();
    if (!isBuild || buildHelped)
        return;
    // The first building panel can be neither reopened nor closed by its cross until houseBuilt()
    // has counted enough houses.
    board.actions.tutorialEnabled.build = false;
    board.selection.find("CloseImage").hide();
}

void Tutorial::houseBuilt() {
    // The count rises before either test, so exactly the fourth house brings the cross back, and a
    // fifth does not repeat the note.
    if (++numHouses != LESSON_HOUSES || buildHelped)
        return;
    board.selection.find("CloseImage").show();
    showHelp({"ClosePointerHelp", Texts::get("That is enough houses for now. Close the panel"),
              "SelectionPanel/CloseImage", "above"});
}

void Tutorial::onBuildFinished() {
    // The first call finds false and goes on; later ones find true and leave. Setting it also ends
    // the special handling in onSelection() and houseBuilt().
    if (std::exchange(buildHelped, true))
        return;
    board.turn.showRollButton(true);
    showHelp({"RollDice2",
              Texts::get("Congrats. Now you have a full set of brown cards and when somebody land you will get high "
                         "rent. Now lets continue by rolling the dice"),
              "RollButtonImage", "above"});
}

void Tutorial::onAuction() {
    // Whether the player is awaited is asked first, so an auction that does not wait for them
    // leaves the explanation unused.
    if (board.auction.awaitsMe() && explains("auction"))
        showHelp(
            {"AuctionHelp",
             Texts::get("In auction you can buy a card much cheaper than it costs. But you can lose it if fome of the "
                        "other players offers more money for it. Select the amount of money you want to bid and tap "
                        "the \"BID\" button. Use \"FOLD\" button when the price gets too high and you want to cancel"),
             "AuctionPanel/BidButton", "below"});
}

void Tutorial::showHelp(const Help& help) {
    // The old note must go before m_help is overwritten, or nothing would be left to fade it out.
    hideHelp();
    Ui::Properties properties{{"objectName", help.id},    {"text", help.text},           {"side", help.side},
                              {"hasOK", bool(help.onOK)}, {"dark", help.target.empty()}, {"keepAbove", help.keepAbove}};
    // The path is resolved now, so the control must already be in the scene.
    if (!help.target.empty())
        properties.emplace_back("target", board.scene.find(help.target));
    m_help = node().instantiate("HelpPanel", properties);
    if (help.onOK)
        onClick(m_help.find("Button"), help.onOK);
    startRoutine(fadeIn(m_help, help.delaySecs));
}

void Tutorial::hideHelp() {
    // Emptied before the fade starts, so hasVisibleHelp() is false at once and a fadeIn() still
    // waiting on this panel gives up.
    if (m_help)
        startRoutine(fadeOut(std::exchange(m_help, {})));
}

Ui::Routine Tutorial::fadeIn(Ui::Node panel, double delaySecs) {
    co_await Ui::wait(delaySecs);
    // The note may have been hidden or replaced during the wait. If the player ends the turn
    // within the 3.5 seconds of the "TurnOver" note, it never fades in.
    if (panel && panel == m_help)
        co_await Ui::tweenTo(panel, "opacity", 1, 0.5, Ui::Ease::OutExpo);
}

Ui::Routine Tutorial::fadeOut(Ui::Node panel) {
    // Switched off first, so that a tap during the fade cannot run the callback again.
    panel.setEnabled(false);
    co_await Ui::tweenTo(panel, "opacity", 0, 0.3);
    panel.destroy();
}
