#pragma once

#include "platform/core/Log.h"

#include <mutex>
#include <vector>

/// Collects the log events of one type while it lives.
class LogRecorder {
public:
    explicit LogRecorder(Platform::LogType type)
        : m_subscription(Platform::onLog([this, type](const Platform::LogEvent& event) {
              const std::lock_guard lock(m_mutex);
              if (event.type == type)
                  m_texts.emplace_back(event.text);
          })) {}

    std::vector<std::string> texts() const {
        const std::lock_guard lock(m_mutex);
        return m_texts;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_texts;
    Platform::Subscription m_subscription;
};
