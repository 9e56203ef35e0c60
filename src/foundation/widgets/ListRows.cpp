/*
 * Drives two kinds of list row: one rewrites its countdown each second, the other turns taps into
 * marks on a shared friend record and a room choice in FriendsMailbox.
 */
#include "foundation/widgets/ListRows.h"

#include "foundation/Mailboxes.h"
#include "foundation/core/Texts.h"

#include <array>
#include <cstdio>

void TourMono::updateTimeRemaining(int seconds) {
    // Ends the previous countdown, so that two do not write to the same text.
    stopRoutines();
    startRoutine(countDown(seconds));
}

Ui::Routine TourMono::countDown(int secs) {
    // Against a fixed start, so that late frames do not add up over hours.
    for (double nextUpdate = Ui::frameTime(); secs-- > 0;) {
        // The count is already lowered here: 3661 shows 01:01:00 first, and the last text is
        // 00:00:00. With 0 or less the loop does not run and the old text stays.
        std::array<char, 32> clock{};
        std::snprintf(clock.data(), clock.size(), "%02d:%02d:%02d", secs / 3600, secs / 60 % 60, secs % 60);
        find("TourStartsText").setText(Texts::get("Tournament starts in [minutes]", {{"minutes", clock.data()}}));
        co_await Ui::wait(++nextUpdate - Ui::frameTime());
    }
}

ScrollableItemClick::ScrollableItemClick(Ui::Node node, std::shared_ptr<GameFriend> gameFriend)
    : Component(std::move(node)), gameFriend(std::move(gameFriend)) {
    onClick(this->node(), [this] { onTap(); });
    showMarks();
}

void ScrollableItemClick::onTap() {
    if (gameFriend->online == GameFriend::FREE)
        gameFriend->selected = !gameFriend->selected;
    else if (gameFriend->online == GameFriend::PLAYING)
        toggleWatch();
    showMarks();
}

void ScrollableItemClick::toggleWatch() {
    // Read before the loop, which clears this row's flag along with its siblings', so that a
    // second tap undoes the first.
    const bool watch = !gameFriend->watchSelected;
    for (const Ui::Node& row : node().parent().children()) {
        if (const auto* other = row.component<ScrollableItemClick>()) {
            other->gameFriend->watchSelected = false;
            other->showMarks();
        }
    }
    gameFriend->watchSelected = watch;
    FriendsMailbox::SELECTED_WATCH_ROOM_GAMETYPE = watch ? gameFriend->roomGameTypeID : "regular";
    FriendsMailbox::SELECTED_WATCH_PLAYER_ROOM = watch ? gameFriend->roomID : 0;
}

void ScrollableItemClick::showMarks() const {
    find("CheckmarkImage").setShown(gameFriend->selected);
    find("WatchImage").setShown(gameFriend->watchSelected);
}
