#include "protocol/messages/Friends.h"

namespace FireSocket::Packets {

GetOnlineFacebookFriends::GetOnlineFacebookFriends(const std::vector<std::int64_t>& idsSource)
    : ids(std::vector<OnlineFriendRequest>()) {
    for (const std::int64_t id : idsSource)
        ids.push_back({.id = std::to_string(id)});
}

} // namespace FireSocket::Packets
