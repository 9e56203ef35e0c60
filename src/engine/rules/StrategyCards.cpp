/*
 * Deals the strategy cards, offers them to players and plays them out. A hand is kept in PlrData
 * as card ids; getStrategyCardOptions turns an id into what it can be aimed at and whether it is
 * usable, and both the menu and the check of a request go through it. onPlay answers a faulty
 * request, or discards the card and branches by its kind of target. A card played before the roll
 * takes the roll's place, so its effect has to carry the turn on by a move, a question, a roll or
 * a finish.
 */
#include "engine/rules/StrategyCards.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

constexpr std::string_view AVOID_BANKRUPTCY = "blue_avoidbankruptcy";
constexpr std::string_view WHEEL_OF_FORTUNE = "blue_wheeloffortune";

constexpr int LOOT = 250;
constexpr int TAX_PER_BUILT_LAND = 100;

const StrategyServerCard* getStrategyCardByID(std::string_view id) {
    const auto card = std::ranges::find(STRATEGY_CARDS, id, &StrategyServerCard::id);
    return card == STRATEGY_CARDS.end() ? nullptr : &*card;
}

} // namespace

// With seven or eight players the deck runs out and is dealt again from the top.
void StrategyCards::deal() {
    std::vector deck(STRATEGY_CARDS.begin(), STRATEGY_CARDS.end());
    Utils::Shuffle(game.random, deck);
    std::size_t dealt = 0;
    for (ServerPlayer& player : game.roster) {
        for (int i = 0; i < NUM_STRATEGY_CARDS; ++i) {
            // The count runs on from one player to the next, so no entry of the deck is dealt
            // twice before all have been dealt once.
            const std::string_view id = deck[dealt++ % deck.size()].id;
            const bool isForPeopleOnly = id == AVOID_BANKRUPTCY && isRobot(player.id);
            player.customData.strategyCards.emplace_back(isForPeopleOnly ? "brown_goforward3" : id);
        }
    }
}

// An empty list has two meanings: a card without a target needs none, while any other has nothing
// to aim at. getStrategyCardOptions tells them apart by selType.
std::vector<int> StrategyCards::targets(const StrategyServerCard& card, int plrID) const {
    if (card.selType == StrategyServerCard::NO_TARGET)
        return {};
    if (card.selType == StrategyServerCard::PLAYER)
        return keepIf(game.turn.places(), [&](int id) { return !game.roster.isSameTeam(id, plrID); });
    if (card.id == "grey_auction")
        return cellsOf(game.estate.getPlayerProperties(BANK));
    // A land card not named here, such as yellow_lightning, is offered the same lands as the
    // olympics.
    return card.id == "yellow_trap" ? game.marks.getTrapBedLands() : game.marks.getOlympicLands();
}

bool StrategyCards::isUseful(std::string_view cardID, int plrID) const {
    if (cardID == AVOID_BANKRUPTCY)
        return data(plrID).inDebt();
    if (cardID == "purple_100_per_house")
        return std::ranges::any_of(game.estate.all(),
                                   [&](const Property& land) { return land.level() > 0 && land.ownerID != plrID; });
    return true;
}

std::optional<StrategyCardCmd> StrategyCards::getStrategyCardOptions(std::string_view cardID, int plrID) const {
    const StrategyServerCard* card = getStrategyCardByID(cardID);
    if (!card)
        return std::nullopt;
    std::vector<int> options = targets(*card, plrID);
    const bool canUse = card->selType == StrategyServerCard::NO_TARGET ? isUseful(cardID, plrID) : !options.empty();
    // canUse is settled beforehand because options is moved from here.
    return StrategyCardCmd{cardID, std::move(options), canUse, card->selType};
}

void StrategyCards::sendStrategyCards(int plrID, int timeout) const {
    show(plrID, data(plrID).strategyCards, timeout);
}

void StrategyCards::show(int plrID, const std::vector<std::string>& cardIDs, int timeout) const {
    if (!game.rules.strategyCards || isRobot(plrID))
        return;
    std::vector<StrategyCardCmd> rows;
    // value() throws for an unknown id, so a hand may hold only ids from STRATEGY_CARDS.
    for (const std::string& id : cardIDs)
        rows.push_back(getStrategyCardOptions(id, plrID).value());
    sendTo(plrID, Commands::STRATEGY_PLAY_OPTIONS, StrategyPlayOptions(std::move(rows)), timeout);
}

// A person is shown this one card and may play it through onPlay. A robot gets no menu, so its
// card is spent and its debt cancelled at once.
void StrategyCards::offerLastChance(int timeout) {
    if (!game.rules.strategyCards || !contains(current().strategyCards, AVOID_BANKRUPTCY))
        return;
    if (!isRobot(currentID()))
        return show(currentID(), {std::string(AVOID_BANKRUPTCY)}, timeout);
    discard(AVOID_BANKRUPTCY, timeout);
    cancelDebt(timeout);
}

