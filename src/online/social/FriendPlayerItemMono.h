#pragma once

#include "platform/ui/Component.h"

/// The buttons of a friend's, a would-be friend's or a blocked player's row.
class FriendPlayerItemMono final : public Ui::Component {
public:
    using DoAction = std::function<void(const std::string& action)>;

    FriendPlayerItemMono(Ui::Node node, int playerID, DoAction doAction);

private:
    void confirm(const std::string& action) const;
    /// The press, in the trace log, with the row it came from.
    void trace(const char* press) const;

    int playerID;
    DoAction doAction;
};
