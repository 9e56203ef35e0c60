#include "platform/core/UdpSocket.h"
#include "support/net/OwnNetwork.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int NO_NAMESPACES = 77;

namespace OwnNetwork = Support::OwnNetwork;
using OwnNetwork::shell;

/// The number of the first step that fails, or 0. In a network namespace of its own, which sees nothing of this
/// machine's network.
int firstFailingStep() {
    const OwnNetwork::Entry entry = OwnNetwork::enter();
    if (entry != OwnNetwork::Entry::Made)
        return entry == OwnNetwork::Entry::Refused ? NO_NAMESPACES : 1;
    const Platform::LocalNetwork network;
    const bool steps[] = {
        // Loopback alone is no network.
        shell("ip link set lo up && ip addr add 127.0.0.2/8 dev lo") && network.address().empty(),
        // A wired adapter counts once its cable is in.
        shell("ip link add eth0 type veth peer name eth1 && ip addr add 10.1.2.3/24 brd + dev eth0 && "
              "ip link set eth0 up") &&
            network.address().empty(),
        shell("ip link set eth1 up") && OwnNetwork::awaitLink("eth0", "state UP") && network.address() == "10.1.2.3" &&
            network.broadcastAddress() == "10.1.2.255",
        shell("ip link set eth1 down") && OwnNetwork::awaitLink("eth0", "NO-CARRIER") && network.address().empty() &&
            network.broadcastAddress().empty(),
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        if (!steps[step])
            return static_cast<int>(step) + 2;
    }
    return 0;
}

TEST(LocalNetwork, IsTheFirstAdapterThatIsUpAndConnectedAndNeverLoopback) {
    const pid_t child = fork();
    if (child == 0)
        _exit(firstFailingStep());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NO_NAMESPACES)
        GTEST_SKIP() << "no network namespace can be made here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the first step that failed";
}

} // namespace
