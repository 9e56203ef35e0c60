#pragma once

#include "engine/Phase.h"
#include "engine/rules/Rule.h"
#include "protocol/messages/Turn.h"

namespace Varlo::Server {

/// Takes a game out as a GameState and puts one back, and tells players who have missed it where the game stands.
class SavedGame : Rule {
public:
    using Rule::Rule;

    GameState snapshot() const;
    /// Empty when there is no game to come back to.
    std::string save() const;
    void restoreGame(const GameState& state);
    void restoreWiFiGame(int playerID);
    void leave();

private:
    void load(const GameState& state);
    void loadRules(const GameState& state);
    void loadRobotLevels() const;
    void briefWiFiPlayers() const;
    void briefLocalClient() const;
    bool awaitsRoll() const;
    void resumeTurn();
    std::optional<Phase> playAwaitedAt(int cell) const;
    void logResumption(std::string_view title) const;
    StartCmd resumedStart() const;
    void sendMarks(int playerID) const;

    /// No rule reads it; it is only handed on.
    int m_currentTurnSecs = 0;
    /// The phase in which the game was left, since it can be saved afterwards.
    std::optional<Phase> m_leftIn;
};

} // namespace Varlo::Server
