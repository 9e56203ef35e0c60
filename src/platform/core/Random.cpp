#include "platform/core/Random.h"

#include "platform/core/Service.h"

namespace Platform {

Random& random() {
    return ScopedService<Random>::currentOr<Random>();
}

int Random::Next(int bound) {
    if (bound <= 0)
        return 0;
    // The standard distributions differ between libraries. The bias of a 64-bit remainder is below 2^-32.
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_engine() % static_cast<std::uint64_t>(bound));
}

} // namespace Platform
