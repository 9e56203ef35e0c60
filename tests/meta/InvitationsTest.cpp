/*
 * Follows an invitation link from the share panel, over the socket between two starts of the game,
 * to the scene it opens and the room number left in MenuMailbox. The fixture starts the game and
 * registers empty scenes as destinations, so the tests can look at where a link leads without
 * running what is there. Channels live in a folder of the fixture; the game has to be told to
 * listen with openLinksFrom, and needs a wait before a sent link shows its effect.
 */
#include "app/SecondStart.h"
#include "foundation/Mailboxes.h"
#include "foundation/VarloBehaviour.h"
#include "foundation/core/SimpleCrypto.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "meta/MetaTest.h"
#include "meta/outreach/PlexaDeeplinks.h"
#include "meta/outreach/SharePanel.h"
#include "support/fixture/Environment.h"

#include <unistd.h>

#include <sstream>

using namespace testing;
using Platform::InstanceChannel;

namespace {

struct EmptyScene final : Varlo::Client::VarloBehaviour {
    using VarloBehaviour::VarloBehaviour;
};

// Offers two apps and notes each share as "app: text", so that one list shows both who was chosen
// and what was sent.
struct FakeShareSheet final : Ui::ShareSheet {
    std::vector<std::string> installedApps() const override { return apps; }
    Outcome share(const std::string& text, const std::string& app) override {
        shared.push_back(app + ": " + text);
        return Outcome::Shared;
    }

    std::vector<std::string> apps{"Pigeon", "Bottle"};
    std::vector<std::string> shared;
};

class Invitations : public MetaTest {
protected:
    void SetUp() override {
        start();
        for (const char* name : {"OnlineScene", "LoggedLobbyScene", "ProfileScene", "FriendsGameScene"})
            stage().addScene<EmptyScene>(name, "GameScreen");
    }

    // The channels of a test are locals of its body, so they have ended by the time the folder
    // goes.
    ~Invitations() override { std::filesystem::remove_all(folder); }

    SharePanel& sharePanel() { return *find("SharePanel").component<SharePanel>(); }

    // The process ID keeps test processes that run side by side from sharing a socket. The folder
    // stands before the socket because members are initialised in the order of declaration.
    const std::filesystem::path folder = TempDir() + "varlo-links-" + std::to_string(getpid());
    const std::filesystem::path socket = folder / "varlo.socket";
};

TEST_F(Invitations, ACopiedLinkLeadsTheOpenGameToItsRoom) {
    sharePanel().init(4711);
    click("SharePanel/Holder/Share");
    EXPECT_THAT(dialogText(), HasSubstr("copied"));
    ASSERT_THAT(desktop.clipboardText, StartsWith("Come and play Varlo https://www.varlo.invalid/inv/"));
    // The link is the last word of the message, so it starts right after the last space.
    const std::string link = desktop.clipboardText.substr(desktop.clipboardText.rfind(' ') + 1);

    InstanceChannel channel(folder);
    application().openLinksFrom(channel);
    ASSERT_TRUE(InstanceChannel::send(channel.file(), link));
    wait(0.5);
    EXPECT_EQ(scene().name(), "OnlineScene");
    EXPECT_EQ(MenuMailbox::loginToRoomID, 4711);
}

TEST_F(Invitations, TheOpenGameSaysWhyALaterStartOpenedNothing) {
    InstanceChannel channel(folder);
    application().openLinksFrom(channel);
    const std::string tooLong = "varlo://inv/" + std::string(5000, 'a');
    std::ostringstream messages;
    // The later start fails, but it still reaches the open game, which then tells the player why.
    EXPECT_EQ(SecondStart::handOver(InstanceChannel(folder), tooLong, messages), EXIT_FAILURE);
    wait(0.5);
    EXPECT_EQ(dialogText(), Texts::get("The link is too long to open."));
    EXPECT_EQ(scene().name(), "InitScene");
    answer(0);

    // A question of the game is not swept away by news from outside.
    PopupManager::instance().ask("Buy it?", [](int) {});
    EXPECT_EQ(SecondStart::handOver(InstanceChannel(folder), tooLong, messages), EXIT_FAILURE);
    wait(0.5);
    EXPECT_EQ(dialogText(), "Buy it?");
}

TEST_F(Invitations, OnlyTheFirstOpenGameListens) {
    EXPECT_FALSE(InstanceChannel::send(socket, "nobody"));
    {
        const InstanceChannel first(folder);
        // A second channel on the same folder receives nothing, and its end must not take the
        // socket from the first, as the next message shows.
        EXPECT_EQ(InstanceChannel(folder).receive(), std::nullopt);
        EXPECT_TRUE(InstanceChannel::send(socket, "hello"));
        EXPECT_EQ(first.receive(), "hello");
        // Receiving a message removes it from the channel.
        EXPECT_EQ(first.receive(), std::nullopt);
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status(socket).permissions() & (perms::group_all | perms::others_all), perms::none);
    }
    // Once the listener has ended, sending fails and leaves nothing behind: the next channel
    // receives "again" and not "left over".
    EXPECT_FALSE(InstanceChannel::send(socket, "left over"));
    const InstanceChannel next(folder);
    EXPECT_TRUE(InstanceChannel::send(socket, "again"));
    EXPECT_EQ(next.receive(), "again");
}

