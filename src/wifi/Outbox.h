#pragma once

#include "platform/core/Clock.h"

#include <deque>
#include <functional>
#include <string>

namespace Varlo::server {

struct SendQueueItem {
    std::string cmdName;
    std::string data;
    /// Empty for a datagram that is sent once and never acknowledged.
    std::string queueID;
    int sendAttempt = 0;
    Platform::Milliseconds sentTime{};
};

/// The commands for one guest. The next is held back until the last is acknowledged or given up, which keeps them in
/// order over a network that does not.
class Outbox {
public:
    void add(SendQueueItem item);
    void acknowledge(const std::string& queueID);
    /// Sends and resends what is due.
    void flush(const std::function<void(const std::string& data)>& emit);
    /// Sends everything still waiting once, in order, and forgets it: for a session that ends now.
    void flushAll(const std::function<void(const std::string& data)>& emit);
    void clear() { sendQueue.clear(); }

private:
    std::deque<SendQueueItem> sendQueue;
};

} // namespace Varlo::server
