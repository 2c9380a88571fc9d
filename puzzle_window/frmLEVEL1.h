// The start-up window: the board of 16 boxes, the swap box, the toolbar buttons, the logo bar,
// the picture-clip component and the help panel, with the Load logic that deals a puzzle, the
// drop handler that swaps two pieces, the Resize handler that fits the logo bar to the window,
// and the help panel's handlers: "Ok", the two links and their underlining.
#pragma once

#include <AutoNew.h>
#include <ControlArray.h>
#include <Form.h>
#include <Image.h>
#include <Label.h>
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
    // A press with any button on a toolbar button: close ends the game, new puzzle deals
    // anew, help shows the help panel. A press on any other member does nothing.
    void Picture1_MouseDown(std::int16_t index, int button, int shift, double x, double y);
    // The hand cursor over the toolbar buttons, the ordinary pointer over the other members.
    void Picture1_MouseMove(std::int16_t index, int button, int shift, double x, double y);

    // The help panel. "Ok" hides it.
    void Command1_Click();
    // Line 6 starts an e-mail to the author, line 9 opens the author's web page.
    void Label2_Click(std::int16_t index);
    // The hand cursor over the two links, the ordinary pointer over the other lines; the link
    // under the mouse is underlined and the other one not.
    void Label2_MouseMove(std::int16_t index, int button, int shift, double x, double y);
    // The panel's own background takes the underline off both links.
    void Picture3_MouseMove(int button, int shift, double x, double y);

    // The author's e-mail address and the host of the author's web page.
    static constexpr char AuthorEmail[] = "orlavey@example.org";
    static constexpr char WebHost[] = "www.example.org";
    // The author's web page: its host and its path.
    static QString webAddress();

    // Board boxes 0 to 15, the swap box 16, toolbar buttons 17 close, 18 new puzzle, 19 help.
    rt::ControlArray<rt::PictureBox> Picture1;
    rt::PictureBox& picLogo;
    // The component that cuts the chosen picture; tests may put a double in its place.
    rt::PictureClip* PictureClip1;
    // The help panel, the hidden holder of the hand cursor, and the panel's thirteen lines.
    rt::PictureBox& Picture3;
    rt::Image& Image1;
    rt::ControlArray<rt::Label> Label2;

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
