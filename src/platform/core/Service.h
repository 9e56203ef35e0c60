#pragma once

#include <atomic>

namespace Platform {

/// Stands in for one process-wide service (the clock, the random source, the preferences...) while it lives.
template <class Interface>
class ScopedService {
public:
    explicit ScopedService(Interface& service) : m_previous(s_current.exchange(&service)) {}
    ~ScopedService() { s_current = m_previous; }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    /// The replacement in force, or else the one Default of the process, made on first use.
    template <class Default>
    static Interface& currentOr() {
        if (Interface* replacement = s_current)
            return *replacement;
        static Default standard;
        return standard;
    }

private:
    static inline std::atomic<Interface*> s_current = nullptr;
    Interface* m_previous;
};

} // namespace Platform
