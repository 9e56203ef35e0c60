#pragma once

#include "engine/rules/Estate.h"
#include "engine/rules/Rule.h"

namespace Varlo::Server {

/// What a property charges, and the current player's paying of it. A payment finishes the turn, or wins the game.
class Rent : Rule {
public:
    using Rule::Rule;

    int getLandRent(const Property& property) const;

    void payOnLanding(const Property& property);
    /// For a pawn that reaches the property after `arrival`.
    void payAfterCard(const Property& property, bool doubledRent, int arrival);

private:
    int landRent(const Property& land) const;
    bool isGroupComplete(const Property& land) const;
    int stationRent(const Property& station) const;
    int companyRent(const Property& company) const;
    /// True when it has won the game.
    bool collect(const Property& property, int multiplier, int noticeDelay, int moneyDelay);
};

} // namespace Varlo::Server
