#pragma once

#include <optional>
#include <string>

namespace Language {

/// Loads the translations and gives the layouts their texts and display font. The code may come in either case; what
/// it gives is the code as the translations name it. A key that the language lacks falls back to English, with a
/// warning. Nothing, and nothing changes, when there is no such language.
std::optional<std::string> load(std::string_view code);

} // namespace Language