bool StrategyCards::mayPlayNow(std::string_view cardID) const {
    // The bankruptcy card may be played in any phase but the choice of die, the others only before
    // the roll.
    return game.prompt.is(Phase::Roll) || (cardID == AVOID_BANKRUPTCY && !game.prompt.is(Phase::DieChoice));
}

/// Every fault gets an answer of its own. Gives the last.
Rule::Code StrategyCards::answerFaults(const PlayStrategyCardRequestCmd& request) const {
    // Answers go to the current player, whom onPlay has already found to be the sender. An unknown
    // id that is not in the hand either is answered twice, with NO_SELECTION and then MISSING, and
    // MISSING is returned.
    Code last = ACCEPTED;
    const auto failIf = [&](bool isFault, Code code) {
        if (isFault)
            accepts(currentID(), Commands::STRATEGY_RESPONSE, last = code);
    };
    const std::optional<StrategyCardCmd> card = getStrategyCardOptions(request.cardID, currentID());
    failIf(!contains(current().strategyCards, request.cardID), ERRCODE_STRATEGY_CARD_NO_SELECTION);
    failIf(!card, ERRCODE_STRATEGY_CARD_MISSING);
    if (card) {
        const bool needsTarget = card->selType != StrategyServerCard::NO_TARGET;
        failIf(needsTarget && !contains(card->options, request.selectionID), ERRCODE_STRATEGY_CARD_WRONG_OPTION);
        failIf(!card->canUse || !mayPlayNow(card->id), ERRCODE_STRATEGY_CARD_CANNOT_USE);
    }
    return last;
}

void StrategyCards::onPlay(int senderID, const PlayStrategyCardRequestCmd& request) {
    if (refuses(senderID, Commands::STRATEGY_RESPONSE, isTurnOf(senderID) ? ACCEPTED : ERRCODE_NOT_YOUR_TURN))
        return;
    if (const Code fault = answerFaults(request); fault != ACCEPTED) {
        // The board has hidden its roll button by now.
        const bool autoRoll = game.prompt.is(Phase::Roll);
        trace("Strategy card not played! errCode: ", fault, " card:", request.cardID, " autoRoll: ", autoRoll);
        // The turn must still get past its roll, so the dice are thrown without another request.
        // In other phases no roll is due.
        if (autoRoll)
            game.dice.handleRoll();
        return;
    }

    discard(request.cardID, 0);
    // A debt cancelled in mid-move leaves the move to finish the turn.
    if (!game.prompt.is(Phase::Roll) && !game.prompt.is(Phase::Finish))
        return cancelDebt(SHOW_TIME);
    // The phase is Roll or Finish here, and in Finish only the bankruptcy card passes mayPlayNow.
    game.turn.spendRoll();
    switch (getStrategyCardByID(request.cardID)->selType) {
    case StrategyServerCard::NO_TARGET: return apply(request.cardID);
    case StrategyServerCard::PLAYER: return applyToPlayer(request.cardID, request.selectionID);
    case StrategyServerCard::LAND: return applyToLand(request.cardID, request.selectionID);
    }
}

void StrategyCards::discard(std::string_view cardID, int timeout) {
    sendToAll(Commands::STRATEGY_CARD_PLAYED, StrategyCardPlayedCmd(currentID(), std::string(cardID)), timeout);
    std::vector<std::string>& hand = current().strategyCards;
    // The card must be in the hand, as erasing at its end is undefined. erase gives the place
    // after the card, which now has the card's old index: taken from the middle of three, that is
    // 1.
    const auto card = hand.erase(std::ranges::find(hand, cardID));
    if (cardID == WHEEL_OF_FORTUNE)
        m_wheelCardAt = card - hand.begin();
}

void StrategyCards::save(GameState& state) const {
    // With a wheel card noted by discard, the saved hand gets it back and the roll counts as
    // unspent, so the resumed turn starts from its roll. The running game is not changed.
    if (!m_wheelCardAt)
        return;
    PlrData& player = std::ranges::find(state.players, currentID(), &ServerPlayer::id)->customData;
    std::vector<std::string>& hand = player.strategyCards;
    // A hand of three that lost its card at index 1 gets it back at 1. If the hand is by now
    // shorter than the index, min puts the card at its end.
    hand.emplace(hand.begin() + static_cast<std::ptrdiff_t>(std::min(*m_wheelCardAt, hand.size())), WHEEL_OF_FORTUNE);
    player.rolled = false;
}

