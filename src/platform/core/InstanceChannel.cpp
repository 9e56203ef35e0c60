#include "platform/core/InstanceChannel.h"

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"

#include <array>
#include <cerrno>
#include <cstdlib>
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
constexpr char RECORD_END = '\n';

// Of the games of several folders that share one place for sockets: the lock file's identity, as no spelling changes.
std::string socketName(const struct stat& lock) {
    return "varlo-" + std::to_string(lock.st_dev) + "-" + std::to_string(lock.st_ino) + ".socket";
}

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

InstanceChannel::InstanceChannel(const fs::path& folder, const fs::path& sockets) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Held on the file, not on its path, so that every way of spelling the folder meets it. The lock ends with its
    // process, however that ends, so a socket found by its holder is a leftover.
    const fs::path lock = folder / "varlo.lock";
    m_lock = open(lock.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, OWNER_ONLY);
    struct stat about {};
    const bool isFile = m_lock >= 0 && fstat(m_lock, &about) == 0 && S_ISREG(about.st_mode);
    if (isFile && flock(m_lock, LOCK_EX | LOCK_NB) == 0) {
        listen(sockets.empty() ? folder / "varlo.socket" : sockets / socketName(about));
        return;
    }
    // Without a lock to take, nobody can tell; a game that cannot listen still plays.
    m_otherGameIsOpen = isFile && errno == EWOULDBLOCK;
    if (m_otherGameIsOpen)
        findTheListener();
    else
        log(LogType::Warning, "Cannot make sure that no other game is open on " + lock.string());
}

void InstanceChannel::listen(const fs::path& socket) {
    // Nothing of an earlier holder is left for a later start to follow.
    if (ftruncate(m_lock, 0) != 0)
        return log(LogType::Warning, "Cannot tell later starts where to hand their links");
    std::error_code ignored;
    fs::remove(socket, ignored);
    m_socket = openSocket();
    if (fchmod(m_socket, OWNER_ONLY) != 0 || !attachTo(socket, m_socket, bind))
        return log(LogType::Warning, "Cannot listen for links at " + socket.string());
    m_file = socket;
    const std::string record = socket.string() + RECORD_END;
    if (pwrite(m_lock, record.data(), record.size(), 0) != static_cast<ssize_t>(record.size()))
        log(LogType::Warning, "Cannot tell later starts where to hand their links");
}

// Until the holder has written its record whole, there is no socket to hand a link to.
void InstanceChannel::findTheListener() {
    std::array<char, sizeof(sockaddr_un::sun_path) + 1> record;
    const ssize_t length = pread(m_lock, record.data(), record.size(), 0);
    if (length > 0 && record[length - 1] == RECORD_END)
        m_file = std::string(record.data(), static_cast<std::size_t>(length) - 1);
}

InstanceChannel::~InstanceChannel() {
    std::error_code ignored;
    if (m_socket >= 0 && !m_file.empty())
        fs::remove(m_file, ignored);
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

InstanceChannel InstanceChannel::ofPreferencesInUse() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const bool hasRuntime = runtime && fs::path(runtime).is_absolute();
    return InstanceChannel(Preferences::defaultFile().parent_path(), hasRuntime ? fs::path(runtime) : fs::path());
}

} // namespace Platform
