/*
 * Runs the controls of a turn, from the roll to its end, by turning clicks into requests to the
 * rules and hiding what no longer applies. A roll goes through onRollClick() whether the player
 * clicks or the green bar runs out. Ending the turn and going bankrupt send the same command with
 * opposite flags. The jail panel and the choice of a die close before their answer is sent. The
 * methods share the table's state and reach sibling parts through the board.
 */
#include "board/BoardParts.h"

#include "engine/Constants.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

using namespace FireSocket::Packets;
using std::to_string;

namespace {
constexpr double DICE_CHOICE_SECONDS = 11.5;
}

TurnControls::TurnControls(BoardParts& board)
    : BoardPart(board, "TurnControls"), jailPanel(board.scene.find("JailPanel")),
      chooseDicePanel(board.scene.find("ChooseDicePanel")) {
    finishTurnButton.setText(table.isPassAndPlay() ? Texts::get("PASS") : Texts::get("DONE"));
    finishTurnButton.setPicture(table.isPassAndPlay() ? "Images/passSmall" : "Images/done");
    onClick(rollButtonImage, [this] { onRollClick(); });
    onClick(finishTurnButton, [this] { onEndTurnClick(); });
    onClick(bankruptButton, [this] { onBankruptClick(); });
    onClick(immunityButton, [this] { onImmunityClick(); });
    // An empty escape type sends no command, so the player goes on to roll; "pay" and "card" are
    // sent as they stand.
    onClick(jailPanel.find("RollDoublesButton"), [this] { closeJailPanel(""); });
    onClick(jailPanel.find("Pay100Button"), [this] { closeJailPanel("pay"); });
    onClick(jailPanel.find("UseCardButton"), [this] { closeJailPanel("card"); });
    for (const auto& [button, which] : {std::pair("Dice1", 1), {"Dice2", 2}, {"DiceSum", 3}}) {
        // The bare name board would mean the constructor's parameter, which the lambda does not
        // capture, hence this->board.
        onClick(chooseDicePanel.find(button), [this, which = which] {
            closeDiceChoice();
            this->board.sendGame(ChooseDiceRequestCmd(which));
        });
    }
}

void TurnControls::update() {
    // The shield is raised before the roll, against the rent that it may bring.
    immunityButton.setShown(table.me().hasImmunity);
    // onRollClick() hides the roll button, so the next update after a roll also disables immunity.
    immunityButton.setEnabled(table.isMyTurn() && rollButtonImage.isShown());
}

void TurnControls::setTurn(const std::shared_ptr<TableState::Player>& player, int overrideRemainingSecs) {
    board.seats.markTurn(*player);
    // In pass-and-play the banner names the player, since "Your turn" would not tell people who
    // share a device whose turn it is. isMine below goes by the ID alone.
    const bool isYou = table.isMe(player->playerID) && !table.isPassAndPlay();
    find("TurnBanner")
        .setText(isYou ? Texts::get("Your turn") : Texts::get("[name] is playing", {{"name", player->username}}));
    find("TurnBanner").setPicture(TableState::pawnPicture(*player));
    find("TurnBanner").set("isMine", table.isMe(player->playerID));
    // A positive override, such as 12 seconds, replaces the full timeToThink; 0 or less gives the
    // full time.
    if (table.isNetworked())
        board.clock.setTimerTime(overrideRemainingSecs > 0 ? overrideRemainingSecs : table.rules.timeToThink);
    PopupManager::instance().HideGamePopup();
    board.clock.playerFinishedMovingAt.reset();
}

// A watcher gets no roll button even if the caller asks for one.
void TurnControls::showRollButton(bool shown) const {
    rollButtonImage.setPicture(table.rules.speedDice ? "Images/rollBtnSD" : "Images/rollBtn");
    rollButtonImage.setShown(shown && !TableState::isWatch());
}

