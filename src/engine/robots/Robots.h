#pragma once

#include "engine/RollGenerator.h"
#include "engine/rules/Rule.h"
#include "engine/rules/Timers.h"

namespace Varlo::Server {

/// The robots of a game. They hear the commands that people hear and, after a moment's thought, send the same requests.
class Robots : Rule {
public:
    using Rule::Rule;

    void handleCommandToRobot(int id, std::string_view name, const MessagePtr& data);
    /// Easy and medium robots now and then throw just what takes them to the person's lands.
    DicePair steer(const DicePair& thrown) const;

    /// The current robot keeps its turn for a while, for a person to answer its offer for that property.
    void parkTurn(const std::string& landID);
    bool isTurnParked() const { return m_robotFinishTurnPending.has_value(); }
    void offerAnswered(bool accepted);
    void forgetParkedTurn() { m_robotFinishTurnPending.reset(); }
    /// The current robot ends its turn, and gives up if it is in debt.
    void completeRound();
    void completeRoundAfter(int delay);

    void save(GameState& state) const { state.robotFinishTurnPending = m_robotFinishTurnPending; }
    void restore(const GameState& state);

private:
    static void traceAnswer(std::string_view name, const Message& answer);
    std::vector<int> totalsOntoPerson() const;
    /// Ends the parked turn once a person has answered.
    void HandleCompleteAfter(int delay);

    std::optional<RobotFinishTurn> m_robotFinishTurnPending;
    /// The robot's delayed end of its turn, parked or not. The turn's end cancels it with its other timers.
    Timers::Handle m_finishTurnTimeout;
    /// What one robot is refused, none asks for again. After a restore each learns for itself.
    bool m_shareRefusals = true;
};

} // namespace Varlo::Server
