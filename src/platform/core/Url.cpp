/*
 * Encodes text byte by byte for URLs and form bodies, and recognises host names that are not to be
 * looked up. Both encoders share escape() and differ in what they put for a space.
 */
#include "platform/core/Url.h"

#include <algorithm>

namespace Platform {

namespace {

// Not <cctype>: its answers follow the user's locale.
char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isUnreserved(char c) {
    return std::string_view("abcdefghijklmnopqrstuvwxyz0123456789-._~").find(lowerCase(c)) != std::string_view::npos;
}

std::string escape(std::string_view text, std::string_view blank) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Works on bytes, so "é" in UTF-8 becomes "%C3%A9". The masks below keep each index within
        // 0 to 15 even where char is signed and the shift brings in ones.
        if (isUnreserved(c))
            escaped += c;
        else if (c == ' ')
            escaped += blank;
        else
            escaped += {'%', DIGITS[c >> 4 & 0xF], DIGITS[c & 0xF]};
    }
    return escaped;
}

} // namespace

std::string escapeURL(std::string_view text) {
    return escape(text, "%20");
}

std::string encodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + escape(name, "+") + '=' + escape(value, "+");
    return body;
}

bool isPlaceholderHost(std::string_view host) {
    std::string name(host);
    std::ranges::transform(name, name.begin(), lowerCase);
    // The second form is the same name written as fully qualified, with the root's dot.
    return name.ends_with(".invalid") || name.ends_with(".invalid.");
}

} // namespace Platform
