#pragma once

#include "platform/core/PreferencesFormat.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

namespace Platform {

/// Integers and texts by key that survive restarts. Any thread.
class Preferences {
public:
    /// A file that was there at the start but could not be read.
    struct Unread {
        /// Where the file is now.
        std::filesystem::path oldCopy;
        /// It was damaged and moved out of the way, so that the store writes a new one; else nothing is written.
        bool setAside = false;
    };

    /// Far larger than preferences ever grow. A larger file is not read, nor anything that is not a file, as a device.
    static constexpr std::uintmax_t LARGEST_FILE = 64 << 20;

    /// Kept in memory only.
    Preferences() = default;
    /// Reads the file if there is one. A damaged file is set aside under another name; one that cannot be read at all,
    /// as for want of permission, is left as it is, and then nothing is written. Either is logged.
    explicit Preferences(std::filesystem::path file);
    /// Flushes.
    ~Preferences();

    /// The fallback is given for a key that is absent or holds the other type.
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setString(const std::string& key, std::string value);
    void remove(const std::string& key);

    /// Writes what has changed. A kill at any moment or a full disk leaves the old file or the new one.
    /// False, after logging why, when the values did not reach the disk.
    bool flush();
    /// Why the last flush failed; empty when it succeeded.
    std::error_code lastFailure() const;
    /// The failure of every flush while a file that could not be read is left in place.
    static std::error_code unreadFileInTheWay();

    /// Nothing when the start found no file, or read it.
    const std::optional<Unread>& unread() const { return m_unread; }

    /// $XDG_CONFIG_HOME/varlo/preferences
    static std::filesystem::path defaultFile();

private:
    template <class T>
    T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, PreferencesFormat::Value value);
    void leaveUnread(const std::string& reason);
    void setDamagedFileAside();
    std::optional<std::string> takeChanges();

    std::filesystem::path m_file;
    std::optional<Unread> m_unread;
    /// A file that could not be read is still there, so nothing may be written in its place.
    bool m_fileIsInTheWay = false;
    /// Orders the writers without making readers wait for the disk.
    std::mutex m_flushMutex;
    mutable std::mutex m_mutex;
    PreferencesFormat::Values m_values;
    bool m_changed = false;
    std::error_code m_lastFailure;
};

/// The store of the process: one in memory, until the program installs its own with a ScopedService<Preferences>.
Preferences& preferences();

} // namespace Platform
