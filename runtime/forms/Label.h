// A label: a caption drawn on its container's surface, transparent or opaque, that can fit
// its size to the caption. Fitting measures the caption in its font, which loads the face;
// a label on a hidden picture box puts that off and keeps its stored size until the box is
// shown, so that a window does not pay at start-up for what only a panel shown later needs.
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
    // The font's underline flag, read and written on its own (tests may fail either).
    virtual bool underline() const { return font_.underline; }
    virtual void setUnderline(bool on);
    OleColor foreColor() const noexcept { return foreColor_; }
    void setForeColor(OleColor colour);
    void setBackColor(OleColor colour);
    bool transparent() const noexcept { return transparent_; }
    void setTransparent(bool transparent);
    void setAutoSize(bool on);

    void paint(QPainter& painter) const override;
    bool takesMouse() const override { return true; }
    void containerShown() override;

private:
    void fit();
    bool onHiddenBox() const;

    QString caption_;
    FontSpec font_ = defaultFont();
    OleColor foreColor_ = 0x80000012u;
    OleColor backColor_ = 0x8000000Fu;
    bool transparent_ = false;
    bool autoSize_ = false;
    bool fitPending_ = false;
};

} // namespace rt
