/*
 * Implements the drawing functions on top of the handle table. Every call first looks up its
 * handles and gives the platform's failure value when one is missing or of the wrong kind. Brushes
 * and fonts are created into the table, and a font is selected by storing its handle in the device
 * context. TextOutA and FillRect then draw with Qt into the image that the device context's
 * callback gives at that moment. The text colour, background colour and background mode set on a
 * device context are read only when text is drawn.
 */
#include "Gdi.h"

#include "CodePage.h"
#include "Font.h"
#include "HandleTable.h"
#include "Screen.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace rt::gdi {

namespace {

// Every function here shares the one process-wide table, so a handle made by one function is found
// by all the others.
HandleTable& table() {
    return HandleTable::instance();
}

// COLORREF keeps red in the low byte and ignores the top byte: 0x00336699 becomes red 0x99, green
// 0x66 and blue 0x33.
QColor toColor(COLORREF colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The cell height that a font request of 0 gets: the default font's, as the platform gives
// a reasonable size when none is asked for.
constexpr int defaultCellHeight = 16;

// Turns a font description into a QFont. The face bytes are decoded through the ANSI code page, a
// weight of 0 or less becomes 400, and any other weight is kept within 1 to 1000.
QFont fontFrom(const LOGFONTA& record) {
    // strnlen stops at 32 bytes, so a face name that lacks its zero byte is still read no further
    // than the record.
    const auto faceLength = static_cast<int>(strnlen(record.lfFaceName, LF_FACESIZE));
    QFont font = fontOfFace(CodePage::toUnicode(record.lfFaceName, faceLength));
    const int weight = record.lfWeight > 0 ? std::clamp(record.lfWeight, 1, 1000) : 400;
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(record.lfItalic != 0);
    font.setUnderline(record.lfUnderline != 0);
    font.setStrikeOut(record.lfStrikeOut != 0);
    // A negative height asks for the character height directly, so it becomes the pixel size as it
    // stands, at least 1.
    if (record.lfHeight < 0) {
        font.setPixelSize(std::max(1, -record.lfHeight));
    } else {
        // A cell height: the character height is the cell height less the face's internal
        // leading, so scale the face's own proportions to it.
        const int cell = record.lfHeight > 0 ? record.lfHeight : defaultCellHeight;
        font.setPixelSize(cell);
        const int measured = QFontMetrics(font).height();
        // Example: a cell height of 20 whose face measures 24 pixels high at pixel size 20 is set
        // to round(20 × 20 / 24) = 17. A measured height of 0 leaves the cell height as the pixel
        // size.
        if (measured > 0)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(cell) * cell / measured))));
    }
    return font;
}

// Fills only the part of the area that lies on the image. A 32-bit image is written row by row
// with the alpha forced to opaque; any other depth is filled through a painter.
void fillPixels(QImage& image, const QRect& area, QRgb colour) {
    const QRect cut = area.intersected(image.rect());
    if (cut.isEmpty())
        return;
    if (image.depth() == 32) {
        const QRgb opaque = colour | 0xFF000000u;
        for (int y = cut.top(); y <= cut.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(row + cut.left(), row + cut.right() + 1, opaque);
        }
    } else {
        QPainter painter(&image);
        painter.fillRect(cut, QColor::fromRgb(colour));
    }
}

} // namespace

// The brush keeps only the colour, as an opaque QRgb. The handle is 0 when the table refuses
// brushes or is full.
HBRUSH CreateSolidBrush(COLORREF color) {
    return table().add(Brush{toColor(color).rgb()});
}

BOOL FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = table().find<DeviceContext>(hdc);
    const Brush* b = table().find<Brush>(brush);
    if (!dc || !b || !rect)
        return 0;
    // Computed in 64 bits: the corners of a rectangle may lie anywhere in 32 bits.
    const auto clampToInt = [](std::int64_t v) {
        // Clamping to half the int range keeps right − left, bottom − top and right − 1 from
        // overflowing. Example: {0, 0, 3, 2} fills columns 0 to 2 of rows 0 and 1. An empty or
        // inverted rectangle fills nothing but still gives 1.
        return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min() / 2,
                                                         std::numeric_limits<int>::max() / 2));
    };
    const int left = clampToInt(rect->left), top = clampToInt(rect->top);
    const int right = clampToInt(rect->right), bottom = clampToInt(rect->bottom);
    if (right > left && bottom > top)
        fillPixels(dc->pixels(), QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), b->colour);
    return 1;
}

