// The start-up window dealt and shown on the headless screen, with doubles for the services
// (among them the end of the program and the shell launcher) and the picture-clip component,
// for tests that use the mouse.
#pragma once

#include "Doubles.h"
#include "RawMouse.h"

#include <frmLEVEL1.h>

#include <Image.h>

#include <array>
#include <gtest/gtest.h>
#include <set>

// Records every picture handed to the component.
struct RecordingClip : ClipDouble {
    using ClipDouble::ClipDouble;
    std::vector<rt::Picture> stores;
    void setSourcePicture(const rt::Picture& picture) override {
        stores.push_back(picture);
        ClipDouble::setSourcePicture(picture);
    }
};

class ShownWindow : public ::testing::Test {
protected:
    ServicesDouble services;
    ServicesScope scope{services};
    frmLEVEL1 form;
    RecordingClip clip{form};
    rt::PictureBox& Picture3 = form.control<rt::PictureBox>("Picture3");
    rt::Image& Image1 = form.control<rt::Image>("Image1");

    void SetUp() override {
        form.PictureClip1 = &clip;
        form.load();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window().windowHandle()));
        services.seeds.clear();
        clip.stores.clear();
    }
    QWindow* window() { return form.window().windowHandle(); }
    // A point of the window over the part of a member that no other member covers.
    QPoint over(std::int16_t index) { return form.Picture1[index].pixelRect().center(); }
    // How many runs of the Load logic there were since SetUp (each seeds twice).
    std::size_t loads() const { return services.seeds.size() / 2; }

    std::array<rt::Picture, 20> members() {
        std::array<rt::Picture, 20> m;
        for (std::int16_t i = 0; i < 20; ++i)
            m[static_cast<size_t>(i)] = form.Picture1[i].picture();
        return m;
    }
    // Whether the board holds all 16 cells of the picture the component holds, one per box.
    bool boardIsACompleteDeal() {
        std::set<std::uint32_t> cells, shown;
        for (std::int16_t i = 0; i < 16; ++i) {
            cells.insert(rt::handleOf(clip.rt::PictureClip::cellPicture(i)));
            shown.insert(rt::handleOf(form.Picture1[i].picture()));
        }
        return cells.size() == 16 && shown == cells;
    }
};
