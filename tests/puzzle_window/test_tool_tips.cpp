// Tool tips as the player meets them: the toolkit's own tool-tip event, delivered to whatever
// lies under the mouse, shows each toolbar button's tip and each link's address, and nothing
// over a board box or over a line that is no link.
#include "ShownWindow.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

struct TipCase {
    const char* name;
    bool panelShown;
    std::int16_t picture1; // a member of Picture1, or -1
    std::int16_t label2;   // a line of the help panel, or -1
    const char* tip;       // nullptr: no tip shows
};

void PrintTo(const TipCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolTips : public ShownWindow, public ::testing::WithParamInterface<TipCase> {
protected:
    // A point of the window over the case's control, clear of every control above it.
    QPoint point(const TipCase& c) {
        if (c.picture1 >= 0)
            return over(c.picture1);
        const QRect line = form.Label2[c.label2].pixelRect();
        return Picture3.widget()->mapTo(&form.window(), line.center());
    }
};

} // namespace

TEST_P(ToolTips, TheToolkitsToolTipEventShowsTheTipOfTheControlUnderTheMouse) {
    const TipCase& c = GetParam();
    if (c.panelShown)
        form.Picture1_MouseDown(19, 1, 0, 0, 0);
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));

    const QPoint at = point(c);
    QWidget* under = form.window().childAt(at);
    ASSERT_NE(under, nullptr);
    const QPoint local = under->mapFrom(&form.window(), at);
    QHelpEvent help(QEvent::ToolTip, local, under->mapToGlobal(local));
    QApplication::sendEvent(under, &help);
    QCoreApplication::processEvents();

    if (c.tip) {
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip));
    } else {
        EXPECT_FALSE(QToolTip::isVisible()) << "shown: " << QToolTip::text().toStdString();
    }
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(OverEachControl, ToolTips,
                         ::testing::Values(TipCase{"CloseButton", false, 17, -1, "Close this window"},
                                           TipCase{"NewPuzzleButton", false, 18, -1, "New Puzzle"},
                                           TipCase{"HelpButton", false, 19, -1, "Help"},
                                           TipCase{"BoardBox", false, 5, -1, nullptr},
                                           TipCase{"EmailLink", true, -1, 6, "mailto:orlavey@example.org"},
                                           TipCase{"WebPageLink", true, -1, 9,
                                                   "http://www.example.org/orlavey/freesoft.html"},
                                           TipCase{"LineBesideTheEmailLink", true, -1, 5, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });
