#include "platform/core/UdpSocket.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr int NO_NAMESPACES = 77;

bool shell(const std::string& command) {
    return std::system(("PATH=$PATH:/usr/sbin:/sbin; " + command).c_str()) == 0;
}

bool awaitState(const std::string& state) {
    return shell("for i in $(seq 100); do ip link show eth0 | grep -q '" + state + "' && exit; sleep 0.1; done; false");
}

/// The number of the first step that fails, or 0. In a network namespace of its own, which sees nothing of this
/// machine's network.
int firstFailingStep() {
    const std::string user = "0 " + std::to_string(getuid()) + " 1";
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return NO_NAMESPACES;
    if (!(std::ofstream("/proc/self/uid_map") << user << std::flush))
        return 1;
    const Platform::LocalNetwork network;
    const bool steps[] = {
        // Loopback alone is no network.
        shell("ip link set lo up && ip addr add 127.0.0.2/8 dev lo") && network.address().empty(),
        // A wired adapter counts once its cable is in.
        shell("ip link add eth0 type veth peer name eth1 && ip addr add 10.1.2.3/24 brd + dev eth0 && "
              "ip link set eth0 up") &&
            network.address().empty(),
        shell("ip link set eth1 up") && awaitState("state UP") && network.address() == "10.1.2.3" &&
            network.broadcastAddress() == "10.1.2.255",
        shell("ip link set eth1 down") && awaitState("NO-CARRIER") && network.address().empty() &&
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
