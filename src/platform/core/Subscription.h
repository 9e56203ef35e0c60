#pragma once

#include <functional>
#include <utility>

namespace Platform {

/// Keeps a listener registered: dropping it, or assigning another, removes the listener.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, nullptr)) {}
    Subscription& operator=(Subscription other) noexcept {
        std::swap(m_cancel, other.m_cancel);
        return *this;
    }
    ~Subscription() {
        if (m_cancel)
            m_cancel();
    }

    explicit operator bool() const { return m_cancel != nullptr; }

private:
    std::function<void()> m_cancel;
};

} // namespace Platform
