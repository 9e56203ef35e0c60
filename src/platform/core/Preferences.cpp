/*
 * Holds the preferences in memory and writes them back to their file as a whole. The constructor
 * settles what becomes of an existing file: read, set aside as damaged, or left in place and not
 * written over. Setters only mark the values as changed; flush, which the destructor also calls,
 * renders them under m_mutex and writes with that mutex free. Where both mutexes are held,
 * m_flushMutex is taken first.
 */
#include "platform/core/Preferences.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace Platform {

namespace {

namespace fs = std::filesystem;

// Must directly follow the failed call, before another one changes errno.
std::string errorText() {
    return std::generic_category().message(errno);
}

// Only a file of a size that preferences can have: a device may never end, a pipe never begin.
std::optional<std::string> readOpen(int descriptor, std::string& content) {
    struct stat about {};
    if (fstat(descriptor, &about) != 0)
        return errorText();
    if (!S_ISREG(about.st_mode))
        return "it is not a file";
    constexpr std::uintmax_t LARGEST = Preferences::LARGEST_FILE;
    const std::string tooLarge = "it is larger than " + std::to_string(LARGEST >> 20) + " MB";
    if (static_cast<std::uintmax_t>(about.st_size) > LARGEST)
        return tooLarge;
    std::array<char, 65536> block;
    // One byte more than the largest tells a file that grows while it is read.
    while (content.size() <= LARGEST) {
        // With exactly LARGEST bytes read, this asks for one more: if it comes, the loop ends and
        // the file is refused; if not, the content is whole.
        const ssize_t length = ::read(descriptor, block.data(), std::min(block.size(), LARGEST + 1 - content.size()));
        if (length == 0)
            return std::nullopt;
        if (length > 0)
            content.append(block.data(), static_cast<std::size_t>(length));
        else if (errno != EINTR)
            return errorText();
    }
    return tooLarge;
}

/// Why the file cannot be read, or nothing when `content` holds it.
std::optional<std::string> readWhole(const fs::path& file, std::string& content) {
    // O_NONBLOCK keeps the open from waiting for the other end of a pipe, which readOpen then
    // turns down.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errorText();
    const std::optional<std::string> failure = readOpen(descriptor, content);
    ::close(descriptor);
    return failure;
}

// Tries preferences.damaged-1, then -2 and so on, since a rename would replace an earlier damaged
// copy. An error in the check ends the search as well.
fs::path unusedNameBeside(const fs::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        const fs::path name = file.string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(name, ignored))
            return name;
    }
}

class UnreadFile final : public std::error_category {
    const char* name() const noexcept override { return "preferences"; }
    std::string message(int) const override {
        return "the preferences file could not be read, so it is not written over";
    }
};

fs::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A path cannot be built from a null pointer, so an unset variable becomes an empty path,
    // which is not absolute.
    return value ? value : "";
}

} // namespace

Preferences& preferences() {
    return ScopedService<Preferences>::currentOr<Preferences>();
}

fs::path Preferences::defaultFile() {
    const fs::path configured = pathFromEnvironment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over. With HOME=/home/player the result is
    // /home/player/.config/varlo/preferences.
    return (configured.is_absolute() ? configured : pathFromEnvironment("HOME") / ".config") / "varlo" / "preferences";
}

Preferences::Preferences(fs::path file) : m_file(std::move(file)) {
    std::error_code ignored;
    // Only a file known to be absent ends here. If the status itself fails, as for want of
    // permission, the read below fails too and the file is left alone.
    if (fs::status(m_file, ignored).type() == fs::file_type::not_found)
        return;
    std::string content;
    if (const auto failure = readWhole(m_file, content))
        leaveUnread(*failure);
    else if (auto values = PreferencesFormat::read(content))
        m_values = std::move(*values);
    else
        setDamagedFileAside();
}

Preferences::~Preferences() {
    flush();
}

// What could not be read may still be sound, as a file that only its mode keeps from the game: it stays untouched.
void Preferences::leaveUnread(const std::string& reason) {
    m_unread = Unread{.oldCopy = m_file};
    m_fileIsInTheWay = true;
    log(LogType::Warning, "The preferences file " + m_file.string() + " cannot be read (" + reason +
                              "), so it is left as it is and nothing will be saved");
}

void Preferences::setDamagedFileAside() {
    const fs::path aside = unusedNameBeside(m_file);
    std::error_code error;
    fs::rename(m_file, aside, error);
    // The damaged file still has the name that flush would write to, so it is treated like one
    // that cannot be read.
    if (error)
        return leaveUnread("damaged, and it cannot be set aside: " + error.message());
    // m_fileIsInTheWay stays false, so the next flush with changes writes a new file under the old
    // name.
    m_unread = Unread{.oldCopy = aside, .setAside = true};
    log(LogType::Warning,
        "The preferences file " + m_file.string() + " cannot be read and was set aside as " + aside.string());
}

template <class T>
T Preferences::get(const std::string& key, const T& fallback) const {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_values.find(key);
    const T* value = entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
    // Returned as a copy, because a reference into the map would outlast the lock.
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
    // A new entry starts as the integer 0. Setting a new key to 0 would thus compare equal, so
    // isNew is needed to count it as a change.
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
    // The flag is cleared under the same lock that renders the values, so a set that comes later
    // raises it again for the next flush.
    if (!std::exchange(m_changed, false))
        return std::nullopt;
    return PreferencesFormat::write(m_values);
}

// m_file and m_fileIsInTheWay are settled in the constructor, so they are read here without a
// lock. An empty path means a store in memory only, for which there is nothing to fail.
bool Preferences::flush() {
    if (m_file.empty())
        return true;
    // Said once, when the file was found unreadable.
    if (m_fileIsInTheWay) {
        const std::lock_guard lock(m_mutex);
        m_lastFailure = unreadFileInTheWay();
        return false;
    }
    // Taken before the values are rendered; otherwise an older rendering could reach the disk
    // after a newer one.
    std::unique_lock flushing(m_flushMutex);
    try {
        if (const auto content = takeChanges())
            writeAtomically(m_file, *content);
        const std::lock_guard lock(m_mutex);
        // Also reached when nothing has changed. That is right, as a failed write marks the values
        // as changed again.
        m_lastFailure.clear();
        return true;
    } catch (const std::system_error& failure) {
        {
            const std::lock_guard lock(m_mutex);
            // takeChanges has cleared the flag. Raising it makes the next flush try again, with
            // the values as they are then.
            m_changed = true;
            m_lastFailure = failure.code();
        }
        // Listeners run inside log, and one that flushes the preferences would otherwise wait for
        // this thread's own lock.
        flushing.unlock();
        log(LogType::Warning, "The preferences were not saved to " + m_file.string() + ": " + failure.what());
        return false;
    }
}

std::error_code Preferences::unreadFileInTheWay() {
    // An error_code keeps a pointer to its category, so the category must outlive every code made
    // from it.
    static const UnreadFile category;
    // The value must not be 0, which reads as no error.
    return {1, category};
}

std::error_code Preferences::lastFailure() const {
    const std::lock_guard lock(m_mutex);
    return m_lastFailure;
}

} // namespace Platform
