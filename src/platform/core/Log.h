#pragma once

#include "platform/core/Subscription.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogType { Info, Warning, Error, Exception };

struct LogEvent {
    LogType type;
    std::string_view text;
    /// Where an exception was caught.
    std::string_view stackTrace;
};

/// Hands the event to every listener, on the calling thread. Nothing is printed unless a listener does it.
/// Error means a fault of the program, such as a layout that lacks an object; tests fail on it.
void log(LogType type, std::string_view text, std::string_view stackTrace = {});

/// A listener may log, and may still be running on another thread just after its subscription ends.
[[nodiscard]] Subscription onLog(std::function<void(const LogEvent&)> listener);

/// Logs the exception being handled as LogType::Exception. Only inside a catch block.
void logCurrentException() noexcept;

/// Runs the work; what it throws is logged and goes no further.
template <class Work>
void guarded(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        logCurrentException();
    }
}

} // namespace Platform
