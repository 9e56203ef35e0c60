#include "platform/core/Preferences.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace Platform {

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

fs::path unusedNameBeside(const fs::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        const fs::path name = file.string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(name, ignored))
            return name;
    }
}

fs::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Preferences& preferences() {
    return ScopedService<Preferences>::currentOr<Preferences>();
}

fs::path Preferences::defaultFile() {
    const fs::path configured = pathFromEnvironment("XDG_CONFIG_HOME");
    return (configured.is_absolute() ? configured : pathFromEnvironment("HOME") / ".config") / "varlo" / "preferences";
}

Preferences::Preferences(fs::path file) : m_file(std::move(file)) {
    std::error_code ignored;
    if (fs::status(m_file, ignored).type() == fs::file_type::not_found)
        return;
    if (auto values = PreferencesFormat::read(contentOf(m_file)))
        m_values = std::move(*values);
    else
        setDamagedFileAside();
}

Preferences::~Preferences() {
    flush();
}

void Preferences::setDamagedFileAside() {
    const fs::path aside = unusedNameBeside(m_file);
    std::error_code error;
    fs::rename(m_file, aside, error);
    m_fileIsInTheWay = bool(error);
    const std::string outcome =
        error ? "cannot be set aside: " + error.message() : "was set aside as " + aside.string();
    log(LogType::Warning, "The preferences file " + m_file.string() + " cannot be read and " + outcome);
}

template <class T>
T Preferences::get(const std::string& key, const T& fallback) const {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_values.find(key);
    const T* value = entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

bool Preferences::has(const std::string& key) const {
    const std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

void Preferences::set(const std::string& key, PreferencesFormat::Value value) {
    const std::lock_guard lock(m_mutex);
    const auto [entry, isNew] = m_values.try_emplace(key);
    m_changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::setInt(const std::string& key, int value) {
    set(key, value);
}

void Preferences::setString(const std::string& key, std::string value) {
    set(key, std::move(value));
}

void Preferences::remove(const std::string& key) {
    const std::lock_guard lock(m_mutex);
    m_changed |= m_values.erase(key) > 0;
}

std::optional<std::string> Preferences::takeChanges() {
    const std::lock_guard lock(m_mutex);
    if (!std::exchange(m_changed, false))
        return std::nullopt;
    return PreferencesFormat::write(m_values);
}

bool Preferences::flush() {
    if (m_file.empty())
        return true;
    std::unique_lock flushing(m_flushMutex);
    try {
        if (m_fileIsInTheWay)
            throw std::system_error(std::make_error_code(std::errc::file_exists));
        if (const auto content = takeChanges())
            writeAtomically(m_file, *content);
        const std::lock_guard lock(m_mutex);
        m_lastFailure.clear();
        return true;
    } catch (const std::system_error& failure) {
        {
            const std::lock_guard lock(m_mutex);
            m_changed = true;
            m_lastFailure = failure.code();
        }
        flushing.unlock();
        log(LogType::Warning, "The preferences were not saved to " + m_file.string() + ": " + failure.what());
        return false;
    }
}

std::error_code Preferences::lastFailure() const {
    const std::lock_guard lock(m_mutex);
    return m_lastFailure;
}

} // namespace Platform
