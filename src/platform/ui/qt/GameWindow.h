#pragma once

#include <QQuickWindow>

#include <functional>

namespace Ui {

class GameWindow final : public QQuickWindow {
public:
    explicit GameWindow(bool drawsByItself);

    void drawNow();
    bool hasGpu() const { return m_hasGpu; }

    std::function<void()> onBackKey;
    std::function<void()> onCloseRequest;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The topmost item that holds the keys ("holdsKeys"), unless the focus lies above it. Null when none does.
    QQuickItem* keyLayer() const;
    void moveFocusWithin(QQuickItem* layer, bool forward);

    bool m_mayDraw;
    bool m_hasGpu = false;
};

} // namespace Ui
