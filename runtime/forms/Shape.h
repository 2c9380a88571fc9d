// A rectangle drawn on its container's surface with a solid fill and a solid border.
#pragma once

#include "Control.h"

namespace rt {

class Shape : public Control {
public:
    using Control::Control;

    void setFillColor(OleColor colour) { fillColor_ = colour; }
    void setBorderColor(OleColor colour) { borderColor_ = colour; }
    void setFilled(bool filled) { filled_ = filled; }

    void paint(QPainter& painter) const override;

private:
    OleColor fillColor_ = 0;
    OleColor borderColor_ = 0x80000008u;
    bool filled_ = false;
};

} // namespace rt
