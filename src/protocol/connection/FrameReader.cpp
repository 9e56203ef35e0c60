/*
 * Splits a stream at its 0 bytes and keeps an incomplete tail in m_unfinished until later bytes
 * complete it.
 */
#include "protocol/connection/FrameReader.h"

#include "platform/core/TcpSocket.h"

#include <utility>

namespace FireSocket::Network {

bool FrameReader::feed(std::string_view bytes) {
    while (true) {
        // Without a 0 byte the piece is all that is left. For "ab", 0, "c" the first pass hands on
        // "ab" and the second stores "c".
        const std::string_view piece = bytes.substr(0, bytes.find('\0'));
        if (m_unfinished.size() + piece.size() > m_maxFrameSize)
            return false;
        m_unfinished += piece;
        if (piece.size() == bytes.size())
            return true;
        if (m_unfinished.empty())
            return false;
        m_onFrame(std::exchange(m_unfinished, {}));
        bytes.remove_prefix(piece.size() + 1);
    }
}

void FrameReader::finish() {
    if (!m_unfinished.empty())
        m_onFrame(std::exchange(m_unfinished, {}));
}

void FrameReader::readAll(Platform::TcpSocket& socket) {
    char buffer[16 * 1024];
    while (const auto bytes = socket.read(buffer)) {
        // An empty read is an orderly end; no value is a failure, after which the unfinished tail
        // is not handed on.
        if (bytes->empty())
            return finish();
        if (!feed(*bytes))
            return;
    }
}

} // namespace FireSocket::Network
