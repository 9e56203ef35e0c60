// Whose turn it is, the dice, moves and cards.

#include "board/commands/Routes.h"
#include "engine/Constants.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

using namespace FireSocket::Packets;
using Varlo::Server::JAIL_CELL;

namespace Varlo::Client {

namespace {

using Player = TableState::Player;

// The pawn waits this long before it walks, so that the dice can be read first.
constexpr double DICE_VIEWING_TIME = 3;
// Leaves the chance card on view for a moment before the shield appears.
constexpr double SHIELD_AFTER_CARD = 2;
constexpr int SERVER_LOG_WAIT = 4;

// Asks the server for its log first and reports after a wait, so that an answer has time to come
// in. Offline there is nobody to ask, but the report is still made.
void GetServerLogAndReport(BoardParts& board, const std::string& problem) {
    ModelLocator& model = board.table.model;
    Utils::trace(problem);
    if (const auto server = model.connection.get(); server && board.table.isOnline())
        server->SendGame("get_log", model.roomID);
    // The text is copied, since the caller's string is gone by then; the model is held by
    // reference and must outlive the wait.
    board.turn.after(SERVER_LOG_WAIT, [&model, problem] { model.reportProblem(problem); });
}

// Undoes what onCaught has set. Each exchange reads and clears its flag in one step, so a second
// call does not remove the same thing twice. One call frees from one of the two, the trap before
// the bed.
void release(BoardParts& board, Player& player) {
    if (std::exchange(player.trapped, false))
        board.view.props.openRemoveTrap();
    else if (std::exchange(player.inbed, false))
        board.view.props.clearTrapBed(false);
}

// Starts a turn: the turn's owner is stored, the last turn is cleared away, and then the buttons
// and panels are set for whoever plays on this device.
void onCurrentPlayer(BoardParts& board, const CurrentPlayerCmd& turn) {
    TableState& table = board.table;
    // Must come before isMyTurn is asked below; onRestorePlayer relies on it as well.
    table.currentPlayerID = turn.currentPlayerID;
    board.clearLastTurn();
    if (turn.currentPlayerID == 0)
        return GetServerLogAndReport(board, "CURRENT PLAYER IS 0 !!!");
    // It takes both: the turn is the own one and the command allows a roll. For everybody else the
    // next line hides the button.
    const bool mine = turn.enableRoll && table.isMyTurn();
    board.turn.showRollButton(mine);
    const auto player = table.getPlayerByID(turn.currentPlayerID);
    if (!player)
        return Utils::trace("curr plr is null: " + std::to_string(turn.currentPlayerID));

    board.turn.setTurn(player, -1);
    // Before the new state is shown, since a trap or bed holds only until the player's turn comes
    // round again.
    release(board, *player);
    player->inJail = turn.inJail;
    const bool inJail = mine && turn.inJail;
    // Corrects the place in the model without a walk. It applies to the own player in jail, and to
    // anyone still standing on the cell that sends to jail.
    if (inJail || player->placeIndex == Server::GO_TO_JAIL_CELL)
        player->placeIndex = JAIL_CELL;
    // A prisoner gets the jail panel instead of the fast game timer, and someone who is seated out
    // gets neither a panel nor the timer.
    if (inJail) {
        player->hasJailCard = turn.hasJailCard;
        board.turn.showJailPanel(*player);
    } else if (mine && !table.model.seatedOut) {
        board.turn.initFastGameTimer();
    }
    if (mine)
        SoundUtils::instance().playSound(SoundUtils::MY_TURN);
    // Looks at isMyTurn and not at `mine`: the device is passed on even when the command allows no
    // roll.
    if (table.isMyTurn())
        board.notices.showPassToPlayerPanel(*player);
    if (board.tutorial)
        board.tutorial->onCurrentPlayerTurn(*player, inJail);
}

// Whatever takes a prisoner off the jail cell frees him, and the cage lifts with the last one, before the walk.
void followJail(BoardParts& board, Player& player, const Pawns::Walk& walk) {
    // Read first, because the next line overwrites it.
    const bool wasInJail = player.inJail;
    // On the jail cell a player is a prisoner if sent there, or if already one. Someone who just
    // lands there is a visitor, and any other cell makes the flag false.
    player.inJail = walk.moveToIndex == JAIL_CELL && (walk.isJail || wasInJail);
    const auto isInJail = [](const auto& seat) { return seat->inJail; };
    // Has to come after the flag is updated, or the one who leaves would still be counted and the
    // cage would stay down.
    if (wasInJail && std::ranges::none_of(board.table.players, isInJail))
        board.view.props.playJailCellUp();
}

// The model runs ahead of the figure, which takes a while to get there.
void move(BoardParts& board, int playerID, Pawns::Walk walk) {
    const auto player = board.table.getPlayerByID(playerID);
    // An unknown player or a place off the board stops everything here, so that placeIndex stays a
    // valid place.
    if (!player || !board.table.checkPlace(walk.moveToIndex))
        return;
    followJail(board, *player, walk);
    // While placeIndex still holds the place where the walk begins; the new one is stored right
    // after.
    board.view.pawns.PawnMovement(*player, walk);
    player->placeIndex = walk.moveToIndex;
}

// Clears away what belongs to the time before the roll, shows the dice, and then sends the pawn
// off. The jail comes last.
void onPlayerRolled(BoardParts& board, const PlayerRolledCmd& roll) {
    TableState& table = board.table;
    board.turn.showRollButton(false);
    board.turn.hideJailPanel();
    board.hand.putAway();
    // Kept beyond this command: settleDebt compares the two to see whether the debtor rolls again.
    table.lastDice1Value = roll.dice1Value;
    table.lastDice2Value = roll.dice2Value;

    // Two faces, and a third only under the rules with a speed die.
    std::vector faces{roll.dice1Value, roll.dice2Value};
    if (table.rules.speedDice)
        faces.push_back(roll.dice3Value);
    const auto player = table.getPlayerByID(roll.playerID);
    // The player's own dice are used if the price list knows them. An unknown player or ID does
    // not stop the throw.
    board.view.dice.playDices(faces, player && ModelLocator::dicesPrices.find(player->diceID) ? player->diceID : "");
    SoundUtils::instance().playSound(SoundUtils::ROLLING_DICES);
    if (roll.moveAlso && !player)
        Utils::trace("[ERROR] player_rolled player is null plrID:" + std::to_string(roll.playerID));
    // moveAlso is false when the roll moves nobody. An unknown player was traced above, and `move`
    // does nothing for them.
    if (roll.moveAlso)
        move(board, roll.playerID, {.moveToIndex = roll.moveTo, .delaySecs = DICE_VIEWING_TIME});
    // With nobody left in jail, every flag is cleared and the cage lifts. This also puts right any
    // flag that the moves so far have left behind.
    if (roll.hasSomebodyInJail)
        return;
    for (const auto& seat : table.players)
        seat->inJail = false;
    board.view.props.playJailCellUp();
}

void onChooseDice(BoardParts& board, const Message&) {
    board.turn.showDiceChoice();
}

void onDiceChosen(BoardParts& board, const Message&) {
    board.turn.closeDiceChoice();
}

// The way to jail never leads past the start.
void goTo(BoardParts& board, const GoToLandCmd& command, bool isJail) {
    // Looked up here for the trace and the direction; `move` looks again and drops an unknown
    // player by itself.
    const auto player = board.table.getPlayerByID(command.playerID);
    if (!player)
        Utils::trace((isJail ? "[ERROR] goto_jail player " : "[ERROR] goto_land player ") +
                     std::to_string(command.playerID) + " not exist");
    // From five cells beyond the jail the pawn walks back five. From a cell before it, it walks
    // forward as usual.
    const bool isBackward = player && command.landID == JAIL_CELL && player->placeIndex > JAIL_CELL;
    move(board, command.playerID, {command.landID, isBackward, isJail});
}

void onGoToLand(BoardParts& board, const GoToLandCmd& command) {
    // A place without a card is no station.
    const auto isStation = [&](int place) {
        const auto card = board.table.cardAt(place);
        return card && card->type == "station";
    };
    // Both ends are compared before goTo, which changes placeIndex to the target.
    if (const auto player = board.table.getPlayerByID(command.playerID);
        player && isStation(player->placeIndex) && isStation(command.landID))
        SoundUtils::instance().playSound(SoundUtils::SUBWAY);
    if (board.table.isMe(command.playerID))
        board.turn.closeDiceChoice();
    goTo(board, command, command.isJail);
}

// The same command class as onGoToLand, but here the name alone means jail, whatever the isJail
// field holds.
void onGoToPrison(BoardParts& board, const GoToLandCmd& command) {
    goTo(board, command, true);
}

// The walk is marked as backward whichever way the target lies, because the target's number alone
// would not tell.
void onGoBack(BoardParts& board, const GoBackCmd& command) {
    move(board, command.playerID, {.moveToIndex = command.landID, .isBackward = true});
}

// The two flags differ: canFinish says that the end of the turn has been reached, finishSuccess
// whether the player may really end it now. The button is shown in both cases and told which it
// is.
void onFinishTurn(BoardParts& board, const FinishTurnCmd& finish) {
    board.table.canFinish = true;
    board.table.finishSuccess = finish.canEnd;
    board.turn.showRollButton(false);
    board.turn.setEndButton(true, finish.canEnd);
}

std::string cardText(const std::string& cardID) {
    // The cards' ids name the lands that they once led to.
    return Texts::get(cardID, {{"red2", TableState::placeName("red2")},
                               {"pink3", TableState::placeName("yellow3")},
                               {"green3", TableState::placeName("blue1")},
                               {"train1", TableState::placeName("train1")}});
}

// The shield is offered to the one whose turn it is, after a short delay; the card itself is shown
// to everyone.
void onChanceCard(BoardParts& board, const PlayerChanceCardCmd& card) {
    SoundUtils::instance().playSound(SoundUtils::FLIP_CARD);
    if (card.cardID == "chance_immunity" && board.table.isMyTurn())
        board.turn.ShowShieldAfter(SHIELD_AFTER_CARD);
    board.view.playLuckCard(cardText(card.cardID));
}

void onChestCard(BoardParts& board, const PlayerChestCardCmd& card) {
    SoundUtils::instance().playSound(SoundUtils::FLIP_CARD);
    board.view.playChestCard(cardText(card.cardID));
}

// Stored before the refresh, which would otherwise work with the former options.
void onPlayOptions(BoardParts& board, const PlayOptionsCmd& options) {
    board.table.options = options;
    board.selection.refresh();
}

// Replaces the whole hand, so a card that is no longer listed disappears.
void onStrategyOptions(BoardParts& board, const StrategyPlayOptions& hand) {
    constexpr std::size_t MOST_CARDS = 8;
    // Comes before me() is used, as a watcher has no player of their own.
    if (!board.table.model.player)
        return Utils::trace("[ERROR] Player is null");
    auto& cards = board.table.me().strategyCards;
    cards.clear();
    // The minimum is needed because `first` must not ask for more than there is: 3 cards give 3,
    // and 10 give the first 8.
    for (const StrategyCardCmd& row : std::span(hand.cards).first(std::min(hand.cards.size(), MOST_CARDS)))
        cards.push_back({row.id, row.canUse, row.options, row.selType});
    // Once the new cards are in place, since the hand is drawn from them.
    board.hand.setMyStrategyCards();
}

void onStrategyCardPlayed(BoardParts& board, const StrategyCardPlayedCmd& played) {
    if (const auto player = board.table.getPlayerByID(played.playerID))
        board.notices.showStrategyCardPlayedPanel(*player, played.cardID);
    else
        Utils::trace("[ERROR]Strategy player not found: " + std::to_string(played.playerID));
}

// Choosing dice needs no payload, so its two handlers are entered without `to`.
constexpr Route ROUTES[]{
    {Commands::CURRENT_PLR_TURN_RESPONSE, to<onCurrentPlayer>},
    {Commands::PLAYER_ROLLED_RESPONSE, to<onPlayerRolled>},
    {Commands::CHOOSE_DICE_PLEASE, onChooseDice},
    {Commands::CHOOSE_DICE_RESPONSE, onDiceChosen},
    {Commands::GOTOLAND_RESPONSE, to<onGoToLand>},
    {Commands::GOTOPRISON_RESPONSE, to<onGoToPrison>},
    {Commands::GOBACK_RESPONSE, to<onGoBack>},
    {Commands::FINISH_TURN_PLEASE, to<onFinishTurn>},
    {Commands::CHANCE_RESPONSE, to<onChanceCard>},
    {Commands::CHEST_RESPONSE, to<onChestCard>},
    {Commands::PLAY_OPTIONS_RESPONSE, to<onPlayOptions>},
    {Commands::STRATEGY_PLAY_OPTIONS, to<onStrategyOptions>},
    {Commands::STRATEGY_CARD_PLAYED, to<onStrategyCardPlayed>},
};

} // namespace

// A view of the static table above, valid for the whole run.
std::span<const Route> turnRoutes() {
    return ROUTES;
}

} // namespace Varlo::Client
