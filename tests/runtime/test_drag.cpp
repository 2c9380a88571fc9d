// The automatic drag with other mouse buttons in play: whatever went down before or during
// it, a drag ends on the release of the left button with a drop, and its outline goes with it.
#include "RawMouse.h"

#include <AutoDrag.h>
#include <Form.h>
#include <PictureBox.h>

#include <gtest/gtest.h>
#include <vector>

using namespace rt;

namespace {

// Positions resolved by at(): the source box's centre, the target box's centre, or the point
// halfway between them.
enum class Where { Source, Between, Target };
// HoldFromOutside calls RawMouse::holdFromOutside and gives the cases a button already down before
// the left press; Press, Move and Release send ordinary events at a position.
enum class Act { HoldFromOutside, Press, Move, Release };

// Move ignores button (the cases pass Qt::NoButton), and HoldFromOutside ignores where, since
// neither is passed on for them.
struct Step {
    Act act;
    Qt::MouseButton button;
    Where where;
};

// A named script of mouse steps; the name becomes the test instance's name, so it may only hold
// characters allowed in a test name.
struct DragCase {
    const char* name;
    std::vector<Step> steps;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

// Shared by the parameterized suites and the plain test below: it records each drop's index and
// source without coordinates, and counts MouseMove and MouseDown on the Picture1 array.
class DragFixture : public ::testing::Test {
protected:
    Form form{QStringLiteral(MORVELLE_TEST_DIR "/controls_form.json")};
    ControlArray<PictureBox> Picture1 = form.array<PictureBox>("Picture1");
    struct Drop {
        std::int16_t index;
        Control* source;
    };
    std::vector<Drop> drops;
    int moves = 0;
    int presses = 0;

    void SetUp() override {
        form.events("Picture1").dragDrop = [this](std::int16_t i, Control& s, double, double) {
            drops.push_back({i, &s});
        };
        form.events("Picture1").mouseMove = [this](std::int16_t, int, int, double, double) { ++moves; };
        form.events("Picture1").mouseDown = [this](std::int16_t, int, int, double, double) { ++presses; };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window().windowHandle()));
    }
    // The midpoint uses integer division; centres at (28,20) and (98,21) give (63,20).
    QPoint at(Where w) {
        const QPoint from = Picture1[0].pixelRect().center(), to = Picture1[1].pixelRect().center();
        return w == Where::Source ? from : w == Where::Target ? to : (from + to) / 2;
    }
};

class DragTest : public DragFixture, public ::testing::WithParamInterface<DragCase> {};

} // namespace

// Each case replays its steps through RawMouse, then requires exactly one drop on Picture1[1]
// naming Picture1[0], no drag left running and no outline shown.
TEST_P(DragTest, TheDragEndsWithOneDropAndNoOutlineOnceEveryButtonIsUp) {
    RawMouse mouse(form.window().windowHandle());
    for (const Step& s : GetParam().steps) {
        switch (s.act) {
        case Act::HoldFromOutside:
            mouse.holdFromOutside(s.button);
            break;
        case Act::Press:
            mouse.press(s.button, at(s.where));
            break;
        case Act::Move:
            mouse.move(at(s.where));
            break;
        case Act::Release:
            mouse.release(s.button, at(s.where));
            break;
        }
    }
    // A case that ends with a button held would leave the later checks meaningless, so this stops
    // the test instead of running them.
    ASSERT_EQ(mouse.held(), Qt::NoButton) << "the case must end with every button up";
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].index, 1);
    EXPECT_EQ(drops[0].source, &Picture1[0]);
    EXPECT_FALSE(form.autoDrag().active());
    EXPECT_FALSE(form.autoDrag().outlineShown());
    EXPECT_EQ(presses, 0) << "the left press starts the drag, and presses during it press nothing";

    // Hovering afterwards is plain mouse movement: no outline comes back, no second drop.
    moves = 0;
    // Two moves after the drop must each arrive as a MouseMove on a box, showing nothing still
    // holds the mouse and no drag starts again.
    mouse.move(at(Where::Source));
    mouse.move(at(Where::Target));
    EXPECT_FALSE(form.autoDrag().outlineShown());
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(drops.size(), 1u);
}

using enum Act;
using enum Where;

// In every case the left button goes down on the source and up on the target, while the right or
// middle button is held from outside, or pressed during the drag, and released before or after the
// left one.
INSTANTIATE_TEST_SUITE_P(OtherButtons, DragTest,
                         ::testing::Values(DragCase{"LeftAlone",
                                                    {{Press, Qt::LeftButton, Source},
                                                     {Move, Qt::NoButton, Between},
                                                     {Move, Qt::NoButton, Target},
                                                     {Release, Qt::LeftButton, Target}}},
                                           DragCase{"RightHeldFromOutsideReleasedLast",
                                                    {{HoldFromOutside, Qt::RightButton, Source},
                                                     {Move, Qt::NoButton, Source},
                                                     {Press, Qt::LeftButton, Source},
                                                     {Move, Qt::NoButton, Between},
                                                     {Move, Qt::NoButton, Target},
                                                     {Release, Qt::LeftButton, Target},
                                                     {Release, Qt::RightButton, Target}}},
                                           DragCase{"RightHeldFromOutsideReleasedDuringTheDrag",
                                                    {{HoldFromOutside, Qt::RightButton, Source},
                                                     {Move, Qt::NoButton, Source},
                                                     {Press, Qt::LeftButton, Source},
                                                     {Move, Qt::NoButton, Between},
                                                     {Release, Qt::RightButton, Between},
                                                     {Move, Qt::NoButton, Target},
                                                     {Release, Qt::LeftButton, Target}}},
                                           DragCase{"MiddleHeldFromOutside",
                                                    {{HoldFromOutside, Qt::MiddleButton, Source},
                                                     {Move, Qt::NoButton, Source},
                                                     {Press, Qt::LeftButton, Source},
                                                     {Move, Qt::NoButton, Target},
                                                     {Release, Qt::LeftButton, Target},
                                                     {Release, Qt::MiddleButton, Target}}},
                                           DragCase{"RightAndMiddleHeldFromOutside",
                                                    {{HoldFromOutside, Qt::RightButton, Source},
                                                     {HoldFromOutside, Qt::MiddleButton, Source},
                                                     {Move, Qt::NoButton, Source},
                                                     {Press, Qt::LeftButton, Source},
                                                     {Move, Qt::NoButton, Target},
                                                     {Release, Qt::LeftButton, Target},
                                                     {Release, Qt::MiddleButton, Target},
                                                     {Release, Qt::RightButton, Target}}},
                                           DragCase{"RightPressedAndReleasedDuringTheDrag",
                                                    {{Press, Qt::LeftButton, Source},
                                                     {Move, Qt::NoButton, Between},
                                                     {Press, Qt::RightButton, Between},
                                                     {Release, Qt::RightButton, Between},
                                                     {Move, Qt::NoButton, Target},
                                                     {Release, Qt::LeftButton, Target}}},
                                           DragCase{"MiddlePressedDuringTheDragReleasedAfterTheLeft",
                                                    {{Press, Qt::LeftButton, Source},
                                                     {Move, Qt::NoButton, Between},
                                                     {Press, Qt::MiddleButton, Between},
                                                     {Move, Qt::NoButton, Target},
                                                     {Release, Qt::LeftButton, Target},
                                                     {Release, Qt::MiddleButton, Target}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragFixture, ADragWhoseReleaseNeverCameEndsAtTheNextMoveWithoutTheLeftButton) {
    // The release went to another client (it took the pointer): the next move shows the left
    // button up, and the drag ends there without a drop, as a cancelled drag does.
    RawMouse mouse(form.window().windowHandle());
    // The left press at the source followed by the move to the midpoint starts the drag.
    mouse.press(Qt::LeftButton, at(Where::Source));
    mouse.move(at(Where::Between));
    // Checking the outline first makes sure a drag really began; otherwise the checks below would
    // pass with no drag at all.
    ASSERT_TRUE(form.autoDrag().outlineShown());
    // The left button goes up without the release reaching this window, so only the next move
    // shows it up.
    mouse.releaseElsewhere(Qt::LeftButton);
    mouse.move(at(Where::Target));
    EXPECT_FALSE(form.autoDrag().active());
    EXPECT_FALSE(form.autoDrag().outlineShown());
    EXPECT_TRUE(drops.empty());
}

// A drag that ends while another button is still held keeps the mouse until that button is
// up too, so that its release comes back here and the toolkit does not go on taking it for
// held; then plain movement reaches the controls again. Should its release go elsewhere all
// the same (another program took the pointer), the next move with no button held lets the
// mouse go.
class HeldAfterTheDrag : public DragFixture, public ::testing::WithParamInterface<bool> {};

// The parameter chooses whether the middle button's release is delivered here (true) or lost to
// another client (false).
TEST_P(HeldAfterTheDrag, TheMouseStaysWithTheBoxUntilEveryButtonIsUp) {
    const bool releaseSeen = GetParam();
    RawMouse mouse(form.window().windowHandle());
    // The grab is expected to stay with the source box, Picture1[0].
    QWidget* box = Picture1[0].widget();
    std::vector<std::int16_t> moved;
    // This handler replaces the fixture's move counter so the test can see which box each move
    // reaches.
    form.events("Picture1").mouseMove = [&](std::int16_t i, int, int, double, double) { moved.push_back(i); };

    mouse.press(Qt::LeftButton, at(Where::Source));
    mouse.move(at(Where::Between));
    // The middle button goes down during the drag and stays down past the left release.
    mouse.press(Qt::MiddleButton, at(Where::Between));
    mouse.move(at(Where::Target));
    mouse.release(Qt::LeftButton, at(Where::Target));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_FALSE(form.autoDrag().active());
    EXPECT_EQ(QWidget::mouseGrabber(), box) << "let go while the middle button is still held";
    // Right presses and releases while the middle button is still down must not reach the boxes as
    // MouseDown, and the grab must remain.
    mouse.press(Qt::RightButton, at(Where::Target));
    mouse.release(Qt::RightButton, at(Where::Target));
    EXPECT_EQ(presses, 0) << "buttons pressed before every button is up press nothing";
    EXPECT_EQ(QWidget::mouseGrabber(), box);

    if (releaseSeen)
        mouse.release(Qt::MiddleButton, at(Where::Target));
    else
        mouse.releaseElsewhere(Qt::MiddleButton);
    // Clearing here keeps only the moves made after every button is up.
    moved.clear();
    // The first move with no button held must release the grab in both cases; after a lost
    // release, this move is what lets the mouse go.
    mouse.move(at(Where::Source));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // The boxes' moves are checked only when the middle release was seen: a move over Picture1[0],
    // then one over Picture1[1].
    if (releaseSeen) {
        mouse.move(at(Where::Target));
        EXPECT_EQ(moved, (std::vector<std::int16_t>{0, 1})) << "the moves reach the boxes under the mouse";
    }
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_FALSE(form.autoDrag().outlineShown());
}

// The two instances are named after where the middle button's release went.
INSTANTIATE_TEST_SUITE_P(MiddleReleased, HeldAfterTheDrag, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Here" : "Elsewhere"; });
