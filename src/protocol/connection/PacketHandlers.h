#pragma once

#include "platform/core/Subscription.h"
#include "protocol/Packet.h"

#include <functional>
#include <mutex>

namespace FireSocket {

/// The handlers of a connection, by command name. Any thread, also from inside a handler. Lives in a shared_ptr.
class PacketHandlers : public std::enable_shared_from_this<PacketHandlers> {
public:
    using Handler = std::function<void(const Packets::Packet&)>;

    Platform::Subscription add(std::string name, Handler handler);
    /// Once it returns, no handler starts, and none is under way on another thread.
    void clear();
    /// Calls the handlers in the order they were added. What one throws skips the rest and goes to the caller.
    void dispatch(const Packets::Packet& packet);

    /// The calling thread is inside a handler.
    static bool isDispatching();

private:
    struct Entry {
        std::string name;
        Handler handler;
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    void remove(const std::shared_ptr<const Entry>& entry);
    Entries snapshot() const;

    /// Held while handlers run, so that a removal can wait for them. Taken before m_entriesMutex.
    std::recursive_mutex m_callMutex;
    mutable std::mutex m_entriesMutex;
    Entries m_entries;
};

} // namespace FireSocket
