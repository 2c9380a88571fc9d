// Colour values as the game stores them: a red-green-blue value 0x00BBGGRR, or with the top
// bit set the index of a system colour (0x8000000F is the button face).
#pragma once

#include <QColor>
#include <cstdint>
#include <optional>

namespace rt {

using OleColor = std::uint32_t;

namespace SystemColor {
inline constexpr OleColor WindowBackground = 0x80000005u;
inline constexpr OleColor WindowText = 0x80000008u;
inline constexpr OleColor ButtonFace = 0x8000000Fu;
inline constexpr OleColor ButtonText = 0x80000012u;
} // namespace SystemColor

// Translates a Colour value into the colour it shows now; nothing for a value that names no
// colour (an unknown system colour index or a palette entry).
std::optional<QColor> translateColor(OleColor value);

// The same, for painting: a value that names no colour paints black.
QColor toQColor(OleColor value);

} // namespace rt
