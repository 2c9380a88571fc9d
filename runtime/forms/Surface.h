// The surface of a window or of a picture box: its background, its picture or persistent
// image, and the drawn controls (labels, lines, shapes, images) that lie on it, below every
// child window. It also routes the mouse to the control under it.
#pragma once

#include "Colour.h"
#include "Picture.h"

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

namespace rt {

class Control;
class Form;

class Surface : public QWidget {
public:
    // owner: the picture box this surface belongs to, or nullptr for the window itself.
    Surface(Form& form, Control* owner, QWidget* parent);

    Form& form() const noexcept { return form_; }
    Control* owner() const noexcept { return owner_; }

    OleColor backColor() const noexcept { return backColor_; }
    void setBackColor(OleColor colour);
    void setShownPicture(const Picture& picture);
    // A 2-pixel sunken border around the inside, as a fixed single border shows.
    void setSunkenBorder(bool on);
    int borderWidth() const noexcept { return sunkenBorder_ ? 2 : 0; }

    // The persistent image: drawing goes into it, and the surface repaints itself from it.
    bool autoRedraw() const noexcept { return autoRedraw_; }
    void setAutoRedraw(bool on);
    QImage& persistentImage();

    // Drawn controls in stacking order: the first lies on top.
    void addDrawn(Control* control);
    void removeDrawn(Control* control);
    // The topmost visible drawn control under a point that takes the mouse, or nullptr.
    Control* drawnAt(QPoint point) const;
    // Shows the pointer of the control under a point of this surface (by default where the
    // mouse is now, as this surface's own mouse events tell): a drawn control's own, else
    // this surface's owner's.
    void refreshCursor();
    void refreshCursor(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    Control* targetAt(QPoint point) const;
    QPointF toTwips(Control* target, QPoint point) const;
    // Ends the drag; the mouse stays with this surface until every button is up.
    void endDrag(Qt::MouseButtons stillHeld);
    // Lets the mouse go once no button is held any more.
    void releaseMouseWhenUp(Qt::MouseButtons held);
    // Whether this surface holds the mouse: from the press that starts a drag until every
    // button is up.
    bool holdsMouse() const { return mouseGrabber() == this; }

    Form& form_;
    Control* owner_;
    OleColor backColor_ = 0x8000000Fu;
    Picture picture_;
    bool sunkenBorder_ = false;
    bool autoRedraw_ = false;
    QImage image_;
    std::vector<Control*> drawn_;
    Control* pressed_ = nullptr;
    // Where the mouse is over this surface, while it is.
    std::optional<QPoint> mouseAt_;
    bool dragging_ = false;
};

} // namespace rt
