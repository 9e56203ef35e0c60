/*
 * Turns parsed JSON into payload objects by creating the class that a PacketType names and letting
 * the JSON reader fill it. Commands are first compared with a few names whose messages are built
 * by hand from the node; a match never reaches the general reader.
 */
#include "protocol/WrapSerializer.h"

#include "protocol/messages/Friends.h"
#include "protocol/messages/Standings.h"

using namespace FireSocket::Packets;

namespace {

// Messages built by hand do not go through commonFields, so the two shared members are copied from
// the node here.
template <class T>
MessagePtr withCommonFields(T message, const JsonNode& node) {
    message.errorCode = node["errorCode"].asInt();
    message.timeout = node["timeout"].asInt();
    return share(std::move(message));
}

/// Null for a command that the general reader handles.
MessagePtr DeserializeCustom(std::string_view cmdName, const JsonNode& node) {
    if (cmdName == Commands::UPDATE_PROPERTIES_RESPONSE)
        return share(UpdatePropertiesCmd::Deserialize(node));
    if (cmdName == Commands::ACCEPT_FR_GAME_RESPONSE) {
        FRGameResponseCmd invitation(node["creatorID"].asInt(), node["creatorNickname"].asText());
        invitation.customData = node["customData"];
        return withCommonFields(std::move(invitation), node);
    }
    if (cmdName == Commands::FR_GAME_ABORTED_RESPONSE)
        return withCommonFields(FBGameAbortedCmd(node["abandonerID"].asText(), node["abandonerNickname"].asText()),
                                node);
    return nullptr;
}

} // namespace

std::shared_ptr<Payload> WrapSerializer::DeserializeObject(const JsonNode& node, const PacketType& type) {
    std::shared_ptr<Payload> payload = type.create();
    Wire::readJson(node, *payload);
    return payload;
}

MessagePtr WrapSerializer::DeserializeCommand(const PacketType& type, const JsonNode& node) {
    // Objects and arrays are ruled out first, so that an empty object still goes on to be read as
    // its command's own class.
    if (!node.isObject() && !node.isArray() && node.asText().empty())
        return share(Message());
    if (MessagePtr custom = DeserializeCustom(type.name, node))
        return custom;
    const auto message = std::dynamic_pointer_cast<Message>(type.create());
    if (!message)
        throw JsonError("A request cannot arrive as a command");
    Wire::readJson(node, *message, Wire::EmptyText::IsAbsent);
    return message;
}
