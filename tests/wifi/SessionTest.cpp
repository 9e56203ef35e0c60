/*
 * Plays whole WiFi sessions between up to three devices over loopback UDP sockets, on a virtual
 * clock that moves only when a test calls run(). Each Device writes what its manager tells it into
 * `heard`, and take() empties that list, so an expectation covers just what came since the last
 * one. Plain sockets play further guests, older programs and forgers by sending protocol text by
 * hand, and drain() shows what reached them. Most tests begin with openLobby() or startGame(),
 * which leave one host and one admitted guest.
 */
#include "foundation/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Service.h"
#include "platform/core/VirtualClock.h"
#include "protocol/Commands.h"
#include "protocol/Messages.h"
#include "support/net/LoopbackNetwork.h"
#include "wifi/WIFIManager.h"

#include <gmock/gmock.h>
#include <malloc.h>

using namespace testing;
using namespace FireSocket::Packets;
using namespace Varlo::server;
using namespace std::chrono_literals;
using Platform::UdpSocket;

namespace {

/// Loses every datagram that the test says it loses.
class LossySocket final : public UdpSocket {
public:
    LossySocket(const Platform::Endpoint& local, const std::function<bool(const std::string&)>& loses)
        : UdpSocket(local), m_loses(loses) {}

    // A lost datagram is skipped inside the same call, so an empty result still means that nothing
    // is waiting. Returning nothing for each loss would end a caller's reading loop early.
    std::optional<Platform::Datagram> receive() const override {
        while (auto datagram = UdpSocket::receive()) {
            if (!m_loses(datagram->bytes))
                return datagram;
        }
        return std::nullopt;
    }

private:
    // Refers to the network's own function, so a test can change the rule while sockets are open.
    // The network must therefore outlive its sockets.
    const std::function<bool(const std::string&)>& m_loses;
};

// Only sockets opened through this network can lose anything. Those that a test constructs itself,
// such as `stranger`, receive all that reaches them.
struct LossyNetwork : Support::LoopbackNetwork {
    std::unique_ptr<UdpSocket> open(int port) const override {
        return std::make_unique<LossySocket>(Platform::Endpoint{own, port}, loses);
    }

    std::function<bool(const std::string&)> loses = [](const std::string&) { return false; };
};

struct Device : WiFiEvents {
    void onProblem(Problem problem) override { heard.push_back("problem " + std::to_string(int(problem))); }
    void onAllReady() override { heard.emplace_back("ready"); }
    // A chat is noted by its text and any other request by its name, each after the sender's id,
    // as in "11111 a|||b".
    void onRequest(int playerID, const std::string& name, const Payload& request) override {
        const auto* chat = request.as<ChatRoomRequestCmd>();
        heard.push_back(std::to_string(playerID) + ' ' + (chat ? std::string(chat->message) : name));
    }
    void onGuestLeft(int playerID, const std::string&, bool wasLast) override {
        heard.push_back("left " + std::to_string(playerID) + (wasLast ? " last" : ""));
    }
    void onGuestRejoined(int playerID) override { heard.push_back("back " + std::to_string(playerID)); }
    // The board counts as loaded at once, so a guest device reports its readiness without any
    // further step by the test.
    void onStart(const std::string&) override {
        ++boardsOpened;
        wifi.guest()->onBoardLoaded();
    }
    // False tells the guest that the board has not taken the command. It is noted only when taken,
    // so `heard` shows commands applied and not merely delivered.
    bool onGameCommand(const std::string& name, MessagePtr) override {
        if (!isBehind)
            heard.push_back(name);
        return !isBehind;
    }
    void onAbortedByHost() override { heard.emplace_back("aborted"); }
    void onUnknownCommand(const std::string& name) override { heard.push_back("unknown " + name); }
    void onHostSilent() override { heard.emplace_back("silent"); }

    std::vector<std::string> take() { return std::exchange(heard, {}); }

