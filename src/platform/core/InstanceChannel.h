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
    /// The longest text that can be handed over.
    static constexpr std::size_t LONGEST_TEXT = 4096;

    /// Listens at that path, unless another game does or the path is unusable.
    explicit InstanceChannel(const std::filesystem::path& file);
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    const std::filesystem::path& file() const { return m_file; }
    /// Another game listens at the path, or is about to: this start of the program must not become a second game.
    bool otherGameIsOpen() const { return m_otherGameIsOpen; }

    /// The oldest text that is waiting. Never blocks.
    std::optional<std::string> receive() const;

    /// False when no game took the text. Never blocks.
    static bool send(const std::filesystem::path& file, std::string_view text);
    /// The channel of the preferences in use: in $XDG_RUNTIME_DIR, or else beside them.
    static std::filesystem::path defaultFile();

private:
    std::filesystem::path m_file;
    bool m_otherGameIsOpen = false;
    int m_lock = -1;
    int m_socket = -1;
};

} // namespace Platform
