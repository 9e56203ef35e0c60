/*
 * Checks that saved preferences survive restarts, damage, denied access, a full disk, sudden kills
 * and threads that flush together. Tests mostly write through one Preferences object and read
 * through a new one, so they compare what reached the file and not what is in memory. The helpers
 * bring about the failures with a file size limit, a thread without privileges, or a child
 * process. The fixture records warnings, and many tests require either a certain message or none
 * at all.
 */
#include "platform/core/Preferences.h"

#include "LogRecorder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace Platform;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// While the result lives, a write past that size of a file raises SIGXFSZ and fails, as on a full disk.
Subscription limitFileSize(rlim_t bytes, void (*onSignal)(int)) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit and keeps the hard one, so the old value can be put back without
    // privileges.
    const rlimit limited{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    // By default SIGXFSZ ends the process, so the handler decides the outcome: ignored, the write
    // merely fails; with a handler that kills, the process dies at that byte. The old handler and
    // limit return when the subscription goes.
    return Subscription([before, handler = std::signal(SIGXFSZ, onSignal)] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}

/// Runs the call on a thread of its own that file modes bind, as they bind a player, even when the tests run as root.
void boundByFileModes(const std::function<void()>& call) {
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, data);
        // Capabilities are stored in 32-bit words, so the quotient picks the word and the
        // remainder the bit: CAP_DAC_OVERRIDE is 1, thus bit 1 of word 0. With these two gone,
        // even root is refused by a file's mode.
        for (const int overriding : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            data[overriding / 32].effective &= ~(1U << (overriding % 32));
        // Of this thread alone: the raw call, unlike a library's, does not reach the others.
        syscall(SYS_capset, &header, data);
        call();
    }).join();
}

