/*
 * Checks the language files against the code and against each other. Keys are gathered from
 * literals in the sources and looked up in the loaded English texts. Each translation is then
 * compared with English for its keys, placeholders and number of rules sections. For Japanese and
 * Chinese a last test measures how long a text runs on without a place to break.
 */
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

const std::filesystem::path ROOT = SOURCE_DIR;

std::string read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The keys that stand as literals in the code. Keys that are put together at run time have tests of their own.
std::set<std::string> literalKeys() {
    // Takes one or more adjacent literals. The lookahead turns down a literal followed by a plus,
    // and by also refusing blanks and quotes it keeps the match from backing off to a shorter one
    // that would pass.
    const std::regex use(R"((?:Texts::get\(|qsTr\(|keyText: )\s*((?:"(?:[^"\\]|\\.)*"\s*)+)(?![\s+"]))");
    // Removes the outer quotes and those between literals on successive lines, so "PLAY " above
    // "SOLO" becomes PLAY SOLO.
    const std::regex joint(R"("\s*\n\s*"|^"|"\s*$)");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ROOT / "src")) {
        const std::string code = entry.is_regular_file() ? read(entry) : "";
        for (std::sregex_iterator match(code.begin(), code.end(), use), end; match != end; ++match)
            keys.insert(Utils::replaceAll(std::regex_replace((*match)[1].str(), joint, ""), "\\\"", "\""));
    }
    return keys;
}

TEST(EnglishTexts, HoldEveryKeyInTheCode) {
    Texts::Load(read(ROOT / "assets/Langs/EN.txt"), "EN", true);
    Texts::Load(read(ROOT / "assets/Langs/COMMON.txt"), "EN", false);
    const std::set<std::string> keys = literalKeys();
    // Two known keys prove that the pattern still finds something before the loop relies on it.
    ASSERT_THAT(keys, testing::IsSupersetOf({"PLAY SOLO", "Tournament starts in [seconds] seconds"}));
    for (const std::string& key : keys)
        EXPECT_TRUE(Texts::has(key)) << key;
}

std::map<std::string, std::multiset<std::string>> placeholdersByKey(const std::string& lang) {
    static const std::regex placeholder(R"(\[\w+\])");
    std::map<std::string, std::multiset<std::string>> table;
    for (const std::string& line : Utils::split(read(ROOT / "assets/Langs" / (lang + ".txt")), "\n")) {
        const auto parts = Utils::split(line, "=");
        // A line that does not split into exactly two parts, or has no text after the sign, is
        // left out and so counts as a missing key in a translation.
        if (parts.size() == 2 && !parts[1].empty())
            table[parts[0]] = {std::sregex_token_iterator(parts[1].begin(), parts[1].end(), placeholder), {}};
    }
    return table;
}

TEST(Translations, HoldEveryKeyWithItsPlaceholdersAndEverySectionOfTheRules) {
    const auto english = placeholdersByKey("EN");
    const auto sections = [](const std::string& lang) {
        return std::ranges::count(read(ROOT / "assets/Rules" / (lang + ".txt")), '|');
    };
    for (const std::string lang :
         {"DE", "ID", "BG", "ES", "RU", "ZH", "IT", "CS", "HI", "FR", "PT", "PL", "JA", "TR", "UA", "AR"}) {
        const auto translated = placeholdersByKey(lang);
        std::vector<std::string> wrong;
        for (const auto& [key, placeholders] : english) {
            // Multisets ignore order but not number: a translation may swap [a] and [b], yet may
            // not drop one or repeat it.
            if (!translated.contains(key) || translated.at(key) != placeholders)
                wrong.push_back(key);
        }
        EXPECT_THAT(wrong, testing::IsEmpty()) << lang;
        EXPECT_EQ(sections(lang), sections("EN")) << lang;
    }
}

// The longest stretch of Chinese or Japanese characters in which a label finds no place to break a line.
std::size_t longestUnbrokenRun(const std::string& text) {
    std::size_t run = 0, longest = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte of a UTF-8 sign tells its length: below 0x80 one byte, below 0xE0 two,
        // below 0xF0 three, otherwise four.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view sign(text.data() + at, std::min(length, text.size() - at));
        // Three-byte signs from U+3000 on: kana, ideographs and full-width punctuation.
        const bool wide = length == 3 && lead >= 0xE3;
        const bool breaks =
            std::string_view("\u200B\u3001\u3002\uFF0C\uFF01\uFF1F\uFF1B\uFF1A").find(sign) != std::string_view::npos;
        // A narrow sign, such as a space or a Latin letter, ends the run just as a breaking sign
        // does. Five kana, a U+3001 and seven ideographs give 5, 0 and 7, so the longest is 7.
        run = wide && !breaks ? run + 1 : 0;
        longest = std::max(longest, run);
        at += sign.size();
    }
    return longest;
}

TEST(Translations, OfChineseAndJapaneseMarkTheirWordsInEveryTextTheGameShows) {
    const std::string english = read(ROOT / "assets/Langs/EN.txt");
    for (const std::string lang : {"JA", "ZH"}) {
        // Loaded as the game loads it, so that a key given twice is judged by the text that wins.
        Texts::Load(read(ROOT / "assets/Langs" / (lang + ".txt")), lang, true);
        for (const std::string& line : Utils::split(english, "\n")) {
            const std::string key = Utils::split(line, "=").at(0);
            EXPECT_LE(longestUnbrokenRun(Texts::get(key)), 12u) << lang << ": " << key;
        }
    }
}

} // namespace
