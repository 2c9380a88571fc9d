// The help panel: its lines as laid out, the underline of the two links, the pointers, the
// commands the links hand to the shell launcher, and "Ok". Mouse moves and clicks go through
// the window's real mouse routing, so the line under the mouse is the one that reacts.
#include "Doubles.h"

#include <CommandButton.h>
#include <Program.h>
#include <Surface.h>
#include <frmLEVEL1.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>
#include <set>

namespace {

// The faces the layout names mapped to this machine's, as the game has them.
struct FontsReady {
    // As a fixture member built ahead of form, this runs rt::initialize before the form exists.
    FontsReady() { rt::initialize(); }
};

// A line that counts the writes of its underline and can fail the read of it.
struct SpyLabel : rt::Label {
    // Named Label2 with an index, so it can be substituted into the form's Label2 array at that
    // place.
    SpyLabel(rt::Form& form, std::int16_t index) : rt::Label(form, QStringLiteral("Label2"), index) {}
    bool readFails = false;
    std::vector<bool> writes;
    // Throws when readFails is set, so a test can see how a failed read of the underline is
    // treated.
    bool underline() const override {
        if (readFails)
            throw rt::RuntimeError::objectRequired();
        return rt::Label::underline();
    }
    // Logs every write, even one that leaves the flag as it was, before passing it on.
    void setUnderline(bool on) override {
        writes.push_back(on);
        rt::Label::setUnderline(on);
    }
};

// These are the exact lines a click on the e-mail link and on the web link should hand to the
// launcher.
constexpr char MailCommand[] = "start.exe mailto:orlavey@example.org?subject=Snapwell";
constexpr char WebCommand[] = "start.exe http://www.example.org/orlavey/freesoft.html";

// Members are built in order: scope receives the services double before fonts and form are built,
// and panel binds to the form's Picture3 once the form exists.
class HelpPanelTest : public ::testing::Test {
public: // the cases of a table reach the fixture through a reference
    ServicesDouble services;
    ServicesScope scope{services};
    FontsReady fonts;
    frmLEVEL1 form;
    rt::PictureBox& panel = form.Picture3;

    // The window must be shown and exposed before QTest mouse events reach its real routing; the
    // panel is then made visible by hand.
    void SetUp() override {
        form.Form_Load();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window().windowHandle()));
        panel.setVisible(true); // as the help button does
    }

    QWindow* window() { return form.window().windowHandle(); }
    // A window pixel over a control of the panel that no other child covers.
    QPoint over(const rt::Control& c) {
        // pixelRect is relative to the panel here, so the point is shifted by the panel's top left
        // into window pixels.
        const QRect r = c.pixelRect();
        // Line 4 lies under the left end of line 5: its own pixels are at its top left.
        const QPoint inPanel = &c == &form.Label2[4] ? r.topLeft() : r.center();
        return panel.pixelRect().topLeft() + inPanel;
    }
    // A point 200 pixels right of and 20 below the panel's top left; moving there clears both
    // underlines in the cases below, so it lies on the panel itself.
    QPoint background() { return panel.pixelRect().topLeft() + QPoint(200, 20); }
    rt::Label& title() { return form.control<rt::Label>("Label1"); }
    rt::CommandButton& ok() { return form.control<rt::CommandButton>("Command1"); }

    // Pending events are processed so that the form's move handlers have run before the caller
    // reads any state.
    void moveTo(QPoint p) {
        QTest::mouseMove(window(), p);
        QCoreApplication::processEvents();
    }
    void clickAt(QPoint p) { QTest::mouseClick(window(), Qt::LeftButton, {}, p); }
    // The underline state: 0 none, 6 the e-mail link, 9 the web-page link, -1 both.
    int underlined() {
        const bool mail = form.Label2[6].underline(), web = form.Label2[9].underline();
        return mail && web ? -1 : mail ? 6 : web ? 9 : 0;
    }
};

} // namespace