    WIFIManager wifi;
    std::vector<std::string> heard;
    int boardsOpened = 0;
    /// Its board takes no more commands for now.
    bool isBehind = false;
    /// Its program is held still, as a debugger or a phone's sleep may do.
    bool isStopped = false;
};

class Session : public Test {
protected:
    // Updates come before each 20 ms advance, so run(100ms) makes five passes and run(20ms)
    // exactly one. A stopped device misses its updates while time passes for the others, and its
    // socket stays open.
    void run(Platform::Milliseconds time) {
        for (const auto end = clock.now() + time; clock.now() < end; clock.advance(20ms)) {
            for (Device* device : {&host, &guest, &other}) {
                if (!device->isStopped)
                    device->wifi.update(*device);
            }
        }
    }

    // The first three seconds let the host open and the guest find it. joinGame comes after them
    // because it needs a host that has been found.
    void openLobby() {
        host.wifi.init(true);
        guest.wifi.init(false);
        run(3s);
        guest.wifi.guest()->joinGame(11111, "Ada", "", "");
        run(1s);
    }

    // Taking "ready" here also empties the host's list, so the tests that follow see only what
    // happens in the game itself.
    void startGame() {
        openLobby();
        host.wifi.host()->announceGame("regular");
        run(3s);
        ASSERT_THAT(host.take(), ElementsAre("ready"));
    }

    // Joins as a program on another phone would, from the socket's own address, by which the host
    // then knows the guest. Version 2 is the current protocol and 1 an older one. The host has
    // read the datagram by the time this returns.
    void join(const UdpSocket& socket, int playerID, int version = 2, const std::string& nick = "Bo") {
        const JoinBluetoothGame request(nick, playerID, "", "", version);
        socket.send(UDPCore::envelopeDatagram(request.name, "", &request), hostAddress);
        run(100ms);
    }

    std::vector<int> roster() {
        std::vector<int> ids;
        for (const BTDevice& device : host.wifi.host()->guests())
            ids.push_back(device.playerID);
        return ids;
    }

    // Also serves to throw away what has come so far, so that the next call shows only later
    // datagrams.
    static std::vector<std::string> drain(const UdpSocket& socket) {
        std::vector<std::string> texts;
        while (const auto datagram = socket.receive())
            texts.push_back(datagram->bytes);
        return texts;
    }

