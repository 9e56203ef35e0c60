/*
 * Gives messages their shared members and builds packets; GamePacket delegates to Packet, so a
 * null message is replaced by a bare one there too.
 */
#include "protocol/Packet.h"

#include "protocol/Commands.h"

namespace FireSocket::Packets {

void Message::commonFields(Wire::Archive& archive) {
    archive.member("errorCode", errorCode);
    archive.member("timeout", timeout);
}

Packet::Packet(std::string name, MessagePtr message)
    : name(std::move(name)), message(message ? std::move(message) : share(Message())) {}

GamePacket::GamePacket(std::string gamename, MessagePtr message, int toRoomID)
    : Packet(Commands::GAME, std::move(message)) {
    this->gamename = std::move(gamename);
    this->toRoomID = toRoomID;
}

} // namespace FireSocket::Packets