// Collects the panel's children in the form's control order and names array members with their
// index. The expected list has Command1 first and the Label2 members from 12 down to 0, with
// Image1 between 10 and 9.
TEST_F(HelpPanelTest, ItsChildrenStandInTheirStackingOrder) {
    QStringList order;
    for (const auto& c : form.controls())
        if (c->container() == &panel.surface())
            order << (c->inArray() ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : c->name());
    const QStringList expected{"Command1",   "Label1(1)", "Label2(12)", "Label2(11)",
                               "Label2(10)", "Image1",    "Label2(9)",  "Label2(8)",
                               "Label2(7)",  "Label2(6)", "Label2(5)",  "Label2(4)",
                               "Label2(3)",  "Label2(2)", "Label2(1)",  "Label2(0)"};
    EXPECT_EQ(order, expected);
    // The button is a window of its own, above the lines drawn on the panel.
    EXPECT_EQ(ok().widget()->parentWidget(), panel.widget());
    // childAt over the button's centre returns the button's own widget, not the panel, so clicks
    // there reach the button.
    EXPECT_EQ(form.window().childAt(over(ok())), ok().widget());
}

TEST_F(HelpPanelTest, EveryLineHasItsCaptionPlaceFontAndColour) {
    const rt::FontSpec bold{"MS Sans Serif", 8.25, true, false, false, false, 700, 161};
    const rt::FontSpec heading{"Aristocrat", 14.25, false, false, false, false, 400, 0};
    const rt::FontSpec plain = rt::defaultFont();
    const rt::OleColor text = 0x80000012u, link = 0x00800000u;
    const struct {
        rt::Label* label;
        const char* caption;
        int left, top;
        const rt::FontSpec& font;
        rt::OleColor colour;
        const char* toolTip;
    } cases[] = {
        {&title(), "Morvelle", 120, 0, heading, text, ""},
        {&form.Label2[12], "Credits", 135, 2220, bold, text, ""},
        {&form.Label2[11], "for his sidelogo source sample.", 210, 2655, plain, text, ""},
        {&form.Label2[10], "Many thanks to Brannoway", 180, 2430, plain, text, ""},
        {&form.Label2[9], "my personal web page.", 1410, 1890, plain, link,
         "http://www.example.org/orlavey/freesoft.html"},
        {&form.Label2[8], "more freeware to", 165, 1890, plain, text, ""},
        {&form.Label2[7], "Bug reports, new releases, upgrades and", 150, 1680, plain, text, ""},
        {&form.Label2[6], "send me e-mail", 2040, 1470, plain, link, "mailto:orlavey@example.org"},
        {&form.Label2[5], "For any bugs or comments", 135, 1470, plain, text, ""},
        {&form.Label2[4], "", 120, 1440, bold, text, ""},
        {&form.Label2[3], "with the mouse.", 150, 1185, plain, text, ""},
        {&form.Label2[2], "Try to solve a puzzle by moving the pieces", 135, 960, plain, text, ""},
        {&form.Label2[1], "How to play", 135, 735, bold, text, ""},
        {&form.Label2[0], "This a freeware game with 50 puzzles.", 135, 435, plain, text, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const rt::Label& l = *c.label;
        EXPECT_EQ(l.caption(), QString::fromUtf8(c.caption));
        EXPECT_DOUBLE_EQ(l.left(), c.left);
        EXPECT_DOUBLE_EQ(l.top(), c.top);
        EXPECT_EQ(l.font().name, c.font.name);
        EXPECT_DOUBLE_EQ(l.font().size, c.font.size);
        EXPECT_EQ(l.font().bold, c.font.bold);
        EXPECT_EQ(l.font().weight, c.font.weight);
        EXPECT_EQ(l.font().charset, c.font.charset);
        EXPECT_FALSE(l.font().italic || l.font().underline || l.font().strikethrough);
        EXPECT_EQ(l.foreColor(), c.colour);
        EXPECT_EQ(l.toolTip(), QString::fromUtf8(c.toolTip));
        EXPECT_TRUE(l.transparent());
        EXPECT_EQ(l.mousePointer(), rt::PointerDefault);
        EXPECT_TRUE(l.visible());
        // The face that shows the line has every letter of its caption.
        const QFont shown = l.font().toQFont();
        // inFont depends on the face actually chosen for the name, which FontsReady maps; on
        // failure the message names that face.
        const QFontMetrics metrics(shown);
        for (QChar ch : l.caption())
            EXPECT_TRUE(metrics.inFont(ch)) << "missing " << QString(ch).toStdString() << " in "
                                            << QFontInfo(shown).family().toStdString();
    }
    EXPECT_EQ(ok().caption(), "Ok");
    // The button is checked by its pixel rectangle, while the lines above are checked by left and
    // top.
    EXPECT_EQ(ok().pixelRect(), QRect(188, 171, 25, 21));
    EXPECT_EQ(ok().font().name, plain.name);
    EXPECT_FALSE(ok().font().bold);
}

// The tips are compared with the program's own address constants, so a change to those constants
// must show in the tips.
TEST_F(HelpPanelTest, TheToolTipsAreMadeOfTheProgramsAddresses) {
    EXPECT_EQ(form.Label2[6].toolTip(), QStringLiteral("mailto:") + frmLEVEL1::AuthorEmail);
    EXPECT_EQ(form.Label2[9].toolTip(), frmLEVEL1::webAddress());
    // Resting over a link shows its tip; over another line none.
    for (const auto& [index, tip] : {std::pair<int, QString>{6, form.Label2[6].toolTip()},
                                     {9, form.Label2[9].toolTip()},
                                     {5, QString()}}) {
        SCOPED_TRACE(index);
        // Clears any tip left over from the previous row.
        QToolTip::hideText();
        const QPoint local = form.Label2[static_cast<std::int16_t>(index)].pixelRect().center();
        // The help event goes straight to the panel's widget at the line's centre in panel
        // coordinates, because the lines are drawn on the panel; the panel must pick the tip of
        // the line under that point.
        QHelpEvent help(QEvent::ToolTip, local, panel.widget()->mapToGlobal(local));
        QCoreApplication::sendEvent(panel.widget(), &help);
        if (tip.isEmpty())
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
        else
            EXPECT_EQ(QToolTip::text(), tip);
    }
}

// The image is 200 pixels wider than the panel, so a caption running past the panel's right edge
// still leaves ink to measure. The ink must fall inside the line's rectangle, with at most 3
// pixels spare at either end, and the rectangle must be one font line high.
TEST_F(HelpPanelTest, EveryLineIsSizedToItsCaptionInItsFont) {
    // Each line painted alone: its ink lies inside its rectangle and reaches its right end.
    std::vector<rt::Label*> lines{&title()};
    for (std::int16_t i = 0; i <= 12; ++i)
        lines.push_back(&form.Label2[i]);
    for (rt::Label* l : lines) {
        SCOPED_TRACE(l->caption().toStdString());
        const QRect r = l->pixelRect();
        QImage image(panel.pixelRect().size() + QSize(200, 0), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            l->paint(p);
        }
        // ink grows to the bounding box of every pixel that is not white.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        if (l->caption().isEmpty()) {
            EXPECT_TRUE(ink.isNull()) << "the empty line shows nothing";
            EXPECT_GT(r.width(), 0) << "but keeps its place under the mouse";
            continue;
        }
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(r.contains(ink)) << "ink outside the label";
        EXPECT_LE(r.right() - ink.right(), 3) << "the label is wider than its caption";
        EXPECT_LE(ink.left() - r.left(), 3);
        EXPECT_EQ(r.height(), QFontMetrics(l->font().toQFont()).height()) << "one line high";
    }
}

