#include "cLogo.h"

#include <Arithmetic.h>
#include <CodePage.h>
#include <RuntimeError.h>
#include <Screen.h>

#include <limits>

using namespace rt::gdi;

namespace {

// Points to the inch, for the font's height on the device.
constexpr int pointsPerInch = 72;
// The caption starts this many pixels above the box's bottom edge.
constexpr int captionRise = 16;
// The true value of the font record's flag bytes: every bit set.
constexpr std::uint8_t flagOn = 255;

// A font property read through the caller's reference: an empty one fails as the run time does.
const rt::FontObject& fontOf(const std::shared_ptr<rt::FontObject>& fnt) {
    if (!fnt)
        throw rt::RuntimeError::objectVariableNotSet();
    return *fnt;
}

} // namespace

cLogo::cLogo() {
    Class_Initialize();
}

void cLogo::Class_Initialize() {
    StartColor(0);                         // black: already the stored value, so nothing changes
    EndColor(rt::SystemColor::ButtonFace); // the button face as the system gives it now
}

void cLogo::Caption(QString sCaption) {
    sText = std::move(sCaption);
}

QString cLogo::Caption() const {
    return sText;
}

void cLogo::DrawingObject(rt::PictureBox* picThis) {
    picDrawing = picThis;
}

rt::OleColor cLogo::StartColor() const {
    return oStart;
}

void cLogo::StartColor(rt::OleColor oColor) {
    setColor(oColor, oStart, iStartRGB);
}

rt::OleColor cLogo::EndColor() const {
    return oEnd;
}

void cLogo::EndColor(rt::OleColor oColor) {
    setColor(oColor, oEnd, iEndRGB);
}

void cLogo::setColor(rt::OleColor oColor, rt::OleColor& stored, std::array<std::int16_t, 3>& components) {
    COLORREF lRGB = 0;
    if (oColor == stored)
        return;
    // Stored before the translation: a value that fails to translate is kept all the same,
    // with the components of the 0 that the translation left in place.
    stored = oColor;
    OleTranslateColor(oColor, 0, &lRGB);
    components[0] = static_cast<std::int16_t>(lRGB & 0xFF);
    components[1] = static_cast<std::int16_t>((lRGB >> 8) & 0xFF);
    components[2] = static_cast<std::int16_t>((lRGB >> 16) & 0xFF);
    if (picDrawing)
        Draw();
}

void cLogo::Draw() {
    LOGFONTA lf{};
    RECT rc{};
    try {
        if (!picDrawing)
            throw rt::RuntimeError::objectVariableNotSet();
        const HDC hdc = picDrawing->hDC();

        // The box's size in pixels: twips and twips per pixel each to the nearest whole number.
        const std::int32_t H =
            rt::integerDivide(rt::toLong(picDrawing->height()), rt::toLong(rt::Screen::twipsPerPixelY()));
        const std::int32_t W =
            rt::integerDivide(rt::toLong(picDrawing->width()), rt::toLong(rt::Screen::twipsPerPixelX()));
        rc.right = W;

        // At most 255 steps from one colour to the other: taller boxes get taller bands.
        std::int32_t s = H / 255;
        if (s == 0)
            s = 1;

        rc.bottom = H;
        std::array<std::int16_t, 3> current = iStartRGB;
        std::array<double, 3> difference{};
        for (std::size_t k = 0; k < 3; ++k)
            difference[k] = static_cast<double>(iEndRGB[k] - iStartRGB[k]);

        // Bands from the bottom up, one brush at a time. The next band's colour is reckoned
        // after each fill, from the position of the band just filled, so the two bottom bands
        // both have the start colour; the colour reckoned in the last pass is never painted.
        for (std::int32_t i = H; i >= 0; i -= s) {
            rc.top = rc.bottom - s;
            const HBRUSH hBrush = CreateSolidBrush(RGB(current[0], current[1], current[2]));
            FillRect(hdc, &rc, hBrush);
            DeleteObject(hBrush);
            rc.bottom = rc.top;
            for (std::size_t k = 0; k < 3; ++k)
                current[k] =
                    rt::toInteger(rt::divide(static_cast<double>(H - i) * difference[k], H) + iStartRGB[k]);
        }

        // The caption, in the box's font turned to read upward.
        {
            const std::shared_ptr<rt::FontObject> fnt = picDrawing->fontObject();
            FillLogFont(fnt, hdc, lf);
        }
        lf.lfEscapement = 900;
        const HFONT hFont = CreateFontIndirectA(&lf);
        if (hFont != 0) {
            const HGDIOBJ hPrevious = SelectObject(hdc, hFont);
            const QByteArray text = rt::CodePage::fromUnicode(sText);
            TextOutA(hdc, 0, H - captionRise, text.constData(), static_cast<int>(text.size()));
            SelectObject(hdc, hPrevious);
            DeleteObject(hFont);
        }

        picDrawing->refresh();
    } catch (const rt::RuntimeError& error) {
        // The painting is abandoned where it failed; what was filled stays, nothing is shown.
        static_cast<void>(error.description());
    }
}

void cLogo::FillLogFont(const std::shared_ptr<rt::FontObject>& fnt, const HDC& hdc, LOGFONTA& lf) const {
    const QString sName = fontOf(fnt).name();
    // One byte per character; the last byte of the field is left for the terminating zero.
    for (qsizetype k = 0; k < sName.size(); ++k) {
        if (k >= LF_FACESIZE - 1)
            throw rt::RuntimeError::subscriptOutOfRange();
        const int code = rt::CodePage::code(sName[k]);
        if (code < 0 || code > 255)
            throw rt::RuntimeError::overflow();
        lf.lfFaceName[k] = static_cast<char>(code);
    }

    const rt::Currency size = fontOf(fnt).size();
    const int dpi = GetDeviceCaps(hdc, LOGPIXELSY);
    // Whole points first, then scaled to the device: 9.75 points are 10, not 9.75.
    const std::int32_t points = rt::toLong(size);
    const int height = MulDiv(points, dpi, pointsPerInch);
    if (height == std::numeric_limits<std::int32_t>::min())
        throw rt::RuntimeError::overflow(); // its negation does not fit
    lf.lfHeight = -height;

    lf.lfItalic = fontOf(fnt).italic() ? flagOn : 0;
    lf.lfWeight = fontOf(fnt).bold() ? 700 : 400;
    lf.lfUnderline = fontOf(fnt).underline() ? flagOn : 0;
    lf.lfStrikeOut = fontOf(fnt).strikethrough() ? flagOn : 0;
}
