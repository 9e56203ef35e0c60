/*
 * Turns process signals into an ordinary event-loop callback by way of a pipe. The installed
 * handler writes to one end, a socket notifier watches the other, and its slot empties the pipe
 * before it calls the function. Pipe, notifier and descriptor are ready before the handlers go in.
 */
#include "platform/ui/qt/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

namespace Ui {

namespace {

// A signal handler may do next to nothing: it writes one byte, and the event loop does the rest.
volatile std::sig_atomic_t wakeUpDescriptor = -1;

void wakeUp(int) {
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(wakeUpDescriptor, &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) {
    // Without a pipe the previous signal actions stay in force, and the missing notifier tells the
    // destructor that there is nothing to undo. O_NONBLOCK keeps the handler from stalling on a
    // full pipe and lets the read loop end on an empty one.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this, onSignal = std::move(onSignal)] {
        char bytes[16];
        // Signals that arrived close together are drained here as one, so they lead to a single
        // call.
        while (::read(m_pipe[0], bytes, sizeof bytes) > 0) {
        }
        onSignal();
    });
    wakeUpDescriptor = m_pipe[1];
    struct sigaction action = {};
    action.sa_handler = wakeUp;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(SIGNALS); ++i)
        sigaction(SIGNALS[i], &action, &m_previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier)
        return;
    // The old actions come back first, so that a later signal does not write to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(SIGNALS); ++i)
        sigaction(SIGNALS[i], &m_previous[i], nullptr);
    wakeUpDescriptor = -1;
    m_notifier.reset();
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

} // namespace Ui
