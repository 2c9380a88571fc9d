// The start-up window as laid out: where every control stands, what lies on top, the tool
// tips, and the logo bar fitted to the window's height.
#include "Doubles.h"

#include <Image.h>
#include <Label.h>
#include <Line.h>
#include <Shape.h>
#include <frmLEVEL1.h>

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Each test builds a fresh form. Members are constructed in declaration order and destroyed in
// reverse, so the services double is installed by the scope before the form exists and stays
// installed until the form is gone.
class LayoutTest : public ::testing::Test {
protected:
    ServicesDouble services;
    ServicesScope scope{services};
    frmLEVEL1 form;

    // The default index of -1 is what the cases pass for controls addressed by name alone; the
    // others name a member of an array.
    QRect rectOf(const QString& name, int index = -1) { return form.find(name, index)->pixelRect(); }
    // This reports the topmost child at a point in window coordinates, so it checks the stacking
    // order as well as the geometry.
    QWidget* windowAt(QPoint p) { return form.window().childAt(p); }
};

} // namespace

TEST_F(LayoutTest, TheWindowIsBorderlessAtItsStoredPlaceAndSize) {
    // The stored size is 263 by 214 pixels against scale sizes of 3945 by 3210, which is 15 scale
    // units per pixel in both directions.
    EXPECT_EQ(form.window().geometry(), QRect(249, 137, 263, 214));
    EXPECT_TRUE(form.window().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(form.window().windowIcon().isNull());
    EXPECT_DOUBLE_EQ(form.scaleHeight(), 3210);
    EXPECT_DOUBLE_EQ(form.scaleWidth(), 3945);
}

TEST_F(LayoutTest, EveryControlStandsAtItsPixelPlace) {
    const struct {
        const char* name;
        int index;
        QRect rect;
    } cases[] = {
        {"Picture3", -1, {24, 8, 231, 195}},  {"Image1", -1, {-4, 169, 32, 32}},
        {"Picture1", 18, {185, 11, 17, 17}},  {"Picture2", -1, {0, 0, 25, 33}},
        {"picLogo", -1, {0, 0, 17, 625}},     {"Picture1", 16, {272, 256, 57, 41}},
        {"Picture1", 17, {237, 12, 17, 17}},  {"Picture1", 19, {211, 11, 17, 17}},
        {"Line1", -1, {32, 32, 224, 0}},      {"Shape1", 2, {0, 0, 273, 9}},
        {"Shape1", 1, {256, 8, 17, 201}},     {"Shape1", 0, {24, 208, 241, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
        EXPECT_EQ(rectOf(c.name, c.index), c.rect);
    }
    // Worked case: i = 5 falls in column 1, row 1, at (24 + 56, 40 + 40) = (80, 80). Boxes are 57
    // wide on a 56 step, so each overlaps its neighbour by one pixel.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rectOf("Picture1", i), QRect(24 + 56 * (i % 4), 40 + 40 * (i / 4), 57, 41));
    }
    const QRect title = rectOf("Label1", 0);
    EXPECT_EQ(title.topLeft(), QPoint(32, 8));
    // The label's width depends on the font, so only its corner is pinned exactly.
    EXPECT_GT(title.width(), 40) << "the title fits its caption";
}

TEST_F(LayoutTest, TheFirstControlOfTheLayoutLiesOnTop) {
    // The help panel lies over the board and all three toolbar buttons once shown.
    form.control<rt::PictureBox>("Picture3").setVisible(true);
    QWidget* panel = form.control<rt::PictureBox>("Picture3").widget();
    for (int i : {0, 5, 15, 17, 18, 19}) {
        SCOPED_TRACE(i);
        // The panel itself, or its "Ok" button, which lies on it.
        QWidget* shown = windowAt(form.Picture1[static_cast<std::int16_t>(i)].pixelRect().center());
        EXPECT_TRUE(shown == panel || panel->isAncestorOf(shown));
    }
    form.control<rt::PictureBox>("Picture3").setVisible(false);
    // The corner picture covers the top of the logo bar.
    EXPECT_EQ(windowAt(QPoint(5, 20)), form.control<rt::PictureBox>("Picture2").widget());
    EXPECT_EQ(windowAt(QPoint(5, 40)), form.picLogo.widget());
}

TEST_F(LayoutTest, BoardBoxesOverlapByOnePixelWithTheHigherIndexOnTop) {
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const QRect r = rectOf("Picture1", i);
        const auto box = [&](int j) { return form.Picture1[static_cast<std::int16_t>(j)].widget(); };
        EXPECT_EQ(windowAt(r.topLeft()), box(i));
        // A box in the last column or row has no neighbour there, so the box itself is expected;
        // for i = 3, right stays 3 and below is 7. Since width is 57, r.right() is the neighbour's
        // first column.
        const int right = i % 4 != 3 ? i + 1 : i, below = i / 4 != 3 ? i + 4 : i;
        EXPECT_EQ(windowAt(QPoint(r.right(), r.top() + 5)), box(right)) << "the right neighbour lies on top";
        EXPECT_EQ(windowAt(QPoint(r.left() + 5, r.bottom())), box(below)) << "the lower neighbour lies on top";
    }
}

TEST_F(LayoutTest, ToolbarButtonsHaveTheirPicturesAndToolTips) {
    const struct {
        std::int16_t index;
        const char* tip;
        QSize picture;
    } cases[] = {{17, "Close this window", {16, 16}}, {18, "New Puzzle", {16, 15}}, {19, "Help", {16, 16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(form.Picture1[c.index].toolTip(), c.tip);
        EXPECT_EQ(form.Picture1[c.index].widget()->toolTip(), c.tip);
        ASSERT_NE(form.Picture1[c.index].picture(), nullptr);
        EXPECT_EQ(form.Picture1[c.index].picture()->size(), c.picture);
    }
    // Members 0 to 15 are board boxes and 16 is the swap box; none of them carries a tip.
    for (std::int16_t i = 0; i <= 16; ++i)
        EXPECT_TRUE(form.Picture1[i].toolTip().isEmpty());
    EXPECT_EQ(form.control<rt::Image>("Image1").picture()->hotSpot(), QPoint(5, 0));
}

TEST_F(LayoutTest, TheSwapBoxIsHiddenOutsideTheWindowAndTheHelpPanelHidden) {
    EXPECT_FALSE(form.Picture1[16].visible());
    // The swap box lies wholly outside the window's own rectangle, not merely hidden.
    EXPECT_FALSE(form.window().rect().intersects(form.Picture1[16].pixelRect()));
    EXPECT_TRUE(form.Picture1[16].autoSize());
    EXPECT_FALSE(form.control<rt::PictureBox>("Picture3").visible());
    EXPECT_FALSE(form.control<rt::Image>("Image1").visible());
}

TEST_F(LayoutTest, TheLogoBarFollowsTheWindowsInnerHeight) {
    // 9375 is the stored height; after a resize it becomes 214 pixels × 15 = 3210.
    EXPECT_DOUBLE_EQ(form.picLogo.height(), 9375) << "as stored, before the first Resize";
    form.Form_Load();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window().windowHandle()));
    EXPECT_DOUBLE_EQ(form.picLogo.height(), 3210);
    EXPECT_EQ(form.picLogo.pixelRect(), QRect(0, 0, 17, 214));

    // Fixing the height at 0 forces an inner height of 0. Processing events lets the pending
    // resize reach the form's handler before the check.
    form.window().setFixedSize(263, 0);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(form.picLogo.height(), 0) << "an inner height of 0";
    form.window().setFixedSize(263, 214);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(form.picLogo.height(), 3210);
}
