#pragma once

#include "platform/core/TcpSocket.h"

#include <functional>

namespace Support {

/// How long, in real time, a test waits for something that should happen at once. Only a failing test waits it out.
inline constexpr Platform::Milliseconds PATIENCE(20000);

/// Waits for what another thread is about to do. False when patience runs out.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// A TCP port on the loopback interface.
class LoopbackServer {
public:
    static constexpr char HOST[] = "127.0.0.1";

    /// Port 0 takes a free one. Throws std::system_error when the port cannot be had.
    explicit LoopbackServer(int port = 0, int backlog = 16);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return m_port; }
    /// The next client, or null if none comes in time.
    std::unique_ptr<Platform::TcpSocket> accept(Platform::Milliseconds wait = PATIENCE);

private:
    int m_descriptor;
    int m_port;
};

} // namespace Support
