#pragma once

#include "board/QuorbelScene.h"
#include "support/game/Game.h"

namespace Support {

/// Plays the board as a person would: it looks at what is visible and enabled, and presses it through real pointer
/// events. It has a random source of its own, so that its choices leave the dice alone.
class ScriptedPlayer {
public:
    ScriptedPlayer(Game& game, std::uint64_t seed) : m_game(game), m_random(seed) {}

    /// Presses one thing. False when nothing is being asked of it.
    bool act();

    /// Plays until the game is over or the condition holds. Throws when the game waits for this player and there is
    /// nothing to press, when the screen differs from the engine at the start of a turn, or after that much game time.
    void play(const Game::Condition& until = {}, double seconds = 6 * 3600);

    /// What differs between the screen and the engine's state; empty when nothing does.
    std::string differenceFromEngine();

    /// How often each control has been pressed, by name.
    std::map<std::string, int> pressed;
    /// Called before each press.
    std::function<void(const Ui::Node&)> beforePress = [](const Ui::Node&) {};

private:
    QuorbelScene& scene() { return m_game.controller<QuorbelScene>(); }
    BoardParts& board() { return scene().parts(); }
    bool chance(int percent) { return m_random.Next(100) < percent; }
    bool press(const Ui::Node& control);
    bool pressFirst(const Ui::Node& holder, std::initializer_list<const char*> names);
    bool tapLitPlace();

    bool answerDialog();
    bool playOverlays();
    bool trade(const Ui::Node& panel);
    bool pick();
    bool deal();
    bool takeTurn();
    bool isEngineWaiting();

    Game& m_game;
    Platform::Random m_random;
    /// Optional actions left before it moves the turn on.
    int m_whims = 0;
    /// Its money at its last tap on a place to build, sell, mortgage or redeem.
    std::optional<int> m_moneyAtLastPick;
};

} // namespace Support
