#pragma once

#include "platform/core/Log.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

/// Collects the log events of one type, or of every type, while it lives. Events come on any thread, and one may still
/// be on its way after the recorder has gone.
class LogRecorder {
public:
    explicit LogRecorder(std::optional<Platform::LogType> type = std::nullopt)
        : m_subscription(Platform::onLog([record = m_record, type](const Platform::LogEvent& event) {
              const std::lock_guard lock(record->mutex);
              if (!type || event.type == *type)
                  record->texts.emplace_back(event.text);
          })) {}

    std::vector<std::string> texts() const {
        const std::lock_guard lock(m_record->mutex);
        return m_record->texts;
    }

private:
    struct Record {
        std::mutex mutex;
        std::vector<std::string> texts;
    };

    const std::shared_ptr<Record> m_record = std::make_shared<Record>();
    Platform::Subscription m_subscription;
};
