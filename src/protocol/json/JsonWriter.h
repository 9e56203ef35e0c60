#pragma once

#include "protocol/json/Archive.h"

namespace Wire {

/// Compact JSON text. Throws JsonError on a number that is not finite.
std::string writeJson(Slot value);

} // namespace Wire