// Names carry the index even for controls outside an array, so Image1 appears as Image1(-1). Pairs
// are looked up in control order, a before b, so the allowed set lists each pair in that order.
TEST_F(HelpPanelTest, NoTwoChildrenOverlapButTheEmptyLineAndTheCursorHolder) {
    // Line 4 lies under the left end of line 5, and the hidden hand-cursor holder under the
    // left ends of lines 10 and 11; every other line keeps clear of its neighbours, the links
    // of the lines they complete included.
    std::vector<std::pair<QString, QRect>> children;
    for (const auto& c : form.controls())
        if (c->container() == &panel.surface())
            children.emplace_back(QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()), c->pixelRect());
    const std::set<std::pair<QString, QString>> allowed{
        {"Label2(5)", "Label2(4)"}, {"Label2(11)", "Image1(-1)"}, {"Label2(10)", "Image1(-1)"}};
    for (size_t a = 0; a < children.size(); ++a)
        for (size_t b = a + 1; b < children.size(); ++b) {
            // A pair must overlap exactly when it is listed: an unlisted overlap fails, and so
            // does a listed pair that no longer overlaps.
            const bool overlap = children[a].second.intersects(children[b].second);
            const bool expected = allowed.count({children[a].first, children[b].first}) != 0;
            const auto show = [](const QRect& r) {
                return QStringLiteral(" (%1,%2 %3x%4)")
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .toStdString();
            };
            EXPECT_EQ(overlap, expected)
                << children[a].first.toStdString() << show(children[a].second) << " and "
                << children[b].first.toStdString() << show(children[b].second);
        }
    // And every child lies inside the panel, but the cursor holder at its left edge.
    for (const auto& [name, rect] : children) {
        if (name == "Image1(-1)")
            continue;
        EXPECT_TRUE(QRect(QPoint(), panel.pixelRect().size()).contains(rect)) << name.toStdString();
    }
}

