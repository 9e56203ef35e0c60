#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

// What the text of a scalar means, whether or not it stood in quotes. No locale has a say.
namespace Wire {

/// Nothing unless the whole text is a finite number that a T can hold.
template <class T>
std::optional<T> toNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

inline bool equalIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

inline std::optional<bool> toBool(std::string_view text) {
    if (equalIgnoringCase(text, "true"))
        return true;
    if (equalIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

} // namespace Wire