void TurnControls::initFastGameTimer() {
    // When this bar runs out it rolls for the player. onRollClick() clears it first, so that a
    // click is not followed by a second roll.
    if (table.rules.isFastGame && table.isNetworked())
        greenBarMono.start(Config::ROLLL_TIMEOUT);
}

void TurnControls::onGreenBarComplete() {
    Utils::trace("[INFO]#onGreenBarComplete");
    onRollClick();
}

void TurnControls::onRollClick() {
    Utils::trace("ROLL curPlr:" + to_string(table.currentPlayerID) + " me:" + to_string(table.me().playerID));
    cancelFastPlay();
    board.hand.putAway();
    rollButtonImage.hide();
    board.selection.closeHint();
    board.actions.hideTradeButtons();
    board.view.dice.hideDices();
    if (board.tutorial)
        board.tutorial->onRoll();
    table.options.canTravel = false;
    // The tidying above is done in any case, but a request goes out only in the own turn.
    if (table.isMyTurn())
        board.sendRequest(RollDicesRequestCmd::name, nullptr);
}

void TurnControls::setEndButton(bool show, bool canEnd) {
    // Only showing is refused for a player who is seated out; hiding still goes through.
    if (show && table.model.seatedOut)
        return;
    if (show)
        Utils::trace("Showing finish turn btn " + Utils::boolText(show));
    finishTurnButton.setShown(show && canEnd);
    bankruptButton.setShown(show && !canEnd);
    if (show)
        board.view.dice.hideDices();
}

void TurnControls::onEndTurnClick() {
    setEndButton(false, false);
    if (board.tutorial)
        board.tutorial->onDoneClick();
    table.options.canTravel = false;
    board.sendGame(CompleteRoundRequestCmd(true));
}

void TurnControls::onBankruptClick() {
    PopupManager::instance().ask(Texts::get("Are you sure ?"), [this](int button) {
        // Button 0 confirms. With another answer the turn stays as it was and the button remains.
        if (button != 0)
            return;
        setEndButton(false, false);
        board.sendGame(CompleteRoundRequestCmd(false));
    });
}

void TurnControls::showJailPanel(const TableState::Player& player) const {
    jailPanel.find("UseCardButton").setEnabled(player.hasJailCard);
    // Exactly the fee is enough. Rolling for doubles is not restricted here, so a player with
    // neither card nor money still has a way on.
    jailPanel.find("Pay100Button").setEnabled(player.money >= Varlo::Server::JAIL_FEE);
    jailPanel.show();
}

void TurnControls::closeJailPanel(const std::string& escapeType) {
    jailPanel.hide();
    if (board.tutorial)
        board.tutorial->jailClosed();
    if (!escapeType.empty())
        board.sendGame(JailEscapeRequestCmd(escapeType));
}

void TurnControls::showDiceChoice() {
    // The panel gets only faces from 1 to 6: a 0 becomes 1 and a 7 becomes 6.
    chooseDicePanel.set("first", std::clamp(table.lastDice1Value, 1, 6));
    chooseDicePanel.set("second", std::clamp(table.lastDice2Value, 1, 6));
    chooseDicePanel.show();
    // This bar has an empty completion callback, so its end does not choose a die for the player.
    if (table.isNetworked())
        m_diceChoiceBar.start(DICE_CHOICE_SECONDS);
}

void TurnControls::closeDiceChoice() {
    m_diceChoiceBar.clear();
    chooseDicePanel.hide();
}

void TurnControls::ShowShieldAfter(double delaySeconds) {
    // The player is captured at the call, so the shield goes to that one even if the model's
    // player changes during the delay.
    after(delaySeconds, [holder = table.model.player] { holder->hasImmunity = true; });
}

void TurnControls::onImmunityClick() {
    // Cleared without waiting for an answer, so that update() hides the button at once.
    table.me().hasImmunity = false;
    board.sendRequest(ImmuneRequestCmd::name, nullptr);
}
