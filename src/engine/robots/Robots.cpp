/*
 * Puts robots on the engine's timers and decides when their turns end. A message becomes a delayed
 * reaction by a Robot built at that moment. A turn with an open offer is parked, and ends after
 * the answer or when the limit runs out, both through completeRound. It also steers some throws of
 * easy and medium robots onto the person's lands.
 */
#include "engine/robots/Robots.h"

#include "engine/robots/Robot.h"
#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

constexpr int EASY_ROBOTS_PLAYER_HAPPEN_PERCENT = 30;
constexpr int MEDIUM_ROBOTS_PLAYER_HAPPEN_PERCENT = 10;

} // namespace

void Robots::handleCommandToRobot(int id, std::string_view name, const MessagePtr& data) {
    traceAnswer(name, *data);
    // Each reaction is a robotTimeout of its own: a new message never cancels an older decision.
    if (const Robot::Reaction react = Robot::reactionTo(id, name, *data))
        game.timers.after(std::max(data->timeout, 0) + THINKING_TIME, [this, id, react, data] {
            // The robot is built when the timer fires, so it reads the state of that moment; the
            // lambda holds its own data pointer until then.
            Robot robot(game, id);
            react(robot, *data);
        });
}

// Answers that the robots need not act on, but whose refusals a report should show.
void Robots::traceAnswer(std::string_view name, const Message& answer) {
    if (name == Commands::GIVE_LAND_RESPONSE)
        return log("give_land_response:", answer.errorCode);
    if (answer.errorCode == ACCEPTED)
        return;
    if (name == Commands::WHEEL_RESPONSE)
        trace(" robot wheel_response:", answer.errorCode);
    else if (name == Commands::ROLL_DICES_RESPONSE)
        trace(" robot roll_dices_response:", answer.errorCode);
    else if (name == Commands::SHOOT_RESPONSE)
        trace(" robot shoot_response:", answer.errorCode);
}

std::vector<int> Robots::totalsOntoPerson() const {
    trace("Loaded options begin");
    std::vector<int> totals;
    for (int total = 2; total <= 12; ++total) {
        const Property* land = game.estate.at(ahead(current().placeIndex, total));
        // Stations and companies do not count here, whatever their rent.
        if (land && land->isLand() && game.estate.getLandOwnerID(*land) == SinglePlayerServer::PLAYER_ID) {
            trace("Adding loaded option: ", total);
            totals.push_back(total);
        }
    }
    trace("Loaded options added: ", totals.size());
    return totals;
}

DicePair Robots::steer(const DicePair& thrown) const {
    const int level = current().robotLevel;
    const bool playsFair = !isRobot(currentID()) || level == HARD_ROBOT || game.options.isPassToPlayer ||
                           game.options.tutorialMode || game.rules.speedDice || game.estate.board().isDeep();
    const int chance = level == EASY_ROBOT ? EASY_ROBOTS_PLAYER_HAPPEN_PERCENT : MEDIUM_ROBOTS_PLAYER_HAPPEN_PERCENT;
    if (playsFair || game.random.between(1, 100) > chance)
        return thrown;

    DicePair dice = thrown;
    if (const std::vector<int> totals = totalsOntoPerson(); !totals.empty()) {
        const int total = pickOne(game.random, totals);
        trace("Loaded option: ", total);
        // Keeps both dice from 1 to 6. For 9 the draw is 1 to 6 and the floor 9 - 6 = 3, giving
        // 3+6 to 6+3; for 4 the draw is 1 to 3.
        const int first = std::max(game.random.between(1, std::min(total - 1, 6)), total - 6);
        dice = {first, total - first};
    }
    trace("Loaded options END");
    return dice;
}

void Robots::parkTurn(const std::string& landID) {
    trace("[RO]Robot will finish turn in 15 secs");
    m_robotFinishTurnPending = {currentID(), true, landID};
    // Without this limit a person who does not answer would hold up the game.
    m_finishTurnTimeout = game.timers.after(PARKED_TURN_LIMIT, [this] {
        trace("[RO] Clearing robotFinishTurnPending-0 after 15 secs past plr:", currentID(),
              " plrceIndex: ", current().placeIndex);
        completeRound();
    });
}

void Robots::offerAnswered(bool accepted) {
    if (!isTurnParked())
        return;
    // Ends the turn later by timer, so the parked landID is still there for the loop below.
    HandleCompleteAfter(PAUSE_AFTER_ANSWER);
    if (accepted)
        return;
    // With m_shareRefusals one refusal is noted for the whole roster; otherwise it is kept for the
    // current player alone.
    for (ServerPlayer& player : game.roster)
        if (m_shareRefusals || isTurnOf(player.id))
            player.customData.robotNotOfferAgain.push_back(m_robotFinishTurnPending->landID);
}

void Robots::HandleCompleteAfter(int delay) {
    game.timers.after(delay, [this] {
        // The limit may have ended the turn during the pause.
        if (!isTurnParked())
            return trace("[ERROR] robotFinishTurnPending is null. Cleared from before ?");
        const bool hadTimeout = !m_finishTurnTimeout.expired();
        completeRound();
        // A refused end leaves the turn parked, for the robot's own limit to end.
        if (isTurnParked())
            return;
        if (hadTimeout)
            trace("[RO]finishTurnTimeout CLEARED");
        trace("[ERROR] Clearing robotFinishTurnPending");
    });
}

void Robots::completeRound() {
    game.requests.handleCommand(currentID(), CompleteRoundRequestCmd(!current().inDebt()));
}

void Robots::completeRoundAfter(int delay) {
    // Shares its timer handle with parkTurn; RobotSteward calls this only after finding the turn
    // not parked.
    m_finishTurnTimeout = game.timers.after(delay, [this] { completeRound(); });
}

void Robots::restore(const GameState& state) {
    m_shareRefusals = false;
    const auto& parked = state.robotFinishTurnPending;
    // The turn is parked again only if the same player is still on and could finish, and the offer
    // is open; the limit then starts anew.
    if (parked && isTurnOf(parked->id) && current().rolled && current().canFinish && game.trade.offer())
        parkTurn(parked->landID);
}

} // namespace Varlo::Server
