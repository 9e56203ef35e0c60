/*
 * Controls when the window draws and which item receives its keys. Update requests are swallowed
 * unless drawing is allowed, which drawNow() grants for one frame. Each key press first asks
 * keyLayer() for the layer in charge, pulls the focus into it and keeps Tab inside it; Escape and
 * Back reach onBackKey only when no item used them. Both callbacks must be set before events
 * arrive, since calling an empty std::function throws.
 */
#include "platform/ui/qt/GameWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QScopedValueRollback>

#include <algorithm>

namespace Ui {

namespace {

// Bounds the walk around the focus chain, which loops.
constexpr int LONGEST_FOCUS_CHAIN = 2000;

bool holdsKeys(const QQuickItem* item) {
    return item->property("holdsKeys").toBool();
}

bool isWithin(const QQuickItem* item, const QQuickItem* layer) {
    for (; item; item = item->parentItem())
        if (item == layer)
            return true;
    return false;
}

// Whichever is drawn on top: an item that holds the keys, or the item that has the focus.
QQuickItem* topmost(QQuickItem* item, const QQuickItem* focus) {
    if (!item->isVisible())
        return nullptr;
    // Children are searched before the item itself, the highest z first. The stable sort keeps
    // siblings of equal z in order, so the later one wins: with z of 0, 1, 0 the search goes
    // second, third, first.
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* found = topmost(*child, focus))
            return found;
    return item == focus || holdsKeys(item) ? item : nullptr;
}

} // namespace

GameWindow::GameWindow(bool drawsByItself) : m_mayDraw(drawsByItself) {
    // The renderer's name can be read only while a context is current, so hasGpu() stays false
    // until the scene graph is up. Without a context the name is empty, which counts as no GPU.
    connect(this, &QQuickWindow::sceneGraphInitialized, [this] {
        const QOpenGLContext* context = QOpenGLContext::currentContext();
        const QByteArray renderer =
            context ? reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER)) : "";
        m_hasGpu = !renderer.isEmpty() && !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
    });
}

// sendEvent() delivers the request before it returns, while the permission still holds. The
// rollback then restores the former value, so a window that draws by itself keeps its right to.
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

QQuickItem* GameWindow::keyLayer() const {
    // If a text field inside a dialogue has the focus, the field is found first and the loop
    // climbs to the dialogue. With no holder above it, the result is null and keys take Qt's
    // normal path.
    QQuickItem* layer = topmost(contentItem(), activeFocusItem());
    // Found first, the focus lies in a layer or above them all.
    if (layer && layer == activeFocusItem())
        while (layer && !holdsKeys(layer))
            layer = layer->parentItem();
    return layer;
}

void GameWindow::moveFocusWithin(QQuickItem* layer, bool forward) {
    QQuickItem* next = activeFocusItem() ? activeFocusItem() : layer;
    for (int step = 0; step < LONGEST_FOCUS_CHAIN; ++step) {
        next = next->nextItemInFocusChain(forward);
        // Back at the start, or at the end of the chain, the focus stays where it is. The layer
        // itself is passed over as a stop.
        if (!next || next == activeFocusItem())
            return;
        if (next != layer && isWithin(next, layer))
            return next->forceActiveFocus(Qt::TabFocusReason);
    }
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // A layer that covers the scene keeps the keys from what lies below it, as it keeps the pointer.
    if (QQuickItem* layer = keyLayer()) {
        // Also true when nothing has the focus, as isWithin() answers false for null.
        if (!isWithin(activeFocusItem(), layer))
            layer->forceActiveFocus();
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            moveFocusWithin(layer, event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
            return event->accept();
        }
    }
    QQuickWindow::keyPressEvent(event);
    // Key events start out accepted, so without a focus item that flag would not show that anyone
    // used the key.
    const bool used = event->isAccepted() && activeFocusItem();
    if (!used && !event->isAutoRepeat() && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back))
        onBackKey();
}

} // namespace Ui
