/*
 * Keeps a process-wide table of listeners and hands each logged event to them on the calling
 * thread. The table is a map that is never altered once published: a change swaps in an altered
 * copy, while log walks the snapshot it took. A listener may therefore log, subscribe or
 * unsubscribe from within its own call without a deadlock.
 */
#include "platform/core/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace Platform {

namespace {

using Listeners = std::map<int, std::function<void(const LogEvent&)>>;

// Copied on write, so that listeners run outside the lock.
struct Registry {
    std::mutex mutex;
    std::shared_ptr<const Listeners> listeners = std::make_shared<Listeners>();
    int lastID = 0;

    std::shared_ptr<const Listeners> snapshot() {
        const std::lock_guard lock(mutex);
        return listeners;
    }

    template <class Change>
    void change(Change apply) {
        const std::lock_guard lock(mutex);
        auto changed = std::make_shared<Listeners>(*listeners);
        apply(*changed);
        listeners = std::move(changed);
    }
};

Registry& registry() {
    // Never destroyed: destructors of other statics may log.
    static auto* const instance = new Registry;
    return *instance;
}

std::string currentStack() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // One allocation holds the pointers and the names, so a single free releases both. It is null
    // when memory runs out, and the stack then stays empty.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string stack;
    for (int i = 0; names && i < count; ++i)
        stack.append(names.get()[i]).push_back('\n');
    return stack;
}

} // namespace

void log(LogType type, std::string_view text, std::string_view stackTrace) {
    const auto listeners = registry().snapshot();
    for (const auto& [id, listener] : *listeners)
        listener({type, text, stackTrace});
}

Subscription onLog(std::function<void(const LogEvent&)> listener) {
    int id = 0;
    // The number is raised inside the change, so the registry's mutex guards it too.
    registry().change([&](Listeners& listeners) { listeners.emplace(id = ++registry().lastID, std::move(listener)); });
    return Subscription([id] { registry().change([id](Listeners& listeners) { listeners.erase(id); }); });
}

void logCurrentException() noexcept {
    try {
        // Throws the current exception again to learn its type; with none being handled this would
        // end the process.
        throw;
    } catch (const std::exception& failure) {
        log(LogType::Exception, failure.what(), currentStack());
    } catch (...) {
        log(LogType::Exception, "unknown exception", currentStack());
    }
}

} // namespace Platform