TEST_F(HelpPanelTest, TheLinksAreDrawnInDarkBlue) {
    // Painted on white, every pixel of a link is white blended with 0x00800000 (red 0, green 0,
    // blue 128) by the smoothing of the letters, and its inked pixels are nearly that colour.
    for (std::int16_t i : {6, 9}) {
        SCOPED_TRACE(i);
        QImage image(panel.pixelRect().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            form.Label2[i].paint(p);
        }
        int darkest = 255, inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                if (px == qRgb(255, 255, 255))
                    continue;
                ++inked;
                // Worked values for the expected blue: red 0 gives 128, pure ink; red 255 gives
                // 255, white; red 128 gives about 192. Green must track red within 2 because the
                // link colour has neither.
                const int r = qRed(px);
                const double blue = r + 128.0 * (1 - r / 255.0); // white over ink by the share r shows
                ASSERT_LE(std::abs(qGreen(px) - r), 2) << x << "," << y;
                ASSERT_LE(std::abs(qBlue(px) - blue), 3) << x << "," << y;
                darkest = std::min(darkest, r);
            }
        // More than 50 inked pixels and a darkest red of 40 or less rule out a link drawn faintly
        // or not at all.
        EXPECT_GT(inked, 50);
        EXPECT_LE(darkest, 40) << "some pixels are nearly the link colour itself";
    }
}

