/*
 * Runs each device as a process in a network namespace of its own, joined to the others by a
 * bridge in a further namespace. run() forks the process that makes the bridge, which forks one
 * process per device, which in turn forks one for each life, one after the other. They share an
 * array of slots in which a device counts its frames and leaves its report, and the counts keep
 * the frames in step.
 */
#include "BridgedNetwork.h"

#include "support/net/OwnNetwork.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <deque>
#include <span>

namespace OwnNetwork = Support::OwnNetwork;
using OwnNetwork::shell;
using std::to_string;

namespace BridgedNetwork {

namespace {

// Exit status by which the bridge's process tells run() that namespaces were refused.
constexpr int NO_NAMESPACES = 77;
// No running device counts this far, so nobody waits for one that is done.
constexpr int FINISHED = std::numeric_limits<int>::max();

/// In memory that all the processes share.
struct Slot {
    // Starts at 0, as an anonymous mapping is zero-filled, and goes on counting through all the
    // lives of a device.
    std::atomic<int> frames;
    char report[8000];
};

class BadSocket final : public Platform::UdpSocket {
public:
    explicit BadSocket(int port) : UdpSocket({"0.0.0.0", port}), m_random(port) {}

    std::optional<Platform::Datagram> receive() const override {
        while (auto datagram = UdpSocket::receive()) {
            // Fate 0 loses the datagram, 1 only keeps it for later, 2 delivers it now and again
            // later, and a higher one delivers it once.
            const int fate = m_random.Next(20);
            if (fate == 1 || fate == 2)
                m_late.push_back(*datagram);
            if (fate > 1)
                return datagram;
        }
        if (m_late.empty() || m_random.Next(10) > 0)
            return std::nullopt;
        const Platform::Datagram late = m_late.front();
        m_late.pop_front();
        return late;
    }

private:
    mutable Platform::Random m_random;
    mutable std::deque<Platform::Datagram> m_late;
};

struct Network final : Platform::LocalNetwork {
    std::unique_ptr<Platform::UdpSocket> open(int port) const override {
        return isBad ? std::make_unique<BadSocket>(port) : LocalNetwork::open(port);
    }
    bool isBad = false;
};

// The child leaves by _exit, so it neither returns into the caller's code nor runs the exit
// handlers it inherited from the test program. The signal set on the parent's death keeps a killed
// run from leaving devices behind.
pid_t spawn(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        _exit(body());
    }
    return child;
}

int statusOf(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Copying writes no terminator: the last byte is left alone, and its zero from the mapping ends
// even the longest report.
void writeReport(Slot& slot, const std::string& text) {
    text.copy(slot.report, sizeof slot.report - 1);
}

// Only the refusal of the namespaces themselves means that this user may not; whatever fails after that is a fault.
int makeBridge() {
    const OwnNetwork::Entry entry = OwnNetwork::enter();
    if (entry == OwnNetwork::Entry::Refused)
        return NO_NAMESPACES;
    return entry == OwnNetwork::Entry::Made && shell("ip link add br0 up type bridge") ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The parent made the bridge, so its process ID names the namespace that takes the far end of the
// cable. That end must be attached from in there, because br0 does not exist here.
bool plugIn(std::size_t index) {
    const std::string bridge = to_string(getppid()), port = "port" + to_string(index);
    return unshare(CLONE_NEWNET) == 0 &&
           shell("ip link add eth0 type veth peer name " + port + " netns " + bridge + " && ip addr add 10.0.0." +
                 to_string(index + 1) + "/24 brd + dev eth0 && ip link set eth0 up && nsenter -t " + bridge +
                 " -n ip link set " + port + " master br0 up") &&
           OwnNetwork::awaitLink("eth0", "state UP");
}

int live(const Life& life, std::span<Slot> slots, std::size_t index, bool isBad) {
    Slot& own = slots[index];
    // The frame count is part of the seed, so a second life does not repeat the draws of the
    // first.
    Support::Game game(index + 1 + own.frames);
    Network network;
    network.isBad = isBad;
    const Platform::ScopedService<Platform::LocalNetwork> installed(network);
    game.frameLength = std::chrono::milliseconds(50);
    game.beforeFrame = [&] {
        // Counting before waiting makes this a barrier: a frame goes on once no other device is
        // behind it. While a killed device has its next life started, the others wait here.
        ++own.frames;
        while (std::ranges::any_of(slots, [&](const Slot& other) { return other.frames < own.frames; }))
            usleep(20);
    };
    std::string report;
    Platform::guarded([&] { report = life(game); });
    for (const std::string& fault : game.takeFaults())
        report += "FAULT: " + fault;
    writeReport(own, report);
    return EXIT_SUCCESS;
}

int runDevice(const Device& device, std::span<Slot> slots, std::size_t index, bool isBad) {
    const bool isPluggedIn = plugIn(index);
    for (const Life& life : isPluggedIn ? device : Device())
        statusOf(spawn([&] { return live(life, slots, index, isBad); }));
    if (!isPluggedIn)
        writeReport(slots[index], "FAULT: the device could not be plugged into the bridge");
    // Also set when plugging in failed, or the other devices would wait for this one for ever.
    slots[index].frames = FINISHED;
    return isPluggedIn ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

std::optional<std::vector<std::string>> run(const std::vector<Device>& devices, bool isBad) {
    const std::size_t size = devices.size() * sizeof(Slot);
    void* shared = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const std::span slots(static_cast<Slot*>(shared), devices.size());
    const int status = statusOf(spawn([&] {
        if (const int made = makeBridge(); made != EXIT_SUCCESS) {
            writeReport(slots.front(), "FAULT: the bridge could not be made");
            return made;
        }
        std::vector<pid_t> children;
        // Taking i by reference works because fork gives each child its own copy of the loop's
        // memory.
        for (std::size_t i = 0; i < devices.size(); ++i)
            children.push_back(spawn([&] { return runDevice(devices[i], slots, i, isBad); }));
        int worst = 0;
        for (const pid_t child : children)
            worst = std::max(worst, statusOf(child));
        return worst;
    }));
    std::vector<std::string> reports;
    for (const Slot& slot : slots)
        reports.emplace_back(slot.report);
    munmap(shared, size);
    return status == NO_NAMESPACES ? std::nullopt : std::optional(reports);
}

} // namespace BridgedNetwork
