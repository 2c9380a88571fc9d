// The drawing functions over images, the arithmetic that painting relies on, and the ANSI
// code page.
#include <Arithmetic.h>
#include <CodePage.h>
#include <Gdi.h>
#include <HandleTable.h>
#include <RuntimeError.h>
#include <Screen.h>

#include <QGuiApplication>
#include <QPalette>
#include <cstddef>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace rt::gdi;

namespace {

// Runs the statement and returns the number of the RuntimeError it throws, or 0 when it finishes.
// Any other exception passes on to the test.
int failureOf(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const rt::RuntimeError& error) {
        return error.number();
    }
    return 0;
}

// A device context on an image of its own, gone with the test.
struct ImageDC {
    QImage image;
    HDC hdc;
    // The accessor given to createImageDC captures this, so it reaches the image through this
    // object's address. The destructor body deletes the DC before the image member is destroyed.
    ImageDC(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(Qt::white);
        hdc = createImageDC([this]() -> QImage& { return image; });
    }
    ~ImageDC() { deleteImageDC(hdc); }
};

TEST(Arithmetic, WholeNumbersGoToTheNearestAndHalvesToEven) {
    struct Case {
        double value;
        int expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.5001 gives 3 and -1.5
    // gives -2. toInteger and toLong must agree on every case.
    for (const Case c : std::vector<Case>{{0.5, 0},
                                          {1.5, 2},
                                          {2.5, 2},
                                          {3.5, 4},
                                          {-0.5, 0},
                                          {-1.5, -2},
                                          {2.4999, 2},
                                          {2.5001, 3},
                                          {66.6667, 67},
                                          {32767.4, 32767}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rt::toInteger(c.value), c.expected);
        EXPECT_EQ(rt::toLong(c.value), c.expected);
    }
    struct Points {
        std::int64_t tenThousandths;
        int expected;
    };
    // The Currency values are in ten-thousandths. So 97500 is 9.75 and becomes 10, 105000 is 10.5
    // and goes to the even 10, 115000 is 11.5 and goes to 12, and 4999 is 0.4999 and becomes 0.
    for (const Points c : std::vector<Points>{{97500, 10},
                                              {105000, 10},
                                              {115000, 12},
                                              {82500, 8},
                                              {5000, 0},
                                              {15000, 2},
                                              {-25000, -2},
                                              {-35000, -4},
                                              {4999, 0}}) {
        SCOPED_TRACE(c.tenThousandths);
        EXPECT_EQ(rt::toLong(rt::Currency{c.tenThousandths}), c.expected);
    }
}

TEST(Arithmetic, ResultsWithoutAValueFail) {
    // 32767.5 rounds half to even to 32768, one past 32767, which the first test converts without
    // error. The conversion therefore fails instead of wrapping.
    EXPECT_EQ(failureOf([] { rt::toInteger(32767.5); }), 6);
    EXPECT_EQ(failureOf([] { rt::toInteger(-32769.0); }), 6);
    EXPECT_EQ(failureOf([] { rt::toLong(3e9); }), 6);
    EXPECT_EQ(failureOf([] { rt::toLong(std::numeric_limits<double>::quiet_NaN()); }), 6);
    // Zero over zero, of either sign, fails with a different number than a non-zero value over
    // zero.
    EXPECT_EQ(failureOf([] { rt::divide(0.0, 0.0); }), 6);
    EXPECT_EQ(failureOf([] { rt::divide(-0.0, 0.0); }), 6);
    EXPECT_EQ(failureOf([] { rt::divide(1.0, 0.0); }), 11);
    EXPECT_EQ(failureOf([] { rt::integerDivide(5, 0); }), 11);
    // Integer division cuts toward zero: -7 over 2 is -3.5, which is truncated to -3, not -4.
    EXPECT_EQ(rt::integerDivide(-7, 2), -3);
    // divide returns exactly the plain double quotient when the divisor is not zero.
    EXPECT_EQ(rt::divide(212.0 * 255, 214), 212.0 * 255 / 214);
}

TEST(Gdi, MulDivRoundsHalvesAwayFromZeroOverSixtyFourBits) {
    struct Case {
        int a, b, c, expected;
    };
    // Worked cases: 10*96/72 is 13.33 and gives 13, and 10*120/72 is 16.67 and gives 17. 3*1/2 is
    // 1.5 and gives 2, and 5*1/-2 is -2.5 and gives -3. The product 65536*65536 overflows 32 bits,
    // so 65536 comes back only if the product is kept in 64 bits. A zero divisor gives -1, and so
    // does a quotient beyond the int range, such as 2147483647*2/1.
    const std::vector<Case> cases = {
        {10, 96, 72, 13},
        {10, 120, 72, 17},
        {10, 144, 72, 20},
        {1, 1, 2, 1},
        {3, 1, 2, 2},
        {-1, 1, 2, -1},
        {-3, 1, 2, -2},
        {5, 1, -2, -3},
        {-5, -1, 2, 3},
        {0, 96, 72, 0},
        {2147483647, 2, 2, 2147483647},
        {65536, 65536, 65536, 65536},
        {7, 5, 0, -1},
        {2147483647, 2, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b << " / " << c.c);
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected);
    }
}

