#pragma once

#include "platform/core/TcpSocket.h"

#include <functional>

namespace Support {

/// Longer than ctest lets a test run. A wait on real time that must be given a length gets this, since a busy machine
/// stretches any length that a test could choose: only the test's own time-out ends a wait for what never comes.
inline constexpr Platform::Milliseconds PATIENCE = std::chrono::hours(24);

/// Waits, however long it takes, for what another thread is about to do; true once it has happened. One that never
/// happens meets the test's time-out.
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
    /// The next client, or null if none comes in time; by default it waits as long as it takes.
    std::unique_ptr<Platform::TcpSocket> accept(Platform::Milliseconds wait = PATIENCE);

private:
    int m_descriptor;
    int m_port;
};

} // namespace Support
