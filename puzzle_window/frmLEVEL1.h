// The start-up window: the board of 16 boxes, the swap box, the toolbar buttons, the logo bar
// and the picture-clip component, with the Load logic that deals a puzzle, the drop handler
// that swaps two pieces, and the Resize handler that fits the logo bar to the window.
#pragma once

#include <AutoNew.h>
#include <ControlArray.h>
#include <Form.h>
#include <PictureBox.h>
#include <PictureClip.h>
#include <side_logo.h>

#include <array>
#include <cstdint>

class frmLEVEL1 : public rt::Form {
public:
    frmLEVEL1();

    // Seeds the generator, readies the board, chooses a picture and deals its cells.
    void Form_Load() override;
    // Fits the logo bar to the window's inner height and has the painter paint it.
    void Form_Resize() override;
    // Exchanges the dropped piece with the target's picture and deals anew when solved.
    void Picture1_DragDrop(std::int16_t index, rt::Control& source, double x, double y);

    // Board boxes 0 to 15, the swap box 16, toolbar buttons 17 close, 18 new puzzle, 19 help.
    rt::ControlArray<rt::PictureBox> Picture1;
    rt::PictureBox& picLogo;
    // The component that cuts the chosen picture; tests may put a double in its place.
    rt::PictureClip* PictureClip1;

    // The window's one side logo painter, made by whichever of its uses comes first.
    rt::AutoNew<cLogo> logoPainter;

    // Per board cell during a deal: 1 not dealt yet, 2 dealt (0 before the first deal).
    std::array<std::int16_t, 16> cellState{};
    // True only while a solved test runs and has found no difference yet.
    bool solved = false;

private:
    // A draw: the floor of the next number times 100, a whole number 0 to 99.
    float drawNumber() const;
};
