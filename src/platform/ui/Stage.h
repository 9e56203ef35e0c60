#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Picture.h"

#include <functional>
#include <memory>
#include <string>

class QQuickWindow;

namespace Ui {

/// The window, the scene in it and the frame loop. There is one at a time. Main thread only.
class Stage {
public:
    using ControllerFactory = std::function<std::unique_ptr<Component>(Node scene)>;
    using Translator = std::function<std::string(const std::string& key)>;

    enum class Drawing {
        WhenChanged,
        /// Only in draw(), so that hours of virtual time cost nothing.
        OnRequest,
    };

    explicit Stage(Drawing drawing = Drawing::WhenChanged);
    ~Stage();
    static Stage& current();
    /// Any thread. False everywhere while there is no stage.
    static bool isMainThread();

    /// The scene is a layout, <name>.qml unless another is named, with a Controller(scene) on its root.
    template <class Controller>
    void addScene(const std::string& name, const std::string& layout = "") {
        addScene(name, layout.empty() ? name : layout,
                 [](Node scene) { return std::make_unique<Controller>(std::move(scene)); });
    }
    /// Replaces the scene at the end of this frame. An unknown name is logged as an error and changes nothing.
    void loadScene(const std::string& name);
    bool isChangingScene() const;
    Node scene() const;
    /// Hosts the routines and web requests that must survive scene changes.
    Component& persistent() const;

    /// Steps frames in real time until the window closes or the process is interrupted or terminated.
    void run();
    /// One frame: animations, components, routines, then a requested scene change. Draws nothing.
    void step();
    /// Lays the scene out and draws it now.
    void draw();
    int framesDrawn() const;
    /// Tells the components, then ends run().
    void quit();
    bool hasQuit() const;

    /// Escape went down since the last frame, and no control used it.
    bool backPressed() const;

    void setFrameRate(int framesPerSecond);
    void setWindow(int width, int height, bool fullScreen);
    bool isFullScreen() const;
    void bringToFront();
    Vec2 windowSize() const;
    /// False when drawing is done in software, and before the first frame.
    bool hasGpu() const;
    void setTitle(const std::string& title, const std::string& iconResource);
    Picture screenshot();

    /// What qsTr() in layouts looks keys up in. Setting it translates the scene anew.
    void setTranslator(Translator translator);
    /// The Theme object of the layouts.
    Node theme() const;

    /// For the platform layer and the test driver.
    QQuickWindow& window() const;

private:
    void addScene(const std::string& name, const std::string& layout, ControllerFactory factory);
    void replaceScene();
    void closeScene();

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Ui
