#pragma once

#include "foundation/core/Guarded.h"
#include "platform/core/TcpSocket.h"

#include <future>
#include <optional>
#include <thread>

namespace FireSocket::Network {

/// The transport: one TCP connection at a time, the thread that reads its frames, and the flags by which other threads
/// leave a close or a reconnect to the main thread's next update.
///
/// It lives in a shared_ptr that the listen thread shares, so its owner must call release.
class CoreClient : public std::enable_shared_from_this<CoreClient> {
public:
    CoreClient(std::string host, int port) : m_host(std::move(host)), m_port(port) {}
    virtual ~CoreClient() = default;

    /// How long a connect may wait for the server's answer, in real time. A test that holds a connect unanswered on
    /// purpose lengthens it, so that a busy machine cannot end the connect before the test lets it through.
    static inline Platform::Milliseconds connectTimeout{5000};

    void setHost(std::string host) { m_host = std::move(host); }
    /// Blocks until the connect has been made or given up.
    bool Connect();
    /// Leaves the connect to a thread of its own; the first update after it ends carries on as Connect would.
    void ConnectInBackground();
    void Disconnect(bool isReconnect, bool useUpdateDisconnect);
    void update();
    /// Only the part of update that carries on after a background connect: no close, no reconnect.
    void updateConnect();
    /// A background connect is under way.
    bool isConnecting() const;
    /// Closes for good. No hook starts afterwards.
    void release();

    bool isConnected() const;
    /// Sends the text as one frame. A failure shows only as a loss of the connection.
    void SendPacket(std::string text);

protected:
    /// Has the next update connect again, unless the connection was made or given up meanwhile.
    void requestReconnect();
    bool isReleased() const;

    // No lock is held while a hook runs.
    virtual void OnConnected(bool isReconnect) = 0;
    virtual void OnConnectionFailed() = 0;
    virtual void OnDisconnected(bool isReconnect) = 0;
    /// On the listen thread.
    virtual void OnPacketReceived(std::string_view frame) = 0;
    /// The listen thread may be waiting for the calling thread, which therefore must not wait for it.
    virtual bool blocksListenThread() const = 0;

private:
    using Socket = std::shared_ptr<Platform::TcpSocket>;

    bool finishConnect(const Socket& socket);
    /// With the mutex held. The socket of a background connect that has ended, if one has.
    std::optional<Socket> takeEndedAttempt();
    /// With the mutex held. Gives what kept the thread from starting.
    std::optional<std::string> startListening(const Socket& socket);
    void ListenToServer(const Socket& socket);
    void DisconnectReal();
    void closeSocket();
    std::string address() const;

    Guarded<std::string> m_host;
    const int m_port;

    mutable std::mutex m_mutex;
    Socket m_socket;
    std::thread m_listenThread;
    /// A connect under way in the background; dropping it abandons that connect.
    std::optional<std::future<Socket>> m_attempt;
    bool m_isConnected = false;
    /// The next close is followed by a reconnect, and the next connect is one.
    bool m_isReconnect = false;
    bool m_pendingDisconnect = false;
    bool m_pendingReconnect = false;
    bool m_released = false;
};

} // namespace FireSocket::Network
