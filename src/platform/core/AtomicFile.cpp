#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Platform {

namespace {

template <class Call>
auto checked(const char* name, Call call) {
    while (true) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), name);
    }
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : m_descriptor(checked("open", [&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0600); })) {}
    ~OpenFile() { ::close(m_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void write(std::string_view bytes) {
        while (!bytes.empty())
            bytes.remove_prefix(checked("write", [&] { return ::write(m_descriptor, bytes.data(), bytes.size()); }));
    }

    void sync() {
        checked("fsync", [&] { return ::fsync(m_descriptor); });
    }

    /// Until the file is closed. Some network file systems have no locks, and writing matters more.
    void lockIfPossible() { ::flock(m_descriptor, LOCK_EX); }

private:
    const int m_descriptor;
};

} // namespace

void writeAtomically(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path folderPath = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folderPath);

    // One name for the draft, so that kills leave no litter; the lock keeps two running games from sharing it.
    OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    folder.lockIfPossible();
    const std::filesystem::path draftPath = file.string() + ".new";
    ::unlink(draftPath.c_str());
    try {
        OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL);
        draft.write(content);
        draft.sync();
        std::filesystem::rename(draftPath, file);
    } catch (const std::system_error&) {
        ::unlink(draftPath.c_str());
        throw;
    }
    folder.sync();
}

} // namespace Platform