void StrategyCards::apply(std::string_view cardID) {
    if (cardID == AVOID_BANKRUPTCY) {
        cancelDebt(SHOW_TIME);
        game.turn.sendFinishTurnCmd(SHOW_TIME);
    } else if (cardID == WHEEL_OF_FORTUNE) {
        game.prompt.ask(Phase::Wheel, SHOW_TIME);
    } else if (cardID == "brown_goback3") {
        game.moves.goBackThree(SHOW_TIME);
    } else if (cardID == "brown_goforward3") {
        game.moves.jumpTo(ahead(current().placeIndex, 3), SHOW_TIME);
    } else if (cardID == "green_house_upgrade_minus50") {
        setHousePrices(0.5F);
    } else if (cardID == "green_house_upgrade_plus50") {
        setHousePrices(1.5F);
    } else if (cardID == "purple_100_per_house") {
        taxBuiltLands();
    } else if (cardID == "yellow_immunity") {
        game.actions.activateImmunity(SHOW_TIME);
        // This card still gives the player a throw, though onPlay has marked the roll as spent.
        game.prompt.continueAfter(LONG_SHOW_TIME, [this] { game.dice.handleRoll(); });
    }
}

void StrategyCards::applyToPlayer(std::string_view cardID, int targetID) {
    // Read before any pawn moves, so that a swap can send the target to the cell the current
    // player is leaving.
    const int ownCell = current().placeIndex;
    if (cardID == "brown_gotolocofanotherplayer") {
        game.moves.jumpTo(data(targetID).placeIndex, SHOW_TIME);
    } else if (cardID == "brown_swap_place_with_other_player") {
        game.moves.jumpTo(data(targetID).placeIndex, SHOW_TIME);
        game.moves.movePlayerOnBoard(targetID, ownCell, SHOW_TIME);
    } else if (cardID == "purple_steal") {
        game.roster.transfer(targetID, currentID(), LOOT);
        game.broadcasts.sendPlayersMoney(SHOW_TIME);
        game.turn.sendFinishTurnCmd(SHOW_TIME);
    } else if (cardID == "red_put_plr_in_jail") {
        game.moves.escortToJail(targetID, SHOW_TIME);
    } else if (cardID == "red_put_plr_in_parking") {
        banish(targetID, PARKING_CELL);
    } else if (cardID == "red_put_plr_start") {
        banish(targetID, START_CELL);
    } else if (cardID == "red_put_plr_toyou") {
        banish(targetID, ownCell);
    }
}

void StrategyCards::applyToLand(std::string_view cardID, int cell) {
    if (cardID == "grey_auction") {
        game.auction.openForCurrentPlayer(cell);
    } else if (cardID == "yellow_lightning") {
        game.marks.placeLighting(cell, SHOW_TIME);
        game.turn.sendFinishTurnCmd(SHOW_TIME);
    } else if (cardID == "yellow_olympics") {
        game.marks.placeOlympics(cell, SHOW_TIME);
        game.turn.sendFinishTurnCmd(SHOW_TIME);
    } else if (cardID == "yellow_trap") {
        game.marks.placeTrapBed(cell, true, TRAP_SET_AFTER);
        game.turn.sendFinishTurnCmd(TRAP_SHOW_TIME);
    }
}

void StrategyCards::cancelDebt(int timeout) {
    // The debt is not paid but overwritten: -340 becomes 1, just above zero.
    game.roster.setMoney(currentID(), 1);
    game.broadcasts.sendPlayersMoney(timeout);
}

void StrategyCards::setHousePrices(float multiplier) {
    game.building.setHousePriceMultiplier(multiplier);
    game.turn.sendFinishTurnCmd(SHOW_TIME);
}

// The levy is per land and not per level: an opponent with three built lands is charged 300,
// whatever stands on them. It is credited to nobody, and the new sums are sent once, after the
// loop.
void StrategyCards::taxBuiltLands() {
    for (const Property& land : game.estate.all())
        if (land.level() > 0 && game.estate.isOwnedByOpponent(currentID(), land))
            game.roster.addMoney(land.ownerID, -TAX_PER_BUILT_LAND);
    game.broadcasts.sendPlayersMoney(LONG_SHOW_TIME);
    game.turn.sendFinishTurnCmd(LONG_SHOW_TIME);
}

void StrategyCards::banish(int targetID, int cell) {
    // Measured before the pawn is moved, while placeIndex is still the cell it leaves. The finish
    // waits for the walk as well as for the card to be shown.
    const int walkTime = getDelayByNumMoves(getLandsDifference(data(targetID).placeIndex, cell, false));
    game.moves.movePlayerOnBoard(targetID, cell, SHOW_TIME);
    game.turn.sendFinishTurnCmd(SHOW_TIME + walkTime);
}

} // namespace Varlo::Server
