/*
 * Keeps the handlers in a list and calls those whose name matches a packet. Dispatching works on a
 * snapshot, so handlers may add or remove entries meanwhile. The call mutex is recursive, which
 * lets a handler remove itself without deadlock.
 */
#include "protocol/connection/PacketHandlers.h"

#include <algorithm>

namespace FireSocket {
namespace {

thread_local int dispatchDepth = 0;

struct DispatchScope {
    DispatchScope() { ++dispatchDepth; }
    ~DispatchScope() { --dispatchDepth; }
};

} // namespace

Platform::Subscription PacketHandlers::add(std::string name, Handler handler) {
    const auto entry = std::make_shared<const Entry>(Entry{std::move(name), std::move(handler)});
    const std::lock_guard lock(m_entriesMutex);
    m_entries.push_back(entry);
    // Weak pointers let a subscription outlive both the list and its entry. After clear the entry
    // may lock to null, which matches nothing in remove.
    return Platform::Subscription([weak = weak_from_this(), weakEntry = std::weak_ptr(entry)] {
        if (const auto self = weak.lock())
            self->remove(weakEntry.lock());
    });
}

void PacketHandlers::remove(const std::shared_ptr<const Entry>& entry) {
    const std::lock_guard waitForCalls(m_callMutex);
    const std::lock_guard lock(m_entriesMutex);
    std::erase(m_entries, entry);
}

void PacketHandlers::clear() {
    // Declared before the locks and so destroyed after them: destroying a handler may run code
    // that calls back into this object.
    Entries destroyedAfterUnlock;
    const std::lock_guard waitForCalls(m_callMutex);
    const std::lock_guard lock(m_entriesMutex);
    m_entries.swap(destroyedAfterUnlock);
}

void PacketHandlers::dispatch(const Packets::Packet& packet) {
    const std::lock_guard calling(m_callMutex);
    const DispatchScope scope;
    // A handler added during this loop is not in the outer snapshot and first sees the next
    // packet.
    for (const auto& entry : snapshot()) {
        // An earlier handler may have removed this one.
        if (entry->name == packet.name && std::ranges::count(snapshot(), entry) > 0)
            entry->handler(packet);
    }
}

bool PacketHandlers::isDispatching() {
    return dispatchDepth > 0;
}

PacketHandlers::Entries PacketHandlers::snapshot() const {
    const std::lock_guard lock(m_entriesMutex);
    return m_entries;
}

} // namespace FireSocket
