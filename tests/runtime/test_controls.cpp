// Windows built from layout data: stacking, pictures by reference, the generic Picture
// property, and the automatic drag through real mouse routing.
#include <AutoDrag.h>
#include <Form.h>
#include <Label.h>
#include <Line.h>
#include <PictureBox.h>

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// Each call makes a new PictureObject holding a red RGB32 image of the given pixel size, typed as
// a bitmap, so two calls never share one object.
Picture solidPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return std::make_shared<const PictureObject>(image, PictureObject::Type::Bitmap);
}

// One DragDrop call as the handler received it: the target's array index, the source control, and
// the drop point, which the drag test below shows to be in twips within the target.
struct Drop {
    std::int16_t index;
    Control* source;
    double x, y;
};

// SetUp shows the form and waits until its window is exposed, so that the mouse events the tests
// send reach real widgets; the handlers record each DragDrop and count each MouseDown on the
// Picture1 array.
class ControlsTest : public ::testing::Test {
protected:
    Form form{QStringLiteral(MORVELLE_TEST_DIR "/controls_form.json")};
    // Members initialize in declaration order, so form must stay declared above this array taken
    // from it.
    ControlArray<PictureBox> Picture1 = form.array<PictureBox>("Picture1");
    std::vector<Drop> drops;
    int pressesOnBoxes = 0;

    void SetUp() override {
        form.events("Picture1").dragDrop = [this](std::int16_t i, Control& s, double x, double y) {
            drops.push_back({i, &s, x, y});
        };
        form.events("Picture1").mouseDown = [this](std::int16_t, int, int, double, double) { ++pressesOnBoxes; };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window().windowHandle()));
    }
    QWindow* window() { return form.window().windowHandle(); }
    // The tests use this point as a window coordinate, which matches the control only for controls
    // placed directly on the window.
    QPoint centreOf(Control& c) { return c.pixelRect().center(); }
};

} // namespace

TEST_F(ControlsTest, TheFirstControlOfTheLayoutLiesOnTop) {
    auto& top = form.control<PictureBox>("Top");
    auto& under = form.control<PictureBox>("Under");
    // Under spans 20 to 59 on each axis, so (30,30) lies in it too; finding Top there shows the
    // layout's earlier control stacked above, while (50,50) reaches Under.
    EXPECT_EQ(form.window().childAt(QPoint(30, 30)), top.widget());
    EXPECT_EQ(form.window().childAt(QPoint(50, 50)), under.widget());
    EXPECT_EQ(under.pixelRect(), QRect(20, 20, 40, 40));
}

TEST_F(ControlsTest, ABoxHoldsItsPictureByReference) {
    const Picture p = solidPicture({60, 45});
    Picture1[0].setPicture(p);
    EXPECT_EQ(Picture1[0].picture(), p);
    // Beyond pointer equality, the underlying handle must match, so the image was not copied on
    // the way in.
    EXPECT_EQ(handleOf(Picture1[0].picture()), handleOf(p));
    // Handing one box's picture to another shares the same object rather than a copy.
    Picture1[1].setPicture(Picture1[0].picture());
    EXPECT_EQ(Picture1[1].picture().get(), p.get());
}

TEST_F(ControlsTest, AutoSizeFitsTheBoxToItsPictureOnlyWhileOn) {
    PictureBox& sizing = Picture1[2];
    // With AutoSize on, a 60x45 picture sizes the box to 60x45 pixels; its width in twips is 60 ×
    // 15 = 900.
    sizing.setPicture(solidPicture({60, 45}));
    EXPECT_EQ(sizing.pixelRect().size(), QSize(60, 45));
    EXPECT_DOUBLE_EQ(sizing.width(), 900);
    // Once AutoSize is off, a smaller picture leaves the box at 60x45.
    sizing.setAutoSize(false);
    sizing.setPicture(solidPicture({16, 15}));
    EXPECT_EQ(sizing.pixelRect().size(), QSize(60, 45));
    // This box keeps its layout size of 57x41 pixels whatever size its picture has.
    PictureBox& fixed = Picture1[0];
    fixed.setPicture(solidPicture({60, 45}));
    EXPECT_EQ(fixed.pixelRect().size(), QSize(57, 41));
}

TEST_F(ControlsTest, ControlsWithoutAPictureFailWithError438) {
    Control& line = form.control<Line>("Line1");
    Control& label = form.control<Label>("Label1");
    // Both setting and reading the picture must throw; FAIL with "stored" catches a set that was
    // silently accepted.
    for (Control* c : {&line, &label}) {
        SCOPED_TRACE(c->name().toStdString());
        try {
            c->setPicture(solidPicture({1, 1}));
            FAIL() << "stored";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 438);
        }
        EXPECT_THROW(c->picture(), RuntimeError);
    }
}

TEST_F(ControlsTest, ADragFromOneBoxToAnotherDropsOnTheTargetNamingTheSource) {
    // The release point is (3,2) past the target's centre, so the outline position and drop
    // coordinates are checked away from the centre.
    const QPoint from = centreOf(Picture1[0]), to = centreOf(Picture1[1]) + QPoint(3, 2);
    QTest::mousePress(window(), Qt::LeftButton, {}, from);
    // A 20-pixel move with the left button down starts the drag, and the outline takes the
    // source's size, 57x41.
    QTest::mouseMove(window(), from + QPoint(20, 0));
    EXPECT_TRUE(form.autoDrag().active());
    EXPECT_EQ(form.autoDrag().outlineRect().size(), QSize(57, 41));
    QTest::mouseMove(window(), to);
    EXPECT_EQ(form.autoDrag().outlineRect().topLeft(), Picture1[1].pixelRect().topLeft() + QPoint(3, 2));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].index, 1);
    EXPECT_EQ(drops[0].source, &Picture1[0]);
    // The drop point is in twips within the target.
    EXPECT_DOUBLE_EQ(drops[0].x, (to.x() - Picture1[1].pixelRect().left()) * 15.0);
    EXPECT_DOUBLE_EQ(drops[0].y, (to.y() - Picture1[1].pixelRect().top()) * 15.0);
    EXPECT_EQ(pressesOnBoxes, 0) << "a box in automatic drag mode receives no press";
    EXPECT_FALSE(form.autoDrag().active());
}

TEST_F(ControlsTest, AReleaseOffEveryDropTargetDoesNothing) {
    const QPoint from = centreOf(Picture1[0]);
    const Control& label = form.control<Label>("Label1");
    // None of these release points is on a Picture1 box, so no DragDrop may be recorded; each drag
    // must also end on its release, or the next press would find it still running.
    for (QPoint to : {QPoint(250, 150), label.pixelRect().center(), QPoint(100, 195), QPoint(350, 50)}) {
        SCOPED_TRACE(to.x());
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        QTest::mouseMove(window(), to);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
        EXPECT_FALSE(form.autoDrag().active());
    }
    EXPECT_TRUE(drops.empty());
}

TEST_F(ControlsTest, APressOnABoxInManualModeIsAPressAndStartsNoDrag) {
    // Picture1[2] drags manually: a left press on it is an ordinary MouseDown, counted once the
    // press and release are done.
    QTest::mousePress(window(), Qt::LeftButton, {}, centreOf(Picture1[2]));
    EXPECT_FALSE(form.autoDrag().active());
    QTest::mouseRelease(window(), Qt::LeftButton, {}, centreOf(Picture1[2]));
    EXPECT_EQ(pressesOnBoxes, 1);
    // On Picture1[0], which drags automatically, a right press starts no drag either.
    QTest::mousePress(window(), Qt::RightButton, {}, centreOf(Picture1[0]));
    EXPECT_FALSE(form.autoDrag().active()) << "only the left button drags";
    QTest::mouseRelease(window(), Qt::RightButton, {}, centreOf(Picture1[0]));
}

// FAIL runs only if construction succeeded; the error must be 53 and name the missing resource
// path.
TEST(FormLayout, APictureTheLayoutNamesButTheProgramLacksFailsTheWindowsCreation) {
    try {
        Form form(QStringLiteral(MORVELLE_TEST_DIR "/missing_picture_form.json"));
        FAIL() << "created";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_TRUE(e.description().contains(":/no/such/picture.gif")) << e.description().toStdString();
    }
}

// A layout file that does not exist fails the same way, with error 53 and the file name in its
// description.
TEST(FormLayout, AMissingLayoutFailsWithFileNotFound) {
    try {
        Form form(QStringLiteral(MORVELLE_TEST_DIR "/no_such_layout.json"));
        FAIL() << "created";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_TRUE(e.description().contains("no_such_layout.json")) << e.description().toStdString();
    }
}
