/*
 * Runs the whole game inside a test and plays its user. start() builds the application, by default
 * on an invisible screen, and open() calls it when needed; the input methods rely on the stage
 * that it creates. Game time moves only in frame(), which advances a simulated clock and then lets
 * Qt and the stage do one step, so waits given in seconds take as long as their frames need. Waits
 * on the network do the opposite: they step in real time while the clock stands still. Logged
 * errors are gathered until a test takes them.
 */
#include "support/game/Game.h"

#include "foundation/ModelLocator.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "platform/ui/Http.h"
#include "support/net/LoopbackServer.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <unistd.h>

// Qt leaves memory behind at exit: in its QML caches, its TLS thread and its copies of meshes. Leaks are looked for in
// the targets without Qt, and varlo-bench measures what the whole game keeps.
extern "C" int __lsan_is_turned_off() {
    // LeakSanitizer finds this function by its name, hence the C linkage, and any result but zero
    // turns its check off.
    return 1;
}

namespace Support {

namespace {

constexpr int DRAG_STEPS = 6;
// A wait on the network that takes this long, even on a busy machine, is likely to be waiting in vain.
constexpr auto LONG_WAIT = std::chrono::minutes(2);

QPoint toPoint(Ui::Vec2 pixel) {
    return QPointF(pixel.x, pixel.y).toPoint();
}

Qt::Key toQt(Game::Key key) {
    // Indexed by the value of Game::Key, so the order must match that enumeration.
    constexpr Qt::Key KEYS[]{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Backspace,
                             Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,  Qt::Key_Down};
    return KEYS[static_cast<int>(key)];
}

void scrollIntoView(const QQuickItem& item) {
    // Goes on to the outermost parent, since one scrolling area may lie inside another. The
    // position is measured anew for each, after the inner one has moved.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QPointF middle = item.mapToItem(view, item.boundingRect().center());
        // Moves only when the middle is out of view, and then centres it: in a view 400 high, a
        // middle at 700 adds 700 - 200 = 500 to contentY and ends up at 200.
        const auto scroll = [view](const char* offset, double position, double length) {
            if (position < 0 || position >= length)
                view->setProperty(offset, view->property(offset).toDouble() + position - length / 2);
        };
        scroll("contentX", middle.x(), view->width());
        scroll("contentY", middle.y(), view->height());
    }
}

bool isFault(const Platform::LogEvent& event) {
    // A missing picture counts as a fault whatever its log type.
    return event.type == Platform::LogType::Error || event.type == Platform::LogType::Exception ||
           event.text.starts_with("Missing picture");
}

} // namespace

Game::Game(std::uint64_t seed) : random(seed) {
    preferences.setString("selLang", "EN");
    preferences.setInt("tutorialOffered", 1);
    preferences.setInt("rateShown", 1);
    m_logging = Platform::onLog([this, verbose = qEnvironmentVariableIsSet("VARLO_TEST_VERBOSE")](const auto& event) {
        // Log events may come from other threads, so the list is locked here and in takeFaults.
        const std::lock_guard lock(m_faultsMutex);
        if (verbose)
            std::cerr << event.text << '\n';
        // The limit keeps a fault that recurs in each frame from growing the list without end.
        if (isFault(event) && m_faults.size() < 50)
            m_faults.emplace_back(event.text);
    });
}

Game::~Game() = default;

void Game::start(bool onScreen) {
    // The process ID keeps tests that run side by side from sharing the file.
    const std::filesystem::path screens =
        std::filesystem::temp_directory_path() / ("varlo-screen-" + std::to_string(getpid()) + ".json");
    if (!onScreen) {
        // Equal DPI values and a ratio of 1 make one logical pixel one screen pixel, so positions
        // need no scaling.
        std::ofstream(screens) << "{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": " << screen.x
                               << ", \"height\": " << screen.y
                               << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
        // Qt reads these settings while the application is being created, so they must be in place
        // before that. The null backend runs the scene graph without a graphics card.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray::fromStdString(screens.string()));
        qputenv("QT_QUICK_BACKEND", "rhi");
        qputenv("QSG_RHI_BACKEND", "null");
    }
    m_application.emplace(Ui::Stage::Drawing::OnRequest);
    // The platform plugin has read the file by now.
    std::filesystem::remove(screens);
    frame();
    stage().window().setVisible(true);
    stage().window().requestActivate();
    std::ignore = waitForNetwork([this] { return stage().window().isExposed(); });
    frame();
}

