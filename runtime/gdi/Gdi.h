// Our own small versions of the Windows drawing functions that the game calls, drawing with
// Qt into images. Device contexts, brushes and fonts live in a handle table (HandleTable.h),
// so a test can see that a painting left nothing behind; a handle is a 32-bit number, 0 for
// none. Results follow the platform's conventions: 0 for a failure, nonzero for success.
#pragma once

#include "Colour.h"

#include <cstdint>

namespace rt::gdi {

using HGDIOBJ = std::uint32_t;
using HDC = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HPALETTE = HGDIOBJ;
using COLORREF = std::uint32_t; // 0x00BBGGRR
using BOOL = std::int32_t;
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// GetDeviceCaps indices: pixels per logical inch across and down.
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

// Background modes of a device context for text.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr int LF_FACESIZE = 32;

struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// A font description: 60 bytes, the fields in the platform's order.
struct LOGFONTA {
    std::int32_t lfHeight;      // < 0: character (em) height in pixels; > 0: cell height; 0: default
    std::int32_t lfWidth;       // 0: the face's own proportions
    std::int32_t lfEscapement;  // tenths of a degree, counter-clockwise, of the baseline
    std::int32_t lfOrientation; // follows the escapement here
    std::int32_t lfWeight;      // 400 normal, 700 bold, 0 the default
    std::uint8_t lfItalic;      // nonzero: on
    std::uint8_t lfUnderline;
    std::uint8_t lfStrikeOut;
    std::uint8_t lfCharSet;
    std::uint8_t lfOutPrecision;
    std::uint8_t lfClipPrecision;
    std::uint8_t lfQuality;
    std::uint8_t lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE]; // ANSI bytes, ended by a zero byte
};
static_assert(sizeof(LOGFONTA) == 60, "the font description is a 60-byte record");

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>(red & 0xFF) | static_cast<COLORREF>(green & 0xFF) << 8 |
           static_cast<COLORREF>(blue & 0xFF) << 16;
}

HBRUSH CreateSolidBrush(COLORREF color);
// Fills the rows top to bottom - 1 and the columns left to right - 1, cut to the surface.
BOOL FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// A font that is selected into a device context is not deleted (the result is 0).
BOOL DeleteObject(HGDIOBJ object);
HFONT CreateFontIndirectA(const LOGFONTA* font);
// Selects a font; gives the font that was selected before, 0 on failure.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// (x, y) is the top left corner of the first character cell, in the text's own direction;
// the text is drawn in the selected font, the text colour and the background mode.
BOOL TextOutA(HDC hdc, int x, int y, const char* text, int length);
int GetDeviceCaps(HDC hdc, int index);
// number * numerator / denominator with a 64-bit intermediate, to the nearest, halves away
// from zero; -1 when the denominator is 0 or the result does not fit.
int MulDiv(int number, int numerator, int denominator);
// A Colour value to red, green and blue: a red-green-blue value as it is, a system colour
// through the run time's colour table. Writes nothing and gives E_INVALIDARG for any other.
HRESULT OleTranslateColor(OleColor color, HPALETTE palette, COLORREF* result);

// The text state of a device context, which the run time keeps in step with its box.
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int SetBkMode(HDC hdc, int mode);

} // namespace rt::gdi
