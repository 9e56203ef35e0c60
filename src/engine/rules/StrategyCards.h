#pragma once

#include "engine/rules/Rule.h"
#include "protocol/messages/PlayerAction.h"

namespace Varlo::Server {

/// The cards that a player is dealt at the start and may play, once each, in place of a roll.
class StrategyCards : Rule {
public:
    using Rule::Rule;

    void deal();
    /// Nothing for an id that is no card.
    std::optional<StrategyCardCmd> getStrategyCardOptions(std::string_view cardID, int plrID) const;
    void sendStrategyCards(int plrID, int timeout) const;
    /// If the current player holds the card that cancels a debt, a person is shown it and a robot plays it.
    void offerLastChance(int timeout);

    void onPlay(int senderID, const PlayStrategyCardRequestCmd& request);
    /// The wheel that a card offered has turned, or its turn is over.
    void spendWheel() { m_wheelCardAt.reset(); }

    /// A save holds no wheel that a card offered, so a turn that has yet to see it turn is saved as it was before.
    void save(GameState& state) const;

private:
    std::vector<int> targets(const StrategyServerCard& card, int plrID) const;
    bool isUseful(std::string_view cardID, int plrID) const;
    void show(int plrID, const std::vector<std::string>& cardIDs, int timeout) const;
    bool mayPlayNow(std::string_view cardID) const;
    Code answerFaults(const PlayStrategyCardRequestCmd& request) const;
    void discard(std::string_view cardID, int timeout);

    void apply(std::string_view cardID);
    void applyToPlayer(std::string_view cardID, int targetID);
    void applyToLand(std::string_view cardID, int cell);
    void cancelDebt(int timeout);
    void setHousePrices(float multiplier);
    void taxBuiltLands();
    void banish(int targetID, int cell);

    /// Where the card whose wheel is yet to turn lay in the hand.
    std::optional<std::size_t> m_wheelCardAt;
};

} // namespace Varlo::Server
