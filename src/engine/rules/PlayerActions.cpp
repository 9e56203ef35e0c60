/*
 * Handles what a player may ask for on its own initiative. Each request is checked against the
 * state at that moment; chat, jail and travel requests that fail are dropped without a response,
 * while a refused immunity gets an error code. Jail and immunity change flags that the moves and
 * rent rules read later, and travel moves the pawn directly.
 */
#include "engine/rules/PlayerActions.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

// Each line goes to every device, so a guest that floods the table would hold up every board.
void PlayerActions::onChat(int senderID, const ChatRoomRequestCmd& request) {
    if (m_chatRate.allows(senderID, game.clock.now()))
        sendToAll(Commands::CHAT_ROOM_MESSAGE, ChatRoomCmd(senderID, request.message));
}

void PlayerActions::onEscapeJail(int senderID, const JailEscapeRequestCmd& request) {
    PlrData& prisoner = data(senderID);
    if (!isTurnOf(senderID) || !prisoner.inJail())
        return;
    // Having exactly the fee is enough. A type that is unknown, or that the player cannot afford,
    // changes nothing.
    if (request.type == "pay" && prisoner.money >= JAIL_FEE) {
        prisoner.jailNumTurnsSkip = 0;
        game.roster.addMoney(senderID, -JAIL_FEE);
        game.broadcasts.sendPlayersMoney(0);
    } else if (request.type == "card" && prisoner.hasJailCard) {
        prisoner.jailNumTurnsSkip = 0;
        prisoner.hasJailCard = false;
    }
}

Properties PlayerActions::travelDestinations(int playerID) const {
    const Estate& estate = game.estate;
    const Property* here = estate.at(data(playerID).placeIndex);
    // A list is offered on a board that is not deep, to a player on a station it owns; otherwise
    // it is empty, which also makes canTravel false.
    if (estate.board().isDeep() || !here || !here->isStation() || !estate.owns(playerID, *here))
        return {};
    return estate.where([&](const Property& station) {
        return station.isStation() && &station != here && !station.isMortaged && estate.owns(playerID, station);
    });
}

bool PlayerActions::canTravel(int playerID) const {
    const PlrData& player = data(playerID);
    // One journey until traveled is reset, and after the roll unless fast mode is on.
    return !player.traveled && (player.rolled || game.rules.fastMode) && !travelDestinations(playerID).empty();
}

void PlayerActions::onTravel(int senderID, const TravelRequestCmd& request) {
    const Property* station = game.estate.at(request.landID);
    if (!station)
        return trace("[ERROR] LAND IS NULL. UNABLE TO TRAVEL ", request.landID, " | ",
                     game.estate.board().getPropertyNameByIndex(request.landID));
    // While a move is under way or a die is being chosen, the pawn's cell is about to change, so
    // travelling has to wait.
    const bool isMoving = game.prompt.is(Phase::UnderWay) || game.prompt.is(Phase::DieChoice);
    if (!isTurnOf(senderID) || isMoving || !canTravel(senderID) || !contains(travelDestinations(senderID), station))
        return;
    current().traveled = true;
    // Just puts the pawn there: no rent, start bonus or mark is dealt with on the way.
    game.moves.movePlayerOnBoard(senderID, station->cell, 0);
    game.broadcasts.sendPlayOptions(senderID);
}

Rule::Code PlayerActions::checkImmunity(int senderID) const {
    if (!isTurnOf(senderID))
        return ERRCODE_NOT_YOUR_TURN;
    if (!current().hasImmunity)
        return ERRCODE_MISSING_IMMUNITY;
    // The shield has to be raised before the dice are thrown.
    return game.prompt.is(Phase::Roll) ? ACCEPTED : ERRCODE_ROLLED;
}

void PlayerActions::onImmunity(int senderID, const ImmuneRequestCmd&) {
    if (refuses(senderID, Commands::IMMUNE_RESPONSE, checkImmunity(senderID)))
        return;
    // The held immunity is spent here; the active one lasts until a rent or landing clears it.
    current().hasImmunity = false;
    activateImmunity(0);
}

void PlayerActions::activateImmunity(int timeout) {
    current().immunityActive = true;
    sendToAll(Commands::IMMUNITY, ImmunityCmd(currentID()), timeout);
}

} // namespace Varlo::Server
