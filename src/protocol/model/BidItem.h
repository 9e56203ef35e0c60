#pragma once

#include <chrono>
#include <string>

namespace Varlo::Model {

/// One line of an auction's history.
struct BidItem {
    std::string username;
    int bid = 0;
    bool isLast = false;
    std::chrono::system_clock::time_point bidTime;
};

} // namespace Varlo::Model
