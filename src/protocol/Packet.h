#pragma once

#include "protocol/Message.h"

namespace FireSocket::Packets {

/// An incoming command as handlers receive it.
struct Packet {
    Packet() : Packet({}, nullptr) {}
    /// A missing message becomes a bare one.
    Packet(std::string name, MessagePtr message);

    /// The message as a T, or null if it is of another class.
    template <class T>
    const T* as() const {
        return message->as<T>();
    }

    /// "game" for every in-game command.
    std::string name;
    /// The command inside the game envelope; empty outside a game.
    std::string gamename;
    /// Never null.
    MessagePtr message;
    int toRoomID = 0;
};

/// An in-game command. It adds no member, so a queue of Packets holds it whole.
struct GamePacket : Packet {
    GamePacket(std::string gamename, MessagePtr message, int toRoomID);
};

/// The envelope of everything sent to the game server. It only borrows its payload, which may be null.
struct OutPacket : OutPacketMessage {
    OutPacket(std::string_view name, const Payload* message, int toRoomID)
        : name(name), message(std::shared_ptr<void>(), message), to_room_id(toRoomID) {}

    std::string name;
    std::shared_ptr<const Payload> message;
    int to_room_id;

    WIRE_FIELDS(name, message, to_room_id)
};

/// Wi-Fi datagrams have the same envelope, around a request or a command.
using OutPacketBluetooth = OutPacket;

} // namespace FireSocket::Packets
