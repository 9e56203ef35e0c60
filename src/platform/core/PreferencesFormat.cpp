/*
 * Turns the map of values into one text and back. write puts down the header, a line for each
 * entry in key order, and a checksum of it all; read verifies the checksum and header before it
 * parses any entry. The parsing helpers eat from the front of a shared view and do not put back
 * what they took, so one failed entry ends the whole read.
 */
#include "platform/core/PreferencesFormat.h"

#include <charconv>
#include <cstdint>

namespace Platform::PreferencesFormat {

namespace {

// A changed header makes read refuse existing files, which Preferences then sets aside as damaged.
constexpr std::string_view HEADER = "varlo-preferences 1\n";
// The largest 64-bit number has 20 digits; the line break makes 21.
constexpr std::size_t CHECKSUM_LINE_SIZE = 21;

// FNV-1a: it guards against accidents, not against people.
std::string checksumLine(std::string_view body) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : body)
        hash = (hash ^ byte) * 0x100000001B3;
    const std::string line = std::to_string(hash) + '\n';
    // A hash of 42 gives "42\n", three characters, so 18 zeros go in front.
    return std::string(CHECKSUM_LINE_SIZE - line.size(), '0') + line;
}

std::string field(const std::string& bytes) {
    return ' ' + std::to_string(bytes.size()) + ':' + bytes;
}

bool skip(std::string_view& rest, std::string_view expected) {
    if (!rest.starts_with(expected))
        return false;
    rest.remove_prefix(expected.size());
    return true;
}

template <class Number>
bool takeNumber(std::string_view& rest, Number& number) {
    // An overflow is an error here as well, so a number too large for its type is refused.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    rest.remove_prefix(end - rest.data());
    return error == std::errc();
}

bool takeField(std::string_view& rest, std::string_view& bytes) {
    std::size_t size = 0;
    // The size is checked against what is left before it is used. Of " 6:volume 2:80" this takes
    // "volume" and leaves " 2:80".
    if (!skip(rest, " ") || !takeNumber(rest, size) || !skip(rest, ":") || size > rest.size())
        return false;
    bytes = rest.substr(0, size);
    rest.remove_prefix(size);
    return true;
}

bool takeEntry(std::string_view& rest, Values& values) {
    const bool isInt = skip(rest, "i");
    std::string_view key;
    std::string_view text;
    if (!(isInt || skip(rest, "s")) || !takeField(rest, key) || !takeField(rest, text) || !skip(rest, "\n"))
        return false;
    int number = 0;
    // The number must fill its field: "80" passes, "8x" leaves "x" and is refused.
    if (isInt && !(takeNumber(text, number) && text.empty()))
        return false;
    values.emplace(key, isInt ? Value(number) : Value(std::string(text)));
    return true;
}

} // namespace

std::string write(const Values& values) {
    std::string body(HEADER);
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            body += 'i' + field(key) + field(std::to_string(*number)) + '\n';
        else
            body += 's' + field(key) + field(std::get<std::string>(value)) + '\n';
    }
    return body + checksumLine(body);
}

std::optional<Values> read(std::string_view content) {
    if (content.size() < CHECKSUM_LINE_SIZE)
        return std::nullopt;
    std::string_view body = content.substr(0, content.size() - CHECKSUM_LINE_SIZE);
    // The checksum covers the header, so it must be computed before skip shortens the body.
    if (!content.ends_with(checksumLine(body)) || !skip(body, HEADER))
        return std::nullopt;
    Values values;
    while (!body.empty()) {
        if (!takeEntry(body, values))
            return std::nullopt;
    }
    return values;
}

} // namespace Platform::PreferencesFormat
