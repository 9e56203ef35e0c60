// Trades, the two games of chance, and what cards put on the board.

#include "board/commands/Routes.h"
#include "engine/Constants.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

using namespace FireSocket::Packets;

namespace Varlo::Client {

namespace {

// Worded for the offered player: it would pay and give, receive and get.
void onOffer(BoardParts& board, const OfferCmd& offer) {
    // Both must be at the table, since each side of the panel is made from its player.
    const auto offerer = board.table.getPlayerByID(offer.fromPlayer),
               offered = board.table.getPlayerByID(offer.toPlayer);
    if (!offerer || !offered)
        return;
    // One list for both sides, first what is asked for and then what is given: get 3 and give 8, 9
    // makes 3, 8, 9. Only the money differs from side to side.
    std::vector<int> places = offer.get;
    places.insert(places.end(), offer.give.begin(), offer.give.end());
    board.trade.showOffer({*offerer, offer.receive, places}, {*offered, offer.pay, places});
    // In pass-and-play the answer is up to the offered player, so the device has to go there.
    board.notices.showPassToPlayerPanel(*offered);
}

// Acceptance closes the panel, and onTradeOver brings the result. After a refusal the panel stays
// open and its controls work again, even if the refusing player is not found.
void onOfferResponse(BoardParts& board, const OfferResponseCmd& response) {
    if (response.accept)
        return board.trade.close();
    if (const auto player = board.table.getPlayerByID(response.playerID))
        PopupManager::instance().ShowPopup(player->username + " " + Texts::get("denied your offer"));
    else
        Utils::trace("[ERROR]offer response plr not found: " + std::to_string(response.playerID));
    board.trade.enableControls();
}

// For those who merely look on. The two who trade get their own commands, and their panel must not
// be closed from here.
void onOfferResponseOthers(BoardParts& board, const OfferOthersCmd& response) {
    if (!board.table.isMe(response.offererID) && !board.table.isMe(response.offeredID))
        board.trade.close();
}

// The refusal of the own offer or, where the engine runs, also the end of one that the own player was shown: a game
// server's codes are its own.
void onOfferSent(BoardParts& board, const Message& response) {
    // Code 0 says that the offer is on its way; the panel stays as it is for the answer.
    if (response.errorCode == 0)
        return;
    board.trade.close();
    if (response.errorCode == Server::ErrorCodes::ERRCODE_OFFER_LAPSED && !board.table.isOnline())
        board.SetStatus(Texts::get("The offer has lapsed."));
}

// Shows a finished trade and, if it got the current player out of debt, lets them end the turn.
// Neither money nor owners change here: they come with the updates of money and properties.
void onTradeOver(BoardParts& board, const TradeOverCmd& trade) {
    TableState& table = board.table;
    const auto offerer = table.getPlayerByID(trade.offererID), offered = table.getPlayerByID(trade.offeredID);
    if (!offerer || !offered)
        return Utils::trace("No offerer or orrered. " + std::to_string(trade.offererID) + " | " +
                            std::to_string(trade.offeredID));
    SoundUtils::instance().playSound(SoundUtils::CASH_IN);
    // In pass-and-play the device may not be back with the debtor yet.
    const auto debtor = table.isInDebt() ? table.getPlayerByID(table.currentPlayerID) : nullptr;
    // Zero counts as paid, as in settleDebt. The amount is read from the table, so what the trade
    // brought counts once its money update has been applied.
    if (debtor && debtor->money >= 0) {
        table.finishSuccess = true;
        board.hand.putAway();
        board.turn.setEndButton(true, true);
    }
    // For each side, what it paid and which lands it gave.
    board.trade.showResult({*offerer, trade.offererPay, trade.offererGive},
                           {*offered, trade.offeredPay, trade.offeredGive});
    board.achievements.checkStations(table.propertyCards);
    board.achievements.checkColorQuorbel(table.propertyCards);
}

// Only opens the wheel; where it stops comes later with onPlayerWheeled. The roll button goes, as
// the spin is to be done first.
void onWheelPlease(BoardParts& board, const Message&) {
    board.turn.showRollButton(false);
    board.wheel.showWheel();
}

// Kept for the trace alone: the outcome comes in a command of its own.
void onWheelResponse(BoardParts&, const Message& response) {
    Utils::trace("[INFO] wheel resp: " + std::to_string(response.errorCode));
}

// The outcome is settled before it gets here. The wheel receives it as it came and has nothing to
// choose.
void onPlayerWheeled(BoardParts& board, const PlayerWheeled& spin) {
    Utils::trace("[INFO] player wheeled: " + std::to_string(spin.index));
    board.wheel.playerWheeled(spin.index, spin.percentage);
}

// The same two steps as with the wheel: this opens the game, and onPlayerShooted brings the
// outcome.
void onShootPlease(BoardParts& board, const Message&) {
    board.turn.showRollButton(false);
    board.roulette.showShoot();
}

void onPlayerShooted(BoardParts& board, const PlayerShooted& shot) {
    board.roulette.playerShooted(shot.isAlive, shot.numBullets);
}

// Request is the command that carries the answer. It appears in no parameter, so the caller has to
// name it, and it must be constructible from a place.
template <class Request>
void askForPlace(BoardParts& board, const std::string& question, const std::vector<int>& lands) {
    // With no lands to choose from, no question is put and nothing is sent. The answer comes after
    // this function has returned, so the callback holds the board by reference, and the board has
    // to outlive the question.
    if (!lands.empty())
        board.selection.ask(question, lands, [&board](int place) { board.sendGame(Request(place)); });
}

// Only asks and sends the choice. The storm is played by onTornado, when the command for it
// arrives.
void selectTornadoHit(BoardParts& board, const TornadoPlease& choice) {
    askForPlace<HitRequestCmd>(board, Texts::get("Where shall the tornado strike?"), choice.lands);
}

void selectOlympics(BoardParts& board, const OlympicSelectCmd& choice) {
    askForPlace<OlympicsRequestCmd>(board, Texts::get("Who shall host the olympics?"), choice.lands);
}

void selectLighting(BoardParts& board, const LightingSelectCmd& choice) {
    askForPlace<LightingRequestCmd>(board, Texts::get("Where shall the lightning strike?"), choice.lands);
}

// Trap and bed share one command and differ by isTrap. The request needs that flag beside the
// place, which is why askForPlace does not fit.
void selectTrapBed(BoardParts& board, const TrapBedSelectCmd& choice) {
    board.selection.ask(
        choice.isTrap ? Texts::get("Where do you set the trap?") : Texts::get("Where do you put the bed?"),
        choice.lands, [&board, isTrap = choice.isTrap](int place) {
            Utils::trace("Trapping/Bed on " + std::to_string(place) + " isTrap: " + Utils::boolText(isTrap));
            board.sendGame(TrapBedRequestCmd(place, isTrap));
        });
}

void onTornado(BoardParts& board, const Tornado& tornado) {
    SoundUtils::instance().playSound(SoundUtils::TORNADO);
    board.view.props.playTornado(tornado.landID);
}

// The mark stays until a rent arrives with isOlympic set; onPayRent clears it then.
void onOlympics(BoardParts& board, const OlympicsCmd& mark) {
    board.view.props.setOlympics(mark.landID);
}

// Goes the same way as the olympics: onPayRent takes the mark off with isLighting.
void onLighting(BoardParts& board, const LightingCmd& mark) {
    board.view.props.setLighting(mark.landID);
}

void onTrapBed(BoardParts& board, const TrapBedCmd& mark) {
    board.view.props.setTrapBed(mark.landID, mark.isTrap);
}

// The flag set here lasts until the player's next turn, when `release` clears it and removes the
// trap or the bed.
void onCaught(BoardParts& board, const ActivateTrapBedCmd& caught) {
    Utils::trace("RECEIVING CLEAR");
    board.view.props.closeTrapBed(caught.isTrap);
    // The conditional picks one of the two members itself, not its value, so the assignment
    // changes the player. The trap or bed has closed above even if the player is unknown.
    if (const auto player = board.table.getPlayerByID(caught.playerID))
        (caught.isTrap ? player->trapped : player->inbed) = true;
}

// The ID goes straight to the pawns, without a search for the player at the table.
void onImmunity(BoardParts& board, const ImmunityCmd& immunity) {
    board.view.pawns.setShield(immunity.playerID, true);
    SoundUtils::instance().playSound(SoundUtils::IMMUNITY);
}

// Those entered without `to` need no more than the Message itself, such as its error code.
constexpr Route ROUTES[]{
    {Commands::OFFER, to<onOffer>},
    {Commands::OFFER_RESPONSE, to<onOfferResponse>},
    {Commands::OFFER_OTHERS_RESPONSE, to<onOfferResponseOthers>},
    {Commands::OFFER_TRADE_RESPONSE, onOfferSent},
    {Commands::TRADE_OVER_RESPONSE, to<onTradeOver>},
    {Commands::WHEEL_PLEASE, onWheelPlease},
    {Commands::WHEEL_RESPONSE, onWheelResponse},
    {Commands::PLAYER_WHEELED, to<onPlayerWheeled>},
    {Commands::SHOOT_PLEASE, onShootPlease},
    {Commands::PLAYER_SHOOTED, to<onPlayerShooted>},
    {Commands::TORNADO_PLEASE, to<selectTornadoHit>},
    {Commands::OLYMPICS_SELECT, to<selectOlympics>},
    {Commands::LIGHTING_SELECT, to<selectLighting>},
    {Commands::TRAP_BED_SELECT, to<selectTrapBed>},
    {Commands::TORNADO, to<onTornado>},
    {Commands::OLYMPICS, to<onOlympics>},
    {Commands::LIGHTING, to<onLighting>},
    {Commands::TRAP_BED, to<onTrapBed>},
    {Commands::CLEAR_TRAP_BED, to<onCaught>},
    {Commands::IMMUNITY, to<onImmunity>},
};

} // namespace

// Refers to the static array and copies nothing.
std::span<const Route> specialRoutes() {
    return ROUTES;
}

} // namespace Varlo::Client
