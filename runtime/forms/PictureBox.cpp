/*
 * Gives a picture box a child widget, a Surface, which keeps its background, border, redraw mode
 * and tool tip, while the box keeps its picture, size fitting, drag mode, font and text settings.
 * With auto-size on, changing the picture, the auto-size setting or the border refits the box. hDC
 * applies the text colour, back colour and background mode again on every call.
 */
#include "PictureBox.h"

#include "Form.h"
#include "Screen.h"
#include "Surface.h"
#include "HandleTable.h"

namespace rt {

PictureBox::PictureBox(Form& form, QString name, int index, QWidget* parentWidget)
    : Control(form, std::move(name), index), surface_(new Surface(form, this, parentWidget)) {
    surface_->setProperty("rtControl", QVariant::fromValue(static_cast<void*>(this)));
}

// The surface belongs to its parent widget; the device context on its image goes with the box.
PictureBox::~PictureBox() { gdi::deleteImageDC(hdc_); }

Picture PictureBox::picture() const { return picture_; }

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    surface_->setShownPicture(picture_);
    if (autoSize_)
        fitToPicture();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    if (autoSize_)
        fitToPicture();
}

void PictureBox::setDragMode(int mode) {
    if (mode != DragManual && mode != DragAutomatic)
        throw RuntimeError::invalidPropertyValue();
    dragMode_ = mode;
}

OleColor PictureBox::backColor() const { return surface_->backColor(); }
void PictureBox::setBackColor(OleColor colour) { surface_->setBackColor(colour); }
void PictureBox::setSunkenBorder(bool on) {
    surface_->setSunkenBorder(on);
    if (autoSize_)
        fitToPicture();
}
bool PictureBox::autoRedraw() const { return surface_->autoRedraw(); }
void PictureBox::setAutoRedraw(bool on) { surface_->setAutoRedraw(on); }

std::uint32_t PictureBox::hDC() {
    // The context is made again whenever the handle table holds none under the stored handle. It
    // reaches the image through the surface on each use, so it follows the surface's size.
    if (!gdi::HandleTable::instance().find<gdi::DeviceContext>(hdc_))
        hdc_ = gdi::createImageDC([surface = surface_]() -> QImage& { return surface->persistentImage(); });
    // A zero handle is reported as out of memory.
    if (hdc_ == 0)
        throw RuntimeError::outOfMemory();
    const QColor text = toQColor(foreColor_);
    const QColor back = toQColor(backColor());
    gdi::SetTextColor(hdc_, gdi::RGB(text.red(), text.green(), text.blue()));
    gdi::SetBkColor(hdc_, gdi::RGB(back.red(), back.green(), back.blue()));
    gdi::SetBkMode(hdc_, fontTransparent_ ? gdi::TRANSPARENT : gdi::OPAQUE);
    return hdc_;
}

std::shared_ptr<FontObject> PictureBox::fontObject() const { return makeFontObject(font_); }

void PictureBox::refresh() { surface_->repaint(); }

void PictureBox::setVisible(bool visible) {
    Control::setVisible(visible);
    // The box is marked visible before its drawn controls are told. A label that put off fitting
    // then sees the box shown and fits, instead of putting it off again.
    if (visible)
        for (const auto& control : form().controls())
            if (control->container() == surface_)
                control->containerShown();
    surface_->setVisible(visible);
}

void PictureBox::setToolTip(const QString& text) {
    Control::setToolTip(text);
    surface_->setToolTip(text);
}

QWidget* PictureBox::widget() const { return surface_; }

void PictureBox::geometryChanged() { surface_->setGeometry(pixelRect()); }

void PictureBox::pointerChanged() { surface_->refreshCursor(); }

void PictureBox::fitToPicture() {
    if (!picture_)
        return;
    // The border counts on both sides: a 32 by 32 picture with a 2-pixel border gives 36 by 36
    // pixels, which is 540 twips each at 15 twips per pixel.
    const int border = 2 * surface_->borderWidth();
    setBounds(left(), top(), Screen::fromPixelsX(picture_->size().width() + border),
              Screen::fromPixelsY(picture_->size().height() + border));
}

} // namespace rt
