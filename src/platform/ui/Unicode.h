#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

/// Text operations that need Unicode's tables.
namespace Ui::Unicode {

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
/// The ASCII form of an internationalised domain name, or nothing when it has none.
std::optional<std::string> domainToAscii(std::string_view domain);
/// Day, month and time of a moment in the local time zone, with the month in the words of a language ("DE", "UA").
std::string shortDate(std::time_t moment, std::string_view languageCode);
/// Chinese and Japanese may break a line between any two characters. This keeps each run of them whole, and lets it
/// break only where the text holds a zero-width space, a space, or after a comma or full stop: the translations mark
/// their words so. A number after such a run and a space stays with it, as in a robot's name. A text without these
/// characters comes back as it is.
std::string keepWordsWhole(std::string_view text);
/// Ignores case. A text on which the pattern would take too long does not match.
bool matchesWhole(std::string_view text, std::string_view pattern);

} // namespace Ui::Unicode
