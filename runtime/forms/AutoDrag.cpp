/*
 * Runs a drag begun by a press. begin places a grey ring over the source and records where in the
 * source the press fell, and move keeps the ring at that offset under the pointer. drop hides the
 * ring and gives the control under the pointer a drag-drop event, with the point in twips relative
 * to that control. The ring is a single child widget of the window, made on the first drag and
 * reused. Only the source pointer marks a drag as under way.
 */
#include "AutoDrag.h"

#include "Control.h"
#include "Form.h"
#include "Screen.h"
#include "Surface.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace rt {

namespace {

constexpr int OutlineWidth = 2;

// The drag frame: a grey, dithered ring the size of the dragged control. Its mask keeps it to
// the ring, so moving it uncovers only the frame's own pixels.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }
    // The mask is the rectangle minus its inner part, which leaves a 2-pixel frame. Only that ring
    // covers the window.
    void place(const QRect& r) {
        const QRegion outer(0, 0, r.width(), r.height());
        const QRegion inner(OutlineWidth, OutlineWidth, r.width() - 2 * OutlineWidth, r.height() - 2 * OutlineWidth);
        setGeometry(r);
        setMask(outer.subtracted(inner));
    }

protected:
    // White under a black dither gives the grey, checkered look.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
    }
};

} // namespace

AutoDrag::AutoDrag(Form& form) : form_(form) {}
AutoDrag::~AutoDrag() = default;

void AutoDrag::begin(Control& source, QPoint globalPress) {
    source_ = &source;
    QWidget& window = form_.window();
    const QPoint sourceTopLeft = source.widget() ? source.widget()->mapTo(&window, QPoint())
                                                 : source.pixelRect().topLeft();
    // The press offset inside the source. move subtracts it, so the ring keeps its place relative
    // to the pointer.
    grabOffset_ = window.mapFromGlobal(globalPress) - sourceTopLeft;
    // The ring is made once, on the first drag, and reused after that.
    if (!outline_)
        outline_ = std::make_unique<Outline>(&window);
    static_cast<Outline*>(outline_.get())->place(QRect(sourceTopLeft, source.pixelRect().size()));
    outline_->raise();
    outline_->show();
}

void AutoDrag::move(QPoint globalPointer) {
    if (!source_ || !outline_)
        return;
    outline_->move(form_.window().mapFromGlobal(globalPointer) - grabOffset_);
}

bool AutoDrag::outlineShown() const { return outline_ && outline_->isVisible(); }

QRect AutoDrag::outlineRect() const { return active() && outline_ ? outline_->geometry() : QRect(); }

// Walks up from the widget under the point to the nearest one that carries an rtControl property.
// A surface answers with the control drawn at that point, or its own control when none is drawn
// there. Any other marked widget answers with its own control. A point outside the window gives
// nullptr.
Control* AutoDrag::controlAt(QPoint globalPoint) const {
    QWidget& window = form_.window();
    const QPoint local = window.mapFromGlobal(globalPoint);
    if (!window.rect().contains(local))
        return nullptr;
    QWidget* w = window.childAt(local);
    while (w && w != &window && !w->property("rtControl").isValid())
        w = w->parentWidget();
    auto* surface = dynamic_cast<Surface*>(w && w != &window ? w : &window);
    if (!surface) {
        // A button or another window of a control: the control itself.
        return w ? static_cast<Control*>(w->property("rtControl").value<void*>()) : nullptr;
    }
    Control* drawn = surface->drawnAt(surface->mapFrom(&window, local));
    return drawn ? drawn : surface->owner();
}

void AutoDrag::cancel() {
    source_ = nullptr;
    if (outline_)
        outline_->hide();
}

void AutoDrag::drop(QPoint globalPointer) {
    Control* source = source_;
    // The drag is ended before the target is looked up and the handler runs. The ring is therefore
    // hidden and no drag is under way inside the handler, and a drop without a drag does nothing.
    cancel();
    if (!source)
        return;
    Control* target = controlAt(globalPointer);
    if (!target)
        return;
    const QPoint origin = target->widget() ? target->widget()->mapToGlobal(QPoint())
                                           : target->container()->mapToGlobal(target->pixelRect().topLeft());
    // The drop point relative to the target's top-left, in twips: 30 pixels across at 96 dpi gives
    // 450.
    const QPoint at = globalPointer - origin;
    target->fireDragDrop(*source, Screen::fromPixelsX(at.x()), Screen::fromPixelsY(at.y()));
}

} // namespace rt
