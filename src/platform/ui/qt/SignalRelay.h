#pragma once

#include "platform/ui/Node.h"

#include <QMetaMethod>
#include <QObject>

namespace Ui {

/// Calls a function when a signal known only by name is emitted. It is a child of the emitter, so it ends with it.
class SignalRelay final : public QObject {
public:
    using Handler = std::function<void(const Value::List&)>;

    /// Null when the object has no such signal.
    static SignalRelay* connectTo(QObject* source, const char* signal, Handler handler);

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    SignalRelay(QObject* source, QMetaMethod signal, Handler handler);

    QMetaMethod m_signal;
    std::shared_ptr<Handler> m_handler;
};

} // namespace Ui
