#pragma once

#include <QObject>
#include <QQmlParserStatus>

namespace Ui {

/// Placed inside a text item, it keeps the Chinese and Japanese words of the text whole, however the text is set: by a
/// binding, a template's property or a controller. Bindings on the text stay alive.
class WholeWords : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    /// Makes the type known to layouts as `WholeWords` of `Varlo.Platform`.
    static void declare();

    void classBegin() override {}
    void componentComplete() override;

private slots:
    void join();
};

} // namespace Ui
