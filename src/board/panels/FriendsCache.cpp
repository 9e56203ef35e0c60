/*
 * Loads two lists of player ids, friends and blocked players, through one shared routine that
 * differs only in the book it fills. The ids of the last good reply stay usable during a reload,
 * while the loaded flag tells whether the latest one has arrived.
 */
#include "board/panels/FriendsCache.h"

#include "foundation/FriendsService.h"
#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"

namespace {

// Friends come as records and blocked players as bare ids.
int idOf(const JsonNode& entry) {
    if (!entry.isObject())
        return entry.asInt();
    // A record without a nickname becomes 0, which load() leaves out.
    return entry["nickname"].asText().empty() ? 0 : entry["id"].asInt();
}

} // namespace

void FriendsCache::loadFriends() {
    load(friends, Config::GET_FRIENDS_URL, "loadFriends result GAME FRIENDS");
}

void FriendsCache::loadBlocks() {
    load(blocks, Config::GET_BLOCKS_URL, "loadFriends result GAME BLOCKS");
}

void FriendsCache::RefreshAfter(int delaySecs) {
    after(delaySecs, [this] { loadFriends(); });
}

void FriendsCache::load(Book& book, const std::string& path, const char* traceLabel) {
    if (ModelLocator::getInstance().accountID == 0)
        return;
    const auto fill = [&book](const JsonNode& list) {
        // A reply without a list keeps the old ids and leaves loaded false. An empty list does
        // clear them and counts as loaded.
        if (!list.exists())
            return;
        book.ids.clear();
        for (const JsonNode& entry : list.items()) {
            if (const int id = idOf(entry); id > 0)
                book.ids.insert(id);
        }
        book.loaded = true;
    };
    book.loaded = false;
    // An earlier request for the same book is stopped, so that its late reply cannot overwrite the
    // newer one.
    book.request.stop();
    book.request = FriendsService::loadList(*this, path, fill, {}, traceLabel);
}
