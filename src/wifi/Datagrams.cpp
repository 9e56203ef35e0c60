/*
 * Writes and reads the text datagrams of the local game. An outgoing message becomes a name, an
 * optional id and a JSON envelope; Envelope takes these apart again, and decode builds the typed
 * message from a table. RecentIDs remembers which ids have been seen.
 */
#include "wifi/Datagrams.h"

#include "foundation/core/Utils.h"
#include "platform/core/Utf8.h"
#include "protocol/Packet.h"
#include "protocol/WrapSerializer.h"

using namespace FireSocket::Packets;

namespace UDPCore {

namespace {

constexpr std::string_view Delimiter = "|||";
constexpr int WIFI_ROOM = 1;
constexpr std::size_t REMEMBERED_IDS = 4096;
constexpr std::size_t LONGEST_NAME = 40;

bool hasNoFields(std::string_view request) {
    return request == "roll_dices_request" || request == "buy_land" || request == "immune_request";
}

} // namespace

UDPEvent::UDPEvent(const Platform::Datagram& datagram)
    : pack(Utils::split(datagram.bytes, Delimiter)), anyIP(datagram.sender) {}

// Puts a delimiter before every field and then cuts off the first one. At least one field is
// required, as substr would throw on the empty text.
std::string joinFields(std::initializer_list<std::string_view> fields) {
    std::string text;
    for (const std::string_view field : fields)
        text.append(Delimiter).append(field);
    return text.substr(Delimiter.size());
}

std::string shortened(std::string_view text) {
    // Filters before cutting, so the limit applies to what remains.
    return Platform::Utf8::left(Platform::Utf8::printable(text), LONGEST_NAME);
}

std::string envelopeDatagram(std::string_view name, const std::string& id, const Payload* message) {
    // In JSON a bar can only stand inside a string, where its escape means the same and cannot cut the datagram.
    const std::string json =
        Utils::replaceAll(WrapSerializer::Serialize(OutPacketBluetooth(name, message, WIFI_ROOM)), "|", "\\u007c");
    return id.empty() ? joinFields({name, json}) : joinFields({name, id, json});
}

// Three or more fields mean that the id precedes the JSON; with two, the JSON follows the name
// directly. The name kept is the one inside the JSON.
Envelope::Envelope(const UDPEvent& event) : id(event.pack.size() >= 3 ? event.pack[1] : "") {
    const JsonNode json = JsonNode::parse(event.field(event.pack.size() >= 3 ? 2 : 1));
    name = json["name"].asText();
    message = json["message"];
}

std::shared_ptr<const Payload> Envelope::decode(const PacketTypes& table) const {
    const PacketType* type = table.find(name);
    if (!type)
        throw JsonError("unknown name");
    if (!message.isObject() && !(message.isNull() && hasNoFields(name)))
        throw JsonError("no message");
    return WrapSerializer::DeserializeObject(message, *type);
}

bool RecentIDs::add(const std::string& id) {
    const std::size_t hashed = hash(id);
    if (!m_hashes.insert(hashed).second)
        return false;
    // Set and queue hold the same hashes. The 4097th new id pushes out the oldest, and a repeat
    // does not renew an id's age.
    m_oldestFirst.push_back(hashed);
    if (m_oldestFirst.size() > REMEMBERED_IDS) {
        m_hashes.erase(m_oldestFirst.front());
        m_oldestFirst.pop_front();
    }
    return true;
}

} // namespace UDPCore
