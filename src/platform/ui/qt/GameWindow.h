#pragma once

#include <QQuickWindow>

#include <functional>

namespace Ui {

class GameWindow final : public QQuickWindow {
public:
    explicit GameWindow(bool drawsByItself) : m_mayDraw(drawsByItself) {}

    void drawNow();

    std::function<void()> onBackKey;
    std::function<void()> onCloseRequest;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_mayDraw;
};

} // namespace Ui
