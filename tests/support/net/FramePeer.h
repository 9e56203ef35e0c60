#pragma once

#include "foundation/core/ThreadSafeList.h"
#include "support/net/LoopbackServer.h"

#include <atomic>
#include <thread>

namespace Support {

/// The server's end of a connection that speaks in frames. A thread of its own collects what the client sends.
class FramePeer {
public:
    /// Pings are kept with the other frames, or answered with a pong as a game server does and not kept.
    enum class Pings { Kept, Answered };

    /// Throws std::runtime_error when there is no socket.
    explicit FramePeer(std::unique_ptr<Platform::TcpSocket> socket, Pings pings = Pings::Kept);
    ~FramePeer();

    void send(std::string frame) { sendBytes(frame + '\0'); }
    void sendBytes(std::string_view bytes) { m_socket->write(bytes); }
    void close() { m_socket->shutdown(); }

    /// The oldest frame that has arrived, without waiting.
    std::optional<std::string> takeFrame() { return m_frames.TakeFirst(); }
    /// Waits for a frame. Empty when the connection ends first.
    std::string nextFrame();
    /// Either end has closed; frames may still wait to be taken.
    bool isClosed() const { return m_closed; }

private:
    std::unique_ptr<Platform::TcpSocket> m_socket;
    ThreadSafeList<std::string> m_frames;
    std::atomic<bool> m_closed = false;
    std::thread m_reader;
};

} // namespace Support
