#pragma once

#include <string_view>

namespace RegexUtilities {

/// Takes bounded time on any text.
bool IsValidEmail(std::string_view text);

} // namespace RegexUtilities
