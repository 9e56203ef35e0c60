#include "foundation/core/Utils.h"

#include "platform/core/Utf8.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Utils {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::optional<int> tryParseInt(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int parseInt(std::string_view text) {
    return tryParseInt(text).value_or(0);
}

std::optional<int> tryParseCount(std::string_view text) {
    const std::optional<int> number = tryParseInt(text);
    return number ? std::optional(std::max(*number, 0)) : std::nullopt;
}

int parseCount(std::string_view text) {
    return tryParseCount(text).value_or(0);
}

std::vector<int> toIntArray(const std::vector<std::string>& input) {
    std::vector<int> numbers(input.size());
    std::ranges::transform(input, numbers.begin(), parseInt);
    return numbers;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string boolText(bool value) {
    return value ? "True" : "False";
}

std::string truncateText(std::string_view input, std::size_t maxLength) {
    if (Platform::Utf8::length(input) <= maxLength)
        return std::string(input);
    return Platform::Utf8::left(input, std::max<std::size_t>(maxLength, 1) - 1) + "...";
}

std::string secondsToMinutes(int remainingSecs) {
    const int seconds = std::max(remainingSecs, 0);
    return std::to_string(seconds / 60) + ':' + twoDigits(seconds % 60);
}

std::string secondsToHoursAndMinutes(int remainingSecs) {
    const int minutes = std::max(remainingSecs, 0) / 60;
    return twoDigits(minutes / 60 % 24) + ':' + twoDigits(minutes % 60);
}

int RoundOff(int i, int to) {
    if (to == 0)
        return i;
    using Limits = std::numeric_limits<int>;
    const double multiples = std::nearbyint(static_cast<float>(i) / static_cast<float>(to));
    return static_cast<int>(std::clamp<double>(multiples * to, Limits::min(), Limits::max()));
}

std::vector<int> sortDescendingIntArray(std::vector<int> input) {
    std::ranges::sort(input, std::ranges::greater());
    return input;
}

std::vector<std::string> sortLandsArray(std::vector<std::string> input) {
    constexpr std::size_t PREFIX = std::string_view("land").size();
    const auto number = [](std::string_view key) { return key.size() > PREFIX ? parseInt(key.substr(PREFIX)) : 0; };
    std::ranges::stable_sort(input, {}, number);
    return input;
}

bool isDesktop() {
    // Config::OS is only what the servers are told: every system that Varlo builds for is a desktop.
    return true;
}

int randRange(int min, int max) {
    return Platform::random().between(min, max);
}

} // namespace Utils
