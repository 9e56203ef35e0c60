#pragma once

#include <string>

namespace Ui {

/// The loudspeaker. Clips are resource names; volumes run from 0 to 1. A missing clip or device means silence.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(const std::string& clip, double volume) = 0;
    /// Plays the clip once in place of the held one, for as long as a control is held.
    virtual void playHeld(const std::string& clip, double volume) = 0;
    virtual void stopHeld() = 0;
    /// Loops the clip in place of the music that is playing.
    virtual void playMusic(const std::string& clip, double volume) = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual void stopMusic() = 0;
};

/// The sound device, unless a Platform::ScopedService<Audio> replaces it.
Audio& audio();

} // namespace Ui
