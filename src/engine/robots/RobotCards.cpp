/*
 * Decides whether a robot plays a strategy card before it would roll. It gathers the cards that
 * can be used now, plays the first in hand order for which occasionFor finds a reason, and
 * otherwise plays a random one about one time in ten. An empty result makes Robot::onTurn roll the
 * dice.
 */
#include "engine/robots/RobotCards.h"

namespace Varlo::Server {

namespace {

constexpr int RENT_WORTH_THE_CARD = 300;
constexpr int NO_SELECTION = 0;

// Selection 0 means play without a target, and an empty result means keep the card, so callers
// must test the optional and not its number.
std::optional<int> playIf(bool isWorthIt) {
    return isWorthIt ? std::optional(NO_SELECTION) : std::nullopt;
}

} // namespace

std::optional<PlayStrategyCardRequestCmd> RobotCards::getAIStrategyCard() const {
    if (!game.rules.strategyCards)
        return std::nullopt;
    std::vector<StrategyCardCmd> usable;
    for (const std::string& cardID : self.strategyCards)
        if (auto card = game.strategyCards.getStrategyCardOptions(cardID, id); card && card->canUse)
            usable.push_back(std::move(*card));

    for (const StrategyCardCmd& card : usable)
        if (const std::optional<int> selection = occasionFor(card))
            return PlayStrategyCardRequestCmd(card.id, *selection);

    if (usable.empty() || !timesInTen(1))
        return std::nullopt;
    const StrategyCardCmd card = pickOne(game.random, usable);
    return PlayStrategyCardRequestCmd(card.id,
                                      card.options.empty() ? NO_SELECTION : pickOne(game.random, card.options));
}

std::optional<int> RobotCards::occasionFor(const StrategyCardCmd& card) const {
    const auto isOwn = [this](const Property& land) { return game.estate.owns(id, land); };
    const auto isRuinous = [this](const Property& land) {
        return land.ownerID != BANK && land.ownerID != id && rentAt(land.cell) >= RENT_WORTH_THE_CARD;
    };
    if (card.id == "yellow_immunity")
        return playIf(liesAhead(isRuinous));
    // A lost draw falls through to the end and keeps the card; so does a won one when no option
    // has a rent, as dearest is then empty.
    if (card.id == "yellow_lightning" && timesInTen(1))
        return dearest(card.options, std::not_fn(isOwn));
    if (card.id == "yellow_olympics" && timesInTen(1))
        return dearest(card.options, isOwn);
    if (card.id == "yellow_trap" && timesInTen(2))
        return pickOne(game.random, card.options);
    if (card.id == "blue_wheeloffortune")
        return playIf(timesInTen(1));
    // From place 10 it looks at cell 7; a cell without a property counts as free of rent.
    if (card.id == "brown_goback3")
        return playIf(timesInTen(2) && rentAt(ahead(self.placeIndex, -3)) == 0);
    if (card.id == "brown_goforward3")
        return playIf(timesInTen(2) && rentAt(ahead(self.placeIndex, 3)) == 0);
    if (card.id == "grey_auction")
        return landThatCompletesGroup(card.options);
    return std::nullopt;
}

std::optional<int> RobotCards::landThatCompletesGroup(const std::vector<int>& cells) const {
    // The robot's lands decide before the cells do: the first land whose colour is on offer wins,
    // whatever the order of the cells.
    for (const Property* land : getAlmostNeighbourhoodProps(owned()))
        for (const int cell : cells)
            if (game.estate.at(cell)->colorID == land->colorID)
                return cell;
    return std::nullopt;
}

} // namespace Varlo::Server
