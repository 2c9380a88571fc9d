// Tool tips as the player meets them: the toolkit's own tool-tip event, delivered to whatever
// lies under the mouse, shows each toolbar button's tip and each link's address, and nothing
// over a board box or over a line that is no link; and a tip shown goes as soon as the mouse
// rests on a control without one.
#include "ShownWindow.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// A control under the mouse: a member of Picture1, or a line of the help panel.
struct Spot {
    std::int16_t picture1; // a member of Picture1, or -1
    std::int16_t label2;   // a line of the help panel, or -1
};

struct TipCase {
    const char* name;
    bool panelShown;
    Spot spot;
    const char* tip; // nullptr: no tip shows
};

struct TipMove {
    const char* name;
    bool panelShown;
    Spot from; // a control with a tip
    Spot to;   // a control without one
};

void PrintTo(const TipCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const TipMove& c, std::ostream* os) {
    *os << c.name;
}

class ToolTipEvents : public ShownWindow {
protected:
    void showPanelIf(bool shown) {
        if (shown)
            form.Picture1_MouseDown(19, 1, 0, 0, 0);
    }

    static void hideAnyTip() {
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
    }

    // A point of the window over the spot's control, clear of every control above it.
    QPoint point(Spot s) {
        if (s.picture1 >= 0)
            return over(s.picture1);
        const QRect line = form.Label2[s.label2].pixelRect();
        return Picture3.widget()->mapTo(&form.window(), line.center());
    }

    // The mouse rests on the spot: the toolkit's tool-tip event goes to the widget under it.
    void restOn(Spot s) {
        const QPoint at = point(s);
        QWidget* under = form.window().childAt(at);
        ASSERT_NE(under, nullptr);
        const QPoint local = under->mapFrom(&form.window(), at);
        QHelpEvent help(QEvent::ToolTip, local, under->mapToGlobal(local));
        QApplication::sendEvent(under, &help);
        QCoreApplication::processEvents();
    }
};

class ToolTips : public ToolTipEvents, public ::testing::WithParamInterface<TipCase> {};

class ToolTipGoes : public ToolTipEvents, public ::testing::WithParamInterface<TipMove> {};

} // namespace

TEST_P(ToolTips, TheToolkitsToolTipEventShowsTheTipOfTheControlUnderTheMouse) {
    const TipCase& c = GetParam();
    showPanelIf(c.panelShown);
    ASSERT_NO_FATAL_FAILURE(hideAnyTip());

    ASSERT_NO_FATAL_FAILURE(restOn(c.spot));

    if (c.tip) {
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip));
    } else {
        EXPECT_FALSE(QToolTip::isVisible()) << "shown: " << QToolTip::text().toStdString();
    }
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(
    OverEachControl, ToolTips,
    ::testing::Values(TipCase{"CloseButton", false, {17, -1}, "Close this window"},
                      TipCase{"NewPuzzleButton", false, {18, -1}, "New Puzzle"},
                      TipCase{"HelpButton", false, {19, -1}, "Help"},
                      TipCase{"BoardBox", false, {5, -1}, nullptr},
                      TipCase{"EmailLink", true, {-1, 6}, "mailto:orlavey@example.org"},
                      TipCase{"WebPageLink", true, {-1, 9}, "http://www.example.org/orlavey/freesoft.html"},
                      TipCase{"LineBesideTheEmailLink", true, {-1, 5}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ToolTipGoes, TheTipEventOverAControlWithoutATipTakesTheShownTipAway) {
    const TipMove& m = GetParam();
    showPanelIf(m.panelShown);
    ASSERT_NO_FATAL_FAILURE(hideAnyTip());
    ASSERT_NO_FATAL_FAILURE(restOn(m.from));
    ASSERT_TRUE(QToolTip::isVisible());

    ASSERT_NO_FATAL_FAILURE(restOn(m.to));

    // The toolkit fades a tip it is told to hide out within a moment; left alone, a tip stays
    // for ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
        << "still shown: " << QToolTip::text().toStdString();
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(FromATipToNone, ToolTipGoes,
                         ::testing::Values(TipMove{"WebPageLinkToTheLineBesideIt", true, {-1, 9}, {-1, 8}},
                                           TipMove{"EmailLinkToTheLineBesideIt", true, {-1, 6}, {-1, 5}},
                                           TipMove{"HelpButtonToABoardBox", false, {19, -1}, {5, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });
