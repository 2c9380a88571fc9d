// The controls of a window: picture boxes and buttons are windows of their own; labels,
// lines, shapes and images are drawn on their container's surface below every such window.
// Positions and sizes are in twips relative to the container.
#pragma once

#include "Colour.h"
#include "Font.h"
#include "Picture.h"

#include <QCursor>
#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;
class QWidget;

namespace rt {

class Form;
class Surface;

// Mouse button and shift state as handlers receive them.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// Pointer shapes a control can be given.
enum MousePointer : int { PointerDefault = 0, PointerCustom = 99 };

class Control {
public:
    Control(Form& form, QString name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const noexcept { return form_; }
    const QString& name() const noexcept { return name_; }
    // The index within the control's array; -1 for a control that is not an array member.
    std::int16_t index() const noexcept { return static_cast<std::int16_t>(index_); }
    bool inArray() const noexcept { return index_ >= 0; }

    // The surface this control lies on: its container's, or the window's.
    Surface* container() const noexcept { return container_; }
    void setContainer(Surface* surface);

    double left() const noexcept { return left_; }
    double top() const noexcept { return top_; }
    double width() const noexcept { return width_; }
    double height() const noexcept { return height_; }
    void setBounds(double left, double top, double width, double height);
    void setHeight(double height) { setBounds(left_, top_, width_, height); }
    // The rectangle in pixels within the container.
    QRect pixelRect() const;

    bool visible() const noexcept { return visible_; }
    virtual void setVisible(bool visible);

    const QString& toolTip() const noexcept { return toolTip_; }
    virtual void setToolTip(const QString& text);
    int tabIndex() const noexcept { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }

    // The mouse pointer shown over this control: PointerDefault its ordinary pointer,
    // PointerCustom a pointer made from its custom pointer picture (mouseIcon) with that
    // picture's hot spot. Each keeps its last value until it is set again.
    int mousePointer() const noexcept { return mousePointer_; }
    virtual void setMousePointer(int shape);
    Picture mouseIcon() const { return mouseIcon_; }
    virtual void setMouseIcon(const Picture& picture);
    // The pointer that these two settings make.
    QCursor cursor() const;

    // The generic Picture property: a control that has none fails with error 438.
    virtual Picture picture() const;
    virtual void setPicture(const Picture& picture);

    // A window of its own (picture box, button), or drawn on its container's surface.
    virtual QWidget* widget() const { return nullptr; }
    // Whether the control is a window of its own, also before it has made that window.
    virtual bool windowed() const { return widget() != nullptr; }
    virtual void paint(QPainter&) const {}
    // Whether the mouse over this drawn control belongs to it (labels and images take the
    // mouse; lines and shapes let it through to the surface below).
    virtual bool takesMouse() const { return false; }
    // Called when the picture box this control lies on is shown: work put off until the
    // control can be seen is done now, before the box paints.
    virtual void containerShown() {}

    // Events, handed to the handlers bound to this control's name.
    void fireMouseDown(int button, int shift, double x, double y);
    void fireMouseMove(int button, int shift, double x, double y);
    void fireMouseUp(int button, int shift, double x, double y);
    void fireClick();
    void fireDragDrop(Control& source, double x, double y);

protected:
    virtual void geometryChanged();
    // Called after the pointer shape or the custom pointer picture has changed: the surface
    // that shows this control's pointer takes it up.
    virtual void pointerChanged();
    void repaintOnContainer() const;

private:
    Form& form_;
    QString name_;
    int index_;
    Surface* container_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    QString toolTip_;
    int tabIndex_ = 0;
    int mousePointer_ = PointerDefault;
    Picture mouseIcon_;
};

} // namespace rt
