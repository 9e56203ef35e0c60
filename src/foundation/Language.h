#pragma once

#include <string>

namespace Language {

/// Loads the translations and gives the layouts their texts and display font. A key that the language lacks falls back
/// to English, with a warning. False, and nothing changes, when there is no such language.
bool load(const std::string& langCode);

} // namespace Language
