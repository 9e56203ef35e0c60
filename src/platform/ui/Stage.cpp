/*
 * Owns the application, the window and the current scene, and advances them one frame at a time. A
 * timer calls step() while run() is in the event loop; step() can also be called directly, with
 * draw() as a separate call. loadScene only records a name, and the end of step() swaps the scene,
 * so the old controller is not destroyed in the middle of its own update. Window events likewise
 * leave flags in the shared State, such as the back key, which the next step() picks up. The frame
 * time is read once per step, so everything in a frame sees the same time.
 */
#include "platform/ui/Stage.h"

#include "platform/core/Log.h"
#include "platform/ui/qt/ClockAnimationDriver.h"
#include "platform/ui/qt/Conversions.h"
#include "platform/ui/qt/GameWindow.h"
#include "platform/ui/qt/Layouts.h"
#include "platform/ui/qt/ObjectTree.h"
#include "platform/ui/qt/PictureProvider.h"
#include "platform/ui/qt/QtApplication.h"
#include "platform/ui/qt/TerminationSignals.h"

#include <QIcon>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

#include <malloc.h>

#include <map>

namespace Ui {

namespace {

constexpr QSize SMALLEST_WINDOW(800, 480);
constexpr QSize FIRST_WINDOW(1280, 720);

// On a small screen a window of the asked size would reach past its edges, with controls out of reach.
QSize fitted(const QWindow& window, QSize size) {
    // Without a screen there is nothing to fit to, so the asked size stands.
    const QScreen* screen = window.screen();
    if (!screen)
        return size;
    const QMargins frame = window.frameMargins();
    const QSize room = screen->availableSize() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // With 1024 by 600 available and a frame of 2 left, 2 right, 30 top and 2 bottom, the room is
    // 1020 by 568, and a request for 1280 by 720 is cut to that. The room is kept at 1 by 1 or
    // more, even if the frame takes up the whole screen.
    return size.boundedTo(room.expandedTo(QSize(1, 1)));
}

Stage* currentStage = nullptr;
// Per thread, so it is true just in the thread that built the stage, and isMainThread needs no
// lock.
thread_local bool ownsStage = false;
double currentFrameTime = 0;

void beginFrame() {
    currentFrameTime = std::chrono::duration<double>(Platform::clock().now()).count();
}

} // namespace

double frameTime() {
    return currentFrameTime;
}

// Members are destroyed in reverse order. The application comes first because the window and the
// timer need it for their whole lives.
struct Stage::State {
    explicit State(Drawing drawing) : window(drawing == Drawing::WhenChanged) {}

    QtApplication application;
    ClockAnimationDriver animations;
    Layouts layouts;
    GameWindow window;
    QTimer frameTimer;

    Node root;
    std::unique_ptr<Component> persistent;
    // From scene name to layout name and controller factory.
    std::map<std::string, std::pair<std::string, ControllerFactory>> scenes;
    // Empty while no change is pending.
    std::string requestedScene;
    Node scene;
    std::unique_ptr<Component> controller;

    int framesDrawn = 0;
    // Set by the window's key handler at any moment; step() moves it into backPressed, which
    // therefore holds for one frame.
    bool backKeyDown = false;
    bool backPressed = false;
    bool paused = false;
    bool hasQuit = false;
};

Stage::Stage(Drawing drawing) : m_state(std::make_unique<State>(drawing)) {
    currentStage = this;
    ownsStage = true;
    // Gives frameTime() a real value before the first layout is made.
    beginFrame();
    GameWindow& window = m_state->window;
    window.setMinimumSize(fitted(window, SMALLEST_WINDOW));
    window.resize(fitted(window, FIRST_WINDOW));
    window.onBackKey = [this] { m_state->backKeyDown = true; };
    window.onCloseRequest = [this] { quit(); };
    QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++m_state->framesDrawn; });
    QObject::connect(&window, &QWindow::windowStateChanged, [this](Qt::WindowState state) {
        const bool paused = state == Qt::WindowMinimized;
        // Components hear only of real changes: going from normal to full screen leaves paused
        // false and tells them nothing.
        if (std::exchange(m_state->paused, paused) != paused)
            Component::forEach([paused](Component& component) { component.onApplicationPause(paused); });
    });

    m_state->root = Node(window.contentItem()).instantiate("StageRoot");
    // Sits on the root rather than on a scene, so replacing the scene leaves it alone.
    m_state->persistent = std::make_unique<Component>(m_state->root);
    m_state->frameTimer.setTimerType(Qt::PreciseTimer);
    m_state->frameTimer.callOnTimeout([this] { step(); });
    setFrameRate(60);
}

Stage::~Stage() {
    // Scene first, then the persistent component, then the root both of them hang on. The stage
    // stays reachable through current() until all of that is done.
    closeScene();
    m_state->persistent.reset();
    m_state->root.destroy();
    Component::sweep();
    ObjectTree::deleteRetired();
    currentStage = nullptr;
    ownsStage = false;
}

Stage& Stage::current() {
    // A stage must exist; there is no check for null.
    return *currentStage;
}

bool Stage::isMainThread() {
    return ownsStage;
}

