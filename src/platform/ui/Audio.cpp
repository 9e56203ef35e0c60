/*
 * Plays sound effects and looping music through SDL_mixer. Effects are decoded on first use and
 * kept by clip name until the mixer is destroyed, while music is loaded anew each time and held
 * one piece at a time. If the device does not open, that is logged once and the playing methods do
 * nothing.
 */
#include "platform/ui/Audio.h"

#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/ui/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

namespace Ui {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNELS = 16;
// Kept out of the pool of effects.
constexpr int HELD_CHANNEL = 0;

// SDL_mixer's full volume is 128, so 0.5 becomes 64.
int mixerVolume(double volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

SDL_RWops* open(const std::string& clip) {
    const auto bytes = Resources::load(clip);
    // SDL reads these bytes in place without copying them, so they must outlive the source. For
    // music that can mean as long as it plays.
    return bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
}

class MixerAudio final : public Audio {
public:
    MixerAudio() {
        // Without this, SDL would install its own handlers for SIGINT and SIGTERM when it starts.
        // It has to be set before Mix_OpenAudio(), which starts SDL's audio.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_open = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) == 0;
        if (m_open) {
            Mix_AllocateChannels(CHANNELS);
            // Reserving the first channel keeps play(), which asks for any free one with -1, off
            // the held sound. That leaves 15 for effects; when they are all busy, a further effect
            // is dropped.
            Mix_ReserveChannels(HELD_CHANNEL + 1);
        } else
            Platform::log(Platform::LogType::Warning, std::string("No sound: ") + Mix_GetError());
    }

    ~MixerAudio() override {
        // Music and effects must be freed while the mixer is still open, so this cannot be left to
        // the members' own destruction, which comes after this body.
        m_music.reset();
        m_effects.clear();
        if (m_open)
            Mix_CloseAudio();
        SDL_Quit();
    }

    void play(const std::string& clip, double volume) override {
        if (Mix_Chunk* effect = m_open ? load(clip) : nullptr) {
            // The volume belongs to the cached clip, not to the channel, so it also changes
            // earlier plays of the same clip that are still sounding.
            Mix_VolumeChunk(effect, mixerVolume(volume));
            Mix_PlayChannel(-1, effect, 0);
        }
    }

    void playHeld(const std::string& clip, double volume) override {
        if (Mix_Chunk* effect = m_open ? load(clip) : nullptr) {
            Mix_VolumeChunk(effect, mixerVolume(volume));
            Mix_PlayChannel(HELD_CHANNEL, effect, 0);
        }
    }

    void stopHeld() override {
        if (m_open)
            Mix_HaltChannel(HELD_CHANNEL);
    }

    void playMusic(const std::string& clip, double volume) override {
        // The old music ends even when the new clip cannot be loaded.
        stopMusic();
        if (SDL_RWops* source = m_open ? open(clip) : nullptr)
            m_music.reset(Mix_LoadMUS_RW(source, SDL_TRUE));
        setMusicVolume(volume);
        if (m_music)
            Mix_PlayMusic(m_music.get(), -1);
    }

    void setMusicVolume(double volume) override {
        if (m_open)
            Mix_VolumeMusic(mixerVolume(volume));
    }

    // Freeing music that is playing halts it first.
    void stopMusic() override { m_music.reset(); }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* load(const std::string& clip) {
        if (const auto known = m_effects.find(clip); known != m_effects.end())
            return known->second.get();
        SDL_RWops* source = open(clip);
        Mix_Chunk* effect = source ? Mix_LoadWAV_RW(source, SDL_TRUE) : nullptr;
        // A clip that fails to load is not remembered, so the next play tries again.
        if (effect)
            m_effects.emplace(clip, Effect(effect, Mix_FreeChunk));
        return effect;
    }

    bool m_open = false;
    std::map<std::string, Effect> m_effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
};

} // namespace

Audio& audio() {
    return Platform::ScopedService<Audio>::currentOr<MixerAudio>();
}

} // namespace Ui
