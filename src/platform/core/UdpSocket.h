#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct Endpoint {
    /// IPv4, dotted.
    std::string address;
    int port = 0;

    std::string text() const { return address + ":" + std::to_string(port); }
    bool operator==(const Endpoint&) const = default;
};

struct Datagram {
    std::string bytes;
    Endpoint sender;
};

/// A UDP socket that may broadcast and never waits.
class UdpSocket {
public:
    /// Throws std::system_error when the port cannot be had. Port 0 takes a free one.
    explicit UdpSocket(const Endpoint& local);
    virtual ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /// Throws std::system_error.
    void send(std::string_view bytes, const Endpoint& destination) const;
    /// The oldest datagram that has arrived, whole.
    virtual std::optional<Datagram> receive() const;

private:
    int m_descriptor;
};

/// Where this device is on the local network, by its interface list. Wired counts; loopback does not.
class LocalNetwork {
public:
    virtual ~LocalNetwork() = default;

    /// Empty when it is on none.
    virtual std::string address() const;
    /// The address with 255 as its last number, as peers expect. Empty when it is on none.
    virtual std::string broadcastAddress() const;
    /// Listens on every interface. Throws as UdpSocket does.
    virtual std::unique_ptr<UdpSocket> open(int port) const {
        return std::make_unique<UdpSocket>(Endpoint{"0.0.0.0", port});
    }
};

/// The real network, unless a ScopedService<LocalNetwork> replaces it.
LocalNetwork& localNetwork();

} // namespace Platform
