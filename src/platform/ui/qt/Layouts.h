#pragma once

#include <QHash>
#include <QQmlEngine>
#include <QVariantMap>

class QQmlComponent;

namespace Ui {

/// The QML engine, and the layouts it has compiled. There is one while a stage exists.
class Layouts {
public:
    Layouts();
    ~Layouts();
    static Layouts& current();

    QQmlEngine& engine() { return m_engine; }
    /// Null, after an error was logged, when the layout is missing or faulty.
    QObject* create(const QString& name, QObject* parent, QVariantMap properties);

private:
    QQmlEngine m_engine;
    QHash<QString, QQmlComponent*> m_compiled;
};

} // namespace Ui
