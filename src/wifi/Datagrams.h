#pragma once

#include "platform/core/UdpSocket.h"
#include "protocol/Commands.h"
#include "protocol/json/JsonNode.h"

#include <deque>
#include <set>

namespace UDPCore {

/// A received datagram: text fields between delimiters, the first of which is its name.
struct UDPEvent {
    explicit UDPEvent(const Platform::Datagram& datagram);

    const std::string& name() const { return pack.front(); }
    /// Empty when the datagram is too short.
    std::string field(std::size_t index) const { return index < pack.size() ? pack[index] : ""; }

    std::vector<std::string> pack;
    Platform::Endpoint anyIP;
};

std::string joinFields(std::initializer_list<std::string_view> fields);

/// A name or nickname from a peer, printable and cut to a length that a screen, a trace or a report can take.
std::string shortened(std::string_view text);

/// The datagram of a request or command. Without an id it has the form that version 1 of the protocol speaks.
std::string envelopeDatagram(std::string_view name, const std::string& id, const FireSocket::Packets::Payload* message);

/// A request or command as it was received.
struct Envelope {
    /// Throws JsonError on a datagram that is none.
    explicit Envelope(const UDPEvent& event);

    /// In the class that the table gives its name. Throws JsonError, also for a name that the table lacks and for a
    /// null message where the class has fields.
    std::shared_ptr<const FireSocket::Packets::Payload> decode(const FireSocket::Packets::PacketTypes& table) const;

    /// Empty in the form of version 1.
    std::string id;
    std::string name;
    JsonNode message;
};

/// Tells a repeated datagram from a new one, by the most recent ids.
class RecentIDs {
public:
    /// False for a repeat.
    bool add(const std::string& id);
    bool has(const std::string& id) const { return m_hashes.contains(hash(id)); }

private:
    // Hashes, because a peer chooses how long its ids are.
    static std::size_t hash(const std::string& id) { return std::hash<std::string>()(id); }

    std::set<std::size_t> m_hashes;
    std::deque<std::size_t> m_oldestFirst;
};

} // namespace UDPCore
