/*
 * Sends and receives IPv4 datagrams on a socket that does not block, and finds this device's own
 * address in the system's interface list. Endpoints pass through toNative() on the way out and
 * through fromNative() on the way in, so callers deal in dotted text and host-order ports. Setting
 * up and sending throw on failure, while receiving and address lookups give an empty result
 * instead.
 */
#include "platform/core/UdpSocket.h"

#include "platform/core/Service.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <system_error>

namespace Platform {

namespace {

// More than a UDP datagram over IPv4 can carry (65507 bytes), so recvfrom() has no cause to cut
// one short.
constexpr std::size_t LARGEST_DATAGRAM = 65536;

// Takes dotted numbers, not host names: inet_pton() does no lookup, and anything it rejects throws
// here.
sockaddr_in toNative(const Endpoint& endpoint) {
    sockaddr_in native{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(endpoint.port))};
    if (inet_pton(AF_INET, endpoint.address.c_str(), &native.sin_addr) != 1)
        throw std::system_error(std::make_error_code(std::errc::address_not_available));
    return native;
}

Endpoint fromNative(const sockaddr_in& native) {
    std::array<char, INET_ADDRSTRLEN> dotted{};
    inet_ntop(AF_INET, &native.sin_addr, dotted.data(), dotted.size());
    return {dotted.data(), ntohs(native.sin_port)};
}

bool isOnLocalNetwork(const ifaddrs& interface) {
    constexpr unsigned WANTED = IFF_UP | IFF_RUNNING | IFF_BROADCAST;
    // An interface may have no address, so the pointer is tested before the family. Masking with
    // the loopback flag as well makes the comparison demand two things at once: the three wanted
    // flags set and loopback clear.
    return interface.ifa_addr && interface.ifa_addr->sa_family == AF_INET &&
           (interface.ifa_flags & (WANTED | IFF_LOOPBACK)) == WANTED;
}

} // namespace

UdpSocket::UdpSocket(const Endpoint& local) {
    // Converted before the socket exists, so a bad address throws with no descriptor to close.
    const sockaddr_in native = toNative(local);
    const int yes = 1;
    m_descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (setsockopt(m_descriptor, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes) != 0 ||
        bind(m_descriptor, reinterpret_cast<const sockaddr*>(&native), sizeof native) != 0) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here. The error is kept first because close() may overwrite errno.
        const int reason = errno;
        close(m_descriptor);
        throw std::system_error(reason, std::generic_category());
    }
}

UdpSocket::~UdpSocket() {
    close(m_descriptor);
}

void UdpSocket::send(std::string_view bytes, const Endpoint& destination) const {
    const sockaddr_in native = toNative(destination);
    if (sendto(m_descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&native), sizeof native) <
        0)
        throw std::system_error(errno, std::generic_category());
}

std::optional<Datagram> UdpSocket::receive() const {
    std::array<char, LARGEST_DATAGRAM> buffer;
    sockaddr_in sender{};
    socklen_t size = sizeof sender;
    const ssize_t length =
        recvfrom(m_descriptor, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&sender), &size);
    // With nothing waiting, recvfrom() fails at once, and that looks the same to the caller as a
    // real error. A length of 0 is a valid empty datagram and is passed on.
    if (length < 0)
        return std::nullopt;
    return Datagram{std::string(buffer.data(), static_cast<std::size_t>(length)), fromNative(sender)};
}

std::string LocalNetwork::address() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return "";
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    // The first, because the bridges of containers and virtual machines are listed after real adapters.
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (isOnLocalNetwork(*interface))
            return fromNative(*reinterpret_cast<const sockaddr_in*>(interface->ifa_addr)).address;
    }
    return "";
}

std::string LocalNetwork::broadcastAddress() const {
    const std::string own = address();
    return own.empty() ? "" : own.substr(0, own.rfind('.')) + ".255";
}

LocalNetwork& localNetwork() {
    return ScopedService<LocalNetwork>::currentOr<LocalNetwork>();
}

} // namespace Platform
