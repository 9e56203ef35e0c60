/*
 * Runs a client against a loopback server over a real socket, while a virtual clock decides when
 * pings, delayed packets and reconnects fall due. The client's callbacks and the notices it
 * receives become strings in one thread-safe list, and the tests take them from it in order.
 * Socket traffic still needs real time, so the helpers poll and step the client until an event
 * arrives, whereas timed behaviour is reached by advancing the clock. The last tests destroy the
 * client from inside its own callback or handler, partly with other threads at work.
 */
#include "protocol/FireSocketClient.h"

#include "foundation/core/Guarded.h"
#include "foundation/core/Utils.h"
#include "platform/core/Service.h"
#include "platform/core/VirtualClock.h"
#include "protocol/Messages.h"
#include "protocol/connection/FrameReader.h"
#include "support/net/FramePeer.h"

#include <gmock/gmock.h>

using namespace FireSocket;
using namespace FireSocket::Packets;
using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace Support;
using namespace testing;

namespace {

const std::string PING = R"({"name":"ping","message":{},"to_room_id":0})";
const std::string PONG = R"({"name":"pong"})";

// The text goes into the JSON unescaped, so it must not contain quotes or backslashes. The timeout
// is the delay in milliseconds before the client delivers the notice.
std::string notice(const std::string& text, int timeout = 0) {
    return R"({"name":"message","message":{"message":")" + text + R"(","timeout":)" + std::to_string(timeout) + "}}";
}

/// A client on virtual time, connected to a real socket. Its callbacks and the notices it receives become events.
class Connection : public Test {
protected:
    // The handler is registered before the connect so that no notice can slip by. Accepting here
    // also takes the "connected" event, so each test starts with a live peer and an empty list.
    Connection() {
        const auto record = [this](std::string name) {
            return [this, name](bool isReconnect) { events.Add(name + (isReconnect ? " again" : "")); };
        };
        client = std::make_shared<FireSocketClient>(server->HOST, port,
                                                    FireSocketClient::Callbacks{record("connected"), record("closed"),
                                                                                record("failed"),
                                                                                [this] { events.Add("unreadable"); }});
        notices = client->RegisterPacketHandler(
            "message", [this](const Packet& packet) { events.Add(packet.as<AdminMessage>()->message); });
        client->Connect();
        acceptClient("connected");
    }

    void acceptClient(const std::string& expectedEvent) {
        peer.emplace(server->accept());
        EXPECT_EQ(nextEvent(), expectedEvent);
    }

    /// Steps frames meanwhile, as the main thread would.
    std::string nextEvent() {
        const bool came = eventually([&] {
            client->update();
            return events.Count() > 0;
        });
        // Returning a word on time-out makes the caller's comparison fail readably instead of
        // dereferencing an empty optional.
        return came ? *events.TakeFirst() : "nothing";
    }

    /// The same without a time limit, for work whose length no limit can know: the client ends the wait itself, with
    /// the event or with one of its callbacks', and a client that hangs meets the test's own time-out.
    std::string awaitEvent() {
        while (events.Count() == 0) {
            client->update();
            std::this_thread::sleep_for(1ms);
        }
        return *events.TakeFirst();
    }

    /// Every frame sent so far has been dealt with, and none left an event.
    void expectQuiet() {
        // Frames are handled in the order they were sent, so an event left by an earlier one would
        // be taken here in place of "quiet". A delayed packet does not count: it may still be
        // waiting.
        peer->send(notice("quiet"));
        EXPECT_EQ(nextEvent(), "quiet");
    }

    // The clock moves first, so the update already sees the new time and a test can check the
    // outcome right after the call.
    void pass(Platform::Milliseconds time) {
        clock.advance(time);
        client->update();
    }

    void expectLoss() {
        // The loss is noticed in real time, on the socket or through a disconnect, but the test
        // steps the client once more before it expects the callback's event.
        ASSERT_TRUE(eventually([&] { return !client->isConnected(); }));
        client->update();
        EXPECT_EQ(nextEvent(), "closed again");
    }

