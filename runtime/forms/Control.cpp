/*
 * Holds the state every control shares (twip bounds, visibility, tip, tab order and pointer) and
 * hands events to the handlers the form binds to the control's name. A control without a widget of
 * its own is drawn by its container surface, so its changes repaint that surface and ask it to
 * refresh the pointer. Windowed subclasses take up these changes in the geometryChanged and
 * pointerChanged hooks.
 */
#include "Control.h"

#include "Dispatch.h"
#include "Form.h"
#include "Screen.h"
#include "Surface.h"

namespace rt {

Control::Control(Form& form, QString name, int index) : form_(form), name_(std::move(name)), index_(index) {}

Control::~Control() {
    if (container_ && !widget())
        container_->removeDrawn(this);
}

void Control::setContainer(Surface* surface) { container_ = surface; }

void Control::setBounds(double left, double top, double width, double height) {
    if (width < 0 || height < 0)
        throw RuntimeError::invalidPropertyValue();
    // The old pixel rectangle is kept so that a move too small to change any pixel skips the hook;
    // a control that has a widget gets the hook anyway.
    const QRect before = pixelRect();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (pixelRect() != before || widget())
        geometryChanged();
}

QRect Control::pixelRect() const {
    return {Screen::toPixelsX(left_), Screen::toPixelsY(top_), Screen::toPixelsX(width_), Screen::toPixelsY(height_)};
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    repaintOnContainer();
    // A drawn control that appears or goes under the resting mouse changes the pointer there.
    if (container_ && !widget())
        container_->refreshCursor();
}

void Control::setToolTip(const QString& text) { toolTip_ = text; }

void Control::setMousePointer(int shape) {
    // Only the two MousePointer values are accepted; any other value, such as 1, fails and leaves
    // the old shape in place.
    if (shape != PointerDefault && shape != PointerCustom)
        throw RuntimeError::invalidPropertyValue();
    mousePointer_ = shape;
    pointerChanged();
}

void Control::setMouseIcon(const Picture& picture) {
    mouseIcon_ = picture;
    pointerChanged();
}

QCursor Control::cursor() const {
    // The custom pointer is used only when an icon is set and its image is not null; PointerCustom
    // without one still shows the arrow.
    if (mousePointer_ == PointerCustom && mouseIcon_ && !mouseIcon_->image().isNull())
        return QCursor(mouseIcon_->pixmap(), mouseIcon_->hotSpot().x(), mouseIcon_->hotSpot().y());
    return QCursor(Qt::ArrowCursor);
}

void Control::pointerChanged() {
    if (container_ && !widget())
        container_->refreshCursor();
}

// Both directions fail here, so setting a picture on a control that does not override these also
// raises the error.
Picture Control::picture() const { throw RuntimeError::noSuchProperty(); }
void Control::setPicture(const Picture&) { throw RuntimeError::noSuchProperty(); }

void Control::geometryChanged() {
    repaintOnContainer();
    if (container_)
        container_->refreshCursor();
}

void Control::repaintOnContainer() const {
    if (container_ && !widget())
        container_->update();
}

namespace {
// Gives the handler name that dispatch reports, such as Command1_Click for a control named
// Command1.
QString handlerName(const Control& c, const char* event) { return c.name() + QLatin1Char('_') + QLatin1String(event); }
} // namespace

void Control::fireMouseDown(int button, int shift, double x, double y) {
    // Nothing runs when the form binds no handlers to this name or none for this event; the
    // handler gets index(), which is -1 outside an array.
    if (const ControlEvents* e = form_.eventsFor(name_); e && e->mouseDown)
        dispatch(handlerName(*this, "MouseDown"), [&] { e->mouseDown(index(), button, shift, x, y); });
}

void Control::fireMouseMove(int button, int shift, double x, double y) {
    if (const ControlEvents* e = form_.eventsFor(name_); e && e->mouseMove)
        dispatch(handlerName(*this, "MouseMove"), [&] { e->mouseMove(index(), button, shift, x, y); });
}

void Control::fireMouseUp(int button, int shift, double x, double y) {
    if (const ControlEvents* e = form_.eventsFor(name_); e && e->mouseUp)
        dispatch(handlerName(*this, "MouseUp"), [&] { e->mouseUp(index(), button, shift, x, y); });
}

void Control::fireClick() {
    if (const ControlEvents* e = form_.eventsFor(name_); e && e->click)
        dispatch(handlerName(*this, "Click"), [&] { e->click(index()); });
}

void Control::fireDragDrop(Control& source, double x, double y) {
    if (const ControlEvents* e = form_.eventsFor(name_); e && e->dragDrop)
        dispatch(handlerName(*this, "DragDrop"), [&] { e->dragDrop(index(), source, x, y); });
}

} // namespace rt
