#include "support/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Support {

// A short sleep rather than a yield leaves the cores to the threads that are being waited for.
bool eventually(const std::function<bool()>& condition) {
    while (!condition())
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    return true;
}

LoopbackServer::LoopbackServer(int port, int backlog) : m_descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    // Lets a fixed port be bound again while old connections to it linger in TIME_WAIT.
    setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // getsockname() overwrites the address with the real one, which is how port 0 becomes a usable
    // number.
    if (bind(m_descriptor, generic, size) != 0 || listen(m_descriptor, backlog) != 0 ||
        getsockname(m_descriptor, generic, &size) != 0) {
        // close() may change errno, so it is saved first. The destructor does not run after a
        // throwing constructor, hence the close here.
        const int error = errno;
        close(m_descriptor);
        throw std::system_error(error, std::generic_category(), "Cannot listen on loopback");
    }
    m_port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    close(m_descriptor);
}

std::unique_ptr<Platform::TcpSocket> LoopbackServer::accept(Platform::Milliseconds wait) {
    pollfd waiting{m_descriptor, POLLIN, 0};
    // PATIENCE is 86,400,000 ms, which still fits poll()'s int.
    if (poll(&waiting, 1, static_cast<int>(wait.count())) != 1)
        return nullptr;
    const int client = accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    return client < 0 ? nullptr : std::make_unique<Platform::TcpSocket>(client, PATIENCE);
}

} // namespace Support
