#pragma once

#include "engine/GameState.h"

namespace Varlo::Server {

/// The players in seat order, their teams and their purses.
class Roster {
public:
    using Players = std::vector<ServerPlayer>;

    Players::iterator begin() { return m_players.begin(); }
    Players::iterator end() { return m_players.end(); }
    Players::const_iterator begin() const { return m_players.begin(); }
    Players::const_iterator end() const { return m_players.end(); }
    int size() const { return static_cast<int>(m_players.size()); }
    ServerPlayer& operator[](int seat) { return m_players.at(seat); }

    /// Null for an unknown id.
    ServerPlayer* find(int id);
    const ServerPlayer* find(int id) const;
    /// The id must be known.
    PlrData& getPlrData(int id) { return find(id)->customData; }
    const PlrData& getPlrData(int id) const { return find(id)->customData; }
    bool hasRobots() const;

    void seat(Players players) { m_players = std::move(players); }
    /// Neighbours form two teams, or four among eight players, each with one purse. Other numbers form none.
    void formTeams(int purse);
    bool hasTeams() const { return !m_players.empty() && m_players.front().customData.teamID != 0; }
    int teamSize() const { return size() == 6 ? 3 : 2; }
    /// A player is its own team-mate; the bank is nobody's.
    bool isSameTeam(int playerA, int playerB) const;

    void setMoney(int id, int amount);
    void addMoney(int id, int amount);
    void transfer(int fromID, int toID, int amount);

    void save(GameState& state) const;
    void restore(const GameState& state);

private:
    Players m_players;
    std::array<int, MAX_TEAMS + 1> m_teamsMoney{};
};

} // namespace Varlo::Server