// Each row names a starting move, the underline state it must reach, an event and the state after
// the event. Only the background clears an underline, and only a move over the other link moves
// it; moves over plain lines, the title or the button, clicks, and hiding and showing the panel
// all leave it as it was.
TEST_F(HelpPanelTest, TheUnderlineFollowsTheMouseOverTheLinks) {
    using Move = std::function<void(HelpPanelTest&)>;
    const Move line6 = [](HelpPanelTest& t) { t.moveTo(t.over(t.form.Label2[6])); };
    const Move line9 = [](HelpPanelTest& t) { t.moveTo(t.over(t.form.Label2[9])); };
    const Move none = [](HelpPanelTest&) {};
    const struct {
        const char* name;
        Move from;
        int start;
        Move event;
        int end;
    } cases[] = {
        {"none, over line 6", none, 0, line6, 6},
        {"web, over line 6", line9, 9, line6, 6},
        {"e-mail, over line 6", line6, 6, line6, 6},
        {"none, over line 9", none, 0, line9, 9},
        {"e-mail, over line 9", line6, 6, line9, 9},
        {"web, over line 9", line9, 9, line9, 9},
        {"none, background", none, 0, [](HelpPanelTest& t) { t.moveTo(t.background()); }, 0},
        {"e-mail, background", line6, 6, [](HelpPanelTest& t) { t.moveTo(t.background()); }, 0},
        {"web, background", line9, 9, [](HelpPanelTest& t) { t.moveTo(t.background()); }, 0},
        {"e-mail, its neighbour line 5", line6, 6,
         [](HelpPanelTest& t) { t.moveTo(t.over(t.form.Label2[5])); }, 6},
        {"web, its neighbour line 8", line9, 9, [](HelpPanelTest& t) { t.moveTo(t.over(t.form.Label2[8])); },
         9},
        {"e-mail, the empty line 4", line6, 6, [](HelpPanelTest& t) { t.moveTo(t.over(t.form.Label2[4])); },
         6},
        {"web, line 0", line9, 9, [](HelpPanelTest& t) { t.moveTo(t.over(t.form.Label2[0])); }, 9},
        {"none, line 12", none, 0, [](HelpPanelTest& t) { t.moveTo(t.over(t.form.Label2[12])); }, 0},
        {"e-mail, the title", line6, 6, [](HelpPanelTest& t) { t.moveTo(t.over(t.title())); }, 6},
        {"web, the Ok button", line9, 9, [](HelpPanelTest& t) { t.moveTo(t.over(t.ok())); }, 9},
        {"e-mail, a click on it", line6, 6, [](HelpPanelTest& t) { t.clickAt(t.over(t.form.Label2[6])); }, 6},
        {"web, a click on line 3", line9, 9, [](HelpPanelTest& t) { t.clickAt(t.over(t.form.Label2[3])); },
         9},
        {"e-mail, hidden and shown", line6, 6,
         [](HelpPanelTest& t) {
             t.clickAt(t.over(t.ok()));
             t.panel.setVisible(true);
         },
         6},
        {"web, hidden and shown", line9, 9,
         [](HelpPanelTest& t) {
             t.panel.setVisible(false);
             t.panel.setVisible(true);
         },
         9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to no underline through the panel's background, then into the starting state.
        moveTo(background());
        c.from(*this);
        ASSERT_EQ(underlined(), c.start);
        c.event(*this);
        EXPECT_EQ(underlined(), c.end);
        EXPECT_TRUE(services.shellLines.size() <= 1) << "only a click on a link launches";
        services.shellLines.clear();
    }
}

TEST_F(HelpPanelTest, AnUnderlinedLinkIsNotWrittenAgainAndAFailingReadCountsAsOff) {
    SpyLabel mail(form, 6), web(form, 9);
    form.Label2.substitute(6, &mail);
    form.Label2.substitute(9, &web);

    form.Label2_MouseMove(6, 0, 0, 10, 10);
    EXPECT_EQ(mail.writes, std::vector<bool>{true});
    EXPECT_EQ(web.writes, std::vector<bool>{false});
    form.Label2_MouseMove(6, 0, 0, 20, 10);
    form.Label2_MouseMove(6, 0, 0, 30, 10);
    EXPECT_EQ(mail.writes.size(), 1u) << "already underlined: nothing written";
    EXPECT_EQ(web.writes.size(), 1u);

    form.Label2_MouseMove(9, 0, 0, 10, 10);
    EXPECT_EQ(web.writes, (std::vector<bool>{false, true}));
    EXPECT_EQ(mail.writes, (std::vector<bool>{true, false}));

    // The flag of the link under the mouse cannot be read: it counts as off, every time.
    web.readFails = true;
    web.writes.clear();
    mail.writes.clear();
    form.Label2_MouseMove(9, 0, 0, 10, 10);
    form.Label2_MouseMove(9, 0, 0, 10, 10);
    EXPECT_EQ(web.writes, (std::vector<bool>{true, true}));
    EXPECT_EQ(mail.writes, (std::vector<bool>{false, false}));

    // The panel's background writes both, whatever they are.
    web.writes.clear();
    mail.writes.clear();
    // Unlike the link handler, the background handler writes off to both links on every move, even
    // when both are already off.
    form.Picture3_MouseMove(0, 0, 5, 5);
    form.Picture3_MouseMove(0, 0, 5, 5);
    EXPECT_EQ(mail.writes, (std::vector<bool>{false, false}));
    EXPECT_EQ(web.writes, (std::vector<bool>{false, false}));
}

TEST_F(HelpPanelTest, TheLinksShowTheHandCursorAndTheOtherLinesTheOrdinaryPointer) {
    for (std::int16_t i = 0; i <= 12; ++i)
        ASSERT_EQ(form.Label2[i].mousePointer(), rt::PointerDefault) << "before any move, line " << i;
    const rt::Picture hand = form.Image1.picture();
    ASSERT_NE(hand, nullptr);
    for (std::int16_t i : {6, 5, 9, 4, 8, 0, 12, 6}) {
        SCOPED_TRACE(i);
        moveTo(over(form.Label2[i]));
        const bool isLink = i == 6 || i == 9;
        EXPECT_EQ(form.Label2[i].mousePointer(), isLink ? rt::PointerCustom : rt::PointerDefault);
        const QCursor shown = panel.widget()->cursor();
        if (isLink) {
            EXPECT_EQ(form.Label2[i].mouseIcon(), hand) << "the hand cursor itself, not a copy";
            EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
            EXPECT_EQ(shown.hotSpot(), QPoint(5, 0));
            EXPECT_EQ(shown.pixmap().toImage(), hand->pixmap().toImage());
        } else {
            EXPECT_EQ(form.Label2[i].mouseIcon(), nullptr);
            EXPECT_EQ(shown.shape(), Qt::ArrowCursor);
        }
    }
    // Over the title, the background and the button the pointer is the ordinary one.
    for (QPoint p : {over(title()), background()}) {
        moveTo(p);
        EXPECT_EQ(panel.widget()->cursor().shape(), Qt::ArrowCursor);
    }
    // The button has its own widget, so its cursor is read from that widget rather than from the
    // panel.
    EXPECT_EQ(ok().widget()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form.Label2[6].mousePointer(), rt::PointerCustom) << "a link keeps its pointer";
}

// Both launches use style 0, and each line is the tooltip's address after start.exe, with the
// subject appended to the e-mail one.
TEST_F(HelpPanelTest, AClickOnALinkHandsItsCommandToTheLauncherAndLeavesThePanelOpen) {
    clickAt(over(form.Label2[6]));
    clickAt(over(form.Label2[9]));
    EXPECT_EQ(services.shellLines, (QStringList{MailCommand, WebCommand}));
    EXPECT_EQ(services.shellStyles, (QList<int>{0, 0}));
    EXPECT_EQ(services.shellLines[0],
              "start.exe " + form.Label2[6].toolTip() + "?subject=Snapwell"); // same address as its tip
    EXPECT_EQ(services.shellLines[1], "start.exe " + form.Label2[9].toolTip());
    EXPECT_TRUE(panel.visible());
}

TEST_F(HelpPanelTest, AClickAnywhereElseOnThePanelLaunchesNothing) {
    std::vector<QPoint> places{over(title()), background(), panel.pixelRect().topLeft() + QPoint(2, 190)};
    for (std::int16_t i = 0; i <= 12; ++i)
        if (i != 6 && i != 9)
            places.push_back(over(form.Label2[i]));
    for (QPoint p : places) {
        SCOPED_TRACE(p.x() * 1000 + p.y());
        clickAt(p);
        EXPECT_TRUE(panel.visible());
    }
    // Indexes that name no link do nothing either, also ones outside the array.
    for (std::int16_t i : {-1, 5, 7, 13, 99})
        form.Label2_Click(i);
    EXPECT_TRUE(services.shellLines.isEmpty());
}

TEST_F(HelpPanelTest, ALaunchThatFailsChangesNothing) {
    services.shellFails = true;
    moveTo(over(form.Label2[9]));
    EXPECT_NO_THROW(form.Label2_Click(6));
    EXPECT_NO_THROW(form.Label2_Click(9));
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(underlined(), 9);
}

// realShell routes clicks through the standard launcher, and PATH points at an empty temporary
// directory, so no opener can be found. Window grabs taken before and after each click catch any
// visible change, and PATH is put back at the end for the tests that follow.
TEST_F(HelpPanelTest, WithoutTheDesktopsOpenerAClickChangesNothingVisible) {
    // The standard launcher, on a system whose PATH holds no xdg-open.
    services.realShell = true;
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toUtf8());
    for (std::int16_t i : {6, 9}) {
        SCOPED_TRACE(i);
        moveTo(over(form.Label2[i]));
        const QImage before = form.window().grab().toImage();
        clickAt(over(form.Label2[i]));
        QCoreApplication::processEvents();
        EXPECT_EQ(form.window().grab().toImage(), before);
        EXPECT_TRUE(form.window().isVisible());
        EXPECT_TRUE(panel.visible());
    }
    qputenv("PATH", path);
}

