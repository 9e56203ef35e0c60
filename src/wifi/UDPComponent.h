#pragma once

#include "wifi/Datagrams.h"

#include <memory>

namespace UDPCore {

/// The two sockets of a device. Every device has the client socket, which broadcasts to whoever hosts; a host also has
/// the host socket, which answers each client directly. Datagrams wait in the sockets until a frame takes them.
class UDPComponent {
public:
    static constexpr int SERVER_PORT = 3311;

    /// Each is false, and traces why, when its socket cannot be opened.
    bool connect();
    bool StartServer();
    bool serverRunning() const { return udpServer != nullptr; }
    void CloseServer() { udpServer.reset(); }
    void disconnect();

    /// A failure is traced, and the datagram lost.
    void EmitToServer(std::string_view text) const;
    void EmitToClient(std::string_view bytes, const Platform::Endpoint& endpoint) const;

    /// A frame's share of what has arrived, oldest first.
    std::vector<UDPEvent> receiveAsClient() const { return drain(udpClient.get()); }
    std::vector<UDPEvent> receiveAsHost() const { return drain(udpServer.get()); }

private:
    static std::vector<UDPEvent> drain(const Platform::UdpSocket* socket);

    std::unique_ptr<Platform::UdpSocket> udpClient;
    std::unique_ptr<Platform::UdpSocket> udpServer;
};

} // namespace UDPCore
