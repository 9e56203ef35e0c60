/*
 * Plays effects and music through Ui::audio(). Effects are skipped while muted or deactivated, but
 * music is started regardless, at a volume that may be 0. Turning it back on is therefore only a
 * change of volume, with no need to start the clip again.
 */
#include "foundation/SoundUtils.h"

#include "platform/core/Preferences.h"
#include "platform/ui/Audio.h"
#include "platform/ui/Resources.h"

namespace {

constexpr double EFFECTS_VOL = 0.8;
constexpr double MUSIC_VOL = 0.3;

std::string clipOf(const std::string& id) {
    return Ui::Resources::nameIn("Sounds/", id);
}

} // namespace

SoundUtils& SoundUtils::instance() {
    static SoundUtils sounds;
    return sounds;
}

void SoundUtils::playSound(const std::string& id, double volumeOverride) {
    // Only a negative override selects the usual volume; 0 is passed on as 0.
    if (!isMute && !isDeactivated)
        Ui::audio().play(clipOf(id), volumeOverride < 0 ? EFFECTS_VOL : volumeOverride);
}

void SoundUtils::playHeldSound(const std::string& id) {
    if (!isMute && !isDeactivated)
        Ui::audio().playHeld(clipOf(id), EFFECTS_VOL);
}

// Not subject to the mute check, so a sound that began before muting can still be ended.
void SoundUtils::stopHeldSound() {
    Ui::audio().stopHeld();
}

void SoundUtils::playMusic(const std::string& id) {
    m_music = id;
    Ui::audio().playMusic(clipOf(id), musicVolume());
}

void SoundUtils::playIntroMusic() {
    playMusic(INTRO);
}

void SoundUtils::stopMusic() {
    m_music.clear();
    Ui::audio().stopMusic();
}

void SoundUtils::onSceneClosed() {
    if (!m_music.empty() && m_music != INTRO)
        stopMusic();
}

void SoundUtils::muteMusic(bool mute) {
    // Stored first, because musicVolume() reads the switch back from the preferences.
    Platform::preferences().setInt("disabledMusic", mute ? 1 : 0);
    Ui::audio().setMusicVolume(musicVolume());
}

bool SoundUtils::hasMusic() const {
    return !m_music.empty() && musicVolume() > 0;
}

void SoundUtils::deactivate() {
    isDeactivated = true;
    Ui::audio().setMusicVolume(musicVolume());
}

void SoundUtils::activate() {
    isDeactivated = false;
    Ui::audio().setMusicVolume(musicVolume());
}

double SoundUtils::musicVolume() const {
    return isDeactivated || Platform::preferences().getInt("disabledMusic") == 1 ? 0 : MUSIC_VOL;
}
