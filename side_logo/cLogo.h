// The side logo painter: given a picture box, a caption and two colours, it paints into the
// box's persistent image horizontal bands from the start colour at the bottom towards the end
// colour at the top, and writes the caption upward from 16 pixels above the bottom, in a font
// made from the box's own font turned by 90 degrees.
#pragma once

#include <Colour.h>
#include <Font.h>
#include <Gdi.h>
#include <PictureBox.h>

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class cLogo {
public:
    cLogo();

    // The caption, written at the next Draw.
    void Caption(QString sCaption);
    QString Caption() const;
    // The box to paint into; nullptr lets it go. It is painted at the next Draw.
    void DrawingObject(rt::PictureBox* picThis);
    // The colours at the bottom and towards the top. A new value is translated into red, green
    // and blue once, and repaints at once when a box is set; the value given before is ignored.
    rt::OleColor StartColor() const;
    void StartColor(rt::OleColor oColor);
    rt::OleColor EndColor() const;
    void EndColor(rt::OleColor oColor);

    // Paints the whole box anew and refreshes it. A failure abandons the rest of the
    // painting quietly: the caller never sees one.
    void Draw();

private:
    friend struct cLogoProbe; // the tests' view of the components and of FillLogFont

    void Class_Initialize();
    // One colour setter for both ends: stores, translates and repaints.
    void setColor(rt::OleColor oColor, rt::OleColor& stored, std::array<std::int16_t, 3>& components);
    // Fills the face name, height, weight and the three flags of the record from the font.
    void FillLogFont(const std::shared_ptr<rt::FontObject>& fnt, const rt::gdi::HDC& hdc,
                     rt::gdi::LOGFONTA& lf) const;

    // The window owns the box and outlives the painter, which only refers to it.
    rt::PictureBox* picDrawing = nullptr;
    QString sText;
    std::array<std::int16_t, 3> iStartRGB{}; // red, green, blue
    rt::OleColor oStart = 0;
    std::array<std::int16_t, 3> iEndRGB{};
    rt::OleColor oEnd = 0;
};
