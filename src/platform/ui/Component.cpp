/*
 * Drives the components of the scene and the routines they start. stepAll() runs a frame over
 * global lists of weak references, and sweep() later drops the expired entries and destroys
 * adopted components whose node is gone. A component shares ownership of its routines, while
 * handles and the global list merely observe them. Code that components supply here runs under
 * guarded(), so one failure does not keep the rest from their turn.
 */
#include "platform/ui/Component.h"

#include "platform/core/Log.h"
#include "platform/ui/qt/SignalRelay.h"

#include <QPointer>

#include <optional>

namespace Ui {

// A routine and its state, kept apart from the component so that handles can still ask about it
// afterwards. Once stopped, it is never stepped again.
struct RunningRoutine {
    std::optional<Routine> routine;
    Node node;
    bool stepping = false;
    bool stopped = false;

    void step() {
        if (!stopped && node) {
            // Marks the coroutine as executing, so that a stop() from inside it, even through the
            // destruction of its component, leaves the coroutine's frame in place until it has
            // returned. The caller of step() holds a share of this object meanwhile.
            stepping = true;
            const bool goesOn = routine->step();
            stepping = false;
            if (goesOn && !stopped)
                return;
            // Reached when the routine has ended or was stopped during this step; if it ended by
            // an exception, that surfaces here.
            Platform::guarded([this] { routine->rethrowFailure(); });
        }
        stop();
    }

    void stop() {
        stopped = true;
        // A coroutine must not be destroyed while it executes. In that case step() calls stop()
        // again once control is back.
        if (!stepping)
            routine.reset();
    }
};

// Disconnects the component's handlers by deleting their relays. A relay that was destroyed
// earlier reads as null here, and deleting null does nothing.
struct Component::Handlers {
    std::vector<QPointer<SignalRelay>> relays;

    ~Handlers() {
        for (const auto& relay : relays)
            delete relay.data();
    }
};

namespace {

// All in order of creation.
std::vector<std::weak_ptr<Component*>> liveComponents;
std::vector<std::weak_ptr<RunningRoutine>> liveRoutines;
std::vector<std::unique_ptr<Component>> adoptedComponents;

// The action is taken by value, so it lives in the coroutine's frame through the wait. A reference
// would dangle once after() returns.
Routine runAfter(double seconds, std::function<void()> action) {
    co_await wait(seconds);
    action();
}

} // namespace

bool RoutineHandle::isRunning() const {
    const auto routine = m_routine.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::stop() {
    if (const auto routine = m_routine.lock())
        routine->stop();
}

Component::Component(Node node) : m_node(std::move(node)), m_handlers(std::make_unique<Handlers>()) {
    liveComponents.push_back(m_lifetime);
}

Component::~Component() {
    stopRoutines();
}

RoutineHandle Component::startRoutine(Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->routine.emplace(std::move(routine));
    running->node = m_node;
    // Finished routines are cleared out here, so the list does not grow with each one started.
    std::erase_if(m_routines, [](const auto& other) { return other->stopped; });
    m_routines.push_back(running);
    liveRoutines.push_back(running);
    // The routine may run to its end within this call, and the handle returned then reports that
    // it is not running.
    running->step();
    return RoutineHandle(running);
}

RoutineHandle Component::after(double seconds, std::function<void()> action) {
    return startRoutine(runAfter(seconds, std::move(action)));
}

void Component::stopRoutines() {
    // The list is emptied first, because destroying a routine can run code that comes back to this
    // component and changes it.
    for (const auto& routine : std::exchange(m_routines, {}))
        routine->stop();
}

void Component::on(const Node& source, const char* signal, std::function<void()> handler) {
    onArguments(source, signal, [handler = std::move(handler)](const Value::List&) { handler(); });
}

void Component::onArguments(const Node& source, const char* signal, std::function<void(const Value::List&)> handler) {
    const auto whileAlive = [this, source, handler = std::move(handler)](const Value::List& arguments) {
        // Checked when the signal arrives, since either object may have gone since the connection
        // was made.
        if (m_node && source)
            handler(arguments);
    };
    SignalRelay* relay = source ? SignalRelay::connectTo(source.object(), signal, whileAlive) : nullptr;
    if (!relay)
        Platform::log(Platform::LogType::Error, "No signal \"" + std::string(signal) + "\" on " + source.path());
    std::erase(m_handlers->relays, nullptr);
    m_handlers->relays.emplace_back(relay);
}

void Component::ensureStarted() {
    // The flag is set before the call, so start() cannot be entered twice, and one that throws is
    // not tried again.
    if (!std::exchange(m_started, true))
        Platform::guarded([this] { start(); });
}

void Component::adopt(std::unique_ptr<Component> component) {
    adoptedComponents.push_back(std::move(component));
}

std::vector<Component*> Component::allOn(const Node& node) {
    std::vector<Component*> found;
    forEach([&](Component& component) {
        if (component.m_node == node)
            found.push_back(&component);
    });
    return found;
}

void Component::forEach(const std::function<void(Component&)>& action) {
    // The action may make and destroy components.
    for (const auto& entry : std::vector(liveComponents)) {
        // The loop walks a copy of the list, so each entry is checked as its turn comes: a
        // component destroyed by an earlier action is skipped, and one created meanwhile is not
        // visited in this pass.
        Component* component = entry.expired() ? nullptr : *entry.lock();
        if (component && component->m_node)
            Platform::guarded([&] { action(*component); });
    }
}

void Component::stepAll() {
    // Taken first, so that a routine started in this frame does not take its second step in it too.
    const auto routines = liveRoutines;
    // Starting is a pass of its own, so that an update can rely on other shown components having
    // started. A component created during this pass is left for a later frame, unless something
    // starts it sooner.
    forEach([](Component& component) {
        if (!component.m_started && component.m_node.isShown())
            component.ensureStarted();
    });
    forEach([](Component& component) {
        if (component.m_started && component.m_node.isShown())
            component.update();
    });
    for (const auto& entry : routines) {
        if (const auto routine = entry.lock())
            routine->step();
    }
}

void Component::sweep() {
    // Newest first, like members: a component may rely on those made before it.
    for (std::size_t i = adoptedComponents.size(); i-- > 0;) {
        if (!adoptedComponents[i]->m_node) {
            // Taken out of the list before it is destroyed, so its destructor finds the list whole
            // if it leads back to adopt().
            const auto gone = std::move(adoptedComponents[i]);
            adoptedComponents.erase(adoptedComponents.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    std::erase_if(liveComponents, [](const auto& entry) { return entry.expired(); });
    std::erase_if(liveRoutines, [](const auto& entry) { return !RoutineHandle(entry).isRunning(); });
}

} // namespace Ui
