#include "platform/ui/qt/GameWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScopedValueRollback>

namespace Ui {

GameWindow::GameWindow(bool drawsByItself) : m_mayDraw(drawsByItself) {
    connect(this, &QQuickWindow::sceneGraphInitialized, [this] {
        const QOpenGLContext* context = QOpenGLContext::currentContext();
        const QByteArray renderer =
            context ? reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER)) : "";
        m_hasGpu = !renderer.isEmpty() && !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
    });
}

void GameWindow::drawNow() {
    const QScopedValueRollback allowed(m_mayDraw, true);
    update();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

bool GameWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && !m_mayDraw)
        return true;
    if (event->type() == QEvent::Close)
        onCloseRequest();
    return QQuickWindow::event(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    QQuickWindow::keyPressEvent(event);
    const bool used = event->isAccepted() && activeFocusItem();
    if (!used && !event->isAutoRepeat() && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back))
        onBackKey();
}

} // namespace Ui
