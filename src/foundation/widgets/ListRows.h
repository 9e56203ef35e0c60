#pragma once

#include "foundation/Friends.h"
#include "platform/ui/Component.h"
#include "protocol/messages/Lobby.h"

/// A row of the tournament list, which counts down in its "TourStartsText".
class TourMono final : public Ui::Component {
public:
    using Component::Component;

    void updateTimeRemaining(int seconds);

    int tournamentID = 0;

private:
    Ui::Routine countDown(int secs);
};

/// A row of a room list.
class TableMono final : public Ui::Component {
public:
    TableMono(Ui::Node node, FireSocket::Packets::Table table) : Component(std::move(node)), table(std::move(table)) {}

    FireSocket::Packets::Table table;
};

/// A row of the friends-game list, on a TapArea (so a drag scrolls instead). A tap ticks a friend who is free, or picks
/// the room of one who is playing.
class ScrollableItemClick final : public Ui::Component {
public:
    ScrollableItemClick(Ui::Node node, std::shared_ptr<GameFriend> gameFriend);

private:
    void onTap();
    void toggleWatch();
    void showMarks() const;

    std::shared_ptr<GameFriend> gameFriend;
};
