/*
 * Runs one connection through connecting, listening and closing. A connect, blocking or in the
 * background, ends in finishConnect, which starts the listen thread and reports the outcome
 * through a hook. The listen thread only sets flags when the connection is lost; update turns them
 * into a close and, once asked by requestReconnect, a new connect. One mutex guards the state and
 * is not recursive, so it is released before a hook or another locking method is called.
 */
#include "protocol/connection/CoreClient.h"

#include "foundation/core/Utils.h"
#include "platform/core/Log.h"
#include "protocol/connection/FrameReader.h"

#include <system_error>
#include <utility>

namespace FireSocket::Network {

bool CoreClient::Connect() {
    Utils::trace("[CONN] connect started..");
    closeSocket();
    return finishConnect(Platform::TcpSocket::connect(m_host.get(), m_port, connectTimeout));
}

// The thread shares nothing with the client, so that an abandoned connect ends by itself and closes its socket.
void CoreClient::ConnectInBackground() {
    Utils::trace("[CONN] connect started..");
    closeSocket();
    std::packaged_task<Socket()> task([host = m_host.get(), port = m_port, timeout = connectTimeout] {
        return Socket(Platform::TcpSocket::connect(host, port, timeout));
    });
    // The future of a packaged_task does not wait when it is destroyed, unlike one from
    // std::async, so resetting m_attempt abandons a connect without blocking.
    std::future<Socket> attempt = task.get_future();
    std::thread(std::move(task)).detach();
    const std::lock_guard lock(m_mutex);
    m_attempt = std::move(attempt);
}

bool CoreClient::finishConnect(const Socket& socket) {
    std::unique_lock lock(m_mutex);
    if (m_released)
        return false;
    m_attempt.reset();
    // Requests still pending belong to the previous connection. Left set, they would make the next
    // update close the one made here.
    m_pendingDisconnect = m_pendingReconnect = false;
    const std::optional<std::string> failure = socket ? startListening(socket) : std::nullopt;
    if (socket && !failure) {
        m_socket = socket;
        m_isConnected = true;
        const bool isReconnect = m_isReconnect;
        lock.unlock();
        Utils::trace("Connected to server " + address());
        OnConnected(isReconnect);
        return true;
    }
    // requestReconnect does nothing while this is false, so it must be set before
    // OnConnectionFailed for a retry to be possible. A later success then reports itself as a
    // reconnect.
    m_isReconnect = true;
    lock.unlock();
    if (failure)
        Utils::trace("[ERROR]Connect Exception: " + *failure);
    Utils::trace("Connection failed to server " + address() + ", please try again");
    OnConnectionFailed();
    return false;
}

// A connection that nobody reads would never see its loss, so it counts as a failed attempt.
std::optional<std::string> CoreClient::startListening(const Socket& socket) {
    try {
        // The thread needs the lock for its first frame, so that frame finds the connection made.
        m_listenThread = std::thread([self = shared_from_this(), socket] { self->ListenToServer(socket); });
        return std::nullopt;
    } catch (const std::system_error& error) {
        return error.what();
    }
}

void CoreClient::Disconnect(bool isReconnect, bool useUpdateDisconnect) {
    {
        const std::lock_guard lock(m_mutex);
        // isConnected turns false at once, even when the close itself waits for update.
        // ListenToServer checks the flag too, so the end of this socket cannot overwrite the
        // isReconnect chosen here.
        m_isConnected = m_pendingReconnect = false;
        m_attempt.reset();
        m_isReconnect = isReconnect;
        m_pendingDisconnect = useUpdateDisconnect;
    }
    if (!useUpdateDisconnect)
        DisconnectReal();
}

// Takes at most one step per call, and a pending close goes first. Each flag is cleared before its
// step runs, so a request made by a hook during that step survives for the next call.
void CoreClient::update() {
    std::unique_lock lock(m_mutex);
    if (std::exchange(m_pendingDisconnect, false)) {
        lock.unlock();
        DisconnectReal();
    } else if (const std::optional<Socket> socket = takeEndedAttempt()) {
        lock.unlock();
        finishConnect(*socket);
    } else if (std::exchange(m_pendingReconnect, false)) {
        lock.unlock();
        ConnectInBackground();
    }
}

void CoreClient::updateConnect() {
    std::unique_lock lock(m_mutex);
    if (const std::optional<Socket> socket = takeEndedAttempt()) {
        lock.unlock();
        finishConnect(*socket);
    }
}

bool CoreClient::isConnecting() const {
    const std::lock_guard lock(m_mutex);
    return m_attempt.has_value();
}

std::optional<CoreClient::Socket> CoreClient::takeEndedAttempt() {
    // The zero wait only polls. No optional means that nothing has ended, whereas an optional
    // holding a null socket is a failed connect, which finishConnect still has to report.
    if (!m_attempt || m_attempt->wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    const Socket socket = m_attempt->get();
    m_attempt.reset();
    return socket;
}

void CoreClient::release() {
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_attempt.reset();
    }
    closeSocket();
}

bool CoreClient::isConnected() const {
    const std::lock_guard lock(m_mutex);
    return m_isConnected;
}

void CoreClient::SendPacket(std::string text) {
    std::unique_lock lock(m_mutex);
    // The copy keeps the socket alive if another thread closes the connection during the write.
    // Writing without the lock keeps a slow write from holding up everything else that needs the
    // mutex.
    const Socket socket = m_socket;
    lock.unlock();
    text += '\0';
    if (socket)
        socket->write(text);
}

void CoreClient::requestReconnect() {
    const std::lock_guard lock(m_mutex);
    m_pendingReconnect = m_isReconnect && !m_isConnected;
}

bool CoreClient::isReleased() const {
    const std::lock_guard lock(m_mutex);
    return m_released;
}

void CoreClient::ListenToServer(const Socket& socket) {
    // A thread that nobody waited for may still be here when the next connection is up.
    const auto isCurrent = [&] {
        const std::lock_guard lock(m_mutex);
        return m_socket == socket;
    };
    FrameReader reader([&](std::string_view frame) {
        if (isCurrent())
            OnPacketReceived(frame);
    });
    Platform::guarded([&] { reader.readAll(*socket); });

    const std::lock_guard lock(m_mutex);
    // Holds only for a loss that nobody asked for: closeSocket empties m_socket, and Disconnect
    // clears m_isConnected.
    if (m_socket == socket && m_isConnected) {
        m_isConnected = false;
        m_isReconnect = m_pendingDisconnect = true;
    }
}

void CoreClient::DisconnectReal() {
    closeSocket();
    std::unique_lock lock(m_mutex);
    if (m_released)
        return;
    const bool isReconnect = m_isReconnect;
    lock.unlock();
    OnDisconnected(isReconnect);
}

void CoreClient::closeSocket() {
    std::unique_lock lock(m_mutex);
    m_isConnected = false;
    // Moving both out under the lock means that of two concurrent callers only one gets the socket
    // and the thread; the other finds null and returns.
    const Socket socket = std::move(m_socket);
    std::thread listener = std::move(m_listenThread);
    // The listen thread takes this mutex for each frame and once more at its end, so joining it
    // with the lock held would deadlock.
    lock.unlock();
    if (!socket)
        return;
    socket->shutdown();
    // A thread cannot join itself, which happens when a handler closes the connection.
    if (listener.get_id() == std::this_thread::get_id() || blocksListenThread())
        listener.detach();
    else
        listener.join();
}

std::string CoreClient::address() const {
    return m_host.get() + ":" + std::to_string(m_port);
}

} // namespace FireSocket::Network
