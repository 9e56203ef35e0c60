/*
 * Checks that one game runs for each set of preferences and that later starts hand it their link
 * and end. The first group plays the later starts inside the test process on a given folder; the
 * second forks real processes that find the channel through their environment. In both, the test
 * holds the channel of the open game and reads with receive() what the later starts sent, so that
 * channel must outlive them. An empty text is a message too, while nullopt means that nothing is
 * waiting.
 */
#include "app/SecondStart.h"
#include "support/fixture/Environment.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace testing;
using Platform::InstanceChannel;

class LaterStarts : public Test {
protected:
    ~LaterStarts() override { fs::remove_all(folder); }

    /// The exit status of a start with that link, or nothing when it became the game.
    std::optional<int> startWith(const std::string& link) {
        // The channel ends with this call, as that of a finished process would, so it cannot stand
        // in the way of the next start. The messages are emptied first and hold the words of the
        // latest start alone.
        const InstanceChannel channel(folder);
        messages.str("");
        return SecondStart::handOver(channel, link, messages);
    }

    const fs::path folder = fs::temp_directory_path() / ("varlo-second-start-" + std::to_string(getpid()));
    std::ostringstream messages;
};

TEST_F(LaterStarts, OnlyTheFirstStartBecomesTheGame) {
    const InstanceChannel first(folder);
    // No exit status means that this start goes on and becomes the game.
    EXPECT_EQ(SecondStart::handOver(first, "varlo://inv/abc", messages), std::nullopt);

    EXPECT_EQ(startWith("varlo://inv/abc"), EXIT_SUCCESS);
    EXPECT_EQ(first.receive(), "varlo://inv/abc");
    // Without a link the open game only comes to the front.
    EXPECT_EQ(startWith(""), EXIT_SUCCESS);
    EXPECT_EQ(first.receive(), "");
    EXPECT_EQ(messages.str(), "");
}

TEST_F(LaterStarts, ALinkThatCannotBeHandedOverIsRefusedAndOpensNothing) {
    const InstanceChannel first(folder);
    const std::string longest = "varlo://inv/" + std::string(InstanceChannel::LONGEST_TEXT - 12, 'a');
    EXPECT_EQ(startWith(longest), EXIT_SUCCESS);
    EXPECT_EQ(first.receive(), longest);

    EXPECT_EQ(startWith(longest + "a"), EXIT_FAILURE);
    EXPECT_THAT(messages.str(), HasSubstr("too long"));
    // The open game is told, so that a player who followed the link from elsewhere sees why nothing happened.
    EXPECT_EQ(first.receive(), SecondStart::LINK_TOO_LONG);
    // The notice is all that arrives; no shortened link follows it.
    EXPECT_EQ(first.receive(), std::nullopt);

    // Nobody reads meanwhile, so the channel fills up until send refuses. The bound ends the test
    // if that never happens.
    int taken = 0;
    while (InstanceChannel::send(first.file(), "varlo://inv/waiting"))
        ASSERT_LT(++taken, 10000);
    // With the channel full, the plain request to come to the front fails like a link does.
    for (const std::string link : {"varlo://inv/one-too-many", ""}) {
        EXPECT_EQ(startWith(link), EXIT_FAILURE) << link;
        EXPECT_THAT(messages.str(), HasSubstr("already open")) << link;
    }
}

// Each start is a process of its own, which finds the preferences in use from its environment.
class StartsOfOneUser : public Test {
protected:
    struct Environment {
        std::string config;
        bool hasRuntimeFolder;
    };
    // Differs from EXIT_SUCCESS, from EXIT_FAILURE and from the -1 for a broken child, so the
    // parent can tell a start that became the game.
    static constexpr int BECAME_A_GAME = 42;

    StartsOfOneUser() {
        fs::create_directories(config);
        fs::create_directories(runtime);
        // A second name for the same folder, which a comparison of path texts would take for
        // another one.
        fs::create_directory_symlink(config, folder / "link");
    }
    ~StartsOfOneUser() override { fs::remove_all(folder); }

    // Changes the environment of the whole process: that is harmless in a forked child, but the
    // test process goes through openGame.
    void use(const Environment& environment) const {
        setenv("XDG_CONFIG_HOME", environment.config.c_str(), 1);
        environment.hasRuntimeFolder ? setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
    }

    /// The game of that environment, in this process, until the result ends.
    InstanceChannel openGame(const Environment& environment) {
        // Both subscriptions end when the function returns, after the result has been made, so the
        // channel is looked up while the values set by use() hold.
        const Platform::Subscription home = Support::setEnvironment("XDG_CONFIG_HOME", std::nullopt);
        const Platform::Subscription runtimeFolder = Support::setEnvironment("XDG_RUNTIME_DIR", std::nullopt);
        use(environment);
        return InstanceChannel::ofPreferencesInUse();
    }

    /// The exit status of a start in a process of its own.
    int startInItsOwnProcess(const Environment& environment, const std::string& link) const {
        const pid_t child = fork();
        if (child == 0) {
            use(environment);
            const InstanceChannel channel = InstanceChannel::ofPreferencesInUse();
            std::ostringstream ignored;
            // Ends the child without running destructors or exit handlers; otherwise the fixture's
            // destructor could remove the folder that the parent still uses.
            _exit(SecondStart::handOver(channel, link, ignored).value_or(BECAME_A_GAME));
        }
        int status = 0;
        // A child that was ended by a signal gives -1, which matches no expected status.
        return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const fs::path folder = fs::temp_directory_path() / ("varlo-starts-" + std::to_string(getpid()));
    const fs::path config = folder / "config";
    const fs::path runtime = folder / "runtime";
};

TEST_F(StartsOfOneUser, EverySpellingOfTheFolderReachesTheOneGameOnIt) {
    const std::string other = (folder / "other").string();
    // The first game and the later start each run with and without a runtime folder, so the place
    // of the channel must not depend on that variable. With six spellings this makes 24 links.
    for (const bool firstHasRuntimeFolder : {true, false}) {
        const InstanceChannel first = openGame({config, firstHasRuntimeFolder});
        ASSERT_FALSE(first.otherGameIsOpen());
        for (const bool hasRuntimeFolder : {true, false}) {
            for (const std::string& spelling :
                 {config.string(), (folder / "link").string(), folder.string() + "//config",
                  (folder / "." / "config").string(), config.string() + "/",
                  (folder / "runtime" / ".." / "config").string()}) {
                // The spelling is part of the link, so a message left over from an earlier start
                // would not match.
                const std::string link = "varlo://inv/" + spelling;
                EXPECT_EQ(startInItsOwnProcess({spelling, hasRuntimeFolder}, link), EXIT_SUCCESS)
                    << spelling << (hasRuntimeFolder ? "" : " without a runtime folder") << " after a first game "
                    << (firstHasRuntimeFolder ? "with" : "without") << " one";
                EXPECT_EQ(first.receive(), link);
            }
            // Other preferences have a game of their own, beside the first.
            EXPECT_EQ(startInItsOwnProcess({other, hasRuntimeFolder}, ""), BECAME_A_GAME);
            const InstanceChannel second = openGame({other, hasRuntimeFolder});
            ASSERT_FALSE(second.otherGameIsOpen());
            EXPECT_EQ(startInItsOwnProcess({other, !hasRuntimeFolder}, "varlo://inv/other"), EXIT_SUCCESS);
            EXPECT_EQ(second.receive(), "varlo://inv/other");
            // Nothing sent to the second game may end up with the first.
            EXPECT_EQ(first.receive(), std::nullopt);
        }
    }
}

} // namespace
