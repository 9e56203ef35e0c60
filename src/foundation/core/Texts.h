#pragma once

#include <map>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The translation table. Keys are the English texts; "[name]" in a text is a placeholder. Any thread.
class Texts {
public:
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    static Texts& inst();

    /// The text with its placeholders filled. A key that the language lacks warns, outside English, and gives the
    /// fallback's text, or the key as it stands when that has none either.
    static std::string get(std::string_view key, const Replacements& replaceHashMap = {});
    /// The language or its fallback holds the key.
    static bool has(std::string_view key);
    /// The code of the loaded language, such as "EN".
    static std::string lang();
    /// The display font covers the loaded language.
    static bool isEngABC();

    /// Adds "key=text" lines; a key that is already known keeps its text. A reset drops the fallback too.
    static void Load(std::string_view rawText, const std::string& langCode, bool resetMap);
    /// Texts for the keys that the language lacks, given after a warning.
    static void LoadFallback(std::string_view rawText);
    static void reset();

    static std::string replaceMap(std::string text, const Replacements& repMap, std::string_view repBegin,
                                  std::string_view repEnd);

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    static void addEntries(Table& table, std::string_view rawText);

    mutable std::shared_mutex m_mutex;
    Table m_map;
    Table m_fallback;
    std::string m_lang = "EN";
};
