#pragma once

#include "platform/core/Subscription.h"
#include "protocol/Packet.h"

#include <functional>

namespace FireSocket {

/// The connection to the game server: sends requests, hands incoming commands to handlers, keeps itself alive with
/// pings and reconnects after a loss, without limit. A server that leaves a ping without a pong for 11 s is lost.
///
/// Connect and update belong to the main thread; everything else is for any thread. Destroying it closes the socket,
/// stops its timers and runs no callback. That too is safe on any thread, also from a handler or a callback.
class FireSocketClient {
public:
    /// Each may be empty.
    struct Callbacks {
        /// These three run inside Connect, update or an immediate Disconnect.
        std::function<void(bool isReconnect)> onConnectCallback;
        std::function<void(bool isReconnect)> onDisconnectCallback;
        std::function<void(bool isReconnect)> onFailedCallback;
        /// A frame was dropped because it could not be decoded. On the listen thread.
        std::function<void()> onUnreadableFrame;
    };
    using Handler = std::function<void(const Packets::Packet&)>;

    FireSocketClient(std::string host, int port, Callbacks callbacks = {});
    ~FireSocketClient();
    FireSocketClient(const FireSocketClient&) = delete;
    FireSocketClient& operator=(const FireSocketClient&) = delete;

    /// Where the next connect goes.
    void setHost(std::string host);
    /// Blocks for at most 5 s. After a failure, update tries again 2 s later.
    bool Connect();
    /// The same without blocking: the update after the connect has been made or given up carries on. So does every
    /// reconnect.
    void ConnectInBackground();
    /// Closes now, or with `useUpdateDisconnect` in the next update. With `isReconnect` a new connect follows.
    void Disconnect(bool isReconnect, bool useUpdateDisconnect);
    /// The step of each frame: carries out a pending close or reconnect.
    void update();
    /// For a connection that no frame steps: carries on after ConnectInBackground once the connect has been made or
    /// given up, and does nothing else, so that it never closes or reconnects by itself.
    void updateConnect();
    bool isConnecting() const;
    bool isConnected() const;
    /// Connected, with a ping out that no pong has answered yet.
    bool awaitsPong() const;

    /// What is sent while there is no connection is dropped.
    void Send(std::string_view cmdName, const Packets::OutPacketMessage& packet, int toRoomID = 0);
    void Send(std::string_view cmdName, int toRoomID = 0);
    /// Sends inside the game envelope. A null payload is written as null.
    void SendGame(std::string_view cmdName, int toRoomID, const Packets::OutPacketMessage* gamepacket);
    void SendGame(std::string_view cmdName, int toRoomID);

    /// Every in-game command arrives under the name "game". Handlers run one at a time in the order of registration,
    /// on the listen thread or, for a delayed packet, a thread of the clock; they should only queue the packet.
    /// Dropping the subscription removes the handler and waits for a call under way on another thread.
    [[nodiscard]] Platform::Subscription RegisterPacketHandler(std::string name, Handler handler);

private:
    class Session;
    std::shared_ptr<Session> m_session;
};

} // namespace FireSocket