BOOL DeleteObject(HGDIOBJ object) {
    HandleTable& t = table();
    // A stock font is reported deleted but stays in the table. A font still selected into any
    // device context is kept, and the result is 0.
    if (const Font* font = t.find<Font>(object)) {
        if (font->stock)
            return 1;
        if (t.isSelected(object))
            return 0;
        return t.remove(object) ? 1 : 0;
    }
    if (!t.find<Brush>(object))
        return 0; // device contexts are not deleted this way
    return t.remove(object) ? 1 : 0;
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    if (!font)
        return 0;
    // The font keeps the description it came from, which TextOutA reads for the escapement.
    return table().add(Font{*font, fontFrom(*font), false});
}

// Only fonts can be selected; a brush or an unknown handle gives 0 and leaves the device context
// unchanged. The previous font is handed back so the caller can select it again before deleting
// the new one.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = table().find<DeviceContext>(hdc);
    if (!dc || !table().find<Font>(object))
        return 0;
    const HGDIOBJ previous = dc->font;
    dc->font = object;
    return previous;
}

BOOL TextOutA(HDC hdc, int x, int y, const char* text, int length) {
    DeviceContext* dc = table().find<DeviceContext>(hdc);
    if (!dc || length < 0 || (length > 0 && !text))
        return 0;
    // The selected font's handle must still resolve; if it does not, nothing is drawn and the
    // result is 0.
    const Font* font = table().find<Font>(dc->font);
    if (!font)
        return 0;
    QImage& image = dc->pixels();
    if (image.isNull())
        return 1; // a surface without pixels: nothing to show
    // The bytes are decoded with the current ANSI code page, so in a double-byte code page a byte
    // pair becomes one character.
    const QString shown = CodePage::toUnicode(text, length);
    const QFontMetrics metrics(font->font);

    QPainter painter(&image);
    painter.translate(x, y);
    // Escapement turns counter-clockwise; the image's y axis points down.
    painter.rotate(-font->record.lfEscapement / 10.0);
    // The opaque background covers one line's cell, advance width by font height. It is filled in
    // the rotated frame, so it turns with the text.
    if (dc->bkMode == OPAQUE)
        painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(shown), metrics.height()),
                         toColor(dc->bkColor));
    painter.setFont(font->font);
    painter.setPen(toColor(dc->textColor));
    // The point is the cell's top left corner; Qt draws from the baseline.
    painter.drawText(0, metrics.ascent(), shown);
    return 1;
}

int GetDeviceCaps(HDC hdc, int index) {
    if (!table().find<DeviceContext>(hdc))
        return 0;
    // The device is the screen: its pixels per inch are those its twips per pixel imply.
    switch (index) {
    case LOGPIXELSX:
        // Example: at 15 twips per pixel, 1440 / 15 gives 96 pixels per inch. Any other index
        // gives 0.
        return static_cast<int>(std::lround(1440.0 / Screen::twipsPerPixelX()));
    case LOGPIXELSY:
        return static_cast<int>(std::lround(1440.0 / Screen::twipsPerPixelY()));
    default:
        return 0;
    }
}

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    // Integer division truncates toward zero, so the rest carries the sign of the product.
    std::int64_t quotient = product / denominator;
    const std::int64_t rest = product % denominator;
    // Halves away from zero: compare twice the rest with the denominator, both as magnitudes.
    const std::int64_t twiceRest = 2 * (rest < 0 ? -rest : rest);
    const std::int64_t magnitude = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
    // Example: 7 × 1 / 2 has quotient 3 and rest 1, and since 2 ≥ 2 the result moves to 4. For −7
    // × 1 / 2 the quotient is −3 and the rest −1; the signs differ, so the result moves to −4.
    if (twiceRest >= magnitude)
        quotient += (product < 0) == (denominator < 0) ? 1 : -1;
    // A rounded result outside int, such as 2^30 × 4 / 1, gives −1, just as a zero denominator
    // does.
    if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(quotient);
}

HRESULT OleTranslateColor(OleColor color, HPALETTE, COLORREF* result) {
    // The palette handle is not used; the colour value alone decides the result.
    const std::optional<QColor> colour = translateColor(color);
    if (!colour)
        return E_INVALIDARG;
    if (result)
        *result = RGB(colour->red(), colour->green(), colour->blue());
    return S_OK;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = table().find<DeviceContext>(hdc);
    // Returns the previous colour. 0xFFFFFFFF, which RGB never builds because its top byte is
    // always 0, marks an unknown device context.
    if (!dc)
        return 0xFFFFFFFFu;
    return std::exchange(dc->textColor, color);
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = table().find<DeviceContext>(hdc);
    if (!dc)
        return 0xFFFFFFFFu;
    return std::exchange(dc->bkColor, color);
}

int SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = table().find<DeviceContext>(hdc);
    // Only the two background modes are accepted. Any other mode, like an unknown handle, gives 0
    // and changes nothing; otherwise the previous mode comes back.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->bkMode, mode);
}

} // namespace rt::gdi
