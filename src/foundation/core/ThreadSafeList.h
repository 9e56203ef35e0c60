#pragma once

#include "foundation/core/Utils.h"

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

/// The locked queue through which network and timer threads hand work to a frame step.
template <class T>
class ThreadSafeList {
public:
    /// Far more than a frame step ever falls behind; only a flooding peer reaches it.
    static constexpr std::size_t DEFAULT_CAPACITY = 20000;

    ThreadSafeList() : ThreadSafeList(DEFAULT_CAPACITY) {}
    explicit ThreadSafeList(std::size_t capacity) : _capacity(capacity) {}

    /// False, and nothing is added, when the list is full. The first refusal of a flood is traced.
    bool Add(T value) {
        {
            const std::lock_guard guard(_lock);
            if (_list.size() < _capacity) {
                _refusing = false;
                _list.push_back(std::move(value));
                return true;
            }
            if (std::exchange(_refusing, true))
                return false;
        }
        // Outside the lock, because a listener to the log may queue too.
        Utils::trace("[WARNING] A full queue refuses what comes");
        return false;
    }

    /// Removes and returns the oldest element.
    std::optional<T> TakeFirst() {
        const std::lock_guard guard(_lock);
        if (_list.empty())
            return std::nullopt;
        std::optional<T> first(std::move(_list.front()));
        _list.pop_front();
        return first;
    }

    std::size_t Count() const {
        const std::lock_guard guard(_lock);
        return _list.size();
    }

    void Clear() {
        std::deque<T> destroyedAfterUnlock;
        const std::lock_guard guard(_lock);
        _list.swap(destroyedAfterUnlock);
    }

    /// The elements of this moment, to iterate without the lock.
    std::deque<T> snapshot() const {
        const std::lock_guard guard(_lock);
        return _list;
    }

private:
    mutable std::mutex _lock;
    std::deque<T> _list;
    const std::size_t _capacity;
    bool _refusing = false;
};
