#include "app/SecondStart.h"

#include <gmock/gmock.h>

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
        const InstanceChannel channel(socket);
        messages.str("");
        return SecondStart::handOver(channel, link, messages);
    }

    const fs::path folder = fs::temp_directory_path() / ("varlo-second-start-" + std::to_string(getpid()));
    const fs::path socket = folder / "socket";
    std::ostringstream messages;
};

TEST_F(LaterStarts, OnlyTheFirstStartBecomesTheGame) {
    const InstanceChannel first(socket);
    EXPECT_EQ(SecondStart::handOver(first, "varlo://inv/abc", messages), std::nullopt);

    EXPECT_EQ(startWith("varlo://inv/abc"), EXIT_SUCCESS);
    EXPECT_EQ(first.receive(), "varlo://inv/abc");
    // Without a link the open game only comes to the front.
    EXPECT_EQ(startWith(""), EXIT_SUCCESS);
    EXPECT_EQ(first.receive(), "");
    EXPECT_EQ(messages.str(), "");
}

TEST_F(LaterStarts, ALinkThatCannotBeHandedOverIsRefusedAndOpensNothing) {
    const InstanceChannel first(socket);
    const std::string longest = "varlo://inv/" + std::string(InstanceChannel::LONGEST_TEXT - 12, 'a');
    EXPECT_EQ(startWith(longest), EXIT_SUCCESS);
    EXPECT_EQ(first.receive(), longest);

    EXPECT_EQ(startWith(longest + "a"), EXIT_FAILURE);
    EXPECT_THAT(messages.str(), HasSubstr("too long"));
    // The open game is told, so that a player who followed the link from elsewhere sees why nothing happened.
    EXPECT_EQ(first.receive(), SecondStart::LINK_TOO_LONG);
    EXPECT_EQ(first.receive(), std::nullopt);

    int taken = 0;
    while (InstanceChannel::send(socket, "varlo://inv/waiting"))
        ASSERT_LT(++taken, 10000);
    for (const std::string link : {"varlo://inv/one-too-many", ""}) {
        EXPECT_EQ(startWith(link), EXIT_FAILURE) << link;
        EXPECT_THAT(messages.str(), HasSubstr("already open")) << link;
    }
}

} // namespace