void Stage::addScene(const std::string& name, const std::string& layout, ControllerFactory factory) {
    // Adding a name again replaces its layout and factory from the next load on.
    m_state->scenes[name] = {layout, std::move(factory)};
}

void Stage::loadScene(const std::string& name) {
    // Checked here, so that the lookup in replaceScene finds its entry. A second request in the
    // same frame replaces the first.
    if (m_state->scenes.contains(name))
        m_state->requestedScene = name;
    else
        Platform::log(Platform::LogType::Error, "No scene is called " + name);
}

bool Stage::isChangingScene() const {
    return !m_state->requestedScene.empty();
}

Node Stage::scene() const {
    return m_state->scene;
}

Component& Stage::persistent() const {
    return *m_state->persistent;
}

void Stage::closeScene() {
    // The controller goes first, while its objects still exist.
    m_state->controller.reset();
    m_state->scene.destroy();
    Component::sweep();
    ObjectTree::deleteRetired();
}

void Stage::replaceScene() {
    // The request is cleared before the new controller is built, so a loadScene made while it is
    // being built or started is kept for the next frame.
    const std::string name = std::exchange(m_state->requestedScene, "");
    closeScene();
    // Collected after closeScene, when the old scene no longer holds on to its script objects.
    m_state->layouts.engine().collectGarbage();
    // Otherwise every board that has been played stays in the caches.
    m_state->window.releaseResources();
    // Hands freed heap memory back to the system.
    malloc_trim(0);
    // A copy of the entry, so the factory stays intact even if the new controller changes the
    // scene table.
    const auto [layout, makeController] = m_state->scenes.at(name);
    m_state->scene = m_state->root.find("Scenes").instantiate(layout, {{"objectName", name}});
    // If no controller comes out of this, the pointer is still null from closeScene and the start
    // below is skipped.
    Platform::guarded([this, make = makeController] { m_state->controller = make(m_state->scene); });
    if (m_state->controller)
        m_state->controller->ensureStarted();
}

void Stage::run() {
    const TerminationSignals endingTheProcess([this] { quit(); });
    // The first scene sizes the window, so it is loaded before the window shows.
    step();
    m_state->window.setVisible(true);
    m_state->frameTimer.start();
    // Qt ignores an exit() made before the event loop runs, so a quit during the first step has to
    // be caught here.
    if (!m_state->hasQuit)
        QGuiApplication::exec();
}

// The order matters: time and input are settled before animations and components read them, and
// removed components and objects are cleared before a scene change.
void Stage::step() {
    beginFrame();
    m_state->backPressed = std::exchange(m_state->backKeyDown, false);
    m_state->animations.advance();
    Component::stepAll();
    Component::sweep();
    ObjectTree::deleteRetired();
    if (isChangingScene())
        replaceScene();
}

void Stage::draw() {
    m_state->window.drawNow();
}

int Stage::framesDrawn() const {
    return m_state->framesDrawn;
}

void Stage::quit() {
    // The flag is set before the components are told, so a handler that calls quit() again returns
    // at once and no one is told twice.
    if (std::exchange(m_state->hasQuit, true))
        return;
    Component::forEach([](Component& component) { component.onApplicationQuit(); });
    m_state->frameTimer.stop();
    QGuiApplication::exit();
}

bool Stage::hasQuit() const {
    return m_state->hasQuit;
}

bool Stage::backPressed() const {
    return m_state->backPressed;
}

void Stage::setFrameRate(int framesPerSecond) {
    // Whole milliseconds: 60 gives 16, slightly faster than asked. The rate must not be 0.
    m_state->frameTimer.setInterval(1000 / framesPerSecond);
}

void Stage::setWindow(int width, int height, bool fullScreen) {
    m_state->window.setWindowState(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
    // The size is ignored in full screen; in a window it is cut to what fits the screen.
    if (!fullScreen)
        m_state->window.resize(fitted(m_state->window, QSize(width, height)));
}

bool Stage::isFullScreen() const {
    return m_state->window.windowState() == Qt::WindowFullScreen;
}

bool Stage::hasGpu() const {
    return m_state->window.hasGpu();
}

void Stage::bringToFront() {
    GameWindow& window = m_state->window;
    // Removes only the minimized flag, so a maximized or full-screen window comes back as it was.
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.requestActivate();
}

Vec2 Stage::windowSize() const {
    return {double(m_state->window.width()), double(m_state->window.height())};
}

void Stage::setTitle(const std::string& title, const std::string& iconResource) {
    QSize size;
    m_state->window.setTitle(toQt(title));
    // requestImage reports a size through the pointer, which is not needed here; the icon is asked
    // for at 128 by 128.
    m_state->window.setIcon(QPixmap::fromImage(PictureProvider().requestImage(toQt(iconResource), &size, {128, 128})));
}

Picture Stage::screenshot() {
    return Picture(m_state->window.grabWindow());
}

void Stage::setTranslator(Translator translator) {
    // Installed first, because retranslate() evaluates the qsTr() bindings again and they must
    // already meet the new translator.
    m_state->application.setTranslate(std::move(translator));
    m_state->layouts.engine().retranslate();
}

Node Stage::theme() const {
    return m_state->root.get("theme").toNode();
}

QQuickWindow& Stage::window() const {
    return m_state->window;
}

} // namespace Ui