void Game::open(const std::string& sceneName, Scenes::Parameters parameters) {
    if (!m_application)
        start();
    Scenes::Load(sceneName, std::move(parameters));
    frame();
    frame();
}

void Game::resize(int width, int height) {
    QQuickWindow& window = stage().window();
    window.resize(width, height);
    // The content follows the window by way of events, so they are processed until the new size
    // has arrived.
    std::ignore = waitForNetwork([&] { return window.contentItem()->size() == QSizeF(width, height); });
    stage().draw();
}

void Game::stepWithoutTime() {
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents does not deliver deferred deletions, so without
    // this line objects passed to deleteLater would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stage().step();
}

void Game::frame() {
    beforeFrame();
    const ModelLocator& model = ModelLocator::getInstance();
    const auto connection = model.connection.get();
    // A pong takes real time, but the clock jumps. Waiting for it first keeps game time from
    // running ahead of an answer that is still on its way.
    awaitPongs({connection.get(), model.watchConnection.get()});
    clock.advance(frameLength);
    stepWithoutTime();
}

void Game::wait(double seconds) {
    // The condition is never met, so the frames run until the time is up.
    std::ignore = waitUntil([] { return false; }, seconds);
}

bool Game::waitUntil(const Condition& condition, double seconds) {
    const auto end = clock.now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the first frame and again after the last, so something that
    // comes true in the final frame still counts.
    while (!condition()) {
        if (clock.now() >= end)
            return false;
        frame();
    }
    return true;
}

