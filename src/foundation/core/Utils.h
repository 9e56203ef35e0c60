#pragma once

#include "platform/core/Random.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations used across the program. Higher layers add the ones that need their types.
namespace Utils {

/// Appends a time-stamped line to the trace log that problem reports attach. Any thread.
void trace(std::string_view text);
/// The last characters of the trace log; it keeps at least 30000.
std::string traceTexts(std::size_t maxCharacters);

/// The 32-bit decimal integer in the text; blanks around it and a sign are allowed.
std::optional<int> tryParseInt(std::string_view text);
/// The same, with 0 for any other text.
int parseInt(std::string_view text);
/// A count or a coin balance from outside, which is never below 0: a negative number reads as 0.
std::optional<int> tryParseCount(std::string_view text);
/// The same, with 0 for any other text.
int parseCount(std::string_view text);
std::vector<int> toIntArray(const std::vector<std::string>& input);

/// Every piece between separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
/// "True" or "False", as trace lines spell them.
std::string boolText(bool value);
/// At most maxLength characters stay whole; a longer text gives its first maxLength - 1 and "...".
std::string truncateText(std::string_view input, std::size_t maxLength);

/// Local time as "HH:mm".
std::string getTimeStampString();
/// 65 gives "1:05".
std::string secondsToMinutes(int remainingSecs);
/// 3725 gives "01:02"; whole days are dropped.
std::string secondsToHoursAndMinutes(int remainingSecs);

/// The nearest multiple of `to`; halves go to the even multiple.
int RoundOff(int i, int to);
std::vector<int> sortDescendingIntArray(std::vector<int> input);
/// Place keys ("land3") by ascending number.
std::vector<std::string> sortLandsArray(std::vector<std::string> input);

bool isDesktop();

/// Uniform in min to max, both included, from the random source of the process.
int randRange(int min, int max);

template <class T>
void Shuffle(Platform::Random& rng, std::vector<T>& array) {
    for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i)
        std::swap(array[i], array[rng.Next(i + 1)]);
}

/// Up to `len` different elements, in random order.
template <class T>
std::vector<T> getNRandomObjectsFromArray(Platform::Random& rng, std::vector<T> list, std::size_t len) {
    Shuffle(rng, list);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::min(len, list.size())), list.end());
    return list;
}

/// The first element moves to the end.
template <class T>
std::vector<T> shift(std::vector<T> array) {
    if (!array.empty())
        std::rotate(array.begin(), array.begin() + 1, array.end());
    return array;
}

} // namespace Utils
