#pragma once

#include "platform/core/Log.h"

#include <string>

/// While it lives, every exception that reaches the log is traced and, on the main thread, reported to the web service.
class CrashReporter {
public:
    CrashReporter();

    static void reportProblemToServer(const std::string& logString, const std::string& stackTrace,
                                      std::size_t tracesLen);

private:
    void handlePlexaLog(const std::string& logString, const std::string& stackTrace);

    std::string m_lastReported;
    Platform::Subscription m_subscription;
};
