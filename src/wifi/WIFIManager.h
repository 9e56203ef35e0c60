#pragma once

#include "wifi/WiFiGuest.h"
#include "wifi/WiFiHost.h"

#include <optional>

namespace Varlo::server {

/// One Wi-Fi game session at a time, as its host or as a guest. It keeps no callback: the open screen hands itself to
/// each update(). Main thread only.
class WIFIManager {
public:
    /// Begins to look for a host. A device that is to host opens its socket a second later, if nobody has answered.
    void init(bool iHost);
    /// The step of each frame.
    void update(WiFiEvents& events);
    /// Tells the other devices, and ends the session. An engine must have left before its host goes.
    void destroy(bool isDisconnect);

    /// Null until this device serves.
    WiFiHost* host() { return m_session && m_session->host ? &*m_session->host : nullptr; }
    /// Null until a host has answered.
    WiFiGuest* guest() { return m_session && m_session->guest ? &*m_session->guest : nullptr; }
    bool isOnNetwork() const { return !Platform::localNetwork().address().empty(); }

private:
    struct Session {
        bool iHost = false;
        bool socketFailed = false;
        bool serverFound = false;
        Platform::Milliseconds nextPing{};
        std::optional<Platform::Milliseconds> createServerAt;
        UDPCore::UDPComponent udpComponent;
        std::optional<WiFiHost> host;
        std::optional<WiFiGuest> guest;
    };

    void PingPong(WiFiEvents& events);
    void createServer(WiFiEvents& events);
    void onServerRunning(Session& session);
    void onClientDatagram(const UDPCore::UDPEvent& event, WiFiEvents& events);
    void clear();

    std::shared_ptr<Session> m_session;
    bool m_initialized = false;
};

} // namespace Varlo::server
