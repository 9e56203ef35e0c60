#include "wifi/WiFiGuest.h"

#include "foundation/core/Utils.h"
#include "protocol/Messages.h"

using namespace FireSocket::Packets;
using namespace UDPCore;

namespace Varlo::server {

namespace {
constexpr Platform::Milliseconds REQUEST_REPEAT(600);
constexpr Platform::Milliseconds ACK_REPEAT(10);
// A second copy only insures against a lost datagram; a host that floods us goes without.
constexpr std::size_t MOST_SECOND_COPIES = 1000;
constexpr std::size_t MOST_SECOND_COPY_BYTES = 256 * 1024;
// Anyone on the network can send in the host's name, so it must not choose how much we report.
constexpr std::size_t MOST_REPORTED_NAMES = 5;
// Before the game the host says nothing while other guests' boards load, which takes seconds; in the game it answers
// each search within a second. One that answers nothing for this long has gone.
constexpr std::chrono::seconds HOST_SILENCE(30);
} // namespace

void WiFiGuest::handle(const UDPEvent& event, WiFiEvents& events) {
    m_lastHeard = Platform::clock().now();
    if (event.name() == BluetoothGameStarting::name || event.name() == BluetoothGameContinuing::name)
        onCalledToBoard(*Envelope(event).decode(Commands::OpRequestCodeToPacketType), events);
    else if (event.name() == "leave")
        Utils::trace("[WIFI] WARNING. Leave command received by client. It must be always received only by server");
    else if (event.name() == "ack_cmd")
        Utils::trace("[WIFI] ERROR, ACK cmd sent to client, not to server");
    // The answer to the search says only that the host is there.
    else if (event.name() == "PONG")
        return;
    // A command that comes before the board can take it goes unacknowledged, so the host sends it again.
    else if (!Commands::OpCodeToPacketType.find(event.name()))
        reportOnce(shortened(event.name()), events);
    else if (m_stage >= Stage::Ready)
        onCommand(Envelope(event), events);
}

void WiFiGuest::reportOnce(const std::string& name, WiFiEvents& events) {
    if (m_reportedNames.size() < MOST_REPORTED_NAMES && m_reportedNames.insert(name).second)
        events.onUnknownCommand(name);
}

void WiFiGuest::onCalledToBoard(const Payload& call, WiFiEvents& events) {
    const auto* starting = call.as<BluetoothGameStarting>();
    const auto* continuing = call.as<BluetoothGameContinuing>();
    if (starting && m_stage == Stage::Ready) {
        sendReady();
    } else if (starting && m_stage == Stage::Joined) {
        Utils::trace("[WIFI] bt_game_starting");
        WIFI_SERVER_VERSION = starting->serverWiFiVersion;
        m_stage = Stage::Starting;
        events.onStart(starting->gameType);
    } else if (continuing && m_stage == Stage::Joined) {
        Utils::trace("[WIFI] wifi_game_continuing");
        WIFI_SERVER_VERSION = continuing->serverWiFiVersion;
        m_stage = Stage::Continuing;
        events.onContinue(continuing->gameType);
    }
}

// Only what the board has taken is acknowledged, since the host never sends that again; a repeat is acknowledged again,
// since the host has missed the acknowledgement.
void WiFiGuest::onCommand(const Envelope& envelope, WiFiEvents& events) {
    const bool isNumbered = !envelope.id.empty();
    const auto acknowledge = [&] { emitTwice(joinFields({"ack_cmd", envelope.id}), ACK_REPEAT); };
    if (isNumbered && m_appliedCommands.has(envelope.id))
        return acknowledge();
    const auto command = std::static_pointer_cast<const Message>(envelope.decode(Commands::OpCodeToPacketType));
    if (!events.onGameCommand(envelope.name, command))
        return;
    m_stage = Stage::Playing;
    if (isNumbered) {
        m_appliedCommands.add(envelope.id);
        acknowledge();
    }
}

void WiFiGuest::joinGame(int playerID, const std::string& nick, const std::string& pawnID, const std::string& diceID) {
    m_playerID = playerID;
    m_stage = Stage::Joined;
    const JoinBluetoothGame join(nick, playerID, pawnID, diceID, WIFI_VERSION);
    sendToServer(JoinBluetoothGame::name, &join);
}

void WiFiGuest::onBoardLoaded() {
    m_lastHeard = Platform::clock().now();
    if (std::exchange(m_stage, Stage::Ready) == Stage::Starting)
        sendReady();
}

void WiFiGuest::sendReady() {
    Utils::trace("[WIFI] Sending bt_game_ready");
    const BluetoothGameReady ready;
    sendToServer(BluetoothGameReady::name, &ready);
}

void WiFiGuest::sendToServer(std::string_view cmdName, const Payload* request) {
    if (WIFI_SERVER_VERSION < 2) {
        Utils::trace("[WIFI] Sending Request to LEGACY WIFI SERVER 1");
        return m_transport.EmitToServer(envelopeDatagram(cmdName, "", request));
    }
    const std::string requestID = std::to_string(Utils::randRange(100000, 999999)) + std::to_string(m_playerID);
    emitTwice(envelopeDatagram(cmdName, requestID, request), REQUEST_REPEAT);
}

void WiFiGuest::emitTwice(const std::string& text, Platform::Milliseconds pause) {
    m_transport.EmitToServer(text);
    if (emitQueue.size() >= MOST_SECOND_COPIES || m_emitQueueBytes + text.size() > MOST_SECOND_COPY_BYTES)
        return;
    m_emitQueueBytes += text.size();
    emitQueue.emplace(Platform::clock().now() + pause, text);
}

void WiFiGuest::update(WiFiEvents& events) {
    const bool awaitsHost = m_stage == Stage::Ready || m_stage == Stage::Playing;
    if (awaitsHost && Platform::clock().now() >= m_lastHeard + HOST_SILENCE) {
        m_stage = Stage::GaveUp;
        events.onHostSilent();
    }
    while (!emitQueue.empty() && emitQueue.begin()->first <= Platform::clock().now()) {
        const std::string text = emitQueue.extract(emitQueue.begin()).mapped();
        m_emitQueueBytes -= text.size();
        m_transport.EmitToServer(text);
    }
}

} // namespace Varlo::server
