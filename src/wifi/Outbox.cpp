/*
 * Queues datagrams and has at most the front one awaiting acknowledgement. Calling flush
 * repeatedly drives sending, resending and giving up, while acknowledge frees the front for the
 * next.
 */
#include "wifi/Outbox.h"

#include "foundation/core/Utils.h"

namespace Varlo::server {

namespace {

constexpr int MAX_SENDS = 3;
constexpr std::chrono::seconds RESEND_AFTER(2);
// Only a guest that has vanished falls this far behind, and rejoining sends it the whole game anew.
constexpr std::size_t MAX_WAITING = 500;

void traceLoss(const SendQueueItem& item, const std::string& outcome) {
    Utils::trace("[WIFI] Packet " + item.queueID + " = " + item.cmdName + " was not received.  " + outcome);
}

} // namespace

void Outbox::add(SendQueueItem item) {
    // A full queue drops its oldest item, even one already sent.
    if (sendQueue.size() >= MAX_WAITING)
        sendQueue.pop_front();
    sendQueue.push_back(std::move(item));
}

void Outbox::acknowledge(const std::string& queueID) {
    // Only an item that was sent and is still at the front can match, so a late acknowledgement
    // changes nothing.
    if (!sendQueue.empty() && sendQueue.front().sendAttempt > 0 && sendQueue.front().queueID == queueID)
        sendQueue.pop_front();
}

void Outbox::flush(const std::function<void(const std::string&)>& emit) {
    const Platform::Milliseconds now = Platform::clock().now();
    for (; !sendQueue.empty(); sendQueue.pop_front()) {
        SendQueueItem& item = sendQueue.front();
        if (item.sendAttempt > 0 && now < item.sentTime + RESEND_AFTER)
            return;
        if (item.sendAttempt == MAX_SENDS) {
            traceLoss(item, "Giving up");
            // Continues into the loop's pop_front, so the next item goes out in the same call.
            continue;
        }
        if (item.sendAttempt > 0)
            traceLoss(item, "Trying again: " + std::to_string(item.sendAttempt));
        emit(item.data);
        // Cut to whole seconds: an item sent at 10.9 s is due again at 12.0 s.
        item.sentTime = std::chrono::floor<std::chrono::seconds>(now);
        ++item.sendAttempt;
        // An item with an id stays in front to wait; one without is popped at once.
        if (!item.queueID.empty())
            return;
    }
}

void Outbox::flushAll(const std::function<void(const std::string&)>& emit) {
    for (const SendQueueItem& item : sendQueue)
        emit(item.data);
    sendQueue.clear();
}

} // namespace Varlo::server
