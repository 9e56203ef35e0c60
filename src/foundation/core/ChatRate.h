#pragma once

#include "platform/core/Clock.h"

#include <map>

/// How fast each sender may chat: a few lines at once, then one a second. Writing a line and sending it takes a person
/// longer than that, so only a flood loses lines. Not locked.
class ChatRate {
public:
    static constexpr int BURST = 5;
    static constexpr Platform::Milliseconds INTERVAL{1000};

    /// True for a line that keeps to the rate, and then counts it. A sender beyond the few that it keeps apart is
    /// refused until one of them has been quiet long enough to be forgotten.
    bool allows(int sender, Platform::Milliseconds now);

private:
    /// Twice the seats of the largest table, so that made-up senders fill no memory.
    static constexpr std::size_t MOST_SENDERS = 16;

    /// By sender, when its allowance is whole again; a past time is as good as none.
    std::map<int, Platform::Milliseconds> m_wholeAt;
};
