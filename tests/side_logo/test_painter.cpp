// The painter object: its colours on creation, when a colour change translates and repaints,
// and that the box and the caption wait for the next Draw.
#include "LogoTesting.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using rt::gdi::ObjectKind;
using Components = std::array<std::int16_t, 3>;

namespace {

Components componentsOf(QColor c) {
    return {static_cast<std::int16_t>(c.red()), static_cast<std::int16_t>(c.green()),
            static_cast<std::int16_t>(c.blue())};
}

// Puts another button-face colour in the system's palette for one test.
struct ButtonFaceScope {
    // The saved palette is restored by the destructor, so later tests see the system's own colours
    // again.
    explicit ButtonFaceScope(QColor colour) : saved(QGuiApplication::palette()) {
        QPalette changed = saved;
        changed.setColor(QPalette::Button, colour);
        QGuiApplication::setPalette(changed);
    }
    ~ButtonFaceScope() { QGuiApplication::setPalette(saved); }
    QPalette saved;
};

class PainterTest : public ::testing::Test {
protected:
    // The handle tally is shared, so each test starts counting brushes from zero.
    void SetUp() override { handles().resetTally(); }
    rt::Form form{logoFormPath()};
    LogoBar bar{form, 255, 3210};
};

TEST_F(PainterTest, ANewPainterHoldsBlackAndTheButtonFaceAsTheSystemGivesItNow) {
    const ButtonFaceScope face(QColor(12, 34, 56));
    cLogo logo;
    EXPECT_EQ(logo.StartColor(), 0u);
    EXPECT_EQ(logo.EndColor(), 0x8000000Fu);
    EXPECT_EQ(cLogoProbe::start(logo), (Components{0, 0, 0}));
    // The end colour is translated when the painter is made, so it takes the button face in force
    // at that moment.
    EXPECT_EQ(cLogoProbe::end(logo), (Components{12, 34, 56}));
    EXPECT_EQ(cLogoProbe::box(logo), nullptr);
    EXPECT_TRUE(logo.Caption().isEmpty());
    // With no box set, construction paints nothing and so makes no brush.
    EXPECT_EQ(handles().made(ObjectKind::Brush), 0);
}

TEST_F(PainterTest, ColourSettersRepaintOnlyANewValueAndOnlyWithABox) {
    struct Case {
        const char* name;
        bool withBox;
        bool setStart; // else the end colour
        rt::OleColor value;
        int refreshes;
        Components start, end;
    };
    // The expectations use the current palette, whatever the system provides.
    const Components face = componentsOf(QGuiApplication::palette().color(QPalette::Button));
    const std::vector<Case> cases = {
        {"the start colour it holds, with a box", true, true, 0, 0, {0, 0, 0}, face},
        {"the end colour it holds, with a box", true, false, 0x8000000F, 0, {0, 0, 0}, face},
        {"a new start colour with a box paints once", true, true, 0x00332211, 1, {0x11, 0x22, 0x33}, face},
        {"a new end colour with a box paints once",
         true,
         false,
         0x00665544,
         1,
         {0, 0, 0},
         {0x44, 0x55, 0x66}},
        {"a new start colour without a box paints nothing",
         false,
         true,
         0x00332211,
         0,
         {0x11, 0x22, 0x33},
         face},
        {"a value that does not translate gives black", true, false, 0x80000040, 1, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cLogo logo;
        if (c.withBox)
            logo.DrawingObject(&bar);
        // The counters are reset after the box is handed over so that only the setter's work is
        // counted.
        bar.refreshes = 0;
        handles().resetTally();
        if (c.setStart)
            logo.StartColor(c.value);
        else
            logo.EndColor(c.value);
        EXPECT_EQ(bar.refreshes, c.refreshes);
        // One paint makes 215 brushes, so this checks both whether the bar was painted and how
        // many times.
        EXPECT_EQ(handles().made(ObjectKind::Brush), c.refreshes * 215L);
        // The getter returns the raw value that was set, not its translation.
        EXPECT_EQ(c.setStart ? logo.StartColor() : logo.EndColor(), c.value);
        EXPECT_EQ(cLogoProbe::start(logo), c.start);
        EXPECT_EQ(cLogoProbe::end(logo), c.end);
    }
}

TEST_F(PainterTest, TheNewColourIsOnTheBoxBeforeTheSetterReturns) {
    cLogo logo;
    logo.DrawingObject(&bar);
    logo.StartColor(0x000000FF); // red at the bottom
    // The repaint happens inside the setter: the bottom row already shows the new start colour
    // without a Draw.
    EXPECT_EQ(bar.image().pixel(5, 213), qRgb(255, 0, 0));
}

TEST_F(PainterTest, BoxAndCaptionWaitForTheNextDraw) {
    cLogo logo;
    logo.DrawingObject(&bar);
    // Handing over a box does not paint it.
    EXPECT_EQ(bar.refreshes, 0);
    logo.Draw();
    const QImage plain = bar.image().copy();
    logo.Caption(QStringLiteral("Orlavey"));
    EXPECT_EQ(logo.Caption(), QStringLiteral("Orlavey"));
    EXPECT_EQ(bar.image(), plain);
    // The one refresh is Draw's; the caption change did not repaint.
    EXPECT_EQ(bar.refreshes, 1);
    // Handing over the box it already holds still paints nothing.
    logo.DrawingObject(&bar); // the same box again, as every later deal hands it
    EXPECT_EQ(cLogoProbe::box(logo), &bar);
    logo.Draw();
    EXPECT_NE(bar.image(), plain);

    // Without a box, colour changes paint nothing.
    logo.DrawingObject(nullptr);
    handles().resetTally();
    logo.EndColor(0x00FFFFFF);
    EXPECT_EQ(handles().made(ObjectKind::Brush), 0);
    // Still 2: one refresh from each Draw and none from the colour change.
    EXPECT_EQ(bar.refreshes, 2);
}

TEST_F(PainterTest, AChangedButtonFaceReachesThePainterOnlyThroughAnotherValueFirst) {
    cLogo logo;
    const Components before = cLogoProbe::end(logo);
    // This picks a colour clearly unlike the present button face so that a retranslation cannot go
    // unseen.
    const QColor other = before[0] > 128 ? QColor(10, 20, 30) : QColor(230, 220, 210);
    const ButtonFaceScope face(other);
    logo.EndColor(0x8000000F);
    // Setting the value already held does not translate again, so the old components stay.
    EXPECT_EQ(cLogoProbe::end(logo), before);
    logo.EndColor(0x00000000);
    // Only a change to another value and back makes the new button face reach the painter.
    logo.EndColor(0x8000000F);
    EXPECT_EQ(cLogoProbe::end(logo), componentsOf(other));
}

} // namespace
