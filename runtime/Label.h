// A label: a caption drawn on its container's surface, transparent or opaque, that can fit
// its size to the caption.
#pragma once

#include "Control.h"

namespace rt {

class Label : public Control {
public:
    using Control::Control;

    const QString& caption() const noexcept { return caption_; }
    void setCaption(const QString& text);
    const FontSpec& font() const noexcept { return font_; }
    void setFont(const FontSpec& font);
    bool underline() const noexcept { return font_.underline; }
    void setUnderline(bool on);
    OleColor foreColor() const noexcept { return foreColor_; }
    void setForeColor(OleColor colour);
    void setBackColor(OleColor colour);
    void setTransparent(bool transparent);
    void setAutoSize(bool on);

    void paint(QPainter& painter) const override;
    bool takesMouse() const override { return true; }

private:
    void fit();

    QString caption_;
    FontSpec font_ = defaultFont();
    OleColor foreColor_ = 0x80000012u;
    OleColor backColor_ = 0x8000000Fu;
    bool transparent_ = false;
    bool autoSize_ = false;
};

} // namespace rt
