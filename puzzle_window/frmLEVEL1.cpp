#include "frmLEVEL1.h"

#include "frmImages.h"

#include <ResumeNext.h>
#include <Services.h>
#include <Subscript.h>

#include <cmath>

using rt::resumeNext;
using rt::resumeTest;
using rt::services;

frmLEVEL1::frmLEVEL1()
    : rt::Form(QStringLiteral(":/layouts/frmLEVEL1.json")), Picture1(array<rt::PictureBox>("Picture1")),
      picLogo(control<rt::PictureBox>("picLogo")), PictureClip1(&control<rt::PictureClip>("PictureClip1")) {
    events("Picture1").dragDrop = [this](std::int16_t index, rt::Control& source, double x, double y) {
        Picture1_DragDrop(index, source, x, y);
    };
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
    resumeNext([&] { solved = true; });
    for (std::int16_t i = 0; i <= 15; ++i)
        if (resumeTest([&] { return rt::handleOf(Picture1[i].picture()) != rt::handleOf(PictureClip1->cellPicture(i)); }))
            resumeNext([&] { solved = false; });

    // A solved board is replaced by a new puzzle at once.
    if (resumeTest([&] { return solved; })) {
        resumeNext([&] { solved = false; });
        Form_Load();
    }
}
