#pragma once

#include "engine/Phase.h"
#include "engine/rules/Rule.h"
#include "engine/rules/Timers.h"

namespace Varlo::Server {

/// What the game waits for, and the command that asks for it. An answer is taken only while its phase lasts.
class Prompt : Rule {
public:
    using Rule::Rule;

    Phase phase() const { return m_phase; }
    bool is(Phase phase) const { return m_phase == phase; }
    bool isRunning() const { return !is(Phase::NotStarted) && !is(Phase::Over); }
    /// The awaited bidder during an auction, else the current player.
    int awaitedID() const;
    bool awaits(int playerID, Phase phase) const { return is(phase) && playerID == awaitedID(); }

    /// For a phase that other commands have announced, or that asks nobody.
    void enter(Phase phase) { m_phase = phase; }
    void ask(Phase phase, int delay);
    /// Nothing is asked until the step has run.
    void continueAfter(int delay, std::function<void()> step);
    /// The same for an outcome that the players have been shown, and that must hold whatever they do meanwhile.
    void takeEffectAfter(int delay, std::function<void()> outcome);
    /// Lets a shown outcome take effect now.
    void takeEffectNow();
    /// Ends the game for good.
    void close();

    /// Asks again on a device that has missed the question.
    void repeat();
    /// Opens the question's panel again after a trade has taken its place.
    void reopenPanel();

private:
    void send(int delay) const;
    int timeUntilShown() const;

    Phase m_phase = Phase::NotStarted;
    Timers::Handle m_outcome;
    Platform::Milliseconds m_shownAt{0};
};

} // namespace Varlo::Server