    // The order of these members matters. The devices are built last and destroyed first, while
    // the clock, the random source and the network are still there, and the two lines after the
    // services read `network.own`.
    Platform::VirtualClock clock;
    Platform::Random random{1};
    LossyNetwork network;
    Platform::ScopedService<Platform::Clock> installedClock{clock};
    Platform::ScopedService<Platform::Random> installedRandom{random};
    Platform::ScopedService<Platform::LocalNetwork> installedNetwork{network};
    const Platform::Endpoint hostAddress{network.own, 3311};
    // Port 0 lets the system choose a free port, so each such socket has an address of its own.
    const UdpSocket stranger{{network.own, 0}};
    Device host, guest, other;
};

TEST_F(Session, AWouldBeHostIsToldWhatStopsIt) {
    const auto tryHosting = [&] {
        other.wifi.init(true);
        run(2s);
        return other.take();
    };
    network.isConnected = false;
    EXPECT_THAT(tryHosting(), ElementsAre("problem 0"));
    network.isConnected = true;
    {
        // The block gives the port back before openLobby() needs it for the real host.
        const UdpSocket squatter(hostAddress);
        EXPECT_THAT(tryHosting(), ElementsAre("problem 2"));
    }
    openLobby();
    EXPECT_THAT(tryHosting(), ElementsAre("problem 1"));
    // Once the first host has gone, the same attempt succeeds, so the refusal came from its
    // presence and left nothing behind in `other`.
    host.wifi.destroy(false);
    EXPECT_THAT(tryHosting(), IsEmpty());
    EXPECT_NE(other.wifi.host(), nullptr);
    EXPECT_THAT(guest.take(), ElementsAre("aborted"));
}

TEST_F(Session, TheLobbyAdmitsGuestsWithIdsOfTheirOwnUpToABound) {
    openLobby();
    // The socket that is refused under these ids is admitted as 2 further down, so it is the ids
    // that are turned away and not the sender.
    for (const int id : {0, 9, -1})
        join(stranger, id);
    join(UdpSocket({"127.0.0.1", 0}), 11111);
    EXPECT_THAT(roster(), ElementsAre(11111));

    const UdpSocket third({network.own, 0}), fourth({network.own, 0});
    // Whole, though near the largest datagram there is.
    join(stranger, 2, 2, std::string(60'000, 'x'));
    // The name holds the separator of the protocol's fields and must still arrive whole.
    join(third, 3, 2, "Ti|||na");
    // One more than a table seats: the host sees it, and its start says why it refuses.
    join(fourth, 4);
    EXPECT_THAT(roster(), ElementsAre(11111, 2, 3, 4));
    EXPECT_EQ(host.wifi.host()->guests().at(1).name, std::string(40, 'x'));
    EXPECT_EQ(host.wifi.host()->guests().at(2).name, "Ti|||na");
    // The same id from a new port is the same guest having moved. It keeps its place in the
    // roster, and commands go to the new socket and no longer to the old one.
    const UdpSocket moved({network.own, 0});
    join(moved, 2);
    EXPECT_THAT(roster(), ElementsAre(11111, 2, 3, 4));
    host.wifi.host()->sendTo(2, Commands::WHEEL_PLEASE, share(WheelPleaseCmd()));
    run(100ms);
    EXPECT_THAT(drain(stranger), IsEmpty());
    EXPECT_THAT(drain(moved), ElementsAre(StartsWith(Commands::WHEEL_PLEASE)));
    guest.wifi.destroy(false);
    run(100ms);
    EXPECT_THAT(roster(), ElementsAre(2, 3, 4));

    // A flood of joins fills the lobby no further.
    std::vector<std::unique_ptr<UdpSocket>> crowd;
    // The sockets are kept open in `crowd`, so that no two joins can come from the same port.
    // Three guests remain at this point, so ids 10 to 14 fill the eight places and 15 to 39 are
    // turned away.
    for (int id = 10; id < 40; ++id)
        join(*crowd.emplace_back(std::make_unique<UdpSocket>(Platform::Endpoint{network.own, 0})), id);
    EXPECT_THAT(roster(), AllOf(SizeIs(MOST_WIFI_GUESTS), ElementsAre(2, 3, 4, 10, 11, 12, 13, 14)));
    host.wifi.host()->closeLobby();
    // Leaving still works in a closed lobby. It also frees a place, which shows that 99 is refused
    // because the lobby is closed and not because it is full.
    fourth.send("leave|||quit", hostAddress);
    join(*crowd.back(), 99);
    EXPECT_THAT(roster(), ElementsAre(2, 3, 10, 11, 12, 13, 14));
}

TEST_F(Session, TheStartIsRepeatedToTheSilentAndGoesAheadWithoutAQuitter) {
    openLobby();
    join(stranger, 2);
    host.wifi.host()->announceGame("regular");
    run(3s);
    // The call goes out about once a second for as long as a guest has not answered, hence three
    // in three seconds.
    EXPECT_THAT(drain(stranger), AllOf(SizeIs(3), Each(StartsWith("bt_game_starting|||"))));
    EXPECT_THAT(host.take(), IsEmpty());
    stranger.send("leave|||quit", hostAddress);
    run(1s);
    EXPECT_THAT(host.take(), ElementsAre("ready", "left 2"));
}

// Readiness is a request, sent twice and never acknowledged: only the repeated call brings it again.
TEST_F(Session, AGuestOpensItsBoardOnceAndAnswersEachRepeatedCallUntilItsReadinessArrives) {
    openLobby();
    // The guest's readiness is dropped where the host would receive it, so the guest believes that
    // it has answered while the host goes on calling.
    network.loses = [](const std::string& bytes) { return bytes.starts_with(BluetoothGameReady::name); };
    host.wifi.host()->announceGame("regular");
    run(10s);
    EXPECT_THAT(host.take(), IsEmpty());
    network.loses = [](const std::string&) { return false; };
    run(2s);
    EXPECT_THAT(host.take(), ElementsAre("ready"));
    EXPECT_EQ(guest.boardsOpened, 1);
}

// A phone that closes the game or leaves the network says nothing; the others do not wait for it for ever.
TEST_F(Session, AGuestThatHasNotAnsweredTheCallForHalfAMinuteHasLeft) {
    openLobby();
    join(stranger, 2);
    host.wifi.host()->announceGame("regular");
    // The two runs bracket the limit: nothing at 29 seconds, and the silent guest gone by 31. The
    // game then goes ahead with the one who answered.
    run(29s);
    EXPECT_THAT(host.take(), IsEmpty());
    run(2s);
    EXPECT_THAT(host.take(), ElementsAre("ready", "left 2"));
    EXPECT_THAT(roster(), ElementsAre(11111));
    // Clears the calls made during the wait, so that the empty result below proves that the host
    // no longer calls a guest it has dropped.
    drain(stranger);
    run(5s);
    EXPECT_THAT(drain(stranger), IsEmpty());

    host.wifi.destroy(false);
    host.wifi.init(true);
    run(3s);
    const UdpSocket third({network.own, 0});
    join(stranger, 2);
    join(third, 3);
    host.wifi.host()->announceGame("regular");
    // Nobody answers this time, so no "ready" comes. The last guest to go is marked as such, which
    // tells the host's player that nobody is left.
    run(31s);
    EXPECT_THAT(host.take(), ElementsAre("left 2", "left 3 last"));
    EXPECT_THAT(roster(), IsEmpty());
}

TEST_F(Session, ACommandIsSentThreeTimesAndHoldsTheNextBack) {
    openLobby();
    join(stranger, 2);
    host.wifi.host()->sendTo(2, Commands::WHEEL_PLEASE, share(WheelPleaseCmd()));
    host.wifi.host()->sendTo(2, Commands::SHOOT_PLEASE, share(ShootPleaseCmd()));
    run(100ms);
    // The acknowledgement names the right command but comes from an address that is no guest's.
    // Had it counted, the wheel would have arrived once and not three times.
    UdpSocket({network.own, 0}).send("ack_cmd|||1", hostAddress);
    // Long enough for three sendings about two seconds apart and the first of the next command,
    // and too short for that one to be repeated.
    run(6500ms);
    const auto wheel = StartsWith(std::string(Commands::WHEEL_PLEASE) + "|||1|||{");
    EXPECT_THAT(drain(stranger), ElementsAre(wheel, wheel, wheel, StartsWith(Commands::SHOOT_PLEASE)));
}

// The host's player may leave while commands still wait for the guest's acknowledgements.
TEST_F(Session, WhatTheHostStillOwesAGuestArrivesBeforeItsAbort) {
    startGame();
    host.wifi.host()->sendToParticipants(Commands::WHEEL_PLEASE, share(WheelPleaseCmd()));
    host.wifi.host()->sendToParticipants(Commands::SHOOT_PLEASE, share(ShootPleaseCmd()));
    host.wifi.host()->sendToParticipants(Commands::GAME_OVER_RESPONSE, share(GameOverCmd()));
    // One pass sends only the first command, while the other two wait behind it. Closing the host
    // must then deliver them ahead of the abort, or the guest would miss the end of the game.
    run(20ms);
    host.wifi.destroy(false);
    run(1s);
    EXPECT_THAT(guest.take(),
                ElementsAre(Commands::WHEEL_PLEASE, Commands::SHOOT_PLEASE, Commands::GAME_OVER_RESPONSE, "aborted"));
}

TEST_F(Session, AGuestThatFallsFarBehindLosesItsOldestCommands) {
    openLobby();
    join(stranger, 2);
    // No time passes in this loop, so nothing is sent until it ends. The queue keeps the newest
    // 500 of ids 1 to 2000, and the first to go out is therefore 1501.
    for (int command = 0; command < 2000; ++command)
        host.wifi.host()->sendTo(2, Commands::WHEEL_PLEASE, share(WheelPleaseCmd()));
    run(100ms);
    EXPECT_THAT(drain(stranger), ElementsAre(StartsWith(std::string(Commands::WHEEL_PLEASE) + "|||1501|||")));
}

TEST_F(Session, OnlyAnAdmittedOlderGuestTakesTheIdsOffItsOwnGame) {
    const auto wheelsFor = [&](const UdpSocket& socket, int playerID) {
        host.wifi.host()->sendTo(playerID, Commands::WHEEL_PLEASE, share(WheelPleaseCmd()));
        run(5s);
        return drain(socket);
    };
    const auto withId = StartsWith(std::string(Commands::WHEEL_PLEASE) + "|||1|||{");
    const auto withoutId = StartsWith(std::string(Commands::WHEEL_PLEASE) + "|||{");
    openLobby();
    // This older guest is refused for its id, so its version must not change the form in which the
    // admitted guest gets its commands.
    join(UdpSocket({network.own, 0}), 9, 1);
    join(stranger, 2);
    EXPECT_THAT(wheelsFor(stranger, 2), ElementsAre(withId, withId, withId));

    const UdpSocket older({network.own, 0});
    join(older, 3, 1);
    // Without an id a command cannot be acknowledged, so it is sent once and not repeated.
    EXPECT_THAT(wheelsFor(older, 3), ElementsAre(withoutId));

    host.wifi.destroy(false);
    EXPECT_THAT(drain(older), ElementsAre("game_aborted_by_host|||quit"));
    host.wifi.init(true);
    run(3s);
    // The same socket now joins a new session as a current version. Ids are back and start from 1,
    // so nothing of the older form is carried over.
    join(older, 3);
    EXPECT_THAT(wheelsFor(older, 3), ElementsAre(withId, withId, withId));
}

TEST_F(Session, AGuestSpeaksTheOlderFormToAnOlderHost) {
    const UdpSocket olderHost(hostAddress);
    guest.wifi.init(false);
    run(1500ms);
    const auto ping = olderHost.receive();
    ASSERT_TRUE(ping);
    // The test learns the guest's address from its ping, as a host would, and answers there.
    olderHost.send("PONG|||pong!", ping->sender);
    run(100ms);
    guest.wifi.guest()->joinGame(11111, "Ada", "", "");
    run(1s);
    // Drops the join and the pings so far, so that the next check sees the readiness alone.
    drain(olderHost);

    const BluetoothGameStarting starting("regular", 1);
    olderHost.send(UDPCore::envelopeDatagram(starting.name, "", &starting) + '\0', ping->sender);
    run(2s);
    EXPECT_THAT(drain(olderHost), ElementsAre(StartsWith(std::string(BluetoothGameReady::name) + "|||{")));
    const WheelPleaseCmd wheel;
    olderHost.send(UDPCore::envelopeDatagram(Commands::WHEEL_PLEASE, "", &wheel) + '\0', ping->sender);
    run(1s);
    EXPECT_THAT(guest.take(), ElementsAre(Commands::WHEEL_PLEASE));
    // It acknowledges nothing, and only asks whether its host is still there.
    EXPECT_THAT(drain(olderHost), Each("PING|||ping!"));
}

TEST_F(Session, ARequestArrivesOnceWithItsBarsAndAnOverlongChatOrASecondReadinessNotAtAll) {
    // The limit counts letters and not bytes: each of these takes two bytes in UTF-8, so the
    // longest text that passes has twice CHAT_MESSAGE_MAX bytes.
    startGame();
    std::string longest;
    for (int letter = 0; letter < Config::CHAT_MESSAGE_MAX; ++letter)
        longest += "ж";
    for (const std::string& text : {std::string("a|||b"), longest, longest + "ж"}) {
        const ChatRoomRequestCmd chat(text);
        guest.wifi.guest()->sendToServer(chat.name, &chat);
    }
    // The game has started already.
    const BluetoothGameReady ready;
    guest.wifi.guest()->sendToServer(ready.name, &ready);
    // Requests are sent more than once, so the wait also lets the repeats arrive, which the host
    // must not report again.
    run(2s);
    EXPECT_THAT(host.take(), ElementsAre("11111 a|||b", "11111 " + longest));
}

TEST_F(Session, OnlyTheThreeRequestsWithoutFieldsMayComeWithoutAMessage) {
    startGame();
    for (const std::string_view name : {RollDicesRequestCmd::name, BuyLandRequestCmd::name, ImmuneRequestCmd::name,
                                        ChatRoomRequestCmd::name, BidLandRequestCmd::name})
        guest.wifi.guest()->sendToServer(name, nullptr);
    run(2s);
    EXPECT_THAT(host.take(), ElementsAre(std::string("11111 ") + RollDicesRequestCmd::name,
                                         std::string("11111 ") + BuyLandRequestCmd::name,
                                         std::string("11111 ") + ImmuneRequestCmd::name));
}

TEST_F(Session, AGuestAppliesACommandOnceHoweverOftenItComes) {
    startGame();
    const WheelPleaseCmd wheel;
    // Ids 7 and 8 are each applied once. The 7 that comes after 8 shows that the guest remembers
    // more than the latest id.
    for (const char* queueID : {"7", "7", "8", "7", "8"}) {
        const std::string bytes = UDPCore::envelopeDatagram(Commands::WHEEL_PLEASE, queueID, &wheel) + '\0';
        guest.wifi.guest()->handle(UDPCore::UDPEvent({bytes, hostAddress}), guest);
    }
    EXPECT_THAT(guest.take(), ElementsAre(Commands::WHEEL_PLEASE, Commands::WHEEL_PLEASE));
}

// What is acknowledged is never sent again, so it must be what the board has taken.
TEST_F(Session, AGuestAcknowledgesACommandOnlyOnceItsBoardHasTakenIt) {
    startGame();
    guest.isBehind = true;
    host.wifi.host()->sendToParticipants(Commands::WHEEL_PLEASE, share(WheelPleaseCmd()));
    host.wifi.host()->sendToParticipants(Commands::SHOOT_PLEASE, share(ShootPleaseCmd()));
    // The first command is declined during this second, and the second must not overtake it. Both
    // then arrive in order once the board is free.
    run(1s);
    EXPECT_THAT(guest.take(), IsEmpty());
    guest.isBehind = false;
    run(3s);
    EXPECT_THAT(guest.take(), ElementsAre(Commands::WHEEL_PLEASE, Commands::SHOOT_PLEASE));
}

// Datagrams are not authenticated: whoever sends in the host's name must not choose how often a guest reports. A host's
// player can do nothing about what a guest of a newer version sends.
TEST_F(Session, AGuestTellsOfAFewNamesUnknownHereOnceEachAndAHostOfNone) {
    startGame();
    guest.wifi.guest()->sendToServer("teleport_request", nullptr);
    run(2s);
    EXPECT_THAT(host.take(), IsEmpty());

    const auto fromHost = [&](const std::string& name) {
        const std::string bytes = UDPCore::envelopeDatagram(name, "5", nullptr) + '\0';
        guest.wifi.guest()->handle(UDPCore::UDPEvent({bytes, hostAddress}), guest);
    };
    // Even turns send the long name and odd ones "teleport", so a thousand datagrams give two
    // reports, the long name cut to 40 characters.
    for (int sent = 0; sent < 1000; ++sent)
        fromHost(sent % 2 ? "teleport" : std::string(60'000, 'x'));
    // Two names are known already and the guest tells of five in all, so "teleport0" to
    // "teleport2" are reported and the other seventeen are not.
    for (int name = 0; name < 20; ++name)
        fromHost("teleport" + std::to_string(name));
    EXPECT_THAT(guest.take(), ElementsAre("unknown " + std::string(40, 'x'), "unknown teleport", "unknown teleport0",
                                          "unknown teleport1", "unknown teleport2"));
}

// A host says nothing to a guest whose board is ready while it waits for the others; it sends the roster once they are.
TEST_F(Session, AGuestGivesUpOnAHostThatSaysNothingUntilTheGameBegins) {
    startGame();
    // One command begins the game for the guest. After that, two minutes without another are no
    // reason to give up, because the host's program still runs.
    host.wifi.host()->sendToParticipants(Commands::WHEEL_PLEASE, share(WheelPleaseCmd()));
    run(2min);
    EXPECT_THAT(guest.take(), ElementsAre(Commands::WHEEL_PLEASE));
    host.wifi.destroy(false);
    run(1s);
    EXPECT_THAT(guest.take(), ElementsAre("aborted"));

    host.wifi.init(true);
    guest.wifi.init(false);
    run(3s);
    guest.wifi.guest()->joinGame(11111, "Ada", "", "");
    // Its board never loads.
    join(stranger, 2);
    host.wifi.host()->announceGame("regular");
    // The limit falls between 29 and 32 seconds. Giving up is told once, and a further minute adds
    // nothing.
    run(29s);
    EXPECT_THAT(guest.take(), IsEmpty());
    run(3s);
    EXPECT_THAT(guest.take(), ElementsAre("silent"));
    run(1min);
    EXPECT_THAT(guest.take(), IsEmpty());
}

// A host whose player thinks says nothing for as long as the turn lasts; one that has stopped answers nothing either.
TEST_F(Session, AGuestGivesUpOnAHostThatStopsAnsweringInTheMiddleOfTheGame) {
    startGame();
    host.wifi.host()->sendToParticipants(Commands::WHEEL_PLEASE, share(WheelPleaseCmd()));
    run(1min);
    EXPECT_THAT(guest.take(), ElementsAre(Commands::WHEEL_PLEASE));
    // The host's socket stays open, so the guest gets no error and can tell only by the missing
    // answers.
    host.isStopped = true;
    run(28s);
    EXPECT_THAT(guest.take(), IsEmpty());
    run(3s);
    EXPECT_THAT(guest.take(), ElementsAre("silent"));
    // A host that wakes up later does not bring the session back, nor does the guest report
    // anything twice.
    host.isStopped = false;
    run(1min);
    EXPECT_THAT(guest.take(), IsEmpty());
}

// Forged by a stranger to host and guest, and malformed by a guest that the host admitted, whose whole requests still
// count as its own.
TEST_F(Session, ForgedAndMalformedDatagramsChangeNothing) {
    openLobby();
    join(stranger, 2);
    host.wifi.host()->announceGame("regular");
    const BluetoothGameReady ready;
    stranger.send(UDPCore::envelopeDatagram(ready.name, "1", &ready), hostAddress);
    run(3s);
    ASSERT_THAT(host.take(), ElementsAre("ready"));
    const Platform::Endpoint guestAddress = host.wifi.host()->guests().at(0).connection;
    const UdpSocket forger({"127.0.0.1", 0});
    std::vector<std::string> requests;
    for (const PacketType& type : Commands::OpRequestCodeToPacketType)
        requests.push_back(UDPCore::envelopeDatagram(type.name, "5", type.create().get()));
    // Uses the id of the admitted guest. If the host took it, the real guest would lose its place
    // or its commands.
    const JoinBluetoothGame rejoin("Eve", 11111, "", "", 2);
    std::vector<std::string> samples{"leave|||quit", "game_aborted_by_host|||quit", "PONG|||pong!", "ack_cmd|||2",
                                     UDPCore::envelopeDatagram(rejoin.name, "5", &rejoin)};
    for (const PacketType& type : Commands::OpCodeToPacketType)
        samples.push_back(UDPCore::envelopeDatagram(type.name, "5", type.create().get()));
    samples.insert(samples.end(), requests.begin(), requests.end());
    std::vector<std::string> guestSamples;
    // The stranger is an admitted guest, so a leave or a join from it would be genuine and would
    // change the roster. Those two are left to the forger.
    std::ranges::copy_if(samples, std::back_inserter(guestSamples), [](const std::string& sample) {
        return !sample.starts_with("leave") && !sample.starts_with(JoinBluetoothGame::name);
    });

    std::size_t heapWhenWarm = 0;
    int guestRequests = 0;
    std::vector<std::string> changes;
    const auto look = [&] {
        for (const std::string& heard : host.take()) {
            guestRequests += heard.starts_with("2 ");
            // A damaged name from the admitted guest is its own mistake, told and otherwise dropped.
            if (!heard.starts_with("2 ") && !heard.starts_with("unknown "))
                changes.push_back(heard);
        }
        std::ranges::move(guest.take(), std::back_inserter(changes));
    };
    const auto pick = [&](const std::vector<std::string>& from) { return from[random.Next(int(from.size()))]; };
    for (int sent = 0; sent < 100'000; ++sent) {
        // Kind 0 goes from the forger to the host and 1 from the forger to the guest. Kind 2 is a
        // whole request from the admitted stranger to the host, and 3 a sample from it that may be
        // damaged.
        const int kind = sent % 4;
        std::string bytes = pick(kind == 2 ? requests : kind == 3 ? guestSamples : samples);
        // Half of what the guest sends are whole requests, each with a new id, so that the host must forget old ones.
        if (kind == 2)
            bytes.replace(bytes.find("|||5|||") + 3, 1, std::to_string(sent));
        // Up to two edits, each replacing at most eight bytes with at most two random ones. With
        // no edit the sample stays well formed and must be refused for its sender alone.
        for (int damage = kind == 2 ? 0 : random.Next(3); damage > 0 && !bytes.empty(); --damage)
            bytes.replace(random.Next(int(bytes.size())), random.Next(9), random.Next(3), char(random.Next(256)));
        (kind >= 2 ? stranger : forger).send(bytes, kind == 1 ? guestAddress : hostAddress);
        // Reading after every hundred datagrams keeps the sockets' buffers from filling up, which
        // would make the system drop the rest unseen.
        if (sent % 100 == 0) {
            run(20ms);
            look();
        }
        // Measured after the first fifth, when the bounded memories of ids and names have filled.
        // The remaining 80,000 datagrams hold 20,000 whole requests, so keeping even 25 bytes for
        // each would use up the allowance below.
        if (sent == 20'000)
            heapWhenWarm = mallinfo2().uordblks;
    }
    run(1s);
    look();
    EXPECT_LT(mallinfo2().uordblks, heapWhenWarm + 500'000);
    EXPECT_THAT(changes, IsEmpty());
    // A quarter of the datagrams, 25,000, are whole requests. This bound shows that the host
    // really read the flood, without which the other checks would prove little.
    EXPECT_GT(guestRequests, 20000);
    EXPECT_THAT(roster(), ElementsAre(11111, 2));

    // Traffic in both directions still works, so neither side has come through by ceasing to
    // listen.
    host.wifi.host()->sendToParticipants(Commands::WHEEL_PLEASE, share(WheelPleaseCmd()));
    const ChatRoomRequestCmd chat("still here");
    guest.wifi.guest()->sendToServer(chat.name, &chat);
    run(1s);
    EXPECT_THAT(guest.take(), ElementsAre(Commands::WHEEL_PLEASE));
    EXPECT_THAT(host.take(), ElementsAre("11111 still here"));
}

// Support follows a session by its trace lines, those of host and guest alike, at the step that writes each.
TEST_F(Session, EachStepOfASessionLeavesItsLineForSupport) {
    // Declared before the subscription, whose callback writes here, so that it is destroyed after
    // it.
    std::vector<std::string> lines;
    const Platform::Subscription listening =
        Platform::onLog([&](const Platform::LogEvent& event) { lines.emplace_back(event.text); });
    const auto fromHost = [&](const std::string& text) {
        guest.wifi.guest()->handle(UDPCore::UDPEvent({text, hostAddress}), guest);
    };
    // The steps build on one another and must stay in this order: the guest searches before there
    // is a host, and the later steps need the session that the second one sets up.
    const struct {
        std::string_view step;
        std::function<void()> act;
        std::vector<std::string> lines;
    } steps[] = {
        {"a guest looks for a host",
         [&] {
             guest.wifi.init(false);
             run(1s);
         },
         {"[WIFI] PONG registered", "[WIFI] udpClient.connect!!!!!!!!!!!!!!!!!!!!!!!!!!!"}},
        {"a host opens and answers",
         [&] {
             host.wifi.init(true);
             run(3s);
         },
         {"UDP Server listening on IP " + network.own + " and port 3311", "------- server is running -------",
          "receive ping from game client", "[INFO] PONG message sended to connected player",
          "[WIFI] receive pong - SERVER FOUND"}},
        {"a host sends what only a host may take",
         [&] {
             fromHost("leave|||quit");
             fromHost("ack_cmd|||4");
         },
         {"[WIFI] WARNING. Leave command received by client. It must be always received only by server",
          "[WIFI] ERROR, ACK cmd sent to client, not to server"}},
        {"the network goes",
         [&] {
             // The two expected lines differ only in their spaces, and Contains compares whole
             // strings, so each must be written exactly so.
             network.isConnected = false;
             run(1s);
         },
         {"[WIFI] Please Connect to Wifi Hotspot", "[WIFI]Please Connect to Wifi Hotspot "}},
    };
    for (const auto& step : steps) {
        // Clearing first makes a line count only for the step that wrote it. Other lines may come
        // between, and their order is not checked.
        lines.clear();
        step.act();
        for (const std::string& line : step.lines)
            EXPECT_THAT(lines, Contains(line)) << step.step;
    }
    // Neither is a command that this guest lacks.
    EXPECT_THAT(guest.take(), IsEmpty());
}

} // namespace
