#include "Label.h"

#include "Screen.h"
#include "Surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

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

void Label::fit() {
    if (!autoSize_)
        return;
    if (onHiddenBox()) {
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
    // An empty caption has no width to measure: the label keeps its width and takes the
    // height of one line of its font. A caption's advance is rounded up to whole pixels, so
    // that its last letter is never cut.
    const QFont font = font_.toQFont();
    double width = this->width();
    if (!caption_.isEmpty()) {
        const double advance = QFontMetricsF(font).horizontalAdvance(caption_);
        width = Screen::fromPixelsX(static_cast<int>(std::ceil(advance)));
    }
    setBounds(left(), top(), width, Screen::fromPixelsY(QFontMetrics(font).height()));
}

bool Label::onHiddenBox() const {
    const Control* box = container() ? container()->owner() : nullptr;
    return box && !box->visible();
}

void Label::containerShown() {
    if (fitPending_)
        fit();
}

void Label::paint(QPainter& painter) const {
    const QRect r = pixelRect();
    if (!transparent_)
        painter.fillRect(r, toQColor(backColor_));
    if (caption_.isEmpty())
        return;
    painter.save();
    painter.setClipRect(r);
    painter.setFont(font_.toQFont());
    painter.setPen(toQColor(foreColor_));
    // A label that fits its caption shows it on one line; a fixed one wraps it at its width.
    painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | (autoSize_ ? Qt::TextSingleLine : Qt::TextWordWrap),
                     caption_);
    painter.restore();
}

} // namespace rt
