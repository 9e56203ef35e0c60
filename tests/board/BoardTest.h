/*
 * Opens a solo board and drives it to known points, for tests that then feed it single commands. A
 * test calls openBoard first, then playTurns to reach a roll of the player, and then receive;
 * board() and receive need the QuorbelScene to be open.
 */
#pragma once

#include "support/fixture/GameTest.h"
#include "support/player/ScriptedPlayer.h"

/// A solo game against two robots.
class BoardTest : public Support::GameTest {
protected:
    // Long frames let the same stretch of game time pass in fewer steps.
    BoardTest() { frameLength = std::chrono::milliseconds(100); }

    void openBoard(Scenes::Parameters more = {}) {
        // merge adds only keys that are absent, so the caller's own values win over these.
        more.merge(Scenes::Parameters{
            {"isSinglePlayer", "true"}, {"isRobots", "true"}, {"numPlayers", "3"}, {"startMoney", "2500"}});
        open("QuorbelScene", more);
    }

    /// Stops when the player is asked to roll again.
    void playTurns(int turns) {
        // Counted from the presses so far, so playTurns(0) rolls nothing and stops at the next
        // request to roll, once no command is left in the queue.
        const int goal = player.pressed["RollButtonImage"] + turns;
        player.play([&] {
            return player.pressed["RollButtonImage"] >= goal && canUse(find("RollButtonImage")) &&
                   !find("JailPanel").isShown() && controller<QuorbelScene>().commands().isEmpty();
        });
        ASSERT_FALSE(board().table.gameOver);
    }

    template <class Command>
    void receive(const char* name, Command command) {
        controller<QuorbelScene>().commands().handleAsyncCommand(name, FireSocket::Packets::share(std::move(command)));
        // The command is queued, not carried out at once; the frames let the scene take it and
        // show the result.
        frame();
        frame();
    }

    BoardParts& board() { return controller<QuorbelScene>().parts(); }

    Support::ScriptedPlayer player{*this, 1};
};
