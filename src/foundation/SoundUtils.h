#pragma once

#include <string>

/// Plays the sound effects and the music. Main thread only.
class SoundUtils {
public:
    static constexpr const char* MOVE = "move";
    static constexpr const char* SIRENE = "sirene";
    static constexpr const char* ROLLING_DICES = "rolling_dices";
    static constexpr const char* FLIP_CARD = "flip_card";
    static constexpr const char* CASH_IN = "cashin";
    static constexpr const char* MY_TURN = "my_turn";
    static constexpr const char* GAME_OVER = "game_over";
    static constexpr const char* MORTGAGE = "mortgage";
    static constexpr const char* UNMORTGAGE = "unmortgage";
    static constexpr const char* OPEN_GAME = "open_game";
    static constexpr const char* BUILD = "build";
    static constexpr const char* SELL = "sell";
    static constexpr const char* JAIL_DOWN = "jail_down";
    static constexpr const char* JAIL_UP = "jail_up";
    static constexpr const char* COIN_DROP = "coin_drop";
    static constexpr const char* ACHIEVEMENT = "achievement";
    static constexpr const char* TRAC_WHEEL = "trac_wheel";
    static constexpr const char* WHEEL_WINDUP = "wheel_windup";
    static constexpr const char* WHEEL_RESULT_HAPPY = "wheel_result_happy";
    static constexpr const char* WHEEL_RESULT_SAD = "wheel_result";
    static constexpr const char* SHOOT_FIRE = "shot_part2_fail";
    static constexpr const char* SHOOT_LUCK = "shot_part2_success";
    static constexpr const char* SHOT_IN = "shot_in";
    static constexpr const char* SUBWAY = "subway";
    static constexpr const char* TORNADO = "tornado";
    static constexpr const char* IMMUNITY = "immunity";
    static constexpr const char* OLYMPICS = "olympics";
    static constexpr const char* LIGHTING = "lighting";
    static constexpr const char* TRAP_SET = "trap_set";
    static constexpr const char* TRAP_CLOSE = "trap_close";
    static constexpr const char* TRAP_OPEN = "trap_open";
    static constexpr const char* BED_SET = "bed_set";
    static constexpr const char* STRATEGY_CARD_PLAYED = "strategy_card_played";
    static constexpr const char* TOURNAMENT_OVER = "tournament_over";
    static constexpr const char* HORSE_MOVE = "horse_move";
    static constexpr const char* MUSIC = "music";
    static constexpr const char* INTRO = "intro";

    static SoundUtils& instance();

    /// A negative volume means the usual one. An id without a clip plays nothing.
    void playSound(const std::string& id, double volumeOverride = -1);

    /// Plays the sound of a control that is held, in place of the last one; stopHeldSound() ends it.
    void playHeldSound(const std::string& id);
    void stopHeldSound();

    /// Loops the clip, silently if the player has turned the music off. It ends with the scene.
    void playMusic(const std::string& id);
    /// The menu's music, which goes on through scene changes until it is stopped or replaced.
    void playIntroMusic();
    void stopMusic();
    void onSceneClosed();
    /// The music switch, which is remembered.
    void muteMusic(bool mute);
    /// Music is playing audibly.
    bool hasMusic() const;

    /// The application was paused or resumed.
    void deactivate();
    void activate();

    /// The effects switch is off.
    bool isMute = false;

private:
    double musicVolume() const;

    std::string m_music;
    bool isDeactivated = false;
};
