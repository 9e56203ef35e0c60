#include "platform/core/InstanceChannel.h"

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Platform {

namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

int openSocket() {
    return socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// `attach` is bind or connect.
bool attachTo(const fs::path& file, int descriptor, int (*attach)(int, const sockaddr*, socklen_t)) {
    sockaddr_un address{.sun_family = AF_UNIX};
    if (file.native().size() >= sizeof address.sun_path)
        return false;
    file.native().copy(address.sun_path, sizeof address.sun_path);
    return attach(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

} // namespace

InstanceChannel::InstanceChannel(const fs::path& file) : m_file(file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // The lock ends with its process, however that ends, so a socket found by its holder is a leftover.
    m_lock = open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    if (m_lock < 0 || flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        // Without a lock to take, nobody can tell; a game that cannot listen still plays.
        m_otherGameIsOpen = m_lock >= 0 && errno == EWOULDBLOCK;
        if (!m_otherGameIsOpen)
            log(LogType::Warning, "Cannot make sure that no other game is open at " + file.string());
        return;
    }
    fs::remove(file, ignored);
    m_socket = openSocket();
    if (fchmod(m_socket, OWNER_ONLY) != 0 || !attachTo(file, m_socket, bind))
        log(LogType::Warning, "Cannot listen for links at " + file.string());
}

InstanceChannel::~InstanceChannel() {
    for (const int descriptor : {m_socket, m_lock}) {
        if (descriptor >= 0)
            close(descriptor);
    }
}

std::optional<std::string> InstanceChannel::receive() const {
    std::array<char, LONGEST_TEXT> text;
    const ssize_t length = m_socket < 0 ? -1 : recv(m_socket, text.data(), text.size(), 0);
    if (length < 0)
        return std::nullopt;
    return std::string(text.data(), static_cast<std::size_t>(length));
}

bool InstanceChannel::send(const fs::path& file, std::string_view text) {
    const int sender = openSocket();
    if (sender < 0)
        return false;
    const bool taken = text.size() <= LONGEST_TEXT && attachTo(file, sender, connect) &&
                       ::send(sender, text.data(), text.size(), MSG_NOSIGNAL) >= 0;
    close(sender);
    return taken;
}

fs::path InstanceChannel::defaultFile() {
    const fs::path preferences = Preferences::defaultFile();
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !fs::path(runtime).is_absolute())
        return preferences.parent_path() / "varlo.socket";
    // One game to a set of preferences: the folder they share holds a channel for each.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : preferences.native())
        hash = (hash ^ byte) * 0x100000001B3;
    return fs::path(runtime) / ("varlo-" + std::to_string(hash) + ".socket");
}

} // namespace Platform
