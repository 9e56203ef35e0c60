#pragma once

#include "engine/EngineHost.h"
#include "wifi/Outbox.h"
#include "wifi/UDPComponent.h"
#include "wifi/WiFiEvents.h"

#include <mutex>

namespace FireSocket::Packets {
struct JoinBluetoothGame;
}

namespace Varlo::server {

/// The hosting side of a session: it admits guests, takes their requests and delivers the engine's commands. The three
/// send operations are for any thread, everything else for the main one.
class WiFiHost final : public Server::WiFiPeers {
public:
    explicit WiFiHost(const UDPCore::UDPComponent& transport) : m_transport(transport) {}

    void handle(const UDPCore::UDPEvent& event, WiFiEvents& events);
    void update(WiFiEvents& events);

    /// In the order they joined.
    std::vector<BTDevice> guests() const;
    /// No new guest is admitted from now on.
    void closeLobby() { m_stage = std::max(m_stage, Stage::Closed); }
    /// Calls the guests to the board, until each has answered. One that has not answered in half a minute has left.
    void announceGame(const std::string& gameType);
    /// What each guest is still owed goes first, so that none is told of the abort and not of the end before it.
    void abort(std::string_view reason);

    void sendTo(int clientID, std::string_view name, Server::MessagePtr message) override;
    void sendToParticipants(std::string_view name, Server::MessagePtr message) override;
    void sendToOtherParticipants(int excludeClientID, std::string_view name, Server::MessagePtr message) override;

private:
    enum class Stage { Lobby, Closed, Loading, Playing };
    struct Guest {
        BTDevice device;
        bool supportsQueueID = true;
        Outbox outbox;
    };

    void processData(const UDPCore::UDPEvent& event, WiFiEvents& events);
    void admit(const FireSocket::Packets::JoinBluetoothGame& join, const Platform::Endpoint& sender,
               WiFiEvents& events);
    void restoreGame(Guest& guest, const Platform::Endpoint& sender, WiFiEvents& events);
    void OnReceiveLeaveDisconnect(Guest& guest, const std::string& reason, WiFiEvents& events);
    void startIfAllReady(WiFiEvents& events);
    void dropSilentGuests(WiFiEvents& events);

    Guest* guestAt(const Platform::Endpoint& connection);
    /// Commands carry queue ids only while no guest is of the older version.
    bool allClientsSupportQueueID() const;
    Guest* guestWithID(int playerID);
    /// With the lock held.
    void sendToClient(Guest& guest, std::string_view name, const FireSocket::Packets::Message& message);

    const UDPCore::UDPComponent& m_transport;
    Stage m_stage = Stage::Lobby;
    std::string m_gameType;
    Platform::Milliseconds m_nextAnnouncement{};
    Platform::Milliseconds m_answersDue{};
    UDPCore::RecentIDs alreadyReceivedIDs;

    /// Only the main thread changes the guests, so it reads them without the lock; their outboxes always need it.
    mutable std::mutex m_mutex;
    std::vector<Guest> clientDevices;
    int queueNextID = 0;
};

} // namespace Varlo::server
