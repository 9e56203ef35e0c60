/*
 * Puts a reader thread behind an accepted socket, which queues incoming frames for the test's own
 * thread to take.
 */
#include "support/net/FramePeer.h"

#include "protocol/connection/FrameReader.h"

#include <stdexcept>

namespace Support {

FramePeer::FramePeer(std::unique_ptr<Platform::TcpSocket> socket, Pings pings) : m_socket(std::move(socket)) {
    if (!m_socket)
        throw std::runtime_error("No client connected");
    m_reader = std::thread([this, pings] {
        FireSocket::Network::FrameReader reader([this, pings](std::string_view frame) {
            if (pings == Pings::Answered && frame == R"({"name":"ping","message":{},"to_room_id":0})")
                send(R"({"name":"pong"})");
            else
                m_frames.Add(std::string(frame));
        });
        reader.readAll(*m_socket);
        // Set after readAll() has queued its last frame, so nextFrame() still returns what came
        // before the end.
        m_closed = true;
    });
}

FramePeer::~FramePeer() {
    // Ends the blocking read; otherwise the join would wait for the client to hang up.
    close();
    m_reader.join();
}

std::string FramePeer::nextFrame() {
    std::ignore = eventually([this] { return m_closed || m_frames.Count() > 0; });
    return takeFrame().value_or("");
}

} // namespace Support
