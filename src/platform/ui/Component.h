#pragma once

#include "platform/ui/Node.h"
#include "platform/ui/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Ui {

struct RunningRoutine;

/// Stops a routine before its end. Dropping the handle lets the routine run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

    bool isRunning() const;
    /// Safe from inside the routine, and after its end.
    void stop();

private:
    std::weak_ptr<RunningRoutine> m_routine;
};

/// Behaviour attached to one object of the scene. Main thread only.
///
/// The constructor is its wake step. start() runs once, before the first update(); both run only while the object is
/// shown. Its routines, handlers and timers run whether it is shown or not, and end with the component or its object.
/// What any of them throws is logged as an exception, and the game goes on.
///
/// Keep a component as a member of its owner, or leave it to its object with Node::add().
class Component {
public:
    explicit Component(Node node);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const Node& node() const { return m_node; }
    Node find(std::string_view path) const { return m_node.find(path); }

    /// The first step runs at once.
    RoutineHandle startRoutine(Routine routine);
    /// Runs the action after that many seconds of frame time.
    RoutineHandle after(double seconds, std::function<void()> action);
    /// Ends all routines and tweens of this component.
    void stopRoutines();

    /// Handles a signal of the layout: "accepted", "valueChanged"...
    void on(const Node& source, const char* signal, std::function<void()> handler);
    /// The same, with the signal's arguments.
    void onArguments(const Node& source, const char* signal, std::function<void(const Value::List&)> handler);
    void onClick(const Node& source, std::function<void()> handler) { on(source, "clicked", std::move(handler)); }
    void onPress(const Node& source, std::function<void()> handler) { on(source, "pressed", std::move(handler)); }
    /// With the path of an object below this one.
    void onClick(std::string_view path, std::function<void()> handler) { onClick(find(path), std::move(handler)); }

    /// Expires with the component, for callbacks that others keep.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }
    /// The callback, made to do nothing once this component is gone.
    template <class Callback>
    auto ifAlive(Callback callback) const {
        return [alive = lifetime(), callback = std::move(callback)](const auto&... arguments) {
            if (!alive.expired())
                callback(arguments...);
        };
    }

protected:
    virtual void start() {}
    virtual void update() {}
    /// The window was minimised or restored.
    virtual void onApplicationPause(bool /*paused*/) {}
    /// The window is closing; the scene is still whole.
    virtual void onApplicationQuit() {}

private:
    friend class Node;
    friend class Stage;

    static void adopt(std::unique_ptr<Component> component);
    static std::vector<Component*> allOn(const Node& node);
    static void forEach(const std::function<void(Component&)>& action);
    /// One frame: every start and update, then every routine.
    static void stepAll();
    /// Destroys the adopted components whose objects are gone.
    static void sweep();

    void ensureStarted();

    Node m_node;
    bool m_started = false;
    std::shared_ptr<Component*> m_lifetime = std::make_shared<Component*>(this);
    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
    struct Handlers;
    std::unique_ptr<Handlers> m_handlers;
};

} // namespace Ui
