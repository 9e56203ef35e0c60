#pragma once

#include "platform/core/UdpSocket.h"
#include "protocol/Message.h"

#include <functional>

namespace Varlo::server {

inline constexpr int WIFI_VERSION = 2;
/// Robots and the host included.
inline constexpr int MAX_WIFI_PLAYERS = 4;
/// The lobby takes in more guests than a table seats, so that the host sees everyone who joined and the start can say
/// why it refuses; but no more than this, so that a flood of joins fills nothing.
inline constexpr std::size_t MOST_WIFI_GUESTS = 8;

/// A guest, as its host knows it.
struct BTDevice {
    int playerID = 0;
    Platform::Endpoint connection;
    std::string name;
    std::string pawnID;
    std::string diceID;
    /// Its board has loaded.
    bool ready = false;
    bool quitted = false;
};

/// What a session tells the screen that is open, from WIFIManager::update(). A screen overrides what concerns it.
class WiFiEvents {
public:
    enum class Problem { NoNetwork, AnotherHost, SocketFailed };

    virtual void onProblem(Problem) {}
    /// To a guest: its host sent a name that this version does not know. Once a name in a session.
    virtual void onUnknownCommand(const std::string& /*name*/) {}

    // To the host's lobby.
    virtual void onDevice(const std::vector<BTDevice>& /*guests*/) {}

    // To the host's board.
    /// Every guest's board has loaded. Once a game.
    virtual void onAllReady() {}
    virtual void onRequest(int /*playerID*/, const std::string& /*name*/, const FireSocket::Packets::Payload&) {}
    virtual void onGuestLeft(int /*playerID*/, const std::string& /*reason*/, bool /*wasLast*/) {}
    virtual void onGuestRejoined(int /*playerID*/) {}

    // To a guest's lobby.
    virtual void onServerFound(bool /*isFound*/) {}
    virtual void onStart(const std::string& /*gameType*/) {}
    virtual void onContinue(const std::string& /*gameType*/) {}

    // To a guest's board.
    /// False when the board cannot take it now: it goes unacknowledged, and the host sends it again.
    virtual bool onGameCommand(const std::string& /*name*/, FireSocket::Packets::MessagePtr) { return true; }
    /// The board has loaded, and the host has said nothing since for too long. Once a session.
    virtual void onHostSilent() {}

    /// To either screen of a guest. The session has ended.
    virtual void onAbortedByHost() {}

protected:
    ~WiFiEvents() = default;
};

} // namespace Varlo::server