// No limit of real time: a busy machine stretches any. A test that waits in vain meets its own time-out, and says
// beforehand where it waits.
bool Game::waitForNetwork(const Condition& condition) {
    const auto noticeAt = std::chrono::steady_clock::now() + LONG_WAIT;
    bool hasNoticed = false;
    for (stepWithoutTime(); !condition(); stepWithoutTime()) {
        if (!hasNoticed && std::chrono::steady_clock::now() > noticeAt) {
            hasNoticed = true;
            // Flushed by endl, since a time-out may end the process before the buffer is written.
            std::cerr << "Still waiting in " << Scenes::currentSceneName() << "; the trace ends with\n"
                      << Utils::traceTexts(3000) << std::endl;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Game::awaitPongs(const std::vector<const FireSocket::FireSocketClient*>& connections) {
    // Connections that do not exist count as answered. The result is dropped: a pong that stays
    // away does not fail the frame.
    std::ignore = eventually(
        [&] { return std::ranges::none_of(connections, [](const auto* each) { return each && each->awaitsPong(); }); });
}

void Game::finishWebRequests() {
    std::ignore = waitForNetwork([] { return Ui::HttpRequest::underWay() == 0; });
}

bool Game::canUse(const Ui::Node& control) {
    // A control without an enabled property counts as enabled.
    return control.isShown() && (!control.has("enabled") || control.isEnabled());
}

Ui::Rect Game::locate(const Ui::Node& control) {
    // Drawn first, so that the layout is current when positions are measured; the rectangle is
    // read after scrolling, which may have moved the control.
    stage().draw();
    if (const auto* item = qobject_cast<QQuickItem*>(control.object()))
        scrollIntoView(*item);
    return control.screenRect();
}

bool Game::isDrawnOver(const Ui::Node& upper, const Ui::Node& lower) {
    // Lists the item and its parents from the root down, so that two lineages begin alike and part
    // where their branches do.
    const auto lineage = [](const Ui::Node& node) {
        std::vector<QQuickItem*> items;
        for (auto* item = qobject_cast<QQuickItem*>(node.object()); item; item = item->parentItem())
            items.insert(items.begin(), item);
        return items;
    };
    const auto above = lineage(upper), below = lineage(lower);
    const auto [mine, theirs] = std::ranges::mismatch(above, below);
    // One lineage has ended, or they share no root. An item lies over its own ancestor, but not
    // over its descendant or itself.
    if (mine == above.end() || theirs == below.end() || mine == above.begin())
        return theirs == below.end() && mine != above.end();
    // Of two siblings, the higher is drawn last, and of two at one height the later.
    if ((*mine)->z() != (*theirs)->z())
        return (*mine)->z() > (*theirs)->z();
    const auto siblings = (*mine)->parentItem()->childItems();
    return siblings.indexOf(*mine) > siblings.indexOf(*theirs);
}

void Game::click(const Ui::Node& control) {
    if (!canUse(control))
        throw std::runtime_error("cannot click " + control.path() + ": it is hidden, disabled or gone");
    const Ui::Vec2 middle = locate(control).center();
    // A rectangle 800 wide contains the pixels 0 to 799, so a middle at 800 is refused.
    if (!QRect(QPoint(), stage().window().size()).contains(toPoint(middle)))
        throw std::runtime_error("cannot click " + control.path() + ": it is outside the window");
    clickAt(middle);
}

void Game::clickAt(Ui::Vec2 pixel) {
    // No frame runs between press and release; releaseAt runs one, and another follows here.
    pressAt(pixel);
    releaseAt(pixel);
    frame();
}

void Game::pressAt(Ui::Vec2 pixel) {
    QTest::mousePress(&stage().window(), Qt::LeftButton, {}, toPoint(pixel));
}

void Game::moveTo(Ui::Vec2 pixel) {
    QTest::mouseMove(&stage().window(), toPoint(pixel));
}

void Game::releaseAt(Ui::Vec2 pixel) {
    QTest::mouseRelease(&stage().window(), Qt::LeftButton, {}, toPoint(pixel));
    frame();
}

void Game::drag(Ui::Vec2 from, Ui::Vec2 to) {
    pressAt(from);
    // From 0 to 60 the pointer stops at 10, 20 and so on up to 60, so the game sees a movement and
    // not a jump.
    for (int step = 1; step <= DRAG_STEPS; ++step)
        moveTo({from.x + (to.x - from.x) * step / DRAG_STEPS, from.y + (to.y - from.y) * step / DRAG_STEPS});
    releaseAt(to);
}

void Game::slide(const Ui::Node& slider, double value) {
    const Ui::Rect track = locate(slider);
    const Ui::Rect handle = slider.find("Handle").screenRect();
    const double from = slider.get("from").toDouble();
    // The lower bound of 1 prevents a division by zero when both ends are equal.
    const double fraction = (value - from) / std::max(1.0, slider.get("to").toDouble() - from);
    // By way of a detour, since a handle that has not moved counts as tapped.
    pressAt(handle.center());
    moveTo({handle.center().x + 5, handle.center().y});
    // The handle's middle travels the track less one handle width: with a track of 220 at 0, a
    // handle of 20 and a fraction of 0.25, the target is 10 + 0.25 * 200 = 60.
    const Ui::Vec2 target{track.x + handle.width / 2 + fraction * (track.width - handle.width), handle.center().y};
    moveTo(target);
    releaseAt(target);
    wait(0.2);
}

void Game::choose(const Ui::Node& comboBox, int index) {
    click(comboBox);
    // The options hang under the stage's persistent node and not under the box, and the first
    // click has to open them.
    click(stage().persistent().find("ComboList/Option" + std::to_string(index)));
}

void Game::type(const Ui::Node& field, std::string_view text) {
    click(field);
    // Selects and deletes the old content, so the new text replaces it.
    QTest::keyClick(&stage().window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&stage().window(), Qt::Key_Delete);
    // One event carries the whole text, so characters without a key of their own can be typed too.
    QKeyEvent typing(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text.data(), text.size()));
    QCoreApplication::sendEvent(&stage().window(), &typing);
    frame();
}

void Game::press(Key key) {
    QTest::keyClick(&stage().window(), toQt(key));
    frame();
    frame();
}

std::string Game::dialogText() {
    const PopupManager& popups = PopupManager::instance();
    return popups.isOpen() ? popups.find("PopupPanel/Message").text() : "";
}

void Game::answer(int buttonIndex) {
    click(PopupManager::instance().find("PopupPanel/Buttons/Button" + std::to_string(buttonIndex)));
}

std::vector<std::string> Game::takeFaults() {
    const std::lock_guard lock(m_faultsMutex);
    // Hands over the list and leaves an empty one, so a fault is reported once and the limit of 50
    // starts afresh.
    return std::exchange(m_faults, {});
}

} // namespace Support