/// Whether the call answers true in a process of its own that may take only so much more memory than it has.
bool trueWithinMemory(rlim_t moreBytes, const std::function<bool()>& call) {
    const pid_t child = fork();
    if (child == 0) {
        std::ifstream statm("/proc/self/statm");
        rlim_t pages = 0;
        // The first number in statm is the size of the whole address space in pages, while
        // RLIMIT_AS counts bytes.
        statm >> pages;
        const rlim_t bytes = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + moreBytes;
        const rlimit limited{bytes, bytes};
        setrlimit(RLIMIT_AS, &limited);
        try {
            // Leaves by _exit so that the child neither returns into the test nor runs the
            // parent's exit handlers. The status is 0 for true, 1 for false and 2 for an
            // exception; a child killed by a signal also counts as false.
            _exit(call() ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class PreferencesFile : public testing::Test {
protected:
    ~PreferencesFile() override { fs::remove_all(folder); }

    // There is no flush here: the temporary object writes its changes when it is destroyed at the
    // end of the statement.
    void save(const std::string& text) { Preferences(file).setString("game", text); }
    std::string saved() { return Preferences(file).getString("game"); }

    // The process id keeps test runs that overlap apart. It is read before any fork, so a child
    // saves into its parent's folder. The member must stay above file, which is built from it.
    const fs::path folder = fs::temp_directory_path() / ("varlo-preferences-" + std::to_string(getpid()));
    const fs::path file = folder / "varlo" / "preferences";
    const LogRecorder warnings{LogType::Warning};
};

TEST_F(PreferencesFile, AnyBytesSurviveARestartInAPrivateFile) {
    // Serves as both key and value, with a zero byte, line breaks, separators and a byte that is
    // invalid in UTF-8.
    const std::string awkward = "a\0\n\r 3:=\xFF"s;
    {
        Preferences before(file);
        before.setString(awkward, awkward);
        before.setString("", "");
        before.setString("digits", "12");
        before.setInt("lowest", INT_MIN);
        before.setInt("zero", 0);
        before.setInt("gone", 1);
        ASSERT_TRUE(before.flush());
        // The flush has already put this key into the file, so the removal must reach it through
        // the destructor.
        before.remove("gone");
    }
    const Preferences after(file);
    EXPECT_EQ(after.getString(awkward), awkward);
    EXPECT_EQ(after.getString("", "fallback"), "");
    // A text of digits is not converted: asking for it as a number gives the fallback.
    EXPECT_EQ(after.getInt("digits", -1), -1);
    EXPECT_EQ(after.getInt("lowest"), INT_MIN);
    EXPECT_EQ(after.getInt("zero", -1), 0);
    EXPECT_FALSE(after.has("gone"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(warnings.texts(), ElementsAre());
}

TEST_F(PreferencesFile, EveryCutAndEveryChangedByteIsNoticed) {
    const std::string good = PreferencesFormat::write({{"coins", 120}, {"lang", "EN"}});
    ASSERT_TRUE(PreferencesFormat::read(good));
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string changed = good;
        // Flips the lowest bit of one byte, then cuts the text before that same byte, which at 0
        // leaves nothing at all.
        changed[at] ^= 1;
        EXPECT_FALSE(PreferencesFormat::read(changed)) << at;
        EXPECT_FALSE(PreferencesFormat::read(good.substr(0, at))) << at;
    }
}

TEST_F(PreferencesFile, EachDamagedFileIsSetAsideAndKept) {
    save("old");
    for (const char* damage : {"first damage", "second damage"}) {
        // Overwrites the good file from the previous save. The second round must take the next
        // free number and not replace the first copy.
        std::ofstream(file) << damage;
        save("new");
    }
    EXPECT_EQ(saved(), "new");
    EXPECT_EQ(contentOf(file.string() + ".damaged-1"), "first damage");
    EXPECT_EQ(contentOf(file.string() + ".damaged-2"), "second damage");
    EXPECT_THAT(warnings.texts(), ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
}

TEST_F(PreferencesFile, AFileThatMayNotBeReadIsNeitherSetAsideNorWrittenOver) {
    save("old");
    fs::permissions(file, fs::perms::none);
    std::optional<Preferences> preferences;
    bool wasReadable = true;
    boundByFileModes([&] {
        // Proves that the mode really binds this thread; otherwise the rest would test nothing.
        wasReadable = std::ifstream(file).is_open();
        preferences.emplace(file);
    });
    ASSERT_FALSE(wasReadable);
    EXPECT_EQ(preferences->getString("game", "none"), "none");
    ASSERT_TRUE(preferences->unread());
    EXPECT_EQ(preferences->unread()->oldCopy, file);
    EXPECT_FALSE(preferences->unread()->setAside);

    preferences->setString("game", "new");
    // Back on the test's own thread the file modes may no longer bind, so the refusal has to come
    // from the object remembering that it could not read the file.
    EXPECT_FALSE(preferences->flush());
    EXPECT_TRUE(preferences->lastFailure()) << preferences->lastFailure().message();
    // The destructor must not write either, which the old text and the single file in the folder
    // show below.
    preferences.reset();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(saved(), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_THAT(warnings.texts(), Contains(HasSubstr("cannot be read")));
}

TEST_F(PreferencesFile, WhatCannotBePreferencesIsNeitherReadNorWrittenOver) {
    const auto tooLarge = [](const fs::path& path, std::uintmax_t size) {
        std::ofstream{path};
        // Growing a file this way writes no content, so even a large size costs little.
        fs::resize_file(path, size);
    };
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[]{
        {"a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a file larger than any preferences",
         [&](const fs::path& path) { tooLarge(path, Preferences::LARGEST_FILE + 1); }},
    };
    for (const auto& [what, make] : cases) {
        fs::remove_all(folder);
        fs::create_directories(file.parent_path());
        make(file);
        // Looks at the link itself and not at its target, so a link replaced by an ordinary file
        // would be noticed.
        const fs::file_status before = fs::symlink_status(file);
        // Had the game opened the pipe to read, this lets it see an end rather than wait for ever.
        std::jthread writer;
        if (fs::is_fifo(before))
            writer = std::jthread([&] { close(open(file.c_str(), O_WRONLY)); });
        // Allows 256 MiB more. Reading /dev/zero to its end would never finish, so the limit turns
        // such an attempt into a failure.
        EXPECT_TRUE(trueWithinMemory(256 << 20, [&] {
            Preferences preferences(file);
            preferences.setString("game", "new");
            return preferences.unread() && preferences.unread()->oldCopy == file && !preferences.unread()->setAside &&
                   !preferences.flush();
        })) << what;
        if (writer.joinable()) {
            // If the game never opened the pipe, the writer is still waiting, and this reader
            // releases it so that join can return. O_NONBLOCK keeps the reader itself from
            // waiting.
            const int reader = open(file.c_str(), O_RDONLY | O_NONBLOCK);
            writer.join();
            close(reader);
        }
        EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << what;
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1) << what;
    }
    // The largest that is read: this one holds no preferences, and so is set aside.
    tooLarge(file, Preferences::LARGEST_FILE);
    const Preferences largest(file);
    ASSERT_TRUE(largest.unread());
    EXPECT_TRUE(largest.unread()->setAside);
}

TEST_F(PreferencesFile, OnlyAFileThatWasThereAndUnreadableIsReported) {
    // A missing file is a normal first start and is not reported.
    EXPECT_EQ(Preferences(file).unread(), std::nullopt);
    save("old");
    EXPECT_EQ(Preferences(file).unread(), std::nullopt);
    std::ofstream(file) << "damage";
    const Preferences damaged(file);
    ASSERT_TRUE(damaged.unread());
    EXPECT_EQ(damaged.unread()->oldCopy, file.string() + ".damaged-1");
    EXPECT_TRUE(damaged.unread()->setAside);
}

TEST_F(PreferencesFile, AFullDiskKeepsTheOldFileAndTheNextFlushCatchesUp) {
    save("old");
    Preferences preferences(file);
    preferences.setString("game", std::string(1000, 'n'));
    // The value alone has 1000 bytes, so the write must break off partway.
    Subscription fullDisk = limitFileSize(500, SIG_IGN);
    const bool flushed = preferences.flush();
    // Lifted before the first expectation, since the limit binds every file this process writes,
    // including redirected test output.
    fullDisk = {};

    EXPECT_FALSE(flushed);
    EXPECT_THAT(warnings.texts(), ElementsAre(HasSubstr("not saved")));
    EXPECT_EQ(saved(), "old");
    // The failed flush kept the change pending, so no new setString is needed.
    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(saved(), std::string(1000, 'n'));
}

TEST_F(PreferencesFile, AKillInTheMiddleOfAWriteKeepsTheOldFile) {
    // Covers a kill before the first byte, early, halfway, and beyond the 1000 letters of the
    // value. Remains of one killed write must not hinder the next save.
    for (const rlim_t killedAtByte : {0, 1, 500, 1040}) {
        const std::string old = "before byte " + std::to_string(killedAtByte);
        save(old);
        const pid_t child = fork();
        if (child == 0) {
            // SIGKILL cannot be caught, so no destructor tidies up. Should the write get through
            // after all, the child exits with 0 and the check for the signal fails.
            const Subscription trap = limitFileSize(killedAtByte, [](int) { raise(SIGKILL); });
            save(std::string(1000, 'n'));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status));
        EXPECT_EQ(saved(), old);
    }
    EXPECT_THAT(warnings.texts(), ElementsAre());
}

TEST_F(PreferencesFile, KillsAtRandomMomentsAlwaysLeaveACompleteSave) {
    constexpr std::size_t LENGTH = 30000;
    save(std::string(LENGTH, 'a'));
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Only the child enters this loop, and it saves until it is killed; the parent goes
        // straight on to the wait.
        for (int round = 0; child == 0; ++round)
            save(std::string(LENGTH, static_cast<char>('a' + round % 26)));
        // Spreads the kills over the first 3 ms: round 81 waits 2997 microseconds and round 82
        // only 34.
        usleep(kill * 37 % 3000);
        ::kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        const std::string text = saved();
        ASSERT_EQ(text.size(), LENGTH);
        // Each save repeats a single letter, so a second letter would mean a mixture of two saves.
        ASSERT_EQ(text.find_first_not_of(text[0]), std::string::npos);
    }
    EXPECT_THAT(warnings.texts(), ElementsAre());
}

TEST_F(PreferencesFile, ThreadsThatFlushTogetherLoseNothing) {
    Preferences preferences(file);
    const auto count = [&](const std::string& key) {
        for (int i = 1; i <= 10; ++i) {
            preferences.setInt(key, i);
            EXPECT_TRUE(preferences.flush());
            // Once flush has returned true, this thread's value must be in the file, even if the
            // other thread wrote it meanwhile.
            EXPECT_EQ(Preferences(file).getInt(key), i);
        }
    };
    // Declared after preferences, so it is joined before the object that it uses is destroyed.
    const std::jthread other(count, "other");
    count("main");
}

} // namespace