TEST(Gdi, OleTranslateColorTakesRgbAsItIsAndSystemColoursFromTheTable) {
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    struct Case {
        rt::OleColor value;
        HRESULT result;
        COLORREF colour; // left as 0x12345678 when nothing is written
    };
    // A value with the top byte clear is an RGB colour and passes through unchanged. 0x8000000F
    // has the top bit set and takes the palette's button colour, rebuilt as a COLORREF with RGB.
    const std::vector<Case> cases = {
        {0x00332211, S_OK, 0x00332211},
        {0x8000000F, S_OK, RGB(face.red(), face.green(), face.blue())},
        {0x80000040, E_INVALIDARG, 0x12345678}, // no such system colour
        {0x01000005, E_INVALIDARG, 0x12345678}, // a palette entry, and no palette
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // out starts at a marker value, so the test can see that a failing call leaves it
        // untouched.
        COLORREF out = 0x12345678;
        EXPECT_EQ(OleTranslateColor(c.value, 0, &out), c.result);
        EXPECT_EQ(out, c.colour);
    }
}

TEST(Gdi, FillRectLeavesTheRightAndBottomEdgesAndIsCutToTheImage) {
    ImageDC dc(6, 5);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Right and bottom are exclusive: {1, 1, 3, 4} paints columns 1 and 2 of rows 1 to 3.
    const RECT inside{1, 1, 3, 4};
    EXPECT_NE(FillRect(dc.hdc, &inside, red), 0);
    const RECT above{-2, -4, 100, 0}; // wholly above the image
    FillRect(dc.hdc, &above, red);
    // Cut to the 6 by 5 image, this rectangle leaves only columns 4 and 5 of row 0.
    const RECT across{4, -3, 9, 1}; // cut at the top and the right
    FillRect(dc.hdc, &across, red);
    // Every pixel is checked, so any stray paint from the rectangle above the image would be
    // caught.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool filled = (x >= 1 && x < 3 && y >= 1 && y < 4) || (x >= 4 && y == 0);
            EXPECT_EQ(dc.image.pixel(x, y), filled ? qRgb(255, 0, 0) : qRgb(255, 255, 255)) << x << "," << y;
        }
    EXPECT_NE(DeleteObject(red), 0);
    // A deleted brush paints nothing, also once its slot holds a new brush.
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    const RECT all{0, 0, 6, 5};
    // FillRect with the deleted handle returns 0, and the corner pixel stays white.
    EXPECT_EQ(FillRect(dc.hdc, &all, red), 0);
    EXPECT_EQ(dc.image.pixel(5, 4), qRgb(255, 255, 255));
    DeleteObject(blue);
    // A second DeleteObject on the same handle returns 0.
    EXPECT_EQ(DeleteObject(blue), 0);
}

TEST(Gdi, TheHandleTableCountsWhatLivesAndCanRefuseNewObjects) {
    HandleTable& table = HandleTable::instance();
    ImageDC dc(4, 4);
    // The table is one instance for the whole process, so the checks compare against these
    // starting counts rather than absolute numbers.
    const int brushes = table.count(ObjectKind::Brush);
    const int fonts = table.count(ObjectKind::Font);
    LOGFONTA lf{};
    lf.lfHeight = -13;
    const HFONT font = CreateFontIndirectA(&lf);
    ASSERT_NE(font, 0u);
    EXPECT_EQ(table.count(ObjectKind::Font), fonts + 1);

    // A selected font stays until it is selected out; the stock font comes back.
    const HGDIOBJ previous = SelectObject(dc.hdc, font);
    // SelectObject returns the object it replaced, here the DC's stock font, which is put back
    // below.
    EXPECT_NE(previous, 0u);
    // Deleting a font while it is selected into the DC fails and leaves it counted.
    EXPECT_EQ(DeleteObject(font), 0);
    EXPECT_EQ(SelectObject(dc.hdc, previous), font);
    EXPECT_NE(DeleteObject(previous), 0); // the stock font cannot go
    // Once the font is selected out, the same delete succeeds and the count returns to its start.
    EXPECT_NE(DeleteObject(font), 0);
    EXPECT_EQ(table.count(ObjectKind::Font), fonts);

    // While brushes are refused, creation returns handle 0 and adds nothing to the count. The
    // refusal is lifted before the count check so that later tests can create brushes.
    table.refuse(ObjectKind::Brush, true);
    EXPECT_EQ(CreateSolidBrush(RGB(1, 2, 3)), 0u);
    table.refuse(ObjectKind::Brush, false);
    EXPECT_EQ(table.count(ObjectKind::Brush), brushes);
    // Selecting handle 0 is refused and returns 0.
    EXPECT_EQ(SelectObject(dc.hdc, 0), 0u);
}

TEST(Gdi, PixelsPerInchFollowTheScreenFactor) {
    ImageDC dc(2, 2);
    for (const auto& [twips, dpi] :
         std::vector<std::pair<double, int>>{{15, 96}, {12, 120}, {10, 144}, {13.09, 110}}) {
        // Pixels per inch is 1440 twips per inch divided by the factor. 1440/15 is 96, 1440/12 is
        // 120, and 1440/13.09 is 110.01, reported as 110.
        rt::Screen::setTwipsPerPixel(twips, twips);
        EXPECT_EQ(GetDeviceCaps(dc.hdc, LOGPIXELSY), dpi) << twips;
    }
    // Puts back the screen's own factor so later tests do not see the last factor set here.
    rt::Screen::useScreenTwipsPerPixel();
    // A zero DC gives 0.
    EXPECT_EQ(GetDeviceCaps(0, LOGPIXELSY), 0);
}

TEST(Gdi, TextStartsAtTheCellCornerInTheTextColourOverItsBackgroundMode) {
    LOGFONTA lf{};
    // A negative height asks for a character height of 20 pixels; weight 700 is bold.
    lf.lfHeight = -20;
    lf.lfWeight = 700;
    // Copies the five letters without a terminator. The rest of lfFaceName is zero from lf{}, and
    // that zero ends the name.
    std::memcpy(lf.lfFaceName, "Arial", 5);
    const HFONT font = CreateFontIndirectA(&lf);
    for (const int mode : {TRANSPARENT, OPAQUE}) {
        SCOPED_TRACE(mode);
        ImageDC dc(120, 60);
        SetTextColor(dc.hdc, RGB(0, 0, 255));
        SetBkColor(dc.hdc, RGB(0, 255, 0));
        SetBkMode(dc.hdc, mode);
        // previous is selected back after drawing, so the DC no longer holds the font when it is
        // deleted at the end.
        const HGDIOBJ previous = SelectObject(dc.hdc, font);
        EXPECT_NE(TextOutA(dc.hdc, 30, 20, "HI", 2), 0);
        SelectObject(dc.hdc, previous);
        QRect ink, background;
        // Builds bounding boxes of the pure blue ink pixels and the pure green background pixels.
        // Blended edge pixels in other colours are left out.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 120; ++x) {
                if (dc.image.pixel(x, y) == qRgb(0, 0, 255))
                    ink |= QRect(x, y, 1, 1);
                if (dc.image.pixel(x, y) == qRgb(0, 255, 0))
                    background |= QRect(x, y, 1, 1);
            }
        ASSERT_FALSE(ink.isEmpty());
        // Capitals stand below the cell's top and end on the baseline within the cell.
        EXPECT_GE(ink.left(), 30);
        EXPECT_LE(ink.left(), 34);
        EXPECT_GT(ink.top(), 20);
        EXPECT_LT(ink.bottom(), 20 + 24);
        // With OPAQUE the background fill starts at exactly the point passed to TextOutA. With
        // TRANSPARENT no green is drawn at all.
        if (mode == OPAQUE)
            EXPECT_EQ(background.topLeft(), QPoint(30, 20));
        else
            EXPECT_TRUE(background.isEmpty());
    }
    DeleteObject(font);
}

TEST(Gdi, TheFontRecordIsTheSixtyBytesInTheirOrder) {
    // Four 4-byte LONG fields come first, so lfWeight sits at 16 and lfItalic follows at 20. Seven
    // more single bytes bring lfPitchAndFamily to 27. The 32-byte face name starting at 28 brings
    // the size to 60.
    EXPECT_EQ(offsetof(LOGFONTA, lfWeight), 16u);
    EXPECT_EQ(offsetof(LOGFONTA, lfItalic), 20u);
    EXPECT_EQ(offsetof(LOGFONTA, lfPitchAndFamily), 27u);
    EXPECT_EQ(offsetof(LOGFONTA, lfFaceName), 28u);
    EXPECT_EQ(sizeof(LOGFONTA), 60u);
}

TEST(CodePage, OneBytePerCharacterInWindows1252AndPairsInADoubleByteCodePage) {
    ASSERT_EQ(rt::CodePage::ansiName(), QByteArray("windows-1252"));
    EXPECT_EQ(rt::CodePage::code(QChar(u'A')), 65);
    // In windows-1252, é is byte 233 and the euro sign is byte 128.
    EXPECT_EQ(rt::CodePage::code(QChar(u'\u00e9')), 233);
    EXPECT_EQ(rt::CodePage::code(QChar(u'\u20ac')), 128);
    const int missing = rt::CodePage::code(QChar(u'\u65e5'));
    EXPECT_EQ(missing, 63) << "a character the code page lacks becomes a question mark";
    EXPECT_EQ(rt::CodePage::fromUnicode(QStringLiteral("Orlavey")), QByteArray("Orlavey"));

    // The ANSI code page is global, which is why the last line sets windows-1252 back for later
    // tests.
    ASSERT_TRUE(rt::CodePage::setAnsi("Shift_JIS"));
    const int pair = rt::CodePage::code(QChar(u'\u65e5'));
    // The two-byte code 0x93FA comes back as a signed 16-bit value, so its high bit makes it
    // negative (-27654).
    EXPECT_EQ(pair, static_cast<std::int16_t>(0x93FA));
    EXPECT_EQ(rt::CodePage::toUnicode("\x93\xfa", 2), QStringLiteral("\u65e5"));
    // An unknown name is refused, and the current code page stays as it was.
    EXPECT_FALSE(rt::CodePage::setAnsi("no such code page"));
    EXPECT_EQ(rt::CodePage::ansiName(), QByteArray("Shift_JIS"));
    ASSERT_TRUE(rt::CodePage::setAnsi("windows-1252"));
}

} // namespace
