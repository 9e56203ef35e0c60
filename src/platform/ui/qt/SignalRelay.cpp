/*
 * Finds a signal by name in an object's run-time type information and routes its emissions to a
 * plain function. connectTo picks the method, the constructor ties it to a slot index handled by
 * hand, and qt_metacall answers that index by turning the raw arguments into a Value::List for the
 * handler.
 */
#include "platform/ui/qt/SignalRelay.h"

#include "platform/core/Log.h"
#include "platform/ui/qt/Conversions.h"

namespace Ui {

SignalRelay* SignalRelay::connectTo(QObject* source, const char* signal, Handler handler) {
    const QMetaObject* type = source->metaObject();
    // Counting down makes a signal redeclared in a derived class win over the one in its base. For
    // a signal with a default argument, the shorter cloned form is passed over, so the handler
    // gets the full parameter list.
    for (int i = type->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type->method(i);
        const bool isDefaultArgumentForm = method.attributes() & QMetaMethod::Cloned;
        if (method.methodType() == QMetaMethod::Signal && method.name() == signal && !isDefaultArgumentForm)
            return new SignalRelay(source, method, std::move(handler));
    }
    return nullptr;
}

SignalRelay::SignalRelay(QObject* source, QMetaMethod signal, Handler handler)
    : QObject(source), m_signal(signal), m_handler(std::make_shared<Handler>(std::move(handler))) {
    // The slot is the first index past QObject's own, which qt_metacall answers.
    QMetaObject::connect(source, signal.methodIndex(), this, staticMetaObject.methodCount());
}

int SignalRelay::qt_metacall(QMetaObject::Call call, int id, void** arguments) {
    id = QObject::qt_metacall(call, id, arguments);
    // The base call has taken QObject's own methods off the index, so 0 is this relay's slot.
    if (id != 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    Value::List values;
    for (int i = 0; i < m_signal.parameterCount(); ++i) {
        const QMetaType type = m_signal.parameterMetaType(i);
        // Entry 0 is the place for a return value, so parameter 0 is at arguments[1].
        const void* argument = arguments[i + 1];
        // A QVariant parameter is read as it is, because wrapping it would put a variant inside a
        // variant.
        values.push_back(toValue(type.id() == QMetaType::QVariant ? *static_cast<const QVariant*>(argument)
                                                                  : QVariant(type, argument)));
    }
    // The handler may destroy its component, and this relay with it.
    const auto handler = m_handler;
    Platform::guarded([&] { (*handler)(values); });
    return -1;
}

} // namespace Ui