// The lambda grabs the window with the panel hidden and then shows the panel again, giving the
// image of the board alone; the next assertion proves the panel changes that image, so the
// comparison after Ok is meaningful.
TEST_F(HelpPanelTest, OkHidesThePanelAndLeavesTheLinesAsTheyAre) {
    moveTo(over(form.Label2[6]));
    const QImage board = [&] {
        panel.setVisible(false);
        QCoreApplication::processEvents();
        const QImage shot = form.window().grab().toImage();
        panel.setVisible(true);
        return shot;
    }();
    QCoreApplication::processEvents();
    ASSERT_NE(form.window().grab().toImage(), board) << "the panel shows over the board";

    QTest::mouseClick(static_cast<QPushButton*>(ok().widget()), Qt::LeftButton);
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(form.window().grab().toImage(), board) << "the board shows again as it was";
    EXPECT_EQ(underlined(), 6);
    EXPECT_EQ(form.Label2[6].mousePointer(), rt::PointerCustom);
    EXPECT_TRUE(services.shellLines.isEmpty());

    // Enter and Escape do not press it.
    panel.setVisible(true);
    // Keys sent to the window must not act as a default or cancel key for the button.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(window(), key);
        EXPECT_TRUE(panel.visible());
    }
}

TEST(HelpPanelStartUp, TheHiddenPanelIsMeasuredAndItsButtonMadeOnlyWhenItShows) {
    ServicesDouble services;
    ServicesScope scope{services};
    FontsReady fonts;
    frmLEVEL1 form;
    rt::Label& line = form.Label2[2];
    // Until then each line keeps the size the layout stores.
    EXPECT_DOUBLE_EQ(line.width(), 3000);
    EXPECT_DOUBLE_EQ(line.height(), 195);
    const auto& ok = form.control<rt::CommandButton>("Command1");
    EXPECT_EQ(ok.widget(), nullptr) << "nor has the Ok button made its window";
    form.Picture3.setVisible(true);
    ASSERT_NE(ok.widget(), nullptr);
    EXPECT_EQ(ok.widget()->parentWidget(), form.Picture3.widget());
    EXPECT_NE(line.width(), 3000) << "fitted to its caption once the panel shows";
    EXPECT_EQ(line.pixelRect().height(), QFontMetrics(line.font().toQFont()).height());
}
