#pragma once

#include "platform/core/Clock.h"
#include "wifi/UDPComponent.h"
#include "wifi/WiFiEvents.h"

#include <map>
#include <set>

namespace Varlo::server {

/// The joining side of a session, once a host has answered. Main thread only.
class WiFiGuest {
public:
    WiFiGuest(const UDPCore::UDPComponent& transport, Platform::Endpoint host)
        : m_transport(transport), m_host(std::move(host)) {}

    const Platform::Endpoint& host() const { return m_host; }

    /// Only what the host sent.
    void handle(const UDPCore::UDPEvent& event, WiFiEvents& events);
    void update(WiFiEvents& events);
    /// Once the game has begun, the host may say nothing for as long as its player thinks; asked, it answers.
    bool asksAfterHost() const { return m_stage == Stage::Playing; }

    /// Nothing confirms it: the host is next heard from when its game starts, or goes on.
    void joinGame(int playerID, const std::string& nick, const std::string& pawnID, const std::string& diceID);
    /// Commands are taken from now on. A new game's host is told that it may start.
    void onBoardLoaded();
    /// Sent twice, since requests are not acknowledged. The request may be null.
    void sendToServer(std::string_view cmdName, const FireSocket::Packets::Payload* request);

private:
    enum class Stage { GaveUp, Found, Joined, Starting, Continuing, Ready, Playing };

    /// Once a name, and only a few names, in a session.
    void reportOnce(const std::string& name, WiFiEvents& events);
    void onCalledToBoard(const FireSocket::Packets::Payload& call, WiFiEvents& events);
    void onCommand(const UDPCore::Envelope& envelope, WiFiEvents& events);
    void sendReady();
    void emitTwice(const std::string& text, Platform::Milliseconds pause);

    const UDPCore::UDPComponent& m_transport;
    const Platform::Endpoint m_host;
    Stage m_stage = Stage::Found;
    Platform::Milliseconds m_lastHeard{};
    int m_playerID = 0;
    int WIFI_SERVER_VERSION = WIFI_VERSION;
    UDPCore::RecentIDs m_appliedCommands;
    std::set<std::string> m_reportedNames;
    /// Second copies, by when they are due.
    std::multimap<Platform::Milliseconds, std::string> emitQueue;
    std::size_t m_emitQueueBytes = 0;
};

} // namespace Varlo::server
