/*
 * Drives coroutines frame by frame and builds property animations on them. step() resumes a
 * routine when its wake time has come or the routine it awaits has ended. An awaited routine is
 * stepped through its caller, so only the outermost one needs a driver. Times come from
 * frameTime(), not from a running clock.
 */
#include "platform/ui/Routine.h"

#include <QEasingCurve>

namespace Ui {

namespace {

// Frame times are whole milliseconds; without this, rounding would make some waits last a frame longer.
constexpr double TOLERANCE = 1e-6;

QEasingCurve::Type curveOf(Ease ease) {
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InOutSine: return QEasingCurve::InOutSine;
    case Ease::InOutCubic: return QEasingCurve::InOutCubic;
    case Ease::InQuad: return QEasingCurve::InQuad;
    case Ease::OutQuad: return QEasingCurve::OutQuad;
    case Ease::OutCubic: return QEasingCurve::OutCubic;
    case Ease::InQuart: return QEasingCurve::InQuart;
    case Ease::OutExpo: return QEasingCurve::OutExpo;
    case Ease::OutBack: return QEasingCurve::OutBack;
    case Ease::OutBounce: return QEasingCurve::OutBounce;
    case Ease::InElastic: return QEasingCurve::InElastic;
    }
    return QEasingCurve::Linear;
}

Value between(const Value& from, const Value& to, double progress) {
    // The target's type alone decides. From 4 to 8 at progress 0.25 gives 4 * 0.75 + 8 * 0.25 = 5.
    if (std::holds_alternative<Vec3>(to.data()))
        return from.toVec3() * (1 - progress) + to.toVec3() * progress;
    return from.toDouble() * (1 - progress) + to.toDouble() * progress;
}

} // namespace

Routine::~Routine() {
    if (m_handle)
        m_handle.destroy();
}

bool Routine::step() {
    promise_type& promise = m_handle.promise();
    const bool waiting = promise.awaited ? promise.awaited->step() : frameTime() + TOLERANCE < promise.wakeAt;
    if (waiting)
        return true;
    // Cleared before resuming, because the awaited routine may be destroyed as the caller goes on,
    // and the caller may set a new one.
    promise.awaited = nullptr;
    m_handle.resume();
    // After false, step() must not be called again: a finished coroutine cannot be resumed.
    return !m_handle.done();
}

void Routine::rethrowFailure() const {
    if (m_handle.promise().failure)
        std::rethrow_exception(m_handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().wakeAt = frameTime() + m_seconds;
}

Routine tween(double seconds, Ease ease, std::function<void(double)> step) {
    const QEasingCurve curve(curveOf(ease));
    // The body first runs at the first step(), so time counts from there, not from the call. With
    // zero seconds the loop is skipped, which also avoids dividing by zero.
    for (const double start = frameTime(); frameTime() - start + TOLERANCE < seconds;) {
        step(curve.valueForProgress((frameTime() - start) / seconds));
        co_await nextFrame();
    }
    step(1);
}

Routine tweenTo(Node node, const char* property, Value target, double seconds, Ease ease) {
    const Value from = node.get(property);
    // The lambda refers to variables in this coroutine's frame, which outlive moving. The property
    // name is kept as a pointer, so its text must last as long as the routine.
    Routine moving =
        tween(seconds, ease, [&](double progress) { node.set(property, between(from, target, progress)); });
    while (node && moving.step())
        co_await nextFrame();
}

} // namespace Ui
