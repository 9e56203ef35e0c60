/*
 * Rewrites the text property of the parent item through Unicode::keepWordsWhole whenever that
 * property reports a change. componentComplete subscribes to the change signal and then handles
 * the text that is already there.
 */
#include "platform/ui/qt/WholeWords.h"

#include "platform/ui/Unicode.h"

#include <QMetaProperty>
#include <QQmlEngine>

namespace Ui {

void WholeWords::declare() {
    // The static makes the registration run once, however often this is called.
    static const int type = qmlRegisterType<WholeWords>("Varlo.Platform", 1, 0, "WholeWords");
    (void)type;
}

void WholeWords::componentComplete() {
    const QMetaObject* type = parent() ? parent()->metaObject() : nullptr;
    const int text = type ? type->indexOfProperty("text") : -1;
    if (text < 0)
        return;
    // The notify signal is known only at run time, so both ends are given as QMetaMethod.
    connect(parent(), type->property(text).notifySignal(), this,
            metaObject()->method(metaObject()->indexOfSlot("join()")));
    join();
}

void WholeWords::join() {
    const QString text = parent()->property("text").toString();
    // Joining must leave already joined text unchanged, or each write below would set off another.
    const std::string whole = Unicode::keepWordsWhole(text.toStdString());
    // The joined text comes back here once more, and then is left as it is.
    if (QString::fromStdString(whole) != text)
        parent()->setProperty("text", QString::fromStdString(whole));
}

} // namespace Ui
