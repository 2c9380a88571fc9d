// Mouse input handed to a window the way the windowing system hands it over: each event
// carries the state of every button, so a test can hold a button that went down outside the
// window (the window never saw its press) while it presses, moves and releases others.
#pragma once

#include <QTest>
#include <QWindow>

class RawMouse {
public:
    explicit RawMouse(QWindow* window) : window_(window) {}

    // A button that went down somewhere else: it is held from now on, with no press seen.
    void holdFromOutside(Qt::MouseButton button) { held_ |= button; }
    // A button that went up where this window did not see it: it is up from now on.
    void releaseElsewhere(Qt::MouseButton button) { held_ &= ~Qt::MouseButtons(button); }
    void move(QPoint at, Qt::KeyboardModifiers mods = {}) { send(at, Qt::NoButton, QEvent::MouseMove, mods); }
    void press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers mods = {}) {
        held_ |= button;
        send(at, button, QEvent::MouseButtonPress, mods);
    }
    void release(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers mods = {}) {
        held_ &= ~Qt::MouseButtons(button);
        send(at, button, QEvent::MouseButtonRelease, mods);
    }
    Qt::MouseButtons held() const noexcept { return held_; }

private:
    void send(QPoint at, Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods) {
        // Far apart in time, so that no two presses make a double click.
        QTest::lastMouseTimestamp += 1000;
        qt_handleMouseEvent(window_, at, window_->mapToGlobal(at), held_, button, type, mods,
                            QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }

    QWindow* window_;
    Qt::MouseButtons held_;
};
