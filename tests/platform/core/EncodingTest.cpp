/*
 * Checks the text conversions at their edges: UTF-8 and UTF-16, printable text, Base64, cipher key
 * sizes, and the escaping of addresses and forms. Valid input is compared with exact bytes; bad
 * input is either replaced character by character, as in Utf8, or refused with Cipher::Error.
 */
#include "platform/core/Cipher.h"
#include "platform/core/Url.h"
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using namespace Platform;

TEST(Utf8, CountsAndCutsByCharacter) {
    // The characters take one, two, three and four bytes, so counting bytes would give 10 instead
    // of 4.
    const std::string text = "aé中🎲";
    EXPECT_EQ(Utf8::length(text), 4u);
    EXPECT_EQ(Utf8::left(text, 3), "aé中");
    EXPECT_EQ(Utf8::right(text, 2), "中🎲");
    EXPECT_EQ(Utf8::left(text, 9), text);
    EXPECT_EQ(Utf8::right(text, 9), text);
    EXPECT_EQ(Utf8::right(text, 0), "");
}

TEST(Utf8, EachInvalidByteIsOneCharacter) {
    // Stray, cut short, overlong, a surrogate, beyond the last character, no lead byte at all.
    for (const std::string bad : {"\x80", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // One replacement is expected per byte, so the two bytes of a cut character give two. The
        // é between them must survive, not be swallowed by an unfinished sequence.
        const std::u32string replaced(bad.size(), U'\uFFFD');
        EXPECT_EQ(Utf8::decode(bad + "é" + bad), replaced + U"é" + replaced);
        EXPECT_EQ(Utf8::right(bad + "é", 1), "é");
    }
}

TEST(Utf8, ConvertsToAndFromUtf16) {
    // The die lies beyond 16 bits and becomes the surrogates D83C and DFB2, low byte first.
    const std::string bytes = "a\0\xE9\0\x2D\x4E\x3C\xD8\xB2\xDF"s;
    EXPECT_EQ(Utf8::toUtf16LE("aé中🎲"), bytes);
    EXPECT_EQ(Utf8::fromUtf16LE(bytes), "aé中🎲");
    // A high surrogate without its partner, a lone low one and an odd last byte are each replaced;
    // the z between them stays.
    EXPECT_EQ(Utf8::fromUtf16LE("\x3C\xD8z\0\xB2\xDFz"s), "\uFFFDz\uFFFD\uFFFD");
}

TEST(Utf8, PrintableTextKeepsEveryScriptAndLosesWhatCouldReachPastIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"A\0B\x1B[2J\nNEWLINE"s, "AB[2JNEWLINE"},
        {"tab\tcr\rdel\x7F end", "tabcrdel end"},
        {"c1 \u0085\u009B2J", "c1 2J"},
        {"line\u2028para\u2029graph", "lineparagraph"},
        {"\u202Eevil\u202A\u202B\u202C\u202D", "evil"},
        {"\u2066a\u2067b\u2068c\u2069", "abc"},
        {"مرحبا שלום 你好 🎲 é \u200F", "مرحبا שלום 你好 🎲 é \u200F"},
        {"cut \xE4\xB8 and \xFF", "cut \uFFFD\uFFFD and \uFFFD"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Utf8::printable(text), shown) << text;
    EXPECT_EQ(Utf8::isolated("שלום"), "\u2068שלום\u2069");
}

TEST(Base64, HandlesEachPaddingAndRefusesAnythingElse) {
    // Inputs of 0, 1, 2 and 6 bytes cover no padding, two signs and one.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"\0"s, "AA=="}, {"\xFB\xFF", "+/8="}, {"dice\0\0"s, "ZGljZQAA"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Cipher::toBase64(bytes), text);
        EXPECT_EQ(Cipher::fromBase64(text), bytes);
    }
    for (const char* text : {"A", "AAA", "A===", "====", "AA=A", "AA==AAAA", "AA A", "AAA\n", "AA*A"})
        EXPECT_THROW(Cipher::fromBase64(text), Cipher::Error) << text;
}

TEST(Cipher, RefusesKeysAndIVsOfTheWrongSize) {
    const std::string bytes16(16, 'k');
    // Each call has a single fault: a 16-byte key where 32 are needed, a 5-byte IV, and a 16-byte
    // key for Des, which takes 8.
    EXPECT_THROW(Cipher::encrypt(Cipher::Algorithm::Aes256, bytes16, bytes16, "x"), Cipher::Error);
    EXPECT_THROW(Cipher::encrypt(Cipher::Algorithm::Aes256, bytes16 + bytes16, "short", "x"), Cipher::Error);
    EXPECT_THROW(Cipher::encrypt(Cipher::Algorithm::Des, bytes16, "8 bytes!", "x"), Cipher::Error);
}

TEST(Url, EscapesWhatWouldChangeTheMeaningOfAnAddressOrAForm) {
    EXPECT_EQ(escapeURL("aZ9-._~ /+=%?é\0"s), "aZ9-._~%20%2F%2B%3D%25%3F%C3%A9%00");
    // Forms write a space as a plus, so a real plus has to become %2B; escapeURL uses %20 instead.
    EXPECT_EQ(encodeForm({{"z z", "1+1&a=2"}, {"empty", ""}}), "z+z=1%2B1%26a%3D2&empty=");
}

TEST(Url, RecognisesPlaceholderHosts) {
    // The whole last label counts, in any case and with a closing dot, so notinvalid does not
    // match.
    for (const char* host : {"varlo.invalid", "a.b.INVALID", "varlo.invalid."})
        EXPECT_TRUE(isPlaceholderHost(host)) << host;
    for (const char* host : {"", "127.0.0.1", "notinvalid", "varlo.invalid.example"})
        EXPECT_FALSE(isPlaceholderHost(host)) << host;
}

} // namespace
