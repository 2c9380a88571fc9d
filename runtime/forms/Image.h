// An image: a picture drawn on its container's surface at the image's top left corner.
#pragma once

#include "Control.h"

namespace rt {

class Image : public Control {
public:
    using Control::Control;

    Picture picture() const override { return picture_; }
    void setPicture(const Picture& picture) override;

    void paint(QPainter& painter) const override;
    bool takesMouse() const override { return true; }

private:
    Picture picture_;
};

} // namespace rt
