#include "Surface.h"

#include "AutoDrag.h"
#include "Control.h"
#include "Form.h"
#include "PictureBox.h"
#include "Screen.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace rt {

namespace {

int toButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

int toButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0) |
           (b & Qt::MiddleButton ? MiddleButton : 0);
}

int toShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

Surface::Surface(Form& form, Control* owner, QWidget* parent) : QWidget(parent), form_(form), owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void Surface::setBackColor(OleColor colour) {
    backColor_ = colour;
    update();
}

void Surface::setShownPicture(const Picture& picture) {
    picture_ = picture;
    update();
}

void Surface::setSunkenBorder(bool on) {
    sunkenBorder_ = on;
    update();
}

void Surface::setAutoRedraw(bool on) {
    autoRedraw_ = on;
    update();
}

QImage& Surface::persistentImage() {
    // The image follows the surface's size; a new or grown image starts in the background colour.
    if (image_.size() != size()) {
        QImage grown(size(), QImage::Format_RGB32);
        grown.fill(toQColor(backColor_));
        if (!image_.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, image_);
        }
        image_ = std::move(grown);
    }
    return image_;
}

void Surface::addDrawn(Control* control) { drawn_.push_back(control); }

void Surface::removeDrawn(Control* control) { std::erase(drawn_, control); }

Control* Surface::drawnAt(QPoint point) const {
    for (Control* c : drawn_)
        if (c->visible() && c->takesMouse() && c->pixelRect().contains(point))
            return c;
    return nullptr;
}

void Surface::refreshCursor() {
    // The last position this surface was told of, not the windowing system's pointer: asking
    // that costs a round trip to the display server at every change, and not every platform
    // can answer it.
    refreshCursor(mouseAt_.value_or(QPoint(-1, -1)));
}

void Surface::refreshCursor(QPoint point) {
    Control* drawn = rect().contains(point) ? drawnAt(point) : nullptr;
    if (Control* shown = drawn ? drawn : owner_)
        setCursor(shown->cursor());
    else
        unsetCursor();
}

Control* Surface::targetAt(QPoint point) const {
    Control* drawn = drawnAt(point);
    return drawn ? drawn : owner_;
}

QPointF Surface::toTwips(Control* target, QPoint point) const {
    const QPoint origin = target == owner_ ? QPoint() : target->pixelRect().topLeft();
    return {Screen::fromPixelsX(point.x() - origin.x()), Screen::fromPixelsY(point.y() - origin.y())};
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (autoRedraw_) {
        p.drawImage(0, 0, persistentImage());
    } else {
        p.fillRect(rect(), toQColor(backColor_));
        if (picture_)
            p.drawPixmap(borderWidth(), borderWidth(), picture_->pixmap());
    }
    // The first drawn control lies on top, so paint from the last one up.
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it)
        if ((*it)->visible())
            (*it)->paint(p);
    if (sunkenBorder_) {
        const QPalette& pal = palette();
        const QRect r = rect();
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(pal.color(QPalette::Shadow));
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
}

void Surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!owner_)
        form_.fireResize();
}

void Surface::mousePressEvent(QMouseEvent* event) {
    // While a drag is under way, and after it until every button is up, the other buttons
    // belong to it and press nothing.
    if (dragging_ || holdsMouse())
        return;
    const QPoint pos = event->position().toPoint();
    Control* target = targetAt(pos);
    pressed_ = target;
    // A box in automatic drag mode starts a drag on a left press and receives no press itself.
    if (auto* box = dynamic_cast<PictureBox*>(target);
        box && target == owner_ && event->button() == Qt::LeftButton && box->dragMode() == DragAutomatic) {
        dragging_ = true;
        pressed_ = nullptr;
        // The surface takes the mouse until every button is up. Without that, a button that
        // was already held when the left one went down (pressed outside the window, say)
        // leaves the toolkit with no receiver for the moves and the release, and the drag
        // would never end. Nor is the mouse let go when the left button comes up while another
        // is still held: that button's release would then go elsewhere, and the toolkit would
        // go on taking it for held, sending the moves after the drag to no control.
        grabMouse();
        form_.autoDrag().begin(*box, event->globalPosition().toPoint());
        return;
    }
    if (target) {
        const QPointF t = toTwips(target, pos);
        target->fireMouseDown(toButton(event->button()), toShift(event->modifiers()), t.x(), t.y());
    }
}

void Surface::enterEvent(QEnterEvent* event) {
    mouseAt_ = event->position().toPoint();
    QWidget::enterEvent(event);
}

void Surface::leaveEvent(QEvent* event) {
    mouseAt_.reset();
    QWidget::leaveEvent(event);
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    mouseAt_ = event->position().toPoint();
    if (dragging_) {
        // A move with the left button up means its release went elsewhere (another program
        // took the pointer): the drag is over, without a drop, as a cancelled drag is.
        if (!(event->buttons() & Qt::LeftButton)) {
            endDrag(event->buttons());
            form_.autoDrag().cancel();
        } else {
            form_.autoDrag().move(event->globalPosition().toPoint());
        }
        return;
    }
    if (holdsMouse()) {
        // The drag is over, but a button is still held: the moves belong to no control until
        // it is up (or its release went elsewhere).
        releaseMouseWhenUp(event->buttons());
        if (holdsMouse())
            return;
    }
    const QPoint pos = event->position().toPoint();
    if (Control* target = targetAt(pos)) {
        const QPointF t = toTwips(target, pos);
        target->fireMouseMove(toButtons(event->buttons()), toShift(event->modifiers()), t.x(), t.y());
    }
    // The handler may have given the control under the mouse another pointer.
    refreshCursor(pos);
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) {
        if (event->button() == Qt::LeftButton) {
            endDrag(event->buttons());
            form_.autoDrag().drop(event->globalPosition().toPoint());
        }
        return;
    }
    if (holdsMouse()) {
        releaseMouseWhenUp(event->buttons());
        return;
    }
    const QPoint pos = event->position().toPoint();
    Control* target = targetAt(pos);
    if (pressed_) {
        const QPointF t = toTwips(pressed_, pos);
        Control* pressed = pressed_;
        pressed_ = nullptr;
        pressed->fireMouseUp(toButton(event->button()), toShift(event->modifiers()), t.x(), t.y());
        if (pressed == target && rect().contains(pos))
            pressed->fireClick();
    }
}

void Surface::endDrag(Qt::MouseButtons stillHeld) {
    dragging_ = false;
    releaseMouseWhenUp(stillHeld);
}

void Surface::releaseMouseWhenUp(Qt::MouseButtons held) {
    if (held == Qt::NoButton && holdsMouse())
        releaseMouse();
}

bool Surface::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        Control* drawn = drawnAt(help->pos());
        const QString text = drawn ? drawn->toolTip() : toolTip();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace rt
