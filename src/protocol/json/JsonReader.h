#pragma once

#include "protocol/json/Archive.h"

namespace Wire {

/// What a member whose value is "" means.
enum class EmptyText { IsAValue, IsAbsent };

/// Fills the value from the node. Throws JsonError, which names the member that does not fit.
void readJson(const JsonNode& node, Slot value, EmptyText emptyText = EmptyText::IsAValue);

} // namespace Wire
