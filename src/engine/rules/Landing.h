#pragma once

#include "engine/rules/Estate.h"
#include "engine/rules/Rule.h"

namespace Varlo::Server {

/// What the cell where the current player's pawn stops does to it.
class Landing : Rule {
public:
    using Rule::Rule;

    void arriveAfter(int delay, int oldPlace, int moveTo, bool goingForward);
    /// Every pass of the start pays here, each road its own amount; it changes the state only. Passing the start
    /// also ends a run of jail visits, unless `keepsJailRecord`.
    void payStartBonus(int amount, bool keepsJailRecord = false);

    int freeParkingMoney() const { return m_freeParkingMoney; }
    bool parkingPays() const;
    void collectParkingMoney(int delay);

    void save(GameState& state) const { state.freeParkingMoney = m_freeParkingMoney; }
    void restore(const GameState& state) { m_freeParkingMoney = state.freeParkingMoney; }

private:
    void gotoPlace(int oldPlace, int moveTo, bool goingForward);
    void visitProperty(const Property& property, int cell);
    void visitSpecialPlace(std::string_view name);
    void payTax(int amount, bool feedsParking);
    void goToPrison();

    int m_freeParkingMoney = 0;
};

} // namespace Varlo::Server
