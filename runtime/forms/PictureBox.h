// A picture box: a window of its own that shows its picture at its top left corner at the
// picture's own size, can hold drawn controls, and can be dragged automatically.
#pragma once

#include "Control.h"

#include <cstdint>
#include <memory>

namespace rt {

enum DragMode : int { DragManual = 0, DragAutomatic = 1 };

class PictureBox : public Control {
public:
    PictureBox(Form& form, QString name, int index, QWidget* parentWidget);
    ~PictureBox() override;

    Picture picture() const override;
    void setPicture(const Picture& picture) override;

    // With auto-size on, the box takes the size of any picture put into it.
    virtual bool autoSize() const { return autoSize_; }
    virtual void setAutoSize(bool on);
    virtual int dragMode() const { return dragMode_; }
    virtual void setDragMode(int mode);

    OleColor backColor() const;
    void setBackColor(OleColor colour);
    OleColor foreColor() const noexcept { return foreColor_; }
    void setForeColor(OleColor colour) { foreColor_ = colour; }
    const FontSpec& font() const noexcept { return font_; }
    void setFont(const FontSpec& font) { font_ = font; }
    void setSunkenBorder(bool on);

    bool autoRedraw() const;
    void setAutoRedraw(bool on);
    // Whether text drawn into the box leaves the background between the letters.
    bool fontTransparent() const noexcept { return fontTransparent_; }
    void setFontTransparent(bool on) { fontTransparent_ = on; }

    // The device context of the box's persistent image, made on first use and kept for the
    // box's life; its text colour and background mode follow the box's settings.
    virtual std::uint32_t hDC();
    // The box's font as an object to read, property by property.
    virtual std::shared_ptr<FontObject> fontObject() const;
    // Redraws the box on screen now, from its persistent image.
    virtual void refresh();

    void setVisible(bool visible) override;
    void setToolTip(const QString& text) override;
    QWidget* widget() const override;
    Surface& surface() const noexcept { return *surface_; }

protected:
    void geometryChanged() override;
    void pointerChanged() override;

private:
    void fitToPicture();

    Surface* surface_;
    Picture picture_;
    bool autoSize_ = false;
    int dragMode_ = DragManual;
    OleColor foreColor_ = 0x80000012u;
    FontSpec font_ = defaultFont();
    bool fontTransparent_ = true;
    std::uint32_t hdc_ = 0;
};

} // namespace rt
