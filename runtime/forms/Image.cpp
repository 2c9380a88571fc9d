/*
 * Keeps an image's picture, repaints the container when it changes, and draws it clipped to the
 * image's own pixel rectangle.
 */
#include "Image.h"

#include <QPainter>

namespace rt {

void Image::setPicture(const Picture& picture) {
    picture_ = picture;
    repaintOnContainer();
}

void Image::paint(QPainter& painter) const {
    if (!picture_)
        return;
    painter.save();
    painter.setClipRect(pixelRect());
    painter.drawPixmap(pixelRect().topLeft(), picture_->pixmap());
    painter.restore();
}

} // namespace rt
