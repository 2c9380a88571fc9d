/*
 * Keeps a line's two ends in twips, spans its bounds over them, and paints it in pixels, stopping
 * one pixel short of the end.
 */
#include "Line.h"

#include "Screen.h"

#include <QPainter>
#include <algorithm>

namespace rt {

void Line::setEnds(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The bounds are the box around both ends, whichever end comes first.
    setBounds(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

QLine Line::pixelLine() const {
    return {Screen::toPixelsX(x1_), Screen::toPixelsY(y1_), Screen::toPixelsX(x2_), Screen::toPixelsY(y2_)};
}

void Line::paint(QPainter& painter) const {
    // Like the platform's line drawing, the end point itself is left out.
    const QLine l = pixelLine();
    // From (0,0) to (10,5) the steps are 1 and 1, so the drawn line ends at (9,4).
    const int dx = l.dx() == 0 ? 0 : (l.dx() > 0 ? 1 : -1);
    const int dy = l.dy() == 0 ? 0 : (l.dy() > 0 ? 1 : -1);
    if (l.p1() == l.p2())
        return;
    painter.save();
    painter.setPen(QPen(toQColor(borderColor_), borderWidth_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(l.p1(), l.p2() - QPoint(dx, dy));
    painter.restore();
}

} // namespace rt
