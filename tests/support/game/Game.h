#pragma once

#include "app/Application.h"
#include "foundation/Scenes.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/core/Service.h"
#include "platform/core/VirtualClock.h"
#include "support/game/Fakes.h"
#include "support/net/LoopbackNetwork.h"

#include <optional>

namespace FireSocket {
class FireSocketClient;
}

namespace Support {

/// The whole game on virtual time, driven through real pointer and key events. One per process, as the game keeps state
/// for the length of a run. Actions that a player could not take throw.
class Game {
public:
    enum class Key { Escape, Enter, Tab, Space, Backspace, Left, Right, Up, Down };
    using Condition = std::function<bool()>;

    /// Installs the clock, the random source, the fakes and preferences in memory: those of a player who has chosen
    /// English and answered the first questions. Change them, or Config, before start().
    explicit Game(std::uint64_t seed = 1);
    ~Game();

    /// Opens the main menu. Without `onScreen` no display is needed, and screenshots are blank.
    void start(bool onScreen = false);
    /// Goes straight to a scene, starting the game if need be.
    void open(const std::string& sceneName, Scenes::Parameters parameters = {});
    void resize(int width, int height);

    Application& application() { return *m_application; }
    Ui::Stage& stage() { return m_application->stage(); }
    Ui::Node scene() { return stage().scene(); }
    Ui::Node find(std::string_view path) { return scene().find(path); }
    template <class Controller>
    Controller& controller() {
        if (auto* found = scene().component<Controller>())
            return *found;
        throw std::runtime_error("the scene is " + scene().name());
    }

    void frame();
    void wait(double seconds);
    /// Steps frames until the condition holds; false when that many seconds of game time have not been enough.
    [[nodiscard]] bool waitUntil(const Condition& condition, double seconds = 30);
    /// Steps frames with game time standing still, while real sockets and threads do their work, until the condition
    /// holds; true then. There is no limit of real time.
    [[nodiscard]] bool waitForNetwork(const Condition& condition);
    /// Until every web request has been answered and its callback has run.
    void finishWebRequests();
    /// Holds game time until none of these waits for a pong. Pongs come on real threads, which virtual time would
    /// otherwise leave behind until their deadline passed. Each frame does it for the game's own connections.
    static void awaitPongs(const std::vector<const FireSocket::FireSocketClient*>& connections);

    /// Shown and enabled.
    static bool canUse(const Ui::Node& control);
    /// Scrolls the control into view and clicks its middle, then lets two frames pass. Whatever covers it takes the
    /// click.
    void click(const Ui::Node& control);
    void click(std::string_view path) { click(find(path)); }
    void clickAt(Ui::Vec2 pixel);
    void pressAt(Ui::Vec2 pixel);
    void moveTo(Ui::Vec2 pixel);
    void releaseAt(Ui::Vec2 pixel);
    void drag(Ui::Vec2 from, Ui::Vec2 to);
    /// Drags a slider's handle to that value.
    void slide(const Ui::Node& slider, double value);
    void choose(const Ui::Node& comboBox, int index);
    /// Clicks the field and replaces its text.
    void type(const Ui::Node& field, std::string_view text);
    void press(Key key);
    /// Lays the scene out and gives the control's place in the window, scrolling to it if need be.
    Ui::Rect locate(const Ui::Node& control);
    /// Where the two overlap, the first is drawn over the second.
    static bool isDrawnOver(const Ui::Node& upper, const Ui::Node& lower);

    /// Empty while no dialog is open.
    std::string dialogText();
    void answer(int buttonIndex);

    /// Errors, exceptions and missing pictures logged since the last call.
    std::vector<std::string> takeFaults();

    /// How much game time a frame takes.
    Platform::Milliseconds frameLength{20};
    /// Called before each frame.
    std::function<void()> beforeFrame = [] {};
    Platform::VirtualClock clock;
    Platform::Random random;
    Platform::Preferences preferences;
    LoopbackNetwork network;
    NoKeyring keyring;
    FakeAudio audio;
    FakeDesktop desktop;
    FakeAdvertising advertising;
    /// The screen that the window opens on, without a display. Change it before start().
    Ui::Vec2 screen{1920, 1080};

private:
    void stepWithoutTime();

    Platform::ScopedService<Platform::Clock> m_clock{clock};
    Platform::ScopedService<Platform::Random> m_random{random};
    Platform::ScopedService<Platform::Preferences> m_preferences{preferences};
    Platform::ScopedService<Platform::LocalNetwork> m_network{network};
    Platform::ScopedService<Ui::Keyring> m_keyring{keyring};
    Platform::ScopedService<Ui::Audio> m_audio{audio};
    Platform::ScopedService<Ui::Desktop> m_desktop{desktop};
    Platform::ScopedService<Ui::Advertising> m_advertising{advertising};

    std::mutex m_faultsMutex;
    std::vector<std::string> m_faults;
    Platform::Subscription m_logging;
    std::optional<Application> m_application;
};

} // namespace Support
