/*
 * Converts between twips and pixels with the primary screen's logical resolution, one axis at a
 * time. At 1440 twips per inch, 96 dpi gives 15 twips per pixel.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace rt::Screen {

namespace {
double twipsPerPixel(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    // No screen counts as 96 dpi, and a resolution of 0 or less gives 15. At 120 dpi, 1440 twips
    // round to 120 pixels.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}
} // namespace

double twipsPerPixelX() { return twipsPerPixel(true); }
double twipsPerPixelY() { return twipsPerPixel(false); }
int toPixelsX(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixelX())); }
int toPixelsY(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixelY())); }
double fromPixelsX(int pixels) { return pixels * twipsPerPixelX(); }
double fromPixelsY(int pixels) { return pixels * twipsPerPixelY(); }

} // namespace rt::Screen
