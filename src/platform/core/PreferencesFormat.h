#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The preferences file. Keys and values carry their lengths, so they may hold any bytes:
///
///     varlo-preferences 1
///     i 6:volume 2:80
///     s 4:lang 2:EN
///     <checksum of all that precedes, 20 digits>
namespace Platform::PreferencesFormat {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

std::string write(const Values& values);
/// Nothing when the content is cut short, altered or of another version.
std::optional<Values> read(std::string_view content);

} // namespace Platform::PreferencesFormat
