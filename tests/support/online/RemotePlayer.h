#pragma once

#include "player/ScriptedPlayer.h"
#include "protocol/FireSocketClient.h"

#include <atomic>
#include <deque>

namespace Support {

/// Somebody at another device: a real connection to the game server, logged in, that plays any game it is called to.
class RemotePlayer {
public:
    using Packet = FireSocket::Packets::Packet;

    RemotePlayer(int id, std::string nickname);

    template <class Request>
    void send(const Request& request) {
        connection.Send(Request::name, request);
    }
    void join(int roomID, std::string password = "");
    void say(std::string text);
    /// The latest packets, or game commands, of that name.
    std::vector<Packet> received(std::string_view name) const;

    const int id;
    const std::string nickname;
    FireSocket::FireSocketClient connection;

private:
    void onPacket(const Packet& packet);

    std::atomic<int> m_roomID = 0;
    Platform::Random m_random;
    Sim::ScriptedPlayer m_player;
    mutable std::mutex m_mutex;
    std::deque<Packet> m_received;
    std::vector<Platform::Subscription> m_handlers;
};

} // namespace Support