TEST_F(Invitations, EachSetOfPreferencesHasAGameOfItsOwn) {
    const auto channelOf = [this](const char* config) {
        // Both variables hold their values just until the lambda returns, so the channel has to
        // settle its path while it is made.
        const Platform::Subscription runtime = Support::setEnvironment("XDG_RUNTIME_DIR", folder);
        const Platform::Subscription home = Support::setEnvironment("XDG_CONFIG_HOME", folder / config);
        return InstanceChannel::ofPreferencesInUse();
    };
    const InstanceChannel ana = channelOf("ana/.config");
    EXPECT_EQ(ana.file().parent_path(), folder);
    // The runtime folder is the same and the preferences differ, which is enough for a channel of
    // its own.
    const InstanceChannel tester = channelOf("ana/trial");
    EXPECT_FALSE(tester.otherGameIsOpen());
    EXPECT_TRUE(channelOf("ana/.config").otherGameIsOpen());
}

TEST_F(Invitations, WhereALinkLeadsDependsOnTheScene) {
    const auto link = [](const char* text) { return "varlo://inv/" + SimpleCrypto::Crypt(text); };
    // Each row gives the scene at the start, the link, the scene it should lead to and the room
    // number. The rejected links expect 0 right after a row that left 15, so a number kept from
    // the row before would show. 99999999999 is above 2147483647, the largest 32-bit int.
    const std::tuple<const char*, std::string, const char*, int> cases[]{
        {"SoloScene", link("room12"), "OnlineScene", 12},
        {"OnlineScene", link("room13"), "OnlineScene", 13},
        {"ProfileScene", link("room14"), "LoggedLobbyScene", 14},
        {"FriendsGameScene", link("room16"), "LoggedLobbyScene", 16},
        {"LoggedLobbyScene", link("room15"), "LoggedLobbyScene", 15},
        {"InitScene", link("room0"), "InitScene", 0},
        {"InitScene", link("room-4"), "InitScene", 0},
        {"InitScene", link("room99999999999"), "InitScene", 0},
        {"InitScene", link("hall12"), "InitScene", 0},
        {"InitScene", PlexaDeeplinks::linkTo(0), "InitScene", 0},
        {"InitScene", "varlo://inv/%%%", "InitScene", 0},
        {"InitScene", "varlo://shop", "InitScene", 0},
    };
    for (const auto& [from, text, to, room] : cases) {
        open(from);
        application().openLink(text);
        wait(0.1);
        EXPECT_EQ(scene().name(), to) << text;
        EXPECT_EQ(MenuMailbox::loginToRoomID, room) << text;
    }
}

// Anyone can make a link, and the trace goes with reports.
TEST_F(Invitations, WhatALinkHoldsWritesNoLineOfItsOwnIntoTheTrace) {
    for (const char* text : {"room12\n[NOW 12:00:00] FORGED", "hall\x1B[2J\r\nFORGED"}) {
        application().openLink("varlo://inv/" + SimpleCrypto::Crypt(text));
        wait(0.1);
    }
    const std::string trace = Utils::traceTexts(SIZE_MAX);
    // Shows that the text did reach the trace; without this, the check for line breaks would also
    // pass on a trace that holds none of it.
    EXPECT_THAT(trace, HasSubstr("FORGED"));
    EXPECT_THAT(trace, Not(AnyOf(HasSubstr("\nFORGED"), HasSubstr("\n[NOW 12:00:00] FORGED"), HasSubstr("\x1B"))));
    EXPECT_EQ(MenuMailbox::loginToRoomID, 0);
}

TEST_F(Invitations, APhoneOffersItsMessagingApps) {
    FakeShareSheet sheet;
    const Platform::ScopedService<Ui::ShareSheet> installed(sheet);
    find("ShareButton").show();
    click("ShareButton");
    // One app disappears while the panel is open. Its button can still be clicked, but shares
    // nothing and leaves the panel open for the other.
    sheet.apps = {"Pigeon"};
    click("SharePanel/Holder/Bottle");
    click("SharePanel/Holder/Pigeon");
    EXPECT_THAT(sheet.shared, ElementsAre("Pigeon: Come and play Varlo https://www.varlo.invalid/inv/"));
    EXPECT_FALSE(sharePanel().isOpen());
    EXPECT_EQ(dialogText(), "");
}

} // namespace
