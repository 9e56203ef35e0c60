#pragma once

#include "platform/core/Clock.h"

#include <QAbstractAnimation>

namespace Ui {

/// Runs the animations of layouts on the platform clock, one step per frame.
class ClockAnimationDriver final : public QAnimationDriver {
public:
    ClockAnimationDriver() {
        install();
        m_keepAwake.start();
    }

    qint64 elapsed() const override { return (Platform::clock().now() - m_startedAt).count(); }

protected:
    void start() override {
        m_startedAt = Platform::clock().now();
        QAnimationDriver::start();
    }

private:
    // While only pauses and QML timers are running, Qt stops the driver and waits in real time instead.
    class Endless final : public QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    Platform::Milliseconds m_startedAt{};
    Endless m_keepAwake;
};

} // namespace Ui
