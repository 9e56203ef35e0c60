/*
 * Takes an offer by the current player through check, storage, answer and settlement. onOffer
 * rewrites the request from the offered player's side and keeps it in m_offer if checkOffer
 * accepts it. onAnswer takes it out again, and either settles it or lets the turn go on; lapse
 * drops one that nobody answered. Land is compared and stored by outer cell, so that both cells of
 * a station count as the same property.
 */
#include "engine/rules/Trade.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

/// A station of "DeepBoard" is one property on two cells.
std::vector<int> outerCells(std::vector<int> cells) {
    std::ranges::transform(cells, cells.begin(), Rings::castTrainIndexToOuter);
    return cells;
}

} // namespace

bool Trade::isValidParty(const CurrentPlayerOffer& offer) const {
    return isTurnOf(offer.fromPlayer) && offer.toPlayer != offer.fromPlayer && game.turn.isInPlay(offer.toPlayer);
}

// An empty list passes, so a side may give money alone or nothing. A cell without a property
// fails.
bool Trade::canGive(int playerID, const std::vector<int>& cells) const {
    return std::ranges::all_of(cells, [&](int cell) {
        const Property* property = game.estate.at(cell);
        return property && game.estate.owns(playerID, *property);
    });
}

// The for-sale and auction panels leave no way to trade, and what the board cannot send, a peer may not either.
bool Trade::isSaleAwaited() const {
    return game.prompt.is(Phase::Purchase) || game.prompt.is(Phase::Auction);
}

Rule::Code Trade::checkOffer(const CurrentPlayerOffer& offer) const {
    // A sum of 0 passes even for a player whose money is below zero. Each side must hold its whole
    // sum, not the difference: with 200 against 50, the one who owes 200 needs all 200, though
    // only 150 will move.
    const auto cannotPay = [this](int playerID, int sum) { return sum > 0 && data(playerID).money < sum; };
    if (!isTurnOf(offer.fromPlayer))
        return ERRCODE_NOT_YOUR_TURN;
    if (cannotPay(offer.fromPlayer, offer.receive) || cannotPay(offer.toPlayer, offer.pay))
        return ERRCODE_NOT_ENOUGH_MONEY;
    if (!isValidParty(offer) || m_offer || isSaleAwaited())
        return ERRCODE_NOT_YOUR_TURN;
    if (offer.pay < 0 || offer.receive < 0)
        return ERRCODE_NOT_ENOUGH_MONEY;
    // Both sides go into one list, so a cell named twice is found whether it stands on one side or
    // on both.
    std::vector<int> cells = offer.get;
    cells.insert(cells.end(), offer.give.begin(), offer.give.end());
    if (!canGive(offer.fromPlayer, offer.get) || !canGive(offer.toPlayer, offer.give) ||
        !allDifferent(outerCells(cells)))
        return ERRCODE_LAND_OWNED;
    return ACCEPTED;
}

void Trade::onOffer(int senderID, const TradeOfferRequestCmd& request) {
    // checkOffer reads the other player's money before it tests the party, so an unknown id has to
    // stop here.
    if (!game.roster.find(request.playerID))
        return log("[ERROR] TRADE FAILED - plr is missing: plr:", senderID, " other: ");
    // From here on `pay` and `give` are what the offered player parts with, and `receive` and
    // `get` what the sender parts with. A request to pay 50 and receive 200 becomes pay 200,
    // receive 50.
    CurrentPlayerOffer offer{.fromPlayer = senderID,
                             .toPlayer = request.playerID,
                             .pay = request.receive,
                             .receive = request.pay,
                             .get = request.give,
                             .give = request.get};
    if (refuses(senderID, Commands::OFFER_TRADE_RESPONSE, checkOffer(offer)))
        return;
    offer.get = outerCells(offer.get);
    offer.give = outerCells(offer.give);
    m_offer = std::move(offer);
    if (game.options.isPassToPlayer)
        presentOffer();
    else
        sendToOthers(senderID, Commands::OFFER, share(offerCommand()));
}

