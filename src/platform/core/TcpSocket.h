#pragma once

#include "platform/core/Clock.h"

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

/// A connected, blocking TCP socket. One thread may read while any others write or shut it down.
class TcpSocket {
public:
    /// Null when no connection is made within the time-out, which covers the name lookup too. A name that ends in
    /// ".invalid" fails without a lookup. The time-out is real time; it also bounds each stall of a write.
    static std::unique_ptr<TcpSocket> connect(const std::string& host, int port, Milliseconds timeout);

    /// Takes over the descriptor of a TCP socket.
    TcpSocket(int descriptor, Milliseconds writeTimeout);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// Waits for bytes and gives those that came: none at the end of the stream, and nothing at all on a failure.
    std::optional<std::string_view> read(std::span<char> buffer);
    /// Writes the bytes in one piece among other writers. Never raises a signal. A failure shuts the socket down,
    /// because the peer could make no sense of what follows a partial write.
    bool write(std::string_view bytes);
    /// Ends the connection and wakes a blocked read or write.
    void shutdown();

private:
    const int m_descriptor;
    std::mutex m_writeMutex;
};

} // namespace Platform
