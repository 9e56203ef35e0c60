/*
 * Keeps the seated players and their money. A player without a team has his own amount; a team has
 * one purse in m_teamsMoney, which setMoney copies into the money of each member. addMoney,
 * transfer and restore all end in setMoney, and that keeps the copies in step.
 */
#include "engine/Roster.h"

#include <utility>

namespace Varlo::Server {

ServerPlayer* Roster::find(int id) {
    return const_cast<ServerPlayer*>(std::as_const(*this).find(id));
}

const ServerPlayer* Roster::find(int id) const {
    const auto player = std::ranges::find(m_players, id, &ServerPlayer::id);
    return player == m_players.end() ? nullptr : &*player;
}

bool Roster::hasRobots() const {
    return std::ranges::any_of(m_players, isRobot, &ServerPlayer::id);
}

void Roster::formTeams(int purse) {
    if (size() != 4 && size() != 6 && size() != 8)
        return;
    // Six players give seats 0 to 2 team 1 and seats 3 to 5 team 2; with eight, seats 6 and 7 get
    // team 4.
    for (int seat = 0; seat < size(); ++seat)
        m_players[seat].customData.teamID = 1 + seat / teamSize();
    // Slot 0 is left out because a teamID of 0 means no team. The members' own money is not
    // written here; the callers pass the same start money that makePlayer gave them.
    std::fill(m_teamsMoney.begin() + 1, m_teamsMoney.end(), purse);
}

bool Roster::isSameTeam(int playerA, int playerB) const {
    // This comes first, or the bank would pass for its own team-mate below.
    if (playerA == BANK || playerB == BANK)
        return false;
    return playerA == playerB || (hasTeams() && getPlrData(playerA).teamID == getPlrData(playerB).teamID);
}

void Roster::setMoney(int id, int amount) {
    PlrData& data = getPlrData(id);
    if (data.teamID == 0) {
        data.money = data._money = amount;
        return;
    }
    m_teamsMoney[data.teamID] = amount;
    for (ServerPlayer& member : m_players)
        if (member.customData.teamID == data.teamID)
            member.customData.money = amount;
}

void Roster::addMoney(int id, int amount) {
    // The sum is made in 64 bits so that it cannot overflow before `limited` sees it.
    setMoney(id, limited(std::int64_t(getPlrData(id).money) + amount));
}

void Roster::transfer(int fromID, int toID, int amount) {
    addMoney(fromID, -amount);
    addMoney(toID, amount);
}

void Roster::save(GameState& state) const {
    state.players = m_players;
    state.teamsMoney.assign(m_teamsMoney.begin(), m_teamsMoney.end());
}

void Roster::restore(const GameState& state) {
    m_players = state.players;
    std::ranges::copy(state.teamsMoney, m_teamsMoney.begin());
    for (ServerPlayer& player : m_players) {
        PlrData& data = player.customData;
        // Earlier games let a card take a prisoner off the jail cell and keep him in jail.
        if (data.placeIndex != JAIL_CELL)
            data.jailNumTurnsSkip = 0;
        // Without saved purses, the first member in seat order decides: with 300 and 500, his
        // setMoney writes 300 to both, and the second member then reads 300.
        const bool hasSavedPurse = data.teamID != 0 && !state.teamsMoney.empty();
        setMoney(player.id, hasSavedPurse ? state.teamsMoney[data.teamID] : data.money);
    }
}

} // namespace Varlo::Server
