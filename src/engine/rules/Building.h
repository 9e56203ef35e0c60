#pragma once

#include "engine/rules/Estate.h"
#include "engine/rules/Rule.h"
#include "protocol/messages/Property.h"

namespace Varlo::Server {

/// What an owner does with a property: building, selling buildings, mortgaging and redeeming.
class Building : Rule {
public:
    using Rule::Rule;

    int nextBuildingCost(const Property& land) const;
    /// Lasts until the game ends or is saved.
    void setHousePriceMultiplier(float multiplier) { m_housePriceMultiplier = multiplier; }

    void onBuild(int senderID, const BuildRequestCmd& request);
    void onSell(int senderID, const SellRequestCmd& request);
    void onMortgage(int senderID, const MortageRequestCmd& request);

private:
    Code checkBuild(int senderID, const Property* land) const;
    Code checkSell(int senderID, const Property* land) const;
    Code checkMortgage(int senderID, const Property* property, bool mortaging) const;
    bool mayRaiseCash(int playerID) const;
    /// The building levels of the player's lands in that land's colour group.
    std::vector<int> groupLevels(int playerID, const Property& land) const;
    void showChange(int playerID) const;
    void afterRaisingCash(int playerID, bool wasInDebt);

    float m_housePriceMultiplier = 1;
};

} // namespace Varlo::Server
