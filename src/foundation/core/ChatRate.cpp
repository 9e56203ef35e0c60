/*
 * Limits chat with a single time per sender, which each accepted line moves one interval further
 * ahead.
 */
#include "foundation/core/ChatRate.h"

#include <algorithm>

bool ChatRate::allows(int sender, Platform::Milliseconds now) {
    const auto hasNoRoom = [&] { return !m_wholeAt.contains(sender) && m_wholeAt.size() >= MOST_SENDERS; };
    if (hasNoRoom())
        std::erase_if(m_wholeAt, [&](const auto& entry) { return entry.second <= now; });
    if (hasNoRoom())
        return false;
    Platform::Milliseconds& wholeAt = m_wholeAt[sender];
    const Platform::Milliseconds from = std::max(wholeAt, now);
    // Five lines at time 0 move wholeAt to 5000. A sixth would be 5000 ahead, over the 4000
    // allowed, and passes only from time 1000.
    if (from - now > INTERVAL * (BURST - 1))
        return false;
    wholeAt = from + INTERVAL;
    return true;
}
