#pragma once

#include <mutex>
#include <utility>

/// A value that several threads read and write, for types that std::atomic cannot hold.
template <class T>
class Guarded {
public:
    Guarded(T value = {}) : m_value(std::move(value)) {}

    Guarded& operator=(T value) {
        exchange(std::move(value));
        return *this;
    }

    T get() const {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    T exchange(T value) {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_value, std::move(value));
    }

    /// Reads and clears in one step, as a frame step does with a pending value.
    T take() { return exchange(T{}); }

private:
    mutable std::mutex m_mutex;
    T m_value;
};
