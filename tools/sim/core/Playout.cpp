/*
 * Plays one game on a virtual clock and stops at the first problem. After the engine is made and
 * started, run() fires one timer at a time, audits the result and then may disturb the game. What
 * the engine sends comes back through the sink methods, which pass it to the scripted devices; the
 * devices answer through handleCommand. The auditor hears only the local client's copy, so a
 * command sent to several devices is booked once.
 */
#include "sim/core/Playout.h"

#include "engine/rules/Game.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "protocol/WrapSerializer.h"

#include <ostream>

namespace Sim {

namespace {

// A game that gets this far without an end is counted as capped, not as a failure.
constexpr int MAX_TURNS = 2000;
/// Timers that keep one turn alive for this long are going round in circles.
constexpr int MAX_STEPS_IN_A_TURN = 20000;
constexpr int LOCAL_ID = SinglePlayerServer::PLAYER_ID;

// One step in so many is followed by each disturbance.
constexpr int SAVE_ODDS = 700;
constexpr int RETURNING_GUEST_ODDS = 200;
constexpr int HOSTILE_ODDS = 2;

} // namespace

// The setup is drawn from m_random, so m_random has to stay declared before m_setup. With seed
// 100, game 7 runs on seed 107. The options are kept by reference and have to outlive the playout.
Playout::Playout(const Options& options, int gameNumber)
    : m_options(options), m_gameNumber(gameNumber), m_random(options.seed + gameNumber),
      m_setup(options.mixed ? drawSetup(m_random) : plainSetup()) {}

Playout::Result Playout::play() {
    const Platform::ScopedService<Platform::Clock> virtualTime(m_clock);
    const Platform::Subscription exceptions = Platform::onLog([this](const Platform::LogEvent& event) {
        if (event.type == Platform::LogType::Exception)
            report(joined("exception: ", event.text));
    });
    makeEngine();
    m_engine->startGame();
    // Comes after the start, so what was sent while starting is cleared and not booked to the
    // first step.
    openBooks();
    m_result.end = run();
    countRequests();
    return m_result;
}

void Playout::makeEngine() {
    SinglePlayerServer::robotLevels = m_setup.robotLevels;
    // The device is looked up when the call comes, so it may be plugged in after the engine is
    // made.
    const auto handOver = [this](int playerID) { m_devices.at(LOCAL_ID)->takeSeat(playerID); };
    m_engine =
        std::make_unique<SinglePlayerController>(m_setup.options, EngineHost{*this, this, handOver, m_clock, m_random});
    m_engine->setBluetoothPlayers(m_setup.devices);
    // In a Wi-Fi game the host has this id as well, and the loop below puts another new device in
    // its place.
    if (m_options.mixed)
        plugIn(LOCAL_ID);
    for (const WiFiDevice& device : m_setup.devices)
        plugIn(device.playerID);
}

/// A device that knows nothing yet.
void Playout::plugIn(int playerID) {
    m_devices[playerID] =
        std::make_unique<ScriptedPlayer>(playerID, m_clock, m_random, [this](int seat, const Move& move) {
            // Reads m_engine at the time of the move, so a device does not hold on to an engine
            // that has been replaced.
            m_engine->handleCommand(seat, move.name, move.data.get());
        });
}

void Playout::openBooks() {
    m_engine->inspect([this](const Game& game) { m_auditor.open(game); });
}

void Playout::countRequests() {
    m_engine->inspect([this](const Game& game) { m_result.requests += game.requests.numHandled(); });
}

Playout::End Playout::run() {
    for (int turn = 0, steps = 0; m_result.problem.empty();) {
        // Counts the timers since the last new turn: exchange() stores the present turn and gives
        // the one seen before, and if they differ the count starts again at 0.
        steps = std::exchange(turn, m_result.turns) == m_result.turns ? steps + 1 : 0;
        if (m_decidedOnLeaving)
            return End::Finished;
        if (m_result.turns >= MAX_TURNS && m_auditor.numGameOvers() == 0)
            return End::Capped;
        // A scripted player answers all it is asked, so with nothing scheduled nobody has been asked.
        if (steps > MAX_STEPS_IN_A_TURN || !m_clock.runNext()) {
            // Once the game is over, running out of timers is the normal end. Before that it means
            // that nobody can move the game on.
            if (m_auditor.numGameOvers() > 0)
                return End::Finished;
            report(joined("stalled in phase ", static_cast<int>(m_engine->phase())));
            return End::Stalled;
        }
        // Closes the timer's step first, so a disturbance is audited against books that are up to
        // date.
        audit();
        Platform::guarded([this] { disturb(); });
    }
    return End::Violation;
}

void Playout::disturb() {
    if (m_options.hostile && m_random.Next(HOSTILE_ODDS) == 0)
        sendHostileRequest();
    if (!m_options.mixed || m_auditor.numGameOvers() > 0)
        return;
    if (m_random.Next(SAVE_ODDS) == 0)
        saveAndResume();
    else if (m_setup.devices.size() > 1 && m_random.Next(RETURNING_GUEST_ODDS) == 0)
        bringGuestBack();
}

void Playout::saveAndResume() {
    // Leaving may itself decide the game. Then the save has to be empty and run() ends on its next
    // round.
    m_engine->leave();
    if (m_engine->isDecided()) {
        if (!m_engine->save().empty())
            report("a decided game was saved");
        m_decidedOnLeaving = true;
        return;
    }
    const GameState saved = GameState::read(m_engine->save());
    if (saved != m_engine->snapshot())
        report("the saved text does not read back as the game");
    // The count belongs to the engine that makeEngine() is about to replace.
    countRequests();
    makeEngine();
    m_engine->restoreGame(saved);
    // Leaving may have changed money or owners without an audit, so the books start afresh from
    // the restored game.
    openBooks();
    if (m_engine->snapshot().properties != saved.properties)
        report("the restored game has other properties");
}

void Playout::bringGuestBack() {
    // Starts at 1 because the host is first in the list. The caller has made sure that there is a
    // guest.
    const int guestID = m_setup.devices[m_random.between(1, static_cast<int>(m_setup.devices.size()) - 1)].playerID;
    const GameState before = m_engine->snapshot();
    plugIn(guestID);
    m_engine->restoreWiFiGame(guestID);
    if (m_engine->snapshot() != before)
        report("a returning guest changed the game");
}

void Playout::sendHostileRequest() {
    const GameState before = m_engine->snapshot();
    const Phase phaseBefore = m_engine->phase();
    const int senderID = drawHostileSender(m_random, before);
    const Move move = drawHostileMove(m_random, before);
    // From here the counters cover the replies to this one request.
    m_numSent = m_numRefusals = 0;
    m_engine->handleCommand(senderID, move.name, move.data.get());

    // A jail card is used in silence, an offer may be heard by robots alone, and declining a land has no answer.
    const bool maySucceedUnheard = move.name == JailEscapeRequestCmd::name || move.name == TradeOfferRequestCmd::name ||
                                   (move.name == GiveLandRequestCmd::name && phaseBefore == Phase::Purchase);
    const bool isDropped = m_numSent == 0 && !maySucceedUnheard;
    // Here the game may move on although the card was refused, so a change is no problem.
    const bool rollsInstead = move.name == PlayStrategyCardRequestCmd::name && phaseBefore == Phase::Roll &&
                              senderID == before.currentPlayerID;
    if ((isDropped || m_numRefusals > 0) && !rollsInstead &&
        (m_engine->snapshot() != before || m_engine->phase() != phaseBefore))
        report(joined("the refused request ", move.name, " changed the game"));
    // Gives the request a step of its own, apart from the next timer's.
    audit();
}

void Playout::audit() {
    m_engine->inspect([this](const Game& game) { report(m_auditor.audit(game)); });
}

void Playout::report(std::string problem) {
    // Keeps the first problem, as later ones may only follow from it. An audit that finds nothing
    // passes an empty text, which changes nothing.
    if (m_result.problem.empty())
        m_result.problem = std::move(problem);
}

// A lapsed offer is told in the code of a refusal, but it follows from an accepted request.
void Playout::noteSent(const Message& message) {
    ++m_numSent;
    m_numRefusals += message.errorCode != 0 && message.errorCode != ErrorCodes::ERRCODE_OFFER_LAPSED;
}

void Playout::handleAsyncCommand(std::string_view name, MessagePtr message) {
    if (m_options.transcript)
        *m_options.transcript << "{\"game\":" << m_gameNumber << ",\"name\":\"" << name
                              << "\",\"message\":" << WrapSerializer::Serialize(*message) << "}\n";
    m_result.turns += name == Commands::CURRENT_PLR_TURN_RESPONSE;
    // The auditor hears a command before the device does, so an answer given at once could not put
    // later commands ahead of it.
    m_auditor.hear(name, message);
    sendTo(LOCAL_ID, name, std::move(message));
}

void Playout::sendTo(int clientID, std::string_view name, MessagePtr message) {
    // Counted even if no device has this id, so a refusal sent to an outsider is noticed too.
    noteSent(*message);
    if (const auto device = m_devices.find(clientID); device != m_devices.end())
        device->second->receive(name, message);
}

void Playout::sendToParticipants(std::string_view name, MessagePtr message) {
    sendToOtherParticipants(LOCAL_ID, name, std::move(message));
}

void Playout::sendToOtherParticipants(int excludeClientID, std::string_view name, MessagePtr message) {
    for (const auto& [playerID, device] : m_devices)
        if (playerID != LOCAL_ID && playerID != excludeClientID)
            sendTo(playerID, name, message);
}

} // namespace Sim
