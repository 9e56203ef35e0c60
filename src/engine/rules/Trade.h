#pragma once

#include "engine/rules/Rule.h"
#include "protocol/messages/Trade.h"

namespace Varlo::Server {

/// Trades between the current player and another. One offer is pending at a time.
class Trade : Rule {
public:
    using Rule::Rule;

    const std::optional<CurrentPlayerOffer>& offer() const { return m_offer; }

    void onOffer(int senderID, const TradeOfferRequestCmd& request);
    void onAnswer(int senderID, const TradeAnswerRequestCmd& request);
    /// Carries out a deal that both sides want. True when it has won the game.
    bool settle(const CurrentPlayerOffer& deal);
    /// Shows the pending offer to the offered player alone.
    void presentOffer() const;
    /// At the end of its turn. The offered player is told as of a refused offer, which every board closes, with a code
    /// of its own.
    void lapse();

    void save(GameState& state) const { state.currentPlayerOffer = m_offer; }
    void restore(const GameState& state);

private:
    Code checkOffer(const CurrentPlayerOffer& offer) const;
    bool isValidParty(const CurrentPlayerOffer& offer) const;
    bool isSaleAwaited() const;
    bool canGive(int playerID, const std::vector<int>& cells) const;
    OfferCmd offerCommand() const;
    void resumeTurn(const CurrentPlayerOffer& answered, bool accepted);

    std::optional<CurrentPlayerOffer> m_offer;
};

} // namespace Varlo::Server
