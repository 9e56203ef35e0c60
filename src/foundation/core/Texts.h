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

    /// The text with its placeholders filled, or the key as it stands when there is no translation.
    static std::string get(std::string_view key, const Replacements& replaceHashMap = {});
    static bool has(std::string_view key);
    /// The code of the loaded language, such as "EN".
    static std::string lang();
    /// The display font covers the loaded language.
    static bool isEngABC();

    /// Adds "key=text" lines; a key that is already known keeps its text.
    static void Load(std::string_view rawText, const std::string& langCode, bool resetMap);
    static void reset();

    static std::string replaceMap(std::string text, const Replacements& repMap, std::string_view repBegin,
                                  std::string_view repEnd);

private:
    mutable std::shared_mutex m_mutex;
    std::map<std::string, std::string, std::less<>> m_map;
    std::string m_lang = "EN";
};