OfferCmd Trade::offerCommand() const {
    return {m_offer->fromPlayer, m_offer->toPlayer, m_offer->pay, m_offer->receive, m_offer->get, m_offer->give};
}

void Trade::presentOffer() const {
    handDeviceTo(m_offer->toPlayer);
    sendTo(m_offer->toPlayer, Commands::OFFER, offerCommand());
}

void Trade::onAnswer(int senderID, const TradeAnswerRequestCmd& request) {
    if (!m_offer)
        return log("[ERROR] unable to reply to offer - no offer. Plr:", senderID);
    if (senderID != m_offer->toPlayer)
        return log("[ERROR] unable to reply to offer - this player is not offeret one:", senderID,
                   " offered:", m_offer->toPlayer);

    // Emptied before anything is sent or settled, so a second answer finds no offer and a new one
    // can be made.
    const CurrentPlayerOffer offer = *std::exchange(m_offer, std::nullopt);
    log(request.accept ? "Accepting offer.." : "Rejecting offer..");
    sendTo(offer.fromPlayer, Commands::OFFER_RESPONSE, OfferResponseCmd(request.accept, senderID));
    sendToAll(Commands::OFFER_OTHERS_RESPONSE, OfferOthersCmd(request.accept, offer.fromPlayer, senderID));
    // A rejected offer never reaches settle. An accepted one that wins the game leaves no turn to
    // resume.
    if (!request.accept || !settle(offer))
        resumeTurn(offer, request.accept);
}

void Trade::lapse() {
    if (!m_offer)
        return;
    Message lapsed;
    lapsed.errorCode = ERRCODE_OFFER_LAPSED;
    sendTo(std::exchange(m_offer, std::nullopt)->toPlayer, Commands::OFFER_TRADE_RESPONSE, lapsed);
}

// Nobody's money is tested again, and buildings and mortgages go with the land.
bool Trade::settle(const CurrentPlayerOffer& deal) {
    // One transfer covers both sums. Pay 200 and receive 50 move 150 from the offered player to
    // the sender; the reverse gives -150.
    game.roster.transfer(deal.toPlayer, deal.fromPlayer, deal.pay - deal.receive);
    log("Transfer lands..");
    for (const int cell : deal.give) {
        log("TransferGiveItem Index: ", cell);
        game.estate.at(cell)->ownerID = deal.fromPlayer;
    }
    for (const int cell : deal.get) {
        log("TransferGetItem Index: ", cell);
        game.estate.at(cell)->ownerID = deal.toPlayer;
    }
    game.broadcasts.sendStandings();
    sendToAll(Commands::TRADE_OVER_RESPONSE,
              TradeOverCmd(deal.fromPlayer, deal.toPlayer, deal.receive, deal.pay, deal.get, deal.give));
    return game.ending.capitalWinCheck();
}

void Trade::resumeTurn(const CurrentPlayerOffer& answered, bool accepted) {
    // The answer may have come from another player than the one the prompt waits for, so the
    // device goes back first.
    handDeviceTo(game.prompt.awaitedID());
    if (accepted)
        game.broadcasts.sendPlayOptions(answered.fromPlayer);
    game.robots.offerAnswered(accepted);
    if (game.prompt.is(Phase::RestoredOffer))
        game.turn.sendFinishTurnCmd(0);
    else
        game.prompt.reopenPanel();
}

void Trade::restore(const GameState& state) {
    // Older saves may hold an offer that has outlived its turn.
    const auto& offer = state.currentPlayerOffer;
    // The turn and the estate must be restored before this, since both tests read them. Money is
    // not tested, and an offer that fails is left out.
    if (offer && isValidParty(*offer) && canGive(offer->fromPlayer, offer->get) &&
        canGive(offer->toPlayer, offer->give))
        m_offer = offer;
}

} // namespace Varlo::Server
