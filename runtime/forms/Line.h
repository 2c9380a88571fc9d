// A line drawn on its container's surface, from one point to the other in twips.
#pragma once

#include "Control.h"

namespace rt {

class Line : public Control {
public:
    using Control::Control;

    void setEnds(double x1, double y1, double x2, double y2);
    QLine pixelLine() const;
    void setBorderColor(OleColor colour) { borderColor_ = colour; }
    void setBorderWidth(int pixels) { borderWidth_ = pixels; }

    void paint(QPainter& painter) const override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    OleColor borderColor_ = 0x80000008u;
    int borderWidth_ = 1;
};

} // namespace rt
