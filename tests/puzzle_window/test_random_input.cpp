// Random mouse input over the whole window: presses, moves and releases of any button over
// all twenty members of the board and toolbar and over the help panel, shown or hidden. No
// picture is lost, the game ends only by a press on the close button, a new deal comes only
// from the new-puzzle button or a solved board, and no drag outline outlives the left button.
#include "ShownWindow.h"

#include <AutoDrag.h>

#include <map>
#include <random>

namespace {

constexpr std::int16_t Close = 17, NewPuzzle = 18, Help = 19;

class RandomInput : public ShownWindow {
protected:
    std::multiset<std::uint32_t> heldPictures() {
        std::multiset<std::uint32_t> held;
        for (std::int16_t i = 0; i < 20; ++i)
            if (i != 16)
                held.insert(rt::handleOf(form.Picture1[i].picture()));
        return held;
    }
    // The member of the array whose box lies at a point of the window, if any.
    std::optional<std::int16_t> memberAt(QPoint point) {
        QWidget* w = form.window().childAt(point);
        for (std::int16_t i = 0; i < 20; ++i)
            if (w && w == form.Picture1[i].widget())
                return i;
        return std::nullopt;
    }
};

} // namespace

TEST_F(RandomInput, PressesMovesAndDropsEverywhereLoseNoPictureAndEndTheGameOnlyThroughClose) {
    std::mt19937 random(20261214);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const QRect panel = Picture3.pixelRect(), windowRect = form.window().rect();
    auto randomPoint = [&] {
        switch (pick(3)) {
        case 0: { // inside one of the members on screen
            std::int16_t m = static_cast<std::int16_t>(pick(19));
            const QRect r = form.Picture1[m < 16 ? m : static_cast<std::int16_t>(m + 1)].pixelRect();
            return QPoint(r.left() + pick(r.width()), r.top() + pick(r.height()));
        }
        case 1:
            return QPoint(panel.left() + pick(panel.width()), panel.top() + pick(panel.height()));
        default:
            return QPoint(pick(windowRect.width()), pick(windowRect.height()));
        }
    };

    RawMouse mouse(window());
    std::map<std::string, int> seen;
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        const auto before = members();
        const auto heldBefore = heldPictures();
        const int endsBefore = services.ends;
        const std::size_t loadsBefore = loads();
        const bool panelBefore = Picture3.visible();
        const Qt::MouseButtons heldButtonsBefore = mouse.held();
        const QPoint p = randomPoint();
        const Qt::MouseButton b = buttons[pick(3)];
        const std::optional<std::int16_t> under = memberAt(p);
        const bool onMember = under.has_value();
        bool pressed = false;

        switch (pick(6)) {
        case 0:
        case 1:
            mouse.move(p);
            break;
        case 2:
            if (mouse.held() & b) {
                mouse.release(b, p);
            } else {
                mouse.press(b, p, pick(2) ? Qt::ShiftModifier : Qt::NoModifier);
                pressed = true;
            }
            break;
        case 3:
            if (mouse.held() & b)
                mouse.release(b, p);
            else
                mouse.holdFromOutside(b);
            break;
        case 4:
            // The panel comes and goes as its own "Ok" button would hide it.
            if (mouse.held() == Qt::NoButton)
                Picture3.setVisible(!Picture3.visible());
            break;
        default:
            // Release everything: drops land wherever the mouse is.
            for (Qt::MouseButton r : buttons)
                if (mouse.held() & r)
                    mouse.release(r, p);
        }

        const bool freshPress = pressed && heldButtonsBefore == Qt::NoButton && !panelBefore;
        // Ends only by a press over the close button; a plain press there always ends.
        if (services.ends != endsBefore) {
            ++seen["ends"];
            ASSERT_TRUE(pressed && onMember && *under == Close && !panelBefore);
        }
        if (freshPress && onMember && *under == Close) {
            ASSERT_EQ(services.ends, endsBefore + 1);
        }
        if (loads() != loadsBefore) {
            ++seen["deals"];
            // A new deal replaces the board and leaves the buttons alone.
            ASSERT_TRUE(boardIsACompleteDeal());
            for (std::int16_t i : {Close, NewPuzzle, Help})
                ASSERT_EQ(form.Picture1[i].picture(), before[static_cast<size_t>(i)]);
        } else {
            // Drops only exchange pictures: none is lost or doubled.
            ASSERT_EQ(heldPictures(), heldBefore);
            if (members() != before)
                ++seen["exchanges"];
        }
        if (freshPress && onMember && *under == NewPuzzle) {
            ASSERT_EQ(loads(), loadsBefore + 1);
        }
        if (Picture3.visible() && !panelBefore && !(pressed && onMember && *under == Help)) {
            ASSERT_EQ(mouse.held(), Qt::NoButton) << "the panel showed without a press on help";
        }
        if (!(mouse.held() & Qt::LeftButton)) {
            ASSERT_FALSE(form.autoDrag().outlineShown()) << "an outline outlives the left button";
        }
    }
    // The walk went through every kind of event it checks.
    EXPECT_GT(seen["ends"], 0);
    EXPECT_GT(seen["deals"], 0);
    EXPECT_GT(seen["exchanges"], 0);

    // Afterwards the toolbar still answers plainly.
    for (Qt::MouseButton r : buttons)
        if (mouse.held() & r)
            mouse.release(r, QPoint(60, 20));
    Picture3.setVisible(false);
    const int ends = services.ends;
    mouse.press(Qt::RightButton, over(Close));
    mouse.release(Qt::RightButton, over(Close));
    EXPECT_EQ(services.ends, ends + 1);
}
