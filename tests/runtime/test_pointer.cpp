// Mouse pointers per control: the two settings and the values they take, the pointer they
// make, and the surface under the mouse showing the pointer of the control there, also when
// a setting changes while the mouse rests.
#include "RawMouse.h"

#include <Form.h>
#include <Label.h>
#include <PictureBox.h>

#include <QWidget>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// The picture is loaded on the first call and kept in a function-local static, so every call hands
// out the same shared picture and a test can compare pictures by identity through get().
Picture hand() {
    static const Picture p = loadPicture(QStringLiteral(MORVELLE_ASSETS_DIR "/small/hand.cur"));
    return p;
}

// A plain bitmap beside the cursor file from hand(): the table checks that the bitmap gets hot
// spot (0, 0) while the cursor file keeps its own (5, 0).
Picture bitmap() {
    static const Picture p = loadPicture(QStringLiteral(MORVELLE_ASSETS_DIR "/small/close.bmp"));
    return p;
}

// One row of the pointer table: the two settings to write, and the shape the made cursor must
// have; hotSpot is checked only when shown is Qt::BitmapCursor.
struct Setting {
    const char* name;
    int shape;
    Picture icon;
    Qt::CursorShape shown;
    QPoint hotSpot;
};

class PointerTest : public ::testing::Test {
protected:
    Form form{QStringLiteral(MORVELLE_TEST_DIR "/controls_form.json")};
    PictureBox& box = form.array<PictureBox>("Picture1")[2];
    Label& label = form.control<Label>("Label1");

    void SetUp() override {
        // The form is shown and its window awaited before every test, so that childAt and the raw
        // mouse moves act on a window that is on screen.
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window().windowHandle()));
    }
    QWindow* window() { return form.window().windowHandle(); }
    // The pointer the window shows at a point of it: that of the widget there, or of the
    // nearest one above it that has a pointer of its own.
    QCursor shownAt(QPoint point) {
        QWidget* w = form.window().childAt(point);
        // A point on no child, such as the window's own background, falls back to the window
        // itself.
        if (!w)
            w = &form.window();
        // WA_SetCursor is set only on widgets given a cursor of their own, so the walk passes over
        // widgets that merely inherit one; it stops at the window whether or not that has one.
        while (w != &form.window() && !w->testAttribute(Qt::WA_SetCursor))
            w = w->parentWidget();
        // With no own cursor anywhere up to the window, the arrow is what shows.
        return w->testAttribute(Qt::WA_SetCursor) ? w->cursor() : QCursor(Qt::ArrowCursor);
    }
};

} // namespace

TEST(PointerSettings, OnlyTheOrdinaryAndTheCustomShapeAreTakenAndAFailedWriteKeepsTheLast) {
    Form form{QStringLiteral(MORVELLE_TEST_DIR "/controls_form.json")};
    Control& c = form.control<Label>("Label1");
    EXPECT_EQ(c.mousePointer(), PointerDefault) << "every control starts with the ordinary pointer";
    EXPECT_EQ(c.mouseIcon(), nullptr);
    // Each bad value is tried from both good starting values, so a failed write that fell back to
    // the ordinary pointer would be caught when the last good value was the custom one.
    for (int kept : {PointerDefault, PointerCustom}) {
        c.setMousePointer(kept);
        for (int bad : {-1, 1, 2, 15, 98, 100, 32767}) {
            SCOPED_TRACE(bad);
            try {
                c.setMousePointer(bad);
                FAIL() << "taken";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), 380);
            }
            EXPECT_EQ(c.mousePointer(), kept);
        }
    }
    c.setMouseIcon(hand());
    // Writing the shape back to ordinary must not clear the picture; comparing get() checks that
    // it is the very same shared picture, not just an equal one.
    c.setMousePointer(PointerDefault);
    EXPECT_EQ(c.mouseIcon().get(), hand().get()) << "the shape leaves the picture alone";
}

