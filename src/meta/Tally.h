#pragma once

#include "platform/core/Preferences.h"

#include <algorithm>
#include <cstdint>
#include <limits>

/// Adds to a stored count, which stays between 0 and the largest integer. Gives the new count.
inline int addToTally(const std::string& key, int amount) {
    const std::int64_t sum = std::int64_t{Platform::preferences().getInt(key)} + amount;
    const auto count = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    Platform::preferences().setInt(key, count);
    return count;
}
