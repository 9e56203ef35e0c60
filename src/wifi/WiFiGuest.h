#pragma once

#include "platform/core/Clock.h"
#include "wifi/UDPComponent.h"
#include "wifi/WiFiEvents.h"

#include <map>

namespace Varlo::server {

/// The joining side of a session, once a host has answered. Main thread only.
class WiFiGuest {
public:
    WiFiGuest(const UDPCore::UDPComponent& transport, Platform::Endpoint host)
        : m_transport(transport), m_host(std::move(host)) {}

    const Platform::Endpoint& host() const { return m_host; }

    /// Only what the host sent.
    void handle(const UDPCore::UDPEvent& event, WiFiEvents& events);
    void update();

    /// Nothing confirms it: the host is next heard from when its game starts, or goes on.
    void joinGame(int playerID, const std::string& nick, const std::string& pawnID, const std::string& diceID);
    /// Commands are taken from now on. A new game's host is told that it may start.
    void onBoardLoaded();
    /// Sent twice, since requests are not acknowledged. The request may be null.
    void sendToServer(std::string_view cmdName, const FireSocket::Packets::Payload* request);

private:
    enum class Stage { Found, Joined, Starting, Continuing, Ready, Playing };

    void onCalledToBoard(const FireSocket::Packets::Payload& call, WiFiEvents& events);
    void onCommand(const UDPCore::Envelope& envelope, WiFiEvents& events);
    void sendReady();
    void emitTwice(const std::string& text, Platform::Milliseconds pause);

    const UDPCore::UDPComponent& m_transport;
    const Platform::Endpoint m_host;
    Stage m_stage = Stage::Found;
    int m_playerID = 0;
    int WIFI_SERVER_VERSION = WIFI_VERSION;
    UDPCore::RecentIDs m_appliedCommands;
    /// Second copies, by when they are due.
    std::multimap<Platform::Milliseconds, std::string> emitQueue;
};

} // namespace Varlo::server
