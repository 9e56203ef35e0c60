/*
 * Owns the client socket, which broadcasts to find a server, and the server socket, which answers
 * single endpoints. Errors of the system while opening or sending are traced and not passed on, so
 * callers see a failed open as a missing socket. Received datagrams are drained in limited
 * portions.
 */
#include "wifi/UDPComponent.h"

#include "foundation/core/Utils.h"

#include <system_error>

using Platform::localNetwork;

namespace UDPCore {

namespace {

constexpr int FIRST_CLIENT_PORT = 3001;
constexpr int LAST_CLIENT_PORT = 3309;
constexpr int CLIENT_PORT_ATTEMPTS = 10;
// A flood must not hold up the frame, nor fill memory. What waits beyond this the socket's own buffer bounds, in bytes.
constexpr std::size_t DATAGRAMS_PER_FRAME = 256;
constexpr std::size_t BYTES_PER_FRAME = 512 * 1024;

// The try block spans the whole function, and a failure becomes null, which lets connect try
// another port.
std::unique_ptr<Platform::UdpSocket> open(int port) try {
    return localNetwork().open(port);
} catch (const std::system_error& failure) {
    Utils::trace(std::string("[WIFI] Except: ") + failure.what());
    return nullptr;
}

void send(const Platform::UdpSocket* socket, std::string_view bytes, const Platform::Endpoint& destination) try {
    if (socket)
        socket->send(bytes, destination);
} catch (const std::system_error& failure) {
    Utils::trace(std::string("[WIFI] Exception: ") + failure.what());
}

} // namespace

bool UDPComponent::connect() {
    if (!udpClient)
        Utils::trace("[WIFI] udpClient.connect!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    // Tries up to ten random ports, as one may be taken. An open socket skips the loop, so calling
    // again is harmless.
    for (int attempt = 0; attempt < CLIENT_PORT_ATTEMPTS && !udpClient; ++attempt)
        udpClient = open(Utils::randRange(FIRST_CLIENT_PORT, LAST_CLIENT_PORT));
    return udpClient != nullptr;
}

// Tries a single port, because EmitToServer addresses exactly that one.
bool UDPComponent::StartServer() {
    if (!udpServer)
        udpServer = open(SERVER_PORT);
    return serverRunning();
}

void UDPComponent::disconnect() {
    Utils::trace("[WIFI] NETWORK DISCONNECT CALLED");
    // Closes the client socket only; a running server keeps its own.
    udpClient.reset();
}

void UDPComponent::EmitToServer(std::string_view text) const {
    send(udpClient.get(), text, {localNetwork().broadcastAddress(), SERVER_PORT});
}

void UDPComponent::EmitToClient(std::string_view bytes, const Platform::Endpoint& endpoint) const {
    send(udpServer.get(), bytes, endpoint);
}

std::vector<UDPEvent> UDPComponent::drain(const Platform::UdpSocket* socket) {
    std::vector<UDPEvent> events;
    std::size_t bytes = 0;
    // The byte limit is checked before each receive, so the last datagram may exceed it. Empty
    // datagrams count towards the 256 too.
    for (std::size_t count = 0; socket && count < DATAGRAMS_PER_FRAME && bytes < BYTES_PER_FRAME; ++count) {
        const auto datagram = socket->receive();
        if (!datagram)
            break;
        bytes += datagram->bytes.size();
        // An empty one names nothing that could take it.
        if (!datagram->bytes.empty())
            events.emplace_back(*datagram);
    }
    return events;
}

} // namespace UDPCore
