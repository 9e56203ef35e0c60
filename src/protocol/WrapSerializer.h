#pragma once

#include "protocol/Commands.h"
#include "protocol/json/JsonNode.h"
#include "protocol/json/JsonReader.h"
#include "protocol/json/JsonWriter.h"

/// Turns messages, envelopes and saved games into JSON text and back. Any thread.
///
/// The text is compact, has every member in declared order, nulls included, and ".0" on whole floating numbers. The
/// reader matches keys ignoring case, takes numbers in quotes and null anywhere, and skips keys it does not know. It
/// throws JsonError on a value that does not fit its member.
namespace WrapSerializer {

template <class T>
std::string Serialize(const T& value) {
    return Wire::writeJson(const_cast<T&>(value));
}

template <class T>
T DeserializeObject(std::string_view jsonString) {
    T value{};
    Wire::readJson(JsonNode::parse(jsonString), value);
    return value;
}

/// The payload of a Wi-Fi datagram, in the class that one of the tables of Commands gives. Never null.
std::shared_ptr<FireSocket::Packets::Payload> DeserializeObject(const JsonNode& node,
                                                                const FireSocket::Packets::PacketType& type);

/// The payload of a frame from the game server, where an empty text counts as absent and a few commands have a form of
/// their own. A missing payload gives a bare Message.
FireSocket::Packets::MessagePtr DeserializeCommand(const FireSocket::Packets::PacketType& type, const JsonNode& node);

} // namespace WrapSerializer
