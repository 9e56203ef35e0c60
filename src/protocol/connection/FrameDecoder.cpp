/*
 * Turns the text of one frame into a Packet: the envelope's name selects a class, and its message
 * is read into that class. A frame with the game command's name carries a second envelope as its
 * message, which is unwrapped in the same way. A JsonError thrown along this path is caught in
 * ToPacket.
 */
#include "protocol/connection/FrameDecoder.h"

#include "foundation/core/Utils.h"
#include "platform/core/Utf8.h"
#include "protocol/WrapSerializer.h"

namespace FireSocket {
namespace {

using namespace Packets;

MessagePtr payloadOf(const JsonNode& envelope) {
    const PacketType* type = Commands::OpCodeToPacketType.find(envelope["name"].asText());
    if (!type)
        throw JsonError("The command is unknown");
    return WrapSerializer::DeserializeCommand(*type, envelope["message"]);
}

Packet gamePacketOf(const JsonNode& envelope) {
    const std::string& name = envelope["name"].asText();
    // This only adds a trace line; payloadOf looks the name up again and throws.
    if (!Commands::OpCodeToPacketType.find(name))
        Utils::trace("[ERROR] CMD NOT FOUND : " + frameExcerpt(name));
    // The room comes from the payload inside the inner envelope, not from either envelope.
    return GamePacket(name, payloadOf(envelope), envelope["message"]["targetRoomID"].asInt());
}

} // namespace

std::optional<Packet> ToPacket(std::string_view frame) {
    try {
        const JsonNode envelope = JsonNode::parse(frame);
        const std::string& name = envelope["name"].asText();
        return name == Commands::GAME ? gamePacketOf(envelope["message"]) : Packet(name, payloadOf(envelope));
    } catch (const JsonError& error) {
        Utils::trace(std::string("[ERROR]ToPacket Exception ") + error.what() + " | " + frameExcerpt(frame));
        return std::nullopt;
    }
}

std::string frameExcerpt(std::string_view frame) {
    constexpr std::size_t maxCharacters = 2000;
    return Platform::Utf8::printable(Utils::truncateText(frame, maxCharacters));
}

} // namespace FireSocket
