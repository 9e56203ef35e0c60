#pragma once

#include "platform/ui/Component.h"

#include <set>

/// The user's friends and blocked players, as the web service last gave them. Without a login nothing is loaded.
class FriendsCache final : public Ui::Component {
public:
    using Component::Component;

    void loadFriends();
    void loadBlocks();
    void RefreshAfter(int delaySecs);

    bool friendsLoaded() const { return friends.loaded; }
    bool blocksLoaded() const { return blocks.loaded; }
    bool containsFriend(int playerID) const { return friends.ids.contains(playerID); }
    bool isBlocked(int playerID) const { return blocks.ids.contains(playerID); }

private:
    struct Book {
        /// Kept during a reload, so that a blocked player stays silent.
        std::set<int> ids;
        bool loaded = false;
        Ui::RoutineHandle request;
    };

    void load(Book& book, const std::string& path, const char* traceLabel);

    Book friends;
    Book blocks;
};
