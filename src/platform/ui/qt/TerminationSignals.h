#pragma once

#include <QSocketNotifier>

#include <csignal>
#include <functional>

namespace Ui {

/// While it lives, an interrupt, a termination or a hang-up of the process becomes a call on the main thread, so that
/// the game can save and quit as it does when its window is closed. Only one may live at a time.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    static constexpr int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[std::size(SIGNALS)] = {};
};

} // namespace Ui
