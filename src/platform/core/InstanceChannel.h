#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Lets a later start of the program hand a short text to the game that is open on the same preferences. Of several
/// games, the first listens. The rule holds for the folder itself, however its path is spelt.
class InstanceChannel {
public:
    /// The longest text that can be handed over.
    static constexpr std::size_t LONGEST_TEXT = 4096;

    /// For the preferences in `folder`, unless another game has them or the folder is unusable: listens at a socket in
    /// `sockets`, or in `folder` when that is empty. A later start finds the socket from the folder.
    explicit InstanceChannel(const std::filesystem::path& folder, const std::filesystem::path& sockets = {});
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    /// The socket of the game that listens: this one, or the other game's when that is open. Empty when unknown.
    const std::filesystem::path& file() const { return m_file; }
    /// Another game has the preferences, or is about to: this start of the program must not become a second game.
    bool otherGameIsOpen() const { return m_otherGameIsOpen; }

    /// The oldest text that is waiting. Never blocks.
    std::optional<std::string> receive() const;

    /// False when no game took the text. Never blocks.
    static bool send(const std::filesystem::path& file, std::string_view text);
    /// The channel of the preferences in use, with its socket in $XDG_RUNTIME_DIR when there is one.
    static InstanceChannel ofPreferencesInUse();

private:
    void listen(const std::filesystem::path& socket);
    void findTheListener();

    std::filesystem::path m_file;
    bool m_otherGameIsOpen = false;
    int m_lock = -1;
    int m_socket = -1;
};

} // namespace Platform
