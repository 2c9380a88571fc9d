/*
 * Keeps a label's caption, font, colours and flags, and paints the label on its container's
 * surface. Every setter that changes what is drawn asks the container to repaint. Caption and font
 * changes also refit the size when auto-size is on.
 */
#include "Label.h"

#include "Screen.h"

#include <QFontMetrics>
#include <QPainter>

namespace rt {

void Label::setCaption(const QString& text) {
    caption_ = text;
    fit();
    repaintOnContainer();
}

void Label::setFont(const FontSpec& font) {
    font_ = font;
    fit();
    repaintOnContainer();
}

// Only repaints; the size is not refitted for the underline.
void Label::setUnderline(bool on) {
    font_.underline = on;
    repaintOnContainer();
}

void Label::setForeColor(OleColor colour) {
    foreColor_ = colour;
    repaintOnContainer();
}

void Label::setBackColor(OleColor colour) {
    backColor_ = colour;
    repaintOnContainer();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    repaintOnContainer();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

// The width is the caption's advance in its font and the height is one line. An empty caption
// keeps one line's height with zero width. Left and top stay as they are, and pixels are turned
// into twips for the bounds.
void Label::fit() {
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font_.toQFont());
    const QSize size = caption_.isEmpty() ? QSize(0, metrics.height())
                                          : QSize(metrics.horizontalAdvance(caption_), metrics.height());
    setBounds(left(), top(), Screen::fromPixelsX(size.width()), Screen::fromPixelsY(size.height()));
}

void Label::paint(QPainter& painter) const {
    const QRect r = pixelRect();
    // An opaque label fills its whole rectangle even when it has no caption.
    if (!transparent_)
        painter.fillRect(r, toQColor(backColor_));
    if (caption_.isEmpty())
        return;
    // Text wraps at words and is clipped to the label's rectangle. The painter state is saved and
    // restored around it so the container's later drawing is unaffected.
    painter.save();
    painter.setClipRect(r);
    painter.setFont(font_.toQFont());
    painter.setPen(toQColor(foreColor_));
    painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption_);
    painter.restore();
}

} // namespace rt
