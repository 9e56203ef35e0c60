#pragma once

#include "engine/Board.h"
#include "engine/Roster.h"

namespace Varlo::Server {

/// A property on the board of this game.
struct Property : ServerProperty {
    /// The outer cell of a station that has two.
    int cell = 0;
    /// The lands of its colour on this board; 0 for a station or a company.
    int groupSize = 0;

    /// Grey lands stand alone and are sold only by auction.
    bool isGrey() const { return colorID == std::string_view("grey"); }
    int netWorth() const { return (isMortaged ? mortage : price()) + level() * houseCost; }
};

/// Always in the order of the property table.
using Properties = std::vector<const Property*>;

std::vector<int> cellsOf(const Properties& properties);
/// How many of these are lands of that land's colour.
int countInGroup(const Properties& properties, const Property& land);

/// The board, who owns what on it, and what is built there. In a team game a player's properties are its team's.
class Estate {
public:
    Estate(const Roster& roster, std::string_view mapName);

    const Board& board() const { return *m_board; }
    /// Null for a special place, or a cell that the board lacks.
    Property* at(int cell);
    const Property* at(int cell) const;
    const std::vector<Property>& all() const { return m_properties; }

    template <class Test>
    Properties where(Test test) const {
        Properties found;
        found.reserve(m_properties.size());
        for (const Property& property : m_properties)
            if (test(property))
                found.push_back(&property);
        return found;
    }

    bool owns(int playerID, const Property& property) const {
        return property.ownerID == playerID || m_roster.isSameTeam(playerID, property.ownerID);
    }
    bool isOwnedByOpponent(int playerID, const Property& property) const {
        return property.ownerID != BANK && !owns(playerID, property);
    }
    /// Who collects its rent: in a team game the team's first seat.
    int getLandOwnerID(const Property& property) const;
    /// The bank's too.
    Properties getPlayerProperties(int playerID) const;
    Properties getLandsByColor(std::string_view colorID) const;
    int netWorthOf(int playerID) const;

    static Properties buildable(const Properties& owned);
    static Properties sellable(const Properties& owned);
    static Properties mortgageable(const Properties& owned);
    static Properties redeemable(const Properties& owned);

    void returnToBank(int cell);

    void save(GameState& state) const;
    void restore(const GameState& state);

private:
    void layOut(const Board& board);

    const Roster& m_roster;
    const Board* m_board = nullptr;
    std::vector<Property> m_properties;
    std::vector<Property*> m_byCell;
};

} // namespace Varlo::Server
