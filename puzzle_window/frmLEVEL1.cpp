#include "frmLEVEL1.h"

#include "frmImages.h"

#include <Image.h>
#include <ProgramEnd.h>
#include <ResumeNext.h>
#include <Services.h>
#include <Shell.h>
#include <Subscript.h>

#include <cmath>

using rt::resumeNext;
using rt::resumeTest;
using rt::services;

frmLEVEL1::frmLEVEL1()
    : rt::Form(QStringLiteral(":/layouts/frmLEVEL1.json")), Picture1(array<rt::PictureBox>("Picture1")),
      picLogo(control<rt::PictureBox>("picLogo")), PictureClip1(&control<rt::PictureClip>("PictureClip1")),
      Picture3(control<rt::PictureBox>("Picture3")), Image1(control<rt::Image>("Image1")),
      Label2(array<rt::Label>("Label2")) {
    events("Picture1").dragDrop = [this](std::int16_t index, rt::Control& source, double x, double y) {
        Picture1_DragDrop(index, source, x, y);
    };
    events("Picture1").mouseDown = [this](std::int16_t index, int button, int shift, double x, double y) {
        Picture1_MouseDown(index, button, shift, x, y);
    };
    events("Picture1").mouseMove = [this](std::int16_t index, int button, int shift, double x, double y) {
        Picture1_MouseMove(index, button, shift, x, y);
    };
    events("Command1").click = [this](std::int16_t) { Command1_Click(); };
    events("Label2").click = [this](std::int16_t index) { Label2_Click(index); };
    events("Label2").mouseMove = [this](std::int16_t index, int button, int shift, double x, double y) {
        Label2_MouseMove(index, button, shift, x, y);
    };
    events("Picture3").mouseMove = [this](std::int16_t, int button, int shift, double x, double y) {
        Picture3_MouseMove(button, shift, x, y);
    };
}

QString frmLEVEL1::webAddress() {
    return QStringLiteral("http://") + QLatin1String(WebHost) + QStringLiteral("/orlavey/freesoft.html");
}

float frmLEVEL1::drawNumber() const {
    // The product is floored at double precision before it is stored.
    return static_cast<float>(std::floor(static_cast<double>(services().rnd()) * 100.0));
}

void frmLEVEL1::Form_Load() {
    // Every statement runs in skip-and-continue mode: a failing one is skipped, the next runs.

    // Seed from the time of day.
    resumeNext([&] { services().randomize(services().timeOfDay()); });

    // Hand the side logo painter its box and caption; it paints at the next Resize.
    resumeNext([&] { logoPainter->DrawingObject(&picLogo); });
    resumeNext([&] { logoPainter->Caption(QStringLiteral("Orlavey")); });

    // Ready the board: boxes keep their laid-out size whatever cell they get, and a press on
    // one starts a drag of it.
    for (std::int16_t i = 0; i <= 15; ++i) {
        resumeNext([&] { Picture1[i].setAutoSize(false); });
        resumeNext([&] { Picture1[i].setDragMode(rt::DragAutomatic); });
    }

    // Reseed from the current second.
    resumeNext([&] { services().randomize(services().val(services().formatNow(QStringLiteral("s")))); });

    // Choose a picture of the library, 1 to 49; picture 0 is never dealt.
    std::int16_t lastCell = 0;
    float pictureNumber = 0;
    resumeNext([&] { lastCell = 15; });
    resumeNext([&] { pictureNumber = 0; });
    while (resumeTest([&] { return pictureNumber < 1 || pictureNumber > 49; }))
        resumeNext([&] { pictureNumber = drawNumber(); });

    // Hand it to the component to be cut into its cells.
    resumeNext([&] {
        PictureClip1->setSourcePicture(frmImages::instance().Picture1[static_cast<std::int16_t>(pictureNumber)].picture());
    });

    // No cell is dealt yet.
    for (std::int16_t i = 0; i <= lastCell; ++i)
        resumeNext([&] { rt::element(cellState, i) = 1; });

    // Deal: box 0 gets the first cell drawn, box 1 the next cell drawn that is not dealt yet,
    // and so on up to box 15.
    std::int16_t dealCounter = 0;
    float drawnCell = 0;
    resumeNext([&] { dealCounter = -1; });
    while (resumeTest([&] { return dealCounter < lastCell; })) {
        resumeNext([&] { drawnCell = drawNumber(); });
        if (!resumeTest([&] { return drawnCell <= 15; }))
            continue;
        if (!resumeTest([&] { return rt::element(cellState, drawnCell) == 1; }))
            continue;
        resumeNext([&] { ++dealCounter; });
        resumeNext([&] { rt::element(cellState, drawnCell) = 2; });
        resumeNext([&] {
            Picture1[dealCounter].setPicture(PictureClip1->cellPicture(static_cast<std::int16_t>(drawnCell)));
        });
    }
}

