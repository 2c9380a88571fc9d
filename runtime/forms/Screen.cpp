/*
 * Converts between twips and pixels on each axis, using fixed factors when they are set and
 * otherwise the primary screen's logical dots per inch.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <optional>

namespace rt::Screen {

namespace {
std::optional<double> fixedX, fixedY;

double twipsPerPixel(bool horizontal) {
    if (const std::optional<double>& fixed = horizontal ? fixedX : fixedY)
        return *fixed;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    // No screen means 96 dots per inch, and 1440/96 gives 15 twips per pixel; a dpi of zero or
    // less also gives 15.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}
} // namespace

void setTwipsPerPixel(double x, double y) {
    fixedX = x;
    fixedY = y;
}

void useScreenTwipsPerPixel() {
    fixedX.reset();
    fixedY.reset();
}

double twipsPerPixelX() { return twipsPerPixel(true); }
double twipsPerPixelY() { return twipsPerPixel(false); }
// Rounds to the nearest pixel: 100 twips at 15 per pixel is 6.67, which gives 7.
int toPixelsX(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixelX())); }
int toPixelsY(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixelY())); }
double fromPixelsX(int pixels) { return pixels * twipsPerPixelX(); }
double fromPixelsY(int pixels) { return pixels * twipsPerPixelY(); }

} // namespace rt::Screen
