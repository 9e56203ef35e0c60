/*
 * Plays a game by polling: play() compares the screen with the engine when a roll is due, lets
 * act() press at most one thing, waits a moment and looks again. act() works from the topmost
 * layer down, through dialogs, overlays, selections and offers to the turn buttons, and stops at
 * the first that takes a press. Between looks it remembers little: m_whims limits the optional
 * actions, and m_moneyAtLastPick tells whether the last tap in a selection changed its money.
 */
#include "support/player/ScriptedPlayer.h"

#include "foundation/core/Utils.h"

using std::to_string;
using Varlo::Server::Phase;

namespace Support {

namespace {

// Longer than anything the game makes a player wait for.
constexpr double STALL_SECONDS = 120;
constexpr double LOOKING_TIME = 0.3;
// Money it likes to keep: out of debt it goes on tapping in a selection only above 250, and it
// makes a trade offer only with 500 or more.
constexpr int RESERVE = 250;

} // namespace

// The callback and the count come before the click, so beforePress sees the control as it was
// before it reacted. Taps on places and pawns and answers to dialogs do not pass through here.
bool ScriptedPlayer::press(const Ui::Node& control) {
    if (!Game::canUse(control))
        return false;
    beforePress(control);
    ++pressed[control.name()];
    m_game.click(control);
    return true;
}

// The names are in order of preference: any_of stops at the first control that takes the press, so
// at most one is pressed.
bool ScriptedPlayer::pressFirst(const Ui::Node& holder, std::initializer_list<const char*> names) {
    return holder.isShown() && std::ranges::any_of(names, [&](const char* name) { return press(holder.find(name)); });
}

bool ScriptedPlayer::tapLitPlace() {
    std::vector<int> lit;
    for (int place = 0; place < board().table.board.size(); ++place) {
        if (board().view.tiles.lookOf(place).lit)
            lit.push_back(place);
    }
    if (lit.empty())
        return false;
    ++pressed["place"];
    m_game.clickAt(board().view.screenPointOfPlace(lit[m_random.Next(static_cast<int>(lit.size()))]));
    return true;
}

bool ScriptedPlayer::act() {
    if (answerDialog() || playOverlays())
        return true;
    // An open wheel, roulette or trade with nothing to press right now makes act() return false,
    // so the controls underneath are left alone until it closes.
    const bool isCovered = board().wheel.isOpen() || board().roulette.isOpen() || board().trade.isOpen();
    return !isCovered && (pick() || deal() || takeTurn());
}

bool ScriptedPlayer::answerDialog() {
    if (!PopupManager::instance().isOpen())
        return false;
    m_game.answer(0);
    // A negative count makes takeTurn() skip the optional actions and move the turn on, and makes
    // trade() cancel, so it does not at once repeat what led to the dialog.
    m_whims = -1;
    return true;
}

bool ScriptedPlayer::playOverlays() {
    // While a popup is up, only the last one is tried, and the result is returned even when its
    // close control cannot be used yet.
    if (const auto popups = board().achievementsHolder.node().children(); !popups.empty())
        return press(popups.back().find("CloseImage"));
    const Ui::Node roulette = board().roulette.node();
    if (pressFirst(m_game.find("PassToPlayerPanel"), {"OKButton"}) ||
        (board().trade.isOpen() && trade(board().trade.node())))
        return true;
    if (roulette.isShown() && chance(30) && press(roulette.find("Barrel2")))
        return true;
    return pressFirst(roulette, {chance(15) ? "ShootButton" : "SkipButton"}) ||
           pressFirst(board().wheel.node(), {"SpinButton"});
}

bool ScriptedPlayer::trade(const Ui::Node& panel) {
    // Without a usable offer button the panel is taken as one to answer or confirm. OKButton comes
    // last, for when the drawn answer cannot be pressed.
    if (!Game::canUse(panel.find("OfferButton")))
        return pressFirst(panel, {chance(50) ? "AcceptButton" : "RejectButton", "OKButton"});
    const auto wanted = panel.find("Right/ContentImage").children();
    if (wanted.empty() || m_whims-- < 0 || board().table.me().money < 2 * RESERVE)
        return press(panel.find("CancelButton"));
    // One offer per visit: if the panel is still open for offers at the next look, the negative
    // count cancels it. Money is at least 500 here, which covers the 150 to 500 that the slider is
    // set to.
    m_whims = -1;
    m_game.click(wanted[m_random.Next(static_cast<int>(wanted.size()))]);
    m_game.slide(panel.find("Left/Slider"), m_random.between(150, 2 * RESERVE));
    return press(panel.find("OfferButton"));
}

bool ScriptedPlayer::pick() {
    const TableState& table = board().table;
    if (m_game.find("Question").isShown()) {
        for (const auto& player : table.players) {
            if (board().view.pawns.isHighlighted(player->playerID)) {
                m_game.clickAt(board().view.screenPointOfPawn(player->playerID));
                return true;
            }
        }
        return tapLitPlace();
    }
    if (board().selection.isOpen()) {
        // In debt it taps on while the taps bring money in; a build that the bank refuses brings none.
        const int money = table.me().money;
        // On the first look the optional is empty and so differs from any amount, which allows a
        // first tap. In debt at -80, a tap that leads to -30 allows another; if the money then
        // stays at -30, the selection is closed.
        const bool helps = std::exchange(m_moneyAtLastPick, money) != money;
        const bool goesOn = (money < 0 && helps) || (money > RESERVE && chance(70));
        return (goesOn && tapLitPlace()) || press(board().selection.find("CloseImage"));
    }
    // Forgets the amount once no selection is open, so that the next one gets its first tap even
    // if the money is the same.
    m_moneyAtLastPick.reset();
    const Ui::Node partners = m_game.find("Partners");
    return partners.isShown() &&
           press(partners.children().at(m_random.Next(static_cast<int>(partners.children().size()))));
}

bool ScriptedPlayer::deal() {
    const Ui::Node auction = board().auction.node();
    if (board().auction.awaitsMe()) {
        // The limit is 60 or its own money, whichever is less: with 40 left, a bid of 45 is not
        // cheap and it tries to cancel. It bids above the limit only when the cancel button cannot
        // be used.
        const bool isCheap = auction.find("BidSlider").get("value").toInt() < std::min(60, board().table.me().money);
        return isCheap ? pressFirst(auction, {"BidButton"}) : pressFirst(auction, {"CancelButton", "BidButton"});
    }
    // The later names are fallbacks for when the drawn button is disabled or hidden, as when
    // buying is impossible and only the auction is left.
    return pressFirst(board().forSale.node(), {chance(85) ? "BuyButton" : "AuctionButton", "AuctionButton"}) ||
           pressFirst(m_game.find("JailPanel"),
                      {chance(50) ? "UseCardButton" : "RollDoublesButton", "Pay100Button", "RollDoublesButton"}) ||
           pressFirst(m_game.find("ChooseDicePanel"), {chance(50) ? "Dice2" : "Dice1", "DiceSum"});
}

bool ScriptedPlayer::takeTurn() {
    const Ui::Node controls = board().turn.node(), actions = board().actions.node();
    const bool isAsked = std::ranges::any_of(std::array{"RollButtonImage", "FinishTurnButton", "BankruptButton"},
                                             [&](const char* name) { return controls.find(name).isShown(); });
    if (!isAsked || board().hasActivePanels(true))
        return false;
    const auto hand = board().hand.find("Hand").children();
    if (controls.find("BankruptButton").isShown()) {
        // Counting down below zero limits the attempts to raise money: from 2 there are 32 before
        // it turns to a card in hand or to bankruptcy. Without the limit, opening and closing the
        // selection could go on forever.
        if (m_whims-- > -30 && pressFirst(actions, {"SellButton", "MortgageButton"}))
            return true;
        return (!hand.empty() && press(hand[0])) || press(controls.find("BankruptButton"));
    }
    if (!hand.empty() && chance(25) && press(hand[m_random.Next(static_cast<int>(hand.size()))]))
        return true;
    // From 2, up to two optional presses come before a roll or the end of the turn. When the count
    // is used up or nothing optional can be pressed, it is refilled and the turn moves on.
    if (m_whims-- > 0 && (pressFirst(controls, {"ImmunityButton", "TravelButton"}) ||
                          pressFirst(actions, {chance(70) ? "BuildButton" : "RedeemButton"}) ||
                          (chance(15) && press(actions.find("TradeButton")))))
        return true;
    m_whims = 2;
    return pressFirst(controls, {"RollButtonImage", "FinishTurnButton"});
}

// The engine waits for a roll, and the board has caught up with it.
bool ScriptedPlayer::isEngineWaiting() {
    return scene().engine() && scene().engine()->phase() == Phase::Roll && scene().commands().isEmpty();
}

// Reports the first difference found. It needs an existing engine, and the screen matches only
// after the board has worked off its commands; play() makes sure of both through
// isEngineWaiting().
std::string ScriptedPlayer::differenceFromEngine() {
    const Varlo::Server::GameState state = scene().engine()->snapshot();
    const TableState& table = board().table;
    for (const Varlo::Server::ServerPlayer& player : state.players) {
        const auto shown = table.getPlayerByID(player.id);
        const int money = board().seats.panelOf(*shown).get("money").toInt();
        const auto place = board().view.pawns.placeOf(player.id);
        // Bankrupt players are left out of both comparisons, and a pawn for which the view gives
        // no place is not checked for its position.
        if (!player.customData.bancrpted && money != player.customData.money)
            return player.nickname + " has " + to_string(player.customData.money) + " but shows " + to_string(money);
        if (!player.customData.bancrpted && place && *place != player.customData.placeIndex)
            return player.nickname + " is on " + to_string(player.customData.placeIndex) + " but stands on " +
                   to_string(*place);
    }
    for (const Varlo::Server::ServerProperty& property : state.properties) {
        const int place = table.board.getPropertyIndexByName(property.id);
        if (place < 0)
            continue;
        // An owner id of 0 means unowned, and the tile must then show no owner picture. Otherwise
        // the picture depends on whether the owner is in a team.
        const auto owner = property.ownerID == 0 ? nullptr : table.getPlayerByID(property.ownerID);
        const std::string mark = !owner                 ? ""
                                 : table.inTeam(*owner) ? TableState::teamPicture(*owner)
                                                        : TableState::pawnPicture(*owner);
        const Tiles::Look look = board().view.tiles.lookOf(place);
        if (look.ownerPicture != mark || look.numHouses != property.numHouses || look.hasHotel != property.hasHotel ||
            look.mortgaged != property.isMortaged)
            return property.id + " is drawn wrongly";
    }
    return "";
}

void ScriptedPlayer::play(const Game::Condition& until, double seconds) {
    const auto fail = [](const std::string& reason) {
        throw std::runtime_error(reason + "\n" + Utils::traceTexts(5000));
    };
    const double end = Ui::frameTime() + seconds;
    double lastProgress = Ui::frameTime();
    int lastPlayerID = 0;
    while (!board().table.gameOver && !(until && until())) {
        if (isEngineWaiting()) {
            if (const std::string difference = differenceFromEngine(); !difference.empty())
                fail(difference);
        }
        // A change of the current player counts as progress too, so long turns of others do not
        // look like a stall as long as the turn keeps passing on.
        if (act() || std::exchange(lastPlayerID, board().table.currentPlayerID) != board().table.currentPlayerID)
            lastProgress = Ui::frameTime();
        if (Ui::frameTime() > lastProgress + STALL_SECONDS)
            fail("the game stands still and there is nothing to press");
        if (Ui::frameTime() > end)
            fail("the game did not end");
        m_game.wait(LOOKING_TIME);
    }
}

} // namespace Support