void frmLEVEL1::Form_Resize() {
    resumeNext([&] { picLogo.setHeight(static_cast<float>(scaleHeight())); });
    // Outside the skip-and-continue mode; the painter catches its own failures.
    logoPainter->Draw();
}

void frmLEVEL1::Picture1_DragDrop(std::int16_t index, rt::Control& source, double, double) {
    // Exchange the two pictures through the hidden swap box.
    resumeNext([&] { Picture1[16].setPicture(Picture1[index].picture()); });
    resumeNext([&] { Picture1[index].setPicture(source.picture()); });
    resumeNext([&] { source.setPicture(Picture1[16].picture()); });

    // Solved when every board box shows its own cell. All 16 cells are compared on every
    // drop; a comparison that fails counts as a difference.
    // The box's handle is read first, then the component's cell.
    resumeNext([&] { solved = true; });
    for (std::int16_t i = 0; i <= 15; ++i) {
        if (resumeTest([&] {
                const std::uint32_t boxHandle = rt::handleOf(Picture1[i].picture());
                const std::uint32_t cellHandle = rt::handleOf(PictureClip1->cellPicture(i));
                return boxHandle != cellHandle;
            }))
            resumeNext([&] { solved = false; });
    }

    // A solved board is replaced by a new puzzle at once.
    if (resumeTest([&] { return solved; })) {
        resumeNext([&] { solved = false; });
        Form_Load();
    }
}

void frmLEVEL1::Picture1_MouseDown(std::int16_t index, int, int, double, double) {
    // Three separate tests, on the index alone; no error mode, so a failure here goes to the
    // run time. The action is the press itself, whatever button went down.
    if (index == 17)
        rt::endProgram();
    if (index == 18)
        Form_Load();
    if (index == 19)
        Picture3.setVisible(true);
}

void frmLEVEL1::Picture1_MouseMove(std::int16_t index, int, int, double, double) {
    // Written at every move over a member and never reset on leaving it: a toolbar button
    // keeps the hand cursor once the mouse has been over it.
    if (index >= 17 && index <= 19) {
        resumeNext([&] { Picture1[index].setMousePointer(rt::PointerCustom); });
        resumeNext([&] { Picture1[index].setMouseIcon(Image1.picture()); });
    } else {
        resumeNext([&] { Picture1[index].setMousePointer(rt::PointerDefault); });
    }
}
void frmLEVEL1::Command1_Click() {
    // Runs without skip-and-continue: a failure here is not the handler's to absorb.
    Picture3.setVisible(false);
}

void frmLEVEL1::Label2_Click(std::int16_t index) {
    // Each link hands its fixed command to the desktop's document starter and does not wait
    // for it; a launch that fails changes nothing and says nothing.
    if (index == 6)
        resumeNext([&] {
            rt::Shell(QStringLiteral("start.exe mailto:") + QLatin1String(AuthorEmail) +
                          QStringLiteral("?subject=Snapwell"),
                      rt::ShellHide);
        });
    if (index == 9)
        resumeNext([&] { rt::Shell(QStringLiteral("start.exe ") + webAddress(), rt::ShellHide); });
}

void frmLEVEL1::Label2_MouseMove(std::int16_t index, int, int, double, double) {
    // The pointer is written at every move.
    if (index == 6 || index == 9) {
        resumeNext([&] { Label2[index].setMousePointer(rt::PointerCustom); });
        resumeNext([&] { Label2[index].setMouseIcon(Image1.picture()); });
    } else {
        resumeNext([&] { Label2[index].setMousePointer(rt::PointerDefault); });
    }

    // The underline only when the link under the mouse is not underlined yet; a flag that
    // cannot be read counts as off.
    if (index == 6) {
        if (resumeTest([&] { return Label2[6].underline() == false; })) {
            resumeNext([&] { Label2[6].setUnderline(true); });
            resumeNext([&] { Label2[9].setUnderline(false); });
        }
    }
    if (index == 9) {
        if (resumeTest([&] { return Label2[9].underline() == false; })) {
            resumeNext([&] { Label2[9].setUnderline(true); });
            resumeNext([&] { Label2[6].setUnderline(false); });
        }
    }
}

void frmLEVEL1::Picture3_MouseMove(int, int, double, double) {
    resumeNext([&] { Label2[6].setUnderline(false); });
    resumeNext([&] { Label2[9].setUnderline(false); });
}
