#pragma once

#include "engine/rules/Rule.h"

namespace Varlo::Server {

/// The start of a new game: seats, colours, the deal and the first turn.
class Opening : Rule {
public:
    explicit Opening(Game& game);

    void startGame();

private:
    void shuffleSeats();
    std::vector<int> playOrder() const;
    void prebuyLands();
    int drawFirstPlayer() const;

    /// Against one easy robot the person sits first and begins.
    const bool m_isEasy;
};

} // namespace Varlo::Server
