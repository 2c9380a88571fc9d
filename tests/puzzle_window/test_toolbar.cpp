// The toolbar: presses on the close, new-puzzle and help buttons through the real mouse
// routing, the hand cursor over the buttons, and what a new deal leaves alone.
#include "ShownWindow.h"

#include <QCursor>
#include <string>
#include <tuple>

namespace {

constexpr std::int16_t Close = 17, NewPuzzle = 18, Help = 19, SwapBox = 16;

using PressCase = std::tuple<int /*member*/, Qt::MouseButton, Qt::KeyboardModifiers>;

class ToolbarPress : public ShownWindow, public ::testing::WithParamInterface<PressCase> {};

std::string pressName(const ::testing::TestParamInfo<PressCase>& info) {
    const auto [member, button, mods] = info.param;
    const char* b = button == Qt::LeftButton ? "Left" : button == Qt::RightButton ? "Right" : "Middle";
    return "Member" + std::to_string(member) + b + (mods ? "WithShift" : "");
}

} // namespace

TEST_P(ToolbarPress, APressActsByTheMembersIndexAloneWhateverTheButton) {
    const auto [member, button, mods] = GetParam();
    const auto index = static_cast<std::int16_t>(member);
    const auto before = members();
    if (index == SwapBox) {
        // Hidden, so no mouse reaches it: the handler is called as the run time would.
        form.Picture1_MouseDown(index,
                                button == Qt::LeftButton    ? 1
                                : button == Qt::RightButton ? 2
                                                            : 4,
                                mods ? 1 : 0, 0, 0);
    } else {
        RawMouse mouse(window());
        mouse.move(over(index));
        mouse.press(button, over(index), mods);
        // The action is the press itself: what the release does cannot add to it.
        EXPECT_EQ(services.ends, index == Close ? 1 : 0);
        mouse.release(button, over(index), mods);
    }
    EXPECT_EQ(services.ends, index == Close ? 1 : 0) << "the close button alone ends the game";
    EXPECT_EQ(loads(), index == NewPuzzle ? 1u : 0u) << "the new-puzzle button alone deals anew";
    EXPECT_EQ(clip.stores.size(), index == NewPuzzle ? 1u : 0u);
    EXPECT_EQ(Picture3.visible(), index == Help) << "the help button alone shows the panel";
    EXPECT_EQ(Picture3.widget()->isVisible(), index == Help);
    EXPECT_TRUE(services.shellLines.isEmpty()) << "no button starts a program";
    if (index == NewPuzzle) {
        EXPECT_TRUE(boardIsACompleteDeal());
    } else if (index > 15) {
        EXPECT_EQ(members(), before) << "no picture moves";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMember, ToolbarPress,
                         ::testing::Combine(::testing::Range(0, 20),
                                            ::testing::Values(Qt::LeftButton, Qt::RightButton,
                                                              Qt::MiddleButton),
                                            ::testing::Values(Qt::KeyboardModifiers(), Qt::ShiftModifier)),
                         pressName);

using ToolbarTest = ShownWindow;

TEST_F(ToolbarTest, ShowingTheHelpPanelMovesNoFocusAndChangesNoStacking) {
    QWidget* focus = QApplication::focusWidget();
    const QObjectList stacking = form.window().children();
    RawMouse mouse(window());
    mouse.press(Qt::LeftButton, over(Help));
    mouse.release(Qt::LeftButton, over(Help));
    ASSERT_TRUE(Picture3.widget()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(form.window().children(), stacking);
    // The panel lies over the buttons: a press where the close button is reaches the panel.
    mouse.press(Qt::LeftButton, over(Close));
    mouse.release(Qt::LeftButton, over(Close));
    EXPECT_EQ(services.ends, 0);
}

TEST_F(ToolbarTest, TwoPressesOnNewPuzzleRunTheWholeLoadLogicTwice) {
    RawMouse mouse(window());
    // Undo what the Load logic prepares, so that each run must prepare it again.
    form.Picture1[4].setDragMode(rt::DragManual);
    form.Picture1[9].setAutoSize(true);
    mouse.press(Qt::RightButton, over(NewPuzzle));
    mouse.release(Qt::RightButton, over(NewPuzzle));
    const auto first = members();
    EXPECT_EQ(form.Picture1[4].dragMode(), rt::DragAutomatic);
    EXPECT_FALSE(form.Picture1[9].autoSize());
    EXPECT_TRUE(boardIsACompleteDeal());
    form.Picture1[4].setDragMode(rt::DragManual);
    mouse.press(Qt::LeftButton, over(NewPuzzle));
    mouse.release(Qt::LeftButton, over(NewPuzzle));
    EXPECT_EQ(form.Picture1[4].dragMode(), rt::DragAutomatic);
    EXPECT_TRUE(boardIsACompleteDeal());
    // Both seedings each time: the time of day, then the seconds.
    EXPECT_EQ(services.seeds, (std::vector<double>{services.time, 17, services.time, 17}));
    ASSERT_EQ(clip.stores.size(), 2u) << "a picture is chosen on each run";
    EXPECT_NE(members(), first) << "the second run deals anew";
}

TEST_F(ToolbarTest, ANewDealLeavesThePanelThePointersTheSwapBoxAndTheButtonsAlone) {
    RawMouse mouse(window());
    // A piece on the close button, the board's former picture in the swap box.
    form.Picture1_DragDrop(Close, form.Picture1[6], 0, 0);
    const rt::Picture pieceOnClose = form.Picture1[Close].picture();
    const rt::Picture inSwapBox = form.Picture1[SwapBox].picture();
    ASSERT_NE(inSwapBox, nullptr);
    // Pointers set by moves over two buttons and a box, one of them with a picture of its own.
    form.Picture1[3].setMouseIcon(form.Picture1[Help].picture());
    for (std::int16_t i : {NewPuzzle, Help, std::int16_t(3)})
        mouse.move(over(i));
    std::array<std::pair<int, rt::Picture>, 20> pointers;
    for (std::int16_t i = 0; i < 20; ++i)
        pointers[static_cast<size_t>(i)] = {form.Picture1[i].mousePointer(), form.Picture1[i].mouseIcon()};
    mouse.press(Qt::LeftButton, over(Help));
    mouse.release(Qt::LeftButton, over(Help));
    ASSERT_TRUE(Picture3.visible());

    // With the panel over the buttons, the press comes from the handler itself.
    form.Picture1_MouseDown(NewPuzzle, 1, 0, 0, 0);
    ASSERT_EQ(loads(), 1u);
    EXPECT_TRUE(boardIsACompleteDeal());
    EXPECT_TRUE(Picture3.visible()) << "the panel stays";
    EXPECT_EQ(form.Picture1[Close].picture(), pieceOnClose);
    EXPECT_EQ(form.Picture1[SwapBox].picture(), inSwapBox);
    for (std::int16_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.Picture1[i].mousePointer(), pointers[static_cast<size_t>(i)].first);
        EXPECT_EQ(form.Picture1[i].mouseIcon(), pointers[static_cast<size_t>(i)].second);
    }
}

TEST_F(ToolbarTest, AMoveOverAButtonGivesItTheHandCursorAndAMoveOverABoxTheOrdinaryPointer) {
    const rt::Picture hand = Image1.picture();
    ASSERT_NE(hand, nullptr);
    RawMouse mouse(window());
    for (std::int16_t button : {Close, NewPuzzle, Help}) {
        SCOPED_TRACE(button);
        rt::PictureBox& b = form.Picture1[button];
        ASSERT_EQ(b.mousePointer(), rt::PointerDefault) << "the layout sets no pointer";
        mouse.move(over(button));
        EXPECT_EQ(b.mousePointer(), rt::PointerCustom);
        EXPECT_EQ(b.mouseIcon().get(), hand.get()) << "the same picture as the image's, not a copy";
        const QCursor shown = b.widget()->cursor();
        EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
        EXPECT_EQ(shown.hotSpot(), QPoint(5, 0)) << "the hot spot the cursor file stores";
        EXPECT_EQ(shown.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  hand->image().convertToFormat(QImage::Format_ARGB32));

        // Onto a box that has a custom picture of its own: it gets the ordinary pointer and
        // keeps its picture; the button keeps the hand.
        rt::PictureBox& box = form.Picture1[static_cast<std::int16_t>(button - 12)];
        const rt::Picture own = form.Picture1[Close].picture();
        box.setMousePointer(rt::PointerCustom);
        box.setMouseIcon(own);
        mouse.move(over(box.index()));
        EXPECT_EQ(box.mousePointer(), rt::PointerDefault);
        EXPECT_EQ(box.mouseIcon(), own);
        EXPECT_EQ(box.widget()->cursor().shape(), Qt::ArrowCursor);
        // Off every member, over the title: nothing resets the button.
        mouse.move(QPoint(60, 20));
        EXPECT_EQ(b.mousePointer(), rt::PointerCustom);
        EXPECT_EQ(b.mouseIcon().get(), hand.get());
        EXPECT_EQ(b.widget()->cursor().shape(), Qt::BitmapCursor);
    }
}

namespace {

// A toolbar button whose pointer-shape writes fail on request and whose writes are counted.
struct PointerProbe : rt::PictureBox {
    PointerProbe(rt::Form& form, std::int16_t index)
        : rt::PictureBox(form, "Picture1", index, &form.window()) {}
    bool shapeFails = false;
    int shapeWrites = 0, iconWrites = 0;
    void setMousePointer(int shape) override {
        ++shapeWrites;
        if (shapeFails)
            throw rt::RuntimeError::invalidPropertyValue();
        rt::PictureBox::setMousePointer(shape);
    }
    void setMouseIcon(const rt::Picture& picture) override {
        ++iconWrites;
        rt::PictureBox::setMouseIcon(picture);
    }
};

} // namespace

TEST_F(ToolbarTest, AFailingShapeWriteStillWritesThePicture) {
    PointerProbe probe(form, NewPuzzle);
    probe.shapeFails = true;
    form.Picture1.substitute(NewPuzzle, &probe);
    form.Picture1_MouseMove(NewPuzzle, 0, 0, 30, 30);
    EXPECT_EQ(probe.shapeWrites, 1);
    EXPECT_EQ(probe.mousePointer(), rt::PointerDefault);
    EXPECT_EQ(probe.mouseIcon().get(), Image1.picture().get());
}

TEST_F(ToolbarTest, EveryMoveWritesBothSettingsAgain) {
    PointerProbe probe(form, Help);
    form.Picture1.substitute(Help, &probe);
    for (int n = 1; n <= 3; ++n) {
        form.Picture1_MouseMove(Help, 0, 0, 30, 30);
        EXPECT_EQ(probe.shapeWrites, n);
        EXPECT_EQ(probe.iconWrites, n);
    }
    EXPECT_EQ(probe.mousePointer(), rt::PointerCustom);
}
