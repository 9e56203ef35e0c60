#include "foundation/core/Texts.h"

#include "foundation/core/Utils.h"
#include "platform/core/Log.h"

#include <array>
#include <mutex>
#include <optional>

Texts& Texts::inst() {
    // Never destroyed: a timer thread may still translate while the program exits.
    static auto* const instance = new Texts;
    return *instance;
}

std::string Texts::get(std::string_view key, const Replacements& replaceHashMap) {
    const Texts& texts = inst();
    std::optional<std::string> fallback;
    std::string code;
    {
        const std::shared_lock lock(texts.m_mutex);
        if (const auto entry = texts.m_map.find(key); entry != texts.m_map.end())
            return replaceMap(entry->second, replaceHashMap, "[", "]");
        if (const auto entry = texts.m_fallback.find(key); entry != texts.m_fallback.end())
            fallback = entry->second;
        code = texts.m_lang;
    }
    if (code != "EN")
        Platform::log(Platform::LogType::Warning, "No " + code + " translation for key: " + std::string(key));
    return fallback ? replaceMap(*fallback, replaceHashMap, "[", "]") : std::string(key);
}

bool Texts::has(std::string_view key) {
    const std::shared_lock lock(inst().m_mutex);
    return inst().m_map.contains(key) || inst().m_fallback.contains(key);
}

std::string Texts::lang() {
    const std::shared_lock lock(inst().m_mutex);
    return inst().m_lang;
}

bool Texts::isEngABC() {
    constexpr std::array<std::string_view, 4> englishAlphabenLangs = {"EN", "FR", "ID", "IT"};
    return std::ranges::count(englishAlphabenLangs, lang()) > 0;
}

void Texts::Load(std::string_view rawText, const std::string& langCode, bool resetMap) {
    Texts& texts = inst();
    const std::lock_guard lock(texts.m_mutex);
    if (resetMap) {
        texts.m_map.clear();
        texts.m_fallback.clear();
    }
    addEntries(texts.m_map, rawText);
    texts.m_lang = langCode;
}

void Texts::LoadFallback(std::string_view rawText) {
    Texts& texts = inst();
    const std::lock_guard lock(texts.m_mutex);
    addEntries(texts.m_fallback, rawText);
}

void Texts::addEntries(Table& table, std::string_view rawText) {
    for (std::string& line : Utils::split(rawText, "\n")) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (const auto fields = Utils::split(line, "="); fields.size() >= 2)
            table.try_emplace(fields[0], Utils::replaceAll(fields[1], "\\n", "\n"));
    }
}

void Texts::reset() {
    const std::lock_guard lock(inst().m_mutex);
    inst().m_map.clear();
    inst().m_fallback.clear();
}

std::string Texts::replaceMap(std::string text, const Replacements& repMap, std::string_view repBegin,
                              std::string_view repEnd) {
    for (const auto& [name, value] : repMap)
        text = Utils::replaceAll(std::move(text), std::string(repBegin).append(name).append(repEnd), value);
    return text;
}
