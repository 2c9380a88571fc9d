// Twips (1/1440 inch) are the unit of every stored position and size; the screen's twips per
// pixel turn them into pixels (15 at 96 dots per inch).
#pragma once

namespace rt::Screen {

double twipsPerPixelX();
double twipsPerPixelY();

// Puts fixed factors in place of the screen's own (for a screen of another resolution in a
// test), until useScreenTwipsPerPixel() goes back to the screen's.
void setTwipsPerPixel(double x, double y);
void useScreenTwipsPerPixel();

int toPixelsX(double twips);
int toPixelsY(double twips);
double fromPixelsX(int pixels);
double fromPixelsY(int pixels);

} // namespace rt::Screen
