#pragma once

#include "engine/rules/Rule.h"

namespace Varlo::Server {

/// The chance and community decks. The current player draws the top card, which goes back under the deck.
class Cards : Rule {
public:
    explicit Cards(Game& game);

    void shuffle();
    void drawChance();
    void drawCommunity();
    /// Pays the current player, or charges it, and finishes its turn.
    void cardMoneyTransfer(int amount, int timeout);

    void save(GameState& state) const;
    void restore(const GameState& state);

private:
    void apply(const std::string& cardID);
    void payEachPlayer(int amount);
    void collectFromEachSeat(int amount);
    int repairs(int perHouse, int perHotel) const;
    void showMoneyAndFinish(int timeout);

    std::vector<std::string> m_chanceCards;
    std::vector<std::string> m_communityCards;
};

} // namespace Varlo::Server
