/*
 * Enters new namespaces with unshare() and runs shell commands, which inherit them as child
 * processes.
 */
#include "support/net/OwnNetwork.h"

#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace Support::OwnNetwork {

Entry enter() {
    // Maps root inside to this user outside, as in "0 1000 1". Read before unshare(), after which
    // getuid() no longer gives the real id.
    const std::string user = "0 " + std::to_string(getuid()) + " 1";
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return Entry::Refused;
    return std::ofstream("/proc/self/uid_map") << user << std::flush ? Entry::Made : Entry::Failed;
}

bool shell(const std::string& command) {
    return std::system(("PATH=$PATH:/usr/sbin:/sbin; " + command).c_str()) == 0;
}

bool awaitLink(const std::string& adapter, const std::string& state) {
    return shell("for i in $(seq 100); do ip link show " + adapter + " | grep -q '" + state +
                 "' && exit; sleep 0.1; done; false");
}

} // namespace Support::OwnNetwork
