// Automatic drag: a press on a box in automatic drag mode drags an outline of the box over
// the window while the button is held; on release the control under the pointer receives a
// drop naming the dragged control. Nothing leaves the program.
#pragma once

#include <QPoint>
#include <QRect>
#include <memory>

class QWidget;

namespace rt {

class Control;
class Form;

class AutoDrag {
public:
    explicit AutoDrag(Form& form);
    ~AutoDrag();

    void begin(Control& source, QPoint globalPress);
    void move(QPoint globalPointer);
    // Ends the drag; the topmost control under the pointer gets the drop when its name has a
    // drop handler. A release off every control, or outside the window, does nothing.
    void drop(QPoint globalPointer);
    // Ends the drag without a drop.
    void cancel();

    bool active() const noexcept { return source_ != nullptr; }
    // Whether the outline is on screen.
    bool outlineShown() const;
    // The outline's rectangle in window pixels while a drag is under way.
    QRect outlineRect() const;
    // The topmost control under a point of the screen, or nullptr.
    Control* controlAt(QPoint globalPoint) const;

private:
    Form& form_;
    Control* source_ = nullptr;
    QPoint grabOffset_;
    std::unique_ptr<QWidget> outline_;
};

} // namespace rt
