// Command buttons made from layout data, and labels that fit their captions: a click is a
// press and a release over the button; a label on a hidden box is measured when it shows.
#include <CommandButton.h>
#include <Form.h>
#include <Label.h>
#include <PictureBox.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace rt;

namespace {

class CommandButtonTest : public ::testing::Test {
protected:
    Form form{QStringLiteral(MORVELLE_TEST_DIR "/button_form.json")};
    CommandButton& button = form.control<CommandButton>("Command1");
    std::vector<std::int16_t> clicks;

    void SetUp() override {
        form.events("Command1").click = [this](std::int16_t index) { clicks.push_back(index); };
        form.events("Command2").click = [this](std::int16_t index) { clicks.push_back(index); };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window().windowHandle()));
    }
    QWidget* widgetOf(Control& c) { return c.widget(); }
};

} // namespace

TEST_F(CommandButtonTest, StandsWhereItsLayoutSaysWithItsCaptionAndFont) {
    EXPECT_EQ(button.pixelRect(), QRect(10, 10, 60, 30));
    EXPECT_EQ(button.widget()->geometry(), QRect(10, 10, 60, 30));
    EXPECT_EQ(button.widget()->parentWidget(), &form.window());
    EXPECT_EQ(button.caption(), "Ok");
    EXPECT_EQ(button.font().name, defaultFont().name);
    auto& other = form.control<CommandButton>("Command2");
    EXPECT_EQ(other.index(), 3);
    // On a box that has not been shown yet the button has made no window.
    EXPECT_EQ(other.widget(), nullptr);
    EXPECT_TRUE(other.windowed());
    EXPECT_EQ(other.caption(), "&Go");
    form.control<PictureBox>("Panel").setVisible(true);
    ASSERT_NE(other.widget(), nullptr);
    EXPECT_EQ(other.widget()->parentWidget(), form.control<PictureBox>("Panel").widget());
    EXPECT_EQ(other.widget()->geometry(), QRect(0, 60, 60, 30));
    EXPECT_TRUE(other.widget()->isVisible());
    EXPECT_EQ(static_cast<QPushButton*>(other.widget())->text(), "&Go");
    EXPECT_TRUE(other.font().bold);
    EXPECT_EQ(other.font().charset, 161);
    EXPECT_TRUE(other.widget()->font().bold());
}

TEST_F(CommandButtonTest, APressAndReleaseOverItIsOneClick) {
    auto* w = static_cast<QPushButton*>(button.widget());
    QTest::mouseClick(w, Qt::LeftButton);
    EXPECT_EQ(clicks, std::vector<std::int16_t>{-1});
    // Pressed, then released away from it: no click.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(clicks.size(), 1u);
    // The right button does not click it.
    QTest::mouseClick(w, Qt::RightButton);
    EXPECT_EQ(clicks.size(), 1u);
    // A member of an array hands its index to the handler.
    form.control<PictureBox>("Panel").setVisible(true);
    QTest::mouseClick(static_cast<QPushButton*>(form.control<CommandButton>("Command2").widget()),
                      Qt::LeftButton);
    EXPECT_EQ(clicks, (std::vector<std::int16_t>{-1, 3}));
}

TEST_F(CommandButtonTest, IsNeitherTheDefaultNorTheCancelButton) {
    auto* w = static_cast<QPushButton*>(button.widget());
    EXPECT_FALSE(w->isDefault());
    EXPECT_FALSE(w->autoDefault());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(form.window().windowHandle(), key);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CommandButtonTest, KeepsItsOwnPointerWhateverItsContainerShows) {
    form.window().setCursor(Qt::PointingHandCursor);
    EXPECT_EQ(button.widget()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(button.widget()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(CommandButtonTest, ALabelOnAHiddenBoxIsMeasuredWhenTheBoxShows) {
    auto& line = form.control<Label>("Line");
    auto& empty = form.control<Label>("Empty");
    auto& shown = form.control<Label>("Shown");
    const int lineHeight = QFontMetrics(line.font().toQFont()).height();
    // On the window: measured at once.
    EXPECT_NE(shown.width(), 2700);
    EXPECT_EQ(shown.pixelRect().height(), lineHeight);
    // On the hidden box: the stored size until the box shows.
    EXPECT_DOUBLE_EQ(line.width(), 2700);
    EXPECT_DOUBLE_EQ(empty.height(), 195);
    line.setCaption("A longer caption set while the box is hidden");
    EXPECT_DOUBLE_EQ(line.width(), 2700);
    form.control<PictureBox>("Panel").setVisible(true);
    const QFontMetricsF metrics(line.font().toQFont());
    EXPECT_GE(line.pixelRect().width(), metrics.horizontalAdvance(line.caption()));
    EXPECT_LT(line.pixelRect().width(), metrics.horizontalAdvance(line.caption()) + 1);
    EXPECT_EQ(line.pixelRect().height(), lineHeight);
    // An empty caption keeps the label's width and takes the height of one line.
    EXPECT_DOUBLE_EQ(empty.width(), 75);
    EXPECT_EQ(empty.pixelRect().height(), lineHeight);
    // Once shown, a new caption is measured at once.
    line.setCaption("Short");
    EXPECT_LT(line.pixelRect().width(), metrics.horizontalAdvance("A longer caption"));
}
