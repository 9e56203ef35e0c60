#pragma once

#include "protocol/json/Archive.h"

namespace FireSocket::Packets {

using Wire::List;
using Wire::Text;

/// Anything an envelope carries. Its run-time class decides which members are written.
struct Payload {
    Payload() = default;
    Payload(const Payload&) = default;
    Payload& operator=(const Payload&) = default;
    virtual ~Payload() = default;

    virtual void commonFields(Wire::Archive&) {}
    virtual void fields(Wire::Archive&) {}

    /// Null unless this is a T.
    template <class T>
    const T* as() const {
        return dynamic_cast<const T*>(this);
    }
};

/// What the rules side sends. By itself, the payload of a command that has no members of its own.
struct Message : Payload {
    /// 0 for success, else one of BaseErrorCodes or a code of the local engine.
    int errorCode = 0;
    /// Milliseconds by which the receiver puts off the delivery.
    int timeout = 0;

    void commonFields(Wire::Archive& archive) final;
};

/// A request. By itself, the empty payload.
struct OutPacketMessage : Payload {};

/// A message never changes once it is sent, so every receiver can share it.
using MessagePtr = std::shared_ptr<const Message>;
using RequestPtr = std::shared_ptr<const OutPacketMessage>;

/// `share(GoToLandCmd(id, 10, true))` gives a pointer that a Packet can hold.
template <class T>
std::shared_ptr<T> share(T payload) {
    return std::make_shared<T>(std::move(payload));
}

} // namespace FireSocket::Packets
