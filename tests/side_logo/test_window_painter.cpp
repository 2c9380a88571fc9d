// The window's one painter: made by whichever use comes first, handed the logo bar and the
// caption by every deal without painting, and asked to paint the bar by every Resize.
#include "LogoTesting.h"

#include <frmLEVEL1.h>

#include <QGuiApplication>
#include <QPalette>
#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>

using rt::gdi::ObjectKind;

namespace {

bool allOneColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

QRgb buttonFace() {
    return QGuiApplication::palette().color(QPalette::Button).rgb();
}

TEST(WindowPainter, TheLoadLogicHandsOverTheBarAndCaptionWithoutPainting) {
    frmLEVEL1 form;
    ASSERT_EQ(form.logoPainter.get(), nullptr);
    handles().resetTally();
    form.Form_Load();
    cLogo* painter = form.logoPainter.get();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(cLogoProbe::box(*painter), &form.picLogo);
    EXPECT_EQ(painter->Caption(), QStringLiteral("Orlavey"));
    EXPECT_EQ(handles().made(ObjectKind::Brush), 0);
    EXPECT_TRUE(allOneColour(form.picLogo.surface().persistentImage(), buttonFace()));
}

TEST(WindowPainter, EveryResizePaintsTheBarFittedToTheWindow) {
    frmLEVEL1 form;
    form.Form_Load();
    form.Form_Resize();
    const QImage& bar = form.picLogo.surface().persistentImage();
    ASSERT_EQ(bar.size(), QSize(17, 214));
    EXPECT_EQ(bar.pixel(16, 213), qRgb(0, 0, 0));
    EXPECT_EQ(bar.pixel(16, 212), qRgb(0, 0, 0));
    const QColor face = QColor::fromRgb(buttonFace());
    // Row 0 has the colour reckoned from the band at 212: to the nearest whole number, halves
    // to the even neighbour, as the painter rounds.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    const auto top = [&](int component) {
        return static_cast<int>(std::nearbyint(212.0 / 214.0 * component));
    };
    EXPECT_EQ(bar.pixel(16, 0), qRgb(top(face.red()), top(face.green()), top(face.blue())));

    handles().resetTally();
    form.Form_Resize();
    EXPECT_EQ(handles().made(ObjectKind::Brush), 215);
    EXPECT_EQ(handles().made(ObjectKind::Font), 1);
    EXPECT_EQ(handles().count(ObjectKind::Brush), 0);
    EXPECT_EQ(handles().count(ObjectKind::Font), 0);
}

TEST(WindowPainter, ANewPuzzleKeepsThePainterItsColoursAndTheBarAsTheyWere) {
    frmLEVEL1 form;
    form.Form_Load();
    form.Form_Resize();
    cLogo* painter = form.logoPainter.get();
    const QImage painted = form.picLogo.surface().persistentImage().copy();

    // The button face changes; a new deal neither makes a new painter nor translates again.
    const QPalette saved = QGuiApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Button, QColor(250, 10, 10));
    QGuiApplication::setPalette(changed);
    handles().resetTally();
    form.Form_Load();
    EXPECT_EQ(form.logoPainter.get(), painter);
    EXPECT_EQ(handles().made(ObjectKind::Brush), 0);
    EXPECT_EQ(form.picLogo.surface().persistentImage(), painted);
    form.Form_Resize();
    QGuiApplication::setPalette(saved);
    EXPECT_EQ(form.picLogo.surface().persistentImage(), painted);
}

TEST(WindowPainter, AResizeBeforeAnyDealMakesThePainterAndPaintsNothing) {
    frmLEVEL1 form;
    handles().resetTally();
    EXPECT_NO_THROW(form.Form_Resize());
    ASSERT_NE(form.logoPainter.get(), nullptr);
    EXPECT_EQ(handles().made(ObjectKind::Brush), 0);
    cLogo* painter = form.logoPainter.get();
    form.Form_Load();
    EXPECT_EQ(form.logoPainter.get(), painter);
}

} // namespace
