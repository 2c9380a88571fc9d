/*
 * Paints a shape's optional fill, then a one-pixel border pulled in at the right and bottom so
 * that it lies inside the rectangle.
 */
#include "Shape.h"

#include <QPainter>

namespace rt {

void Shape::paint(QPainter& painter) const {
    const QRect r = pixelRect();
    if (r.isEmpty())
        return;
    if (filled_)
        painter.fillRect(r, toQColor(fillColor_));
    painter.save();
    painter.setPen(QPen(toQColor(borderColor_), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace rt