TEST(PointerSettings, ThePointerMadeFromTheTwoSettings) {
    Form form{QStringLiteral(MORVELLE_TEST_DIR "/controls_form.json")};
    Control& c = form.control<Label>("Label1");
    const Setting table[] = {
        {"OrdinaryWithoutPicture", PointerDefault, nullptr, Qt::ArrowCursor, {}},
        {"OrdinaryWithPicture", PointerDefault, hand(), Qt::ArrowCursor, {}},
        {"CustomWithoutPicture", PointerCustom, nullptr, Qt::ArrowCursor, {}},
        {"CustomCursorFile", PointerCustom, hand(), Qt::BitmapCursor, {5, 0}},
        {"CustomBitmap", PointerCustom, bitmap(), Qt::BitmapCursor, {0, 0}},
    };
    // Each row writes both settings, so no row depends on what an earlier row left behind; only
    // custom together with a picture yields a bitmap cursor.
    for (const Setting& s : table) {
        SCOPED_TRACE(s.name);
        c.setMousePointer(s.shape);
        c.setMouseIcon(s.icon);
        const QCursor made = c.cursor();
        EXPECT_EQ(made.shape(), s.shown);
        if (s.shown == Qt::BitmapCursor) {
            EXPECT_EQ(made.hotSpot(), s.hotSpot);
            // Both images are converted to ARGB32, so that pixels are compared and not the formats
            // the cursor and the picture store.
            EXPECT_EQ(made.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                      s.icon->image().convertToFormat(QImage::Format_ARGB32));
        }
    }
}

TEST_F(PointerTest, ABoxShowsItsPointerAndTakesUpAChangeWhileTheMouseRestsOnIt) {
    RawMouse mouse(window());
    const QPoint on = box.pixelRect().center();
    // The mouse is put on the box before any change, so each change below happens while it rests
    // there and must show with no further move.
    mouse.move(on);
    EXPECT_EQ(shownAt(on).shape(), Qt::ArrowCursor);
    box.setMouseIcon(hand());
    box.setMousePointer(PointerCustom);
    EXPECT_EQ(shownAt(on).shape(), Qt::BitmapCursor);
    EXPECT_EQ(shownAt(on).hotSpot(), QPoint(5, 0));
    box.setMousePointer(PointerDefault);
    EXPECT_EQ(shownAt(on).shape(), Qt::ArrowCursor);
}

TEST_F(PointerTest, ADrawnControlsPointerShowsOnlyWhileTheMouseIsOverIt) {
    RawMouse mouse(window());
    const QPoint onLabel = label.pixelRect().center(),
                 offLabel = label.pixelRect().topRight() + QPoint(20, 0);
    // Changed while the mouse is elsewhere: nothing shows yet.
    mouse.move(offLabel);
    label.setMouseIcon(hand());
    label.setMousePointer(PointerCustom);
    EXPECT_EQ(shownAt(offLabel).shape(), Qt::ArrowCursor);
    mouse.move(onLabel);
    EXPECT_EQ(shownAt(onLabel).shape(), Qt::BitmapCursor);
    mouse.move(offLabel);
    EXPECT_EQ(shownAt(offLabel).shape(), Qt::ArrowCursor);

    // Changed while the mouse rests on the label: the window takes it up at once.
    label.setMousePointer(PointerDefault);
    mouse.move(onLabel);
    EXPECT_EQ(shownAt(onLabel).shape(), Qt::ArrowCursor);
    label.setMousePointer(PointerCustom);
    EXPECT_EQ(shownAt(onLabel).shape(), Qt::BitmapCursor);
    // Hiding the label while the mouse stays put must hand the point back to whatever lies beneath
    // it.
    label.setVisible(false);
    EXPECT_EQ(shownAt(onLabel).shape(), Qt::ArrowCursor) << "a hidden label takes no mouse";
    label.setVisible(true);
    EXPECT_EQ(shownAt(onLabel).shape(), Qt::BitmapCursor);
    // The label moves down by 600 while the mouse stays at its old centre, so that point no longer
    // lies on it.
    label.setBounds(label.left(), label.top() + 600, label.width(), label.height());
    EXPECT_EQ(shownAt(onLabel).shape(), Qt::ArrowCursor) << "the label moved away from under the mouse";
}
