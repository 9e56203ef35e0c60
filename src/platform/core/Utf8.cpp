/*
 * Converts between UTF-8, code points and UTF-16LE, and measures and cuts UTF-8 text by character.
 * Reading UTF-8 rests on firstOf(), which takes at least one byte from text that is not empty, so
 * the loops over it end on invalid input too. The UTF-16 functions go through code points, and
 * encode() has the last word on which of those are valid.
 */
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Platform::Utf8 {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t SURROGATE_BITS = 0x3FF;

bool isSurrogate(char32_t unit, char32_t kind) {
    // Clearing the low ten bits leaves the start of the block: 0xDE00 gives 0xDC00, a low
    // surrogate.
    return (unit & ~SURROGATE_BITS) == kind;
}

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && !isSurrogate(code, HIGH_SURROGATE) && !isSurrogate(code, LOW_SURROGATE);
}

std::size_t encodedSize(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < FIRST_PAIRED ? 3 : 4;
}

struct Character {
    char32_t code = REPLACEMENT;
    std::size_t size = 1;
};

// The text must not be empty. Anything malformed yields the default Character, U+FFFD with a size
// of 1, so reading resumes at the very next byte.
Character firstOf(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length of the sequence: 0xE2 is 1110 0010, so 3
    // bytes. ASCII has none.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0)
        return {lead, 1};
    // A single leading one marks a continuation byte, which cannot start a character. The last
    // test catches a sequence cut off by the end of the text and keeps the loop below in bounds.
    if (size == 1 || size > 4 || size > text.size())
        return {};
    char32_t code = lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80)
            return {};
        code = code << 6 | (byte & 0x3F);
    }
    // The size comparison rejects overlong forms: C0 80 decodes to 0, which needs one byte, not
    // two.
    return isCharacter(code) && encodedSize(code) == size ? Character{code, size} : Character{};
}

bool reachesPastItself(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return code < 0x20 || within(0x7F, 0x9F) || within(0x2028, 0x202E) || within(0x2066, 0x2069);
}

std::size_t bytesOfFirst(std::string_view text, std::size_t characters) {
    std::size_t bytes = 0;
    for (; characters > 0 && bytes < text.size(); --characters)
        bytes += firstOf(text.substr(bytes)).size;
    return bytes;
}

} // namespace

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        text.remove_prefix(firstOf(text).size);
    return count;
}

std::string left(std::string_view text, std::size_t characters) {
    return std::string(text.substr(0, bytesOfFirst(text, characters)));
}

std::string right(std::string_view text, std::size_t characters) {
    // Counts from the front, since invalid bytes make stepping backwards ambiguous. The last 2 of
    // 5 characters are what remains after skipping 3; asking for 9 skips none.
    const std::size_t all = length(text);
    return std::string(text.substr(bytesOfFirst(text, all - std::min(all, characters))));
}

std::string printable(std::string_view text) {
    // Plain ASCII needs no decoding. Bytes from 0x80 up fail this test whether char is signed or
    // not.
    if (std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; }))
        return std::string(text);
    std::u32string characters = decode(text);
    std::erase_if(characters, reachesPastItself);
    return encode(characters);
}

// printable() strips these two marks, so it has to run before this function, not after it.
std::string isolated(std::string_view text) {
    return "\u2068" + std::string(text) + "\u2069";
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Character character = firstOf(text);
        characters += character.code;
        text.remove_prefix(character.size);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> LEADS = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const char32_t code = isCharacter(character) ? character : REPLACEMENT;
        std::size_t following = encodedSize(code) - 1;
        // U+20AC takes 3 bytes, so 2 follow: the lead is 0xE0 | 0x2 = 0xE2, then six bits at a
        // time give 0x82 and 0xAC.
        text += static_cast<char>(LEADS[following] | code >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

std::string toUtf16LE(std::string_view text) {
    std::string bytes;
    const auto append = [&](char32_t unit) { bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)}; };
    for (const char32_t code : decode(text)) {
        if (code < FIRST_PAIRED) {
            append(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D, and the lower
            // ten, 0x200, give 0xDE00. The low half needs no subtraction because 0x10000 has no
            // bits there.
            append(HIGH_SURROGATE | (code - FIRST_PAIRED) >> 10);
            append(LOW_SURROGATE | (code & SURROGATE_BITS));
        }
    }
    return bytes;
}

std::string fromUtf16LE(std::string_view bytes) {
    std::u32string characters;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        const char32_t unit = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
        // A high surrogate waits as the last character until its partner arrives and completes it
        // in place. One that stays alone, of either kind, becomes U+FFFD in encode().
        if (isSurrogate(unit, LOW_SURROGATE) && !characters.empty() && isSurrogate(characters.back(), HIGH_SURROGATE))
            characters.back() = FIRST_PAIRED + ((characters.back() & SURROGATE_BITS) << 10 | (unit & SURROGATE_BITS));
        else
            characters += unit;
    }
    // An odd byte at the end is half a unit.
    if (!bytes.empty())
        characters += REPLACEMENT;
    return encode(characters);
}

} // namespace Platform::Utf8
