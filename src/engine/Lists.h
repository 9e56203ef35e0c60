#pragma once

#include "platform/core/Random.h"

#include <algorithm>
#include <vector>

namespace Varlo::Server {

template <class Range, class Value>
bool contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

template <class T>
bool allDifferent(std::vector<T> values) {
    std::ranges::sort(values);
    return std::ranges::adjacent_find(values) == values.end();
}

template <class T, class Test>
std::vector<T> keepIf(std::vector<T> values, Test test) {
    std::erase_if(values, [&](const T& value) { return !test(value); });
    return values;
}

/// The list must not be empty.
template <class Range>
auto pickOne(Platform::Random& random, const Range& range) {
    return range[random.Next(static_cast<int>(std::size(range)))];
}

/// Turns and bids go round a list backwards. After the first entry, or one that has left it, comes the last.
inline int entryBefore(const std::vector<int>& order, int id) {
    const auto entry = std::ranges::find(order, id);
    return entry == order.begin() || entry == order.end() ? order.back() : *(entry - 1);
}

} // namespace Varlo::Server