    // Members are destroyed in reverse order, so the subscription and the client go before the
    // list their callbacks write to, and before the clock they take their time from.
    Platform::VirtualClock clock;
    Platform::ScopedService<Platform::Clock> virtualTime{clock};
    // Optional, so that a test can take the server away and later bring it back on the port kept
    // below.
    std::optional<LoopbackServer> server{std::in_place};
    const int port = server->port();
    ThreadSafeList<std::string> events;
    std::optional<FramePeer> peer;
    std::shared_ptr<FireSocketClient> client;
    Platform::Subscription notices;
};

TEST_F(Connection, SendsRequestsInTheirEnvelopes) {
    const TravelRequestCmd travel(15);
    // The two room numbers differ to show where each one goes: 7 belongs to the message, 3 to the
    // envelope. SendGame puts its room in the inner message and leaves the outer one at 0.
    client->Send(Leave::name, Leave(7), 3);
    client->SendGame(travel.name, 7, &travel);
    client->SendGame("seat_in", 7);
    EXPECT_EQ(peer->nextFrame(), R"({"name":"leave","message":{"to_room_id":7},"to_room_id":3})");
    EXPECT_EQ(peer->nextFrame(),
              R"({"name":"game","message":{"name":"travel","message":{"landID":15},"to_room_id":7},"to_room_id":0})");
    EXPECT_EQ(peer->nextFrame(),
              R"({"name":"game","message":{"name":"seat_in","message":{},"to_room_id":7},"to_room_id":0})");
}

TEST_F(Connection, ReadsFramesSplitAndJoinedAtAnyByte) {
    const std::string split = notice("Zoë") + '\0';
    // The zero byte ends a frame. Since the cut stays below the size, the second piece holds at
    // least that byte, and one of the cuts falls between the two bytes of "ë".
    for (std::size_t cut = 0; cut < split.size(); ++cut) {
        // The event proves that the first piece was read before the second is sent.
        peer->sendBytes(notice("before") + '\0' + split.substr(0, cut));
        ASSERT_EQ(nextEvent(), "before");
        peer->sendBytes(split.substr(cut));
        ASSERT_EQ(nextEvent(), "Zoë");
    }
}

TEST_F(Connection, TwoWritersNeverMixTheirFrames) {
    constexpr int framesEach = 8;
    // A line of 1 MiB makes each send long enough for the two threads to overlap, so that mixed
    // frames would show.
    const auto line = [](char letter) { return std::string(1 << 20, letter); };
    const auto write = [&](char letter) {
        for (int i = 0; i < framesEach; ++i)
            client->Send("room_message", ChatRoomRequestCmd(line(letter)));
    };
    const std::jthread first(write, 'a'), second(write, 'b');
    // All 16 frames have to be read before the threads are joined, because a writer can block
    // while the socket's buffers are full.
    for (int i = 0; i < 2 * framesEach; ++i) {
        const std::string frame = peer->nextFrame();
        const auto carries = [&](char letter) {
            return frame == R"({"name":"room_message","message":{"message":")" + line(letter) + R"("},"to_room_id":0})";
        };
        ASSERT_TRUE(carries('a') || carries('b'));
    }
}

TEST_F(Connection, ADelayedPacketIsOvertakenAndNeedsTheConnection) {
    peer->send(notice("late", 1500));
    peer->send(notice("too late", 1600));
    expectQuiet();
    // 1499 ms is one short of the first delay and 1500 delivers it. After the disconnect the clock
    // reaches 1600, where the second notice would have been due.
    pass(1499ms);
    EXPECT_EQ(events.Count(), 0U);
    pass(1ms);
    EXPECT_EQ(nextEvent(), "late");

    client->Disconnect(false, false);
    pass(100ms);
    EXPECT_THAT(events.snapshot(), ElementsAre("closed"));
}

TEST_F(Connection, HoldsDelayedPacketsWithinABudgetOfBytes) {
    // The envelope that notice() adds takes 58 of the 100 bytes, which keeps the whole frame just
    // under the limit.
    const std::string large(Network::FrameReader::MAX_FRAME_SIZE - 100, 'x');
    const auto sendLarge = [&](int count) {
        for (int i = 0; i < count; ++i)
            peer->send(notice(large, 1000));
        // Unoptimised, each of these frames takes seconds to read, and a busy machine stretches that without bound.
        peer->send(notice("quiet"));
        EXPECT_EQ(awaitEvent(), "quiet");
        pass(1000ms);
        int delivered = 0;
        // Stops at the first event that is not a large notice. An empty list ends it too, since an
        // empty optional equals no string.
        while (events.TakeFirst() == large)
            ++delivered;
        return delivered;
    };
    // Two of the largest frames may wait together, and what has been delivered makes room again.
    EXPECT_EQ(sendLarge(5), 2);
    EXPECT_EQ(sendLarge(1), 1);
}

TEST_F(Connection, DropsAPacketDelayedFarBeyondAnyDelayOfTheGame) {
    // The client has timed tasks of its own, so only the increase counts: the one-minute notice
    // adds a task, the one due in 23 days is dropped.
    const std::size_t tasks = clock.pendingTasks();
    peer->send(notice("in a minute", 60'000));
    peer->send(notice("in 23 days", 2'000'000'000));
    expectQuiet();
    EXPECT_EQ(clock.pendingTasks(), tasks + 1);
    EXPECT_THAT(Utils::traceTexts(500), HasSubstr("dropping message"));
}

TEST_F(Connection, PingsEveryFiveSecondsAndKeepsPongsToItself) {
    const auto pongs = client->RegisterPacketHandler("pong", [&](const Packet&) { events.Add("pong"); });
    // Five rounds take 25 seconds, more than an unanswered ping is allowed, so the pongs must have
    // counted. Were the handler above to receive one, expectQuiet() would find "pong" first.
    for (int i = 0; i < 5; ++i) {
        pass(5s);
        EXPECT_EQ(peer->nextFrame(), PING);
        peer->send(PONG);
        expectQuiet();
    }
    // One millisecond short of the next ping, so the first frame the peer sees has to be the
    // request.
    pass(4999ms);
    client->Send("get tables");
    EXPECT_THAT(peer->nextFrame(), HasSubstr("get tables"));
}

TEST_F(Connection, AServerWhosePongsComeWithinTheDeadlineIsKept) {
    // Each pong comes ten seconds after its ping, when the next ping has gone out unanswered.
    std::vector<int> answerAt;
    for (int second = 1; second <= 120; ++second) {
        pass(1s);
        if (second % 5 == 0) {
            ASSERT_EQ(peer->nextFrame(), PING);
            // The ping of second 5 is answered at second 15, one second before the deadline of
            // eleven seconds would end the connection.
            answerAt.push_back(second + 10);
        }
        if (std::ranges::count(answerAt, second) > 0) {
            peer->send(PONG);
            expectQuiet();
        }
    }
    EXPECT_TRUE(client->isConnected());
    expectQuiet();
}

TEST_F(Connection, AServerThatSaysNothingIsLostElevenSecondsAfterTheFirstPingItLeavesUnanswered) {
    const std::string unfinished = notice("never finished");
    // Bytes that never complete a frame must not count as a sign of life, whether they stop
    // halfway or keep trickling in.
    const std::pair<const char*, std::function<void(int second)>> silences[] = {
        {"no pong", [](int) {}},
        {"half a frame",
         [&](int second) {
             if (second == 1)
                 peer->sendBytes(unfinished.substr(0, unfinished.size() / 2));
         }},
        {"a byte a second", [&](int second) { peer->sendBytes(unfinished.substr(second, 1)); }},
    };
    for (const auto& [silence, eachSecond] : silences) {
        SCOPED_TRACE(silence);
        // The first ping goes out five seconds after the connect.
        for (int second = 1; second < 16; ++second) {
            eachSecond(second);
            pass(1s);
        }
        ASSERT_TRUE(client->isConnected());
        eachSecond(16);
        pass(1s);
        EXPECT_FALSE(client->isConnected());
        EXPECT_EQ(nextEvent(), "closed again");
        EXPECT_THAT(Utils::traceTexts(500), HasSubstr("OnPongTimeout #Disconnecting"));
        // The reconnect is due two seconds after the loss: nothing at 1999 ms, a new connection at
        // 2000. The next kind of silence then starts from that fresh connection.
        pass(1999ms);
        EXPECT_FALSE(client->isConnected());
        pass(1ms);
        acceptClient("connected again");
        expectQuiet();
    }
}

TEST_F(Connection, OutlivesABadFrameAndAFailingHandler) {
    const auto failing =
        client->RegisterPacketHandler("seat_out", [](const Packet&) { throw std::runtime_error("oops"); });
    // Registered after the failing handler, so the exception keeps this one from seeing the
    // packet. The connection itself carries on, as the quiet notice shows.
    const auto skipped = client->RegisterPacketHandler("seat_out", [&](const Packet&) { events.Add("skipped"); });
    peer->send("{broken");
    peer->send(R"({"name":"seat_out"})");
    EXPECT_EQ(nextEvent(), "unreadable");
    expectQuiet();
    EXPECT_THAT(Utils::traceTexts(500), HasSubstr("Excep oops"));
}

TEST_F(Connection, HandlersRunInOrderAndAreRemovedOneByOne) {
    Platform::Subscription second, third, fourth;
    // Removes itself and the handler after it while the packet is still being handed round. It
    // goes on using its captures afterwards, so the client has to keep a running handler alive
    // until it returns.
    second = client->RegisterPacketHandler("message", [&](const Packet&) {
        second = {};
        third = {};
        events.Add("second");
    });
    third = client->RegisterPacketHandler("message", [&](const Packet&) { events.Add("third"); });
    fourth = client->RegisterPacketHandler("message", [&](const Packet&) { events.Add("fourth"); });
    peer->send(notice("one"));
    peer->send(notice("two"));
    // The fixture's own handler comes first and adds the text. The first notice gives "one",
    // "second", "fourth", with the third already removed; the second gives "two", "fourth".
    for (const char* expected : {"one", "second", "fourth", "two", "fourth"})
        EXPECT_EQ(nextEvent(), expected);
}

TEST_F(Connection, ReconnectsTwoSecondsAfterEveryKindOfLoss) {
    // Besides a closed socket and a requested reconnect, an empty frame and a run of bytes one
    // longer than the largest frame also cost the connection.
    const std::function<void()> losses[] = {
        [&] { peer->close(); },
        [&] { peer->send(""); },
        [&] { peer->sendBytes(std::string(Network::FrameReader::MAX_FRAME_SIZE + 1, ' ')); },
        [&] { client->Disconnect(true, true); },
    };
    for (const auto& lose : losses) {
        lose();
        expectLoss();
        // Sending without a connection must neither throw nor leave an event, nor upset the
        // reconnect.
        client->Send("get tables");
        pass(1999ms);
        EXPECT_FALSE(client->isConnected());
        pass(1ms);
        acceptClient("connected again");
        expectQuiet();
    }
}

TEST_F(Connection, KeepsTryingWhileTheServerIsAway) {
    // No zero byte ends this notice, yet it is delivered: the close of the stream completes it.
    peer->sendBytes(notice("last words"));
    peer->close();
    server.reset();
    EXPECT_EQ(nextEvent(), "last words");
    expectLoss();
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Each failed attempt schedules the next one two seconds later, so every pass brings
        // exactly one failure.
        pass(2s);
        EXPECT_EQ(nextEvent(), "failed again");
    }
    server.emplace(port);
    pass(2s);
    acceptClient("connected again");
}

TEST_F(Connection, FramesGoOnWhileTheServerLeavesAConnectUnanswered) {
    peer->close();
    server.reset();
    expectLoss();
    // With no room in its queue, the server lets the next attempt wait for an answer.
    server.emplace(port, 0);
    // Takes the only place in the queue, so that the client's attempt, due after two seconds,
    // stays unanswered through the ten steps below. It must neither fail nor hold up a frame.
    const auto filler = Platform::TcpSocket::connect(server->HOST, port, 1s);
    ASSERT_TRUE(filler);
    for (int step = 0; step < 10; ++step)
        pass(1s);
    EXPECT_EQ(events.Count(), 0U);
    EXPECT_FALSE(client->isConnected());

    // The same attempt gets through once there is room, however many frames it took.
    ASSERT_TRUE(server->accept());
    acceptClient("connected again");
    expectQuiet();
}

// As the watch connection is: only carried through the connects that its owner begins.
TEST_F(Connection, AConnectionThatIsNotSteppedNeverClosesOrConnectsAgainByItself) {
    const auto record = [this](std::string name) {
        return [this, name](bool isReconnect) { events.Add(name + (isReconnect ? " again" : "")); };
    };
    const auto watcher = [&] {
        return std::make_unique<FireSocketClient>(
            LoopbackServer::HOST, port,
            FireSocketClient::Callbacks{record("connected"), record("closed"), record("failed")});
    };
    // Carries the attempt through with updateConnect() alone and returns its event only if there
    // was exactly one, so a doubled callback fails the test as well.
    const auto connect = [&](FireSocketClient& client) {
        client.ConnectInBackground();
        const bool ended = eventually([&] {
            client.updateConnect();
            return !client.isConnecting();
        });
        return ended && events.Count() == 1 ? *events.TakeFirst() : "no single event";
    };
    // Ten seconds are well past the two after which a stepped client reconnects. Both the list and
    // the server's queue must stay empty.
    const auto passQuietly = [&](FireSocketClient& client) {
        for (int step = 0; step < 10; ++step) {
            clock.advance(1s);
            client.updateConnect();
        }
        EXPECT_EQ(events.Count(), 0U);
        EXPECT_FALSE(server->accept(100ms));
    };

    const auto lost = watcher();
    EXPECT_EQ(connect(*lost), "connected");
    FramePeer(server->accept()).close();
    ASSERT_TRUE(eventually([&] { return !lost->isConnected(); }));
    passQuietly(*lost);

    const auto silent = watcher();
    EXPECT_EQ(connect(*silent), "connected");
    // Keeps the accepted socket open and answers nothing, so the loss at 16 seconds comes from the
    // unanswered ping and not from a close.
    const FramePeer quiet(server->accept());
    for (int second = 0; second < 16; ++second) {
        clock.advance(1s);
        silent->updateConnect();
    }
    EXPECT_FALSE(silent->isConnected());
    passQuietly(*silent);

    server.reset();
    const auto failed = watcher();
    EXPECT_EQ(connect(*failed), "failed again");
    // The server is back, so an attempt to reconnect would succeed and be noticed.
    server.emplace(port);
    passQuietly(*failed);
}

TEST_F(Connection, AFinalDisconnectCallsOffTheReconnect) {
    peer->close();
    expectLoss();
    client->Disconnect(false, false);
    pass(60s);
    EXPECT_THAT(events.snapshot(), ElementsAre("closed"));
}

TEST_F(Connection, DroppingItClosesTheSocketAndRunsNothing) {
    // Leaves a packet waiting in the client, so that dropping it has more to call off than its own
    // timers. After 60 seconds neither the packet nor a callback may have run.
    peer->send(notice("late", 1000));
    expectQuiet();
    client->Disconnect(false, true);
    client.reset();
    EXPECT_TRUE(eventually([&] { return peer->isClosed(); }));
    clock.advance(60s);
    EXPECT_EQ(events.Count(), 0U);
    EXPECT_EQ(clock.pendingTasks(), 0U);
}

TEST(ConnectionDrop, IsSafeFromItsOwnCallback) {
    Platform::VirtualClock clock;
    const Platform::ScopedService<Platform::Clock> virtualTime(clock);
    std::unique_ptr<FireSocketClient> client;
    // The name cannot be resolved, so Connect() fails and calls back while it is still running.
    // The callback destroys the client, after which Connect() must not touch any member on its way
    // out.
    client = std::make_unique<FireSocketClient>(
        "game.varlo.invalid", 16100, FireSocketClient::Callbacks{.onFailedCallback = [&](bool) { client.reset(); }});
    EXPECT_FALSE(client->Connect());
    EXPECT_FALSE(client);
    EXPECT_EQ(clock.pendingTasks(), 0U);
}

// The logout drops the connection on the listen thread or, when delayed, on the thread that moves the clock, which
// sends the pings too; meanwhile the other thread goes on with notices, pongs or a delayed logout of its own.
TEST(ConnectionDrop, IsSafeFromAHandlerOnAnyThread) {
    Platform::VirtualClock clock;
    const Platform::ScopedService<Platform::Clock> virtualTime(clock);
    LoopbackServer server;
    // Delays in milliseconds of the two logout packets: both at once, both on the clock, one of
    // each, and both at five seconds, when the first ping is due as well.
    const std::pair<int, int> delays[] = {{0, 0}, {500, 500}, {500, 0}, {5000, 5000}};
    for (int round = 0; round < 200; ++round) {
        Guarded<std::shared_ptr<FireSocketClient>> owner(
            std::make_shared<FireSocketClient>(server.HOST, server.port()));
        // Lets the timer thread look at the client without being an owner that keeps it alive
        // after the logout.
        const std::weak_ptr<FireSocketClient> watched = owner.get();
        std::atomic<int> logouts = 0;
        const auto logout = owner.get()->RegisterPacketHandler("overriden", [&](const Packet&) {
            // take() empties the owner, so only one handler can get the client and disconnect it.
            if (const auto client = owner.take())
                client->Disconnect(false, true);
            ++logouts;
        });
        const auto busy = owner.get()->RegisterPacketHandler("message", [](const Packet&) {});
        ASSERT_TRUE(owner.get()->Connect());
        FramePeer peer(server.accept(), FramePeer::Pings::Answered);
        const auto overriden = [](int delay) {
            // The string literal suffix keeps the zero byte that ends the frame; as a plain C
            // string it would be cut off there.
            return R"({"name":"overriden","message":{"timeout":)" + std::to_string(delay) + "}}\0"s;
        };
        const auto [first, second] = delays[round % std::size(delays)];
        peer.sendBytes(overriden(first) + overriden(second));
        // Time waits for each pong, as it would not on a busy machine's real clock.
        const auto answered = [&] {
            const auto client = watched.lock();
            // A client that is already gone awaits nothing, so the clock may go on.
            return !client || !client->awaitsPong();
        };
        // Declared last in the round, so it is stopped and joined before the peer and the
        // subscriptions it runs beside are destroyed.
        const std::jthread timers([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                if (!eventually([&] { return stop.stop_requested() || answered(); }))
                    return ADD_FAILURE() << "a ping was never answered";
                clock.advance(100ms);
            }
        });
        ASSERT_TRUE(eventually([&] {
            // Each poll sends another notice, which keeps the listen thread busy while the logout
            // takes the client away.
            peer.send(notice("busy"));
            return peer.isClosed() && logouts > 0;
        }));
        // The count rises on every run of the handler, even one that finds the owner empty, so 1
        // means that the second logout packet was not delivered after the first had disconnected.
        EXPECT_EQ(logouts, 1);
    }
}

} // namespace
