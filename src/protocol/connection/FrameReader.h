#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {
class TcpSocket;
}

namespace FireSocket::Network {

/// Cuts a byte stream into frames, each of which ends in a 0 byte.
class FrameReader {
public:
    using OnFrame = std::function<void(std::string_view frame)>;

    static constexpr std::size_t MAX_FRAME_SIZE = 4 * 1024 * 1024;

    explicit FrameReader(OnFrame onFrame, std::size_t maxFrameSize = MAX_FRAME_SIZE)
        : m_onFrame(std::move(onFrame)), m_maxFrameSize(maxFrameSize) {}

    /// Hands on the frames that these bytes complete. False at an empty or an oversize frame, which ends the stream.
    bool feed(std::string_view bytes);
    /// The stream has ended in good order: what it left unfinished is its last frame.
    void finish();
    /// Feeds what the socket delivers until the stream ends or fails.
    void readAll(Platform::TcpSocket& socket);

private:
    OnFrame m_onFrame;
    std::size_t m_maxFrameSize;
    std::string m_unfinished;
};

} // namespace FireSocket::Network
