/*
 * Tries TcpSocket against a server on the same machine: connecting, giving up, failing to write,
 * and writing from two threads at once. A failed connect gives an empty result and a failed write
 * gives false, so the tests check return values.
 */
#include "support/net/LoopbackServer.h"

#include <gtest/gtest.h>
#include <thread>

using Platform::Milliseconds;
using Platform::TcpSocket;
using Support::LoopbackServer;

namespace {

TEST(TcpSocket, ConnectsByNameButNotToWhatCannotExist) {
    LoopbackServer server;
    EXPECT_TRUE(TcpSocket::connect("localhost", server.port(), Support::PATIENCE));
    // The top-level domain .invalid is reserved and does not resolve.
    EXPECT_FALSE(TcpSocket::connect("game.varlo.invalid", server.port(), Support::PATIENCE));
    // Cut to 16 bits, this number would be the server's own port again and the connection would
    // succeed.
    EXPECT_FALSE(TcpSocket::connect(server.HOST, server.port() + 65536, Support::PATIENCE));
}

TEST(TcpSocket, GivesUpOnAServerThatDoesNotAnswer) {
    // With its backlog full, the port neither accepts nor refuses.
    LoopbackServer server(0, 0);
    // Kept in a variable, since it must go on filling the backlog during the second attempt.
    const auto waiting = TcpSocket::connect(server.HOST, server.port(), Support::PATIENCE);
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(TcpSocket::connect(server.HOST, server.port(), Milliseconds(50)));
}

TEST(TcpSocket, AWriteFailsWhenThePeerHasGoneOrStoppedReading) {
    for (const bool peerHasGone : {true, false}) {
        LoopbackServer server;
        const auto socket = TcpSocket::connect(server.HOST, server.port(), Milliseconds(100));
        ASSERT_TRUE(socket);
        if (peerHasGone)
            server.accept().reset();
        const std::string block(1 << 20, 'x');
        // The first writes may still fit into the system's buffers, so the block is repeated until
        // one fails.
        EXPECT_TRUE(Support::eventually([&] { return !socket->write(block); }));
        EXPECT_FALSE(socket->write("more"));
    }
}

TEST(TcpSocket, AWriteLargerThanTheBuffersStaysInOnePiece) {
    constexpr std::size_t size = 16 << 20;
    LoopbackServer server;
    const auto socket = TcpSocket::connect(server.HOST, server.port(), Support::PATIENCE);
    const auto peer = server.accept();
    ASSERT_TRUE(socket && peer);
    const std::string as(size, 'a'), bs(size, 'b');
    // Declared after the strings, so the threads are joined before the strings are destroyed.
    const std::jthread first([&] { socket->write(as); }), second([&] { socket->write(bs); });

    std::string received;
    char buffer[4096];
    while (received.size() < 2 * size) {
        const auto bytes = peer->read(buffer);
        ASSERT_TRUE(bytes && !bytes->empty());
        received += *bytes;
    }
    // Either thread may come first, but their bytes may not mix.
    EXPECT_TRUE(received == as + bs || received == bs + as);
}

} // namespace
