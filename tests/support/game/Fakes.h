/*
 * Fakes for sound, desktop, keyring and advertising, so that a test can run the game without the
 * real services. Most calls are recorded in public fields for the test to read. Callbacks passed
 * to a read or a start are answered inside the call, so code under test must cope with an answer
 * that comes before the call returns.
 */
#pragma once

#include "platform/ui/Audio.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/DeviceServices.h"
#include "platform/ui/Keyring.h"
#include "platform/ui/Picture.h"

#include <vector>

namespace Support {

struct FakeAudio final : Ui::Audio {
    void play(const std::string& clip, double /*volume*/) override { played.push_back(clip); }
    void playHeld(const std::string& clip, double /*volume*/) override {
        // Entered in both places: played remains as history, while held is cleared by stopHeld.
        played.push_back(clip);
        held = clip;
    }
    void stopHeld() override { held.clear(); }
    void playMusic(const std::string& clip, double volume) override {
        music = clip;
        musicVolume = volume;
    }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    // The volume stays as it was last set.
    void stopMusic() override { music.clear(); }

    std::vector<std::string> played;
    std::string held;
    std::string music;
    double musicVolume = 0;
};

struct FakeDesktop final : Ui::Desktop {
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void copyToClipboard(const std::string& text) override { clipboardText = text; }
    void copyToClipboard(const Ui::Picture& picture) override { clipboardPicture = picture; }

    std::vector<std::string> opened;
    std::string clipboardText;
    Ui::Picture clipboardPicture;
};

/// A computer without a keyring.
struct NoKeyring final : Ui::Keyring {
    void writeToSystem(const std::string&, const std::string&) override {}
    // The empty text is the answer for any key, since writes are dropped.
    void readFromSystem(const std::string&, const Callback& done) override { done(""); }
};

struct FakeAdvertising final : Ui::Advertising {
    void initialize(const std::string&, const std::function<void(const std::string&)>& done) override {
        ++starts;
        // Reports back at once with an empty text.
        done("");
    }
    void setUserID(const std::string& id) override { userID = id; }
    void showBanner(bool /*onTheLeft*/) override { bannerShown = true; }
    void hideBanner() override { bannerShown = false; }
    void showFullScreen() override { ++fullScreenAds; }
    Platform::Subscription onRewardEarned(std::function<void()> listener) override {
        // Holds one listener, so a later one replaces it. The returned subscription is empty, and
        // letting go of it does not remove the listener.
        rewardEarned = std::move(listener);
        return {};
    }

    // A test calls this to act out an earned reward; before a listener is registered it is empty,
    // and calling it would throw.
    std::function<void()> rewardEarned;
    int starts = 0;
    int fullScreenAds = 0;
    bool bannerShown = false;
    std::string userID;
};

} // namespace Support
