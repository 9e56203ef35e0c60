#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Lets a later start of the program hand a short text to the game that the same user has open. Of several games, the
/// first listens.
class InstanceChannel {
public:
    /// Listens at that path, unless another game does or the path is unusable.
    explicit InstanceChannel(const std::filesystem::path& file);
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    /// The oldest text that is waiting. Never blocks.
    std::optional<std::string> receive() const;

    /// False when no game took the text. Never blocks.
    static bool send(const std::filesystem::path& file, std::string_view text);
    /// In $XDG_RUNTIME_DIR, or else beside the preferences.
    static std::filesystem::path defaultFile();

private:
    int m_lock = -1;
    int m_socket = -1;
};

} // namespace Platform
