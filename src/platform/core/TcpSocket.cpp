/*
 * Opens TCP connections within a time limit and then reads and writes with blocking calls. connect
 * resolves the host and tries its addresses in turn against one deadline, with the descriptor
 * non-blocking until the connection stands. Afterwards the send timeout bounds a stalled send,
 * while a read waits for bytes, the end of the stream, an error or a shutdown.
 */
#include "platform/core/TcpSocket.h"

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Platform {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Addresses = std::shared_ptr<addrinfo>;

template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

Addresses lookUp(const std::string& host, int port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return nullptr;
    // Freeing the head frees the whole list, so this pointer must be held while the addresses are
    // walked.
    return {found, freeaddrinfo};
}

Addresses resolve(const std::string& host, int port, SteadyClock::time_point deadline) {
    // Names under .invalid are reserved never to resolve, so no lookup is spent on them.
    if (host.empty() || host.ends_with(".invalid") || port <= 0 || port > UINT16_MAX)
        return nullptr;
    // A numeric address needs no name server and hence no thread.
    if (Addresses literal = lookUp(host, port, AI_NUMERICHOST))
        return literal;
    // A lookup cannot be interrupted, so a slow one is left to finish by itself.
    std::packaged_task<Addresses()> task([host, port] { return lookUp(host, port, 0); });
    std::future<Addresses> result = task.get_future();
    // The task has its own copies of host and port, as the thread may outlive this call. Dropping
    // the future does not wait for it, as one from std::async would.
    std::thread(std::move(task)).detach();
    return result.wait_until(deadline) == std::future_status::ready ? result.get() : nullptr;
}

/// Connects a non-blocking socket and leaves it blocking.
bool connectBy(SteadyClock::time_point deadline, int descriptor, const addrinfo& address) {
    if (::connect(descriptor, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
        return false;
    pollfd writable{descriptor, POLLOUT, 0};
    const int ready = uninterrupted([&] {
        // Worked out anew after each interruption, so signals do not stretch the deadline.
        // Rounding up keeps poll from giving up a fraction early, and a negative time would make
        // it wait forever.
        const auto left = std::chrono::ceil<Milliseconds>(deadline - SteadyClock::now());
        return poll(&writable, 1, std::max(0, static_cast<int>(left.count())));
    });
    int error = 0;
    socklen_t size = sizeof error;
    // A failed connection also makes the socket writable, so SO_ERROR has to tell the two apart.
    return ready == 1 && getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 &&
           fcntl(descriptor, F_SETFL, 0) == 0;
}

} // namespace

std::unique_ptr<TcpSocket> TcpSocket::connect(const std::string& host, int port, Milliseconds timeout) {
    const auto deadline = SteadyClock::now() + timeout;
    const Addresses addresses = resolve(host, port, deadline);
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        const int descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (descriptor < 0)
            continue;
        // Owns the descriptor from here on, so a failed attempt closes it.
        auto candidate = std::make_unique<TcpSocket>(descriptor, timeout);
        // An address that does not answer leaves time for the next.
        const auto now = SteadyClock::now();
        // Each address but the last gets half of the time left: of 8 seconds, three silent
        // addresses get 4, 2 and 2.
        if (connectBy(address->ai_next ? now + (deadline - now) / 2 : deadline, descriptor, *address))
            return candidate;
    }
    return nullptr;
}

TcpSocket::TcpSocket(int descriptor, Milliseconds writeTimeout) : m_descriptor(descriptor) {
    // 1500 ms become 1 second and 500000 microseconds.
    const timeval limit{writeTimeout.count() / 1000, writeTimeout.count() % 1000 * 1000};
    setsockopt(m_descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

TcpSocket::~TcpSocket() {
    close(m_descriptor);
}

std::optional<std::string_view> TcpSocket::read(std::span<char> buffer) {
    const ssize_t count = uninterrupted([&] { return recv(m_descriptor, buffer.data(), buffer.size(), 0); });
    if (count < 0)
        return std::nullopt;
    // An empty view means that the other side has ended the stream, given a buffer that is not
    // empty. The view points into the caller's buffer.
    return std::string_view(buffer.data(), static_cast<std::size_t>(count));
}

bool TcpSocket::write(std::string_view bytes) {
    // Held for the whole text, so that texts from several threads do not mix when one takes
    // several sends.
    const std::lock_guard lock(m_writeMutex);
    while (!bytes.empty()) {
        const ssize_t count =
            uninterrupted([&] { return send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (count < 0) {
            // Part of the text may have gone out, so nothing sensible can follow it. This also
            // wakes a read that waits on another thread.
            shutdown();
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Leaves the descriptor open for the destructor to close, so its number cannot be reused under a
// read still in progress.
void TcpSocket::shutdown() {
    ::shutdown(m_descriptor, SHUT_RDWR);
}

} // namespace Platform
