#pragma once

#include <string>

namespace Varlo::server {

/// A goal. Its progress is kept on the device, in the preference named by its id.
struct Achievement {
    /// Also the translation key of its title and the name of its picture.
    std::string id;
    int xp = 0;
    /// Above 1 for the counters of wins.
    int completedState = 1;
    /// As last loaded.
    int state = 0;
    /// The bonus that its latest completion brought.
    int coinsGive = 0;

    bool isCompleted() const { return state >= completedState; }
    /// A counter that has been completed stays so, even when a broken streak has set it back.
    void load();
    /// Stores it as done and adds its experience, which may bring a bonus of pending coins.
    void complete();
    /// Adds one to a counter. True the first time that it reaches its target.
    bool count() const;
};

} // namespace Varlo::server
