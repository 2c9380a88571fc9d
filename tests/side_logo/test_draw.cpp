// Draw: the bands row by row against the closed formula and against rows whose colours were
// reckoned by hand, the number of passes, the caption's place and direction, the font record
// each painting starts afresh, and every way a painting can fail.
#include "LogoTesting.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using rt::gdi::ObjectKind;

namespace {

struct Rgb {
    int r, g, b;
    // The defaulted comparison lets EXPECT_EQ compare colours, and the operator<< below prints
    // them when a check fails.
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

rt::OleColor oleOf(Rgb c) {
    // Red goes in the low byte, then green, then blue: {255, 128, 64} packs to 0x4080FF.
    return static_cast<rt::OleColor>(c.r | c.g << 8 | c.b << 16);
}

Rgb pixel(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// Band r, counted from the bottom: the start colour for bands 0 and 1, and from band 1 on
// start + (r - 1) * s * (end - start) / H, each component to the nearest, halves to even.
Rgb bandColour(int r, int H, Rgb start, Rgb end) {
    // s is the height of a band in rows: H / 255 is 0 below 255 rows, so s is 1 up to 509 rows and
    // 2 for 510 or 625.
    const int s = std::max(1, H / 255);
    const auto component = [&](int a, int b) {
        if (r <= 1)
            return a;
        // nearbyint follows the rounding mode that SetUp requires to be to-nearest, so halves go
        // to even: with H 4, band 3 of end {1, 3, 5} gives green 2 * 3 / 4 = 1.5 → 2 and blue 2 *
        // 5 / 4 = 2.5 → 2.
        return static_cast<int>(std::nearbyint(static_cast<double>(r - 1) * s * (b - a) / H + a));
    };
    return {component(start.r, end.r), component(start.g, end.g), component(start.b, end.b)};
}

Rgb rowColour(int y, int H, Rgb start, Rgb end) {
    // Rows count from the top and bands from the bottom, so row H - 1 is band 0: with H 625 and s
    // 2, row 0 falls in band (624) / 2 = 312.
    return bandColour((H - 1 - y) / std::max(1, H / 255), H, start, end);
}

struct Row {
    int y;
    Rgb colour;
};

struct BandCase {
    const char* name;
    int H;
    Rgb start, end;
    // The number of brushes the Draw call must make, one per pass.
    long passes;
    std::vector<Row> rows; // rows whose colours were reckoned by hand
};

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The halves-to-even expectations rest on this rounding mode; resetting the tally starts
        // every count at zero.
        ASSERT_EQ(std::fegetround(), FE_TONEAREST);
        handles().resetTally();
    }
    void TearDown() override {
        // Every brush and font made must have been deleted by now; the refusals are lifted so that
        // no later test inherits them.
        EXPECT_EQ(handles().count(ObjectKind::Brush), 0) << "a brush was left behind";
        EXPECT_EQ(handles().count(ObjectKind::Font), 0) << "a font was left behind";
        handles().refuse(ObjectKind::Font, false);
        handles().refuse(ObjectKind::Brush, false);
    }

    // A painter with its colours and a box of W 17 and the given pixel height.
    void paint(cLogo& logo, LogoBar& bar, Rgb start, Rgb end, const QString& caption) {
        logo.DrawingObject(nullptr);
        logo.StartColor(oleOf(start));
        logo.EndColor(oleOf(end));
        logo.Caption(caption);
        logo.DrawingObject(&bar);
        // The tally is reset after the setters, so the counts cover only the Draw call that
        // follows.
        handles().resetTally();
        logo.Draw();
    }

    rt::Form form{logoFormPath()};
    // At 15 twips per pixel, a height of H * 15 twips gives H rows and a width of 255 twips gives
    // the 17 columns checked below.
    ScreenFactorScope screen{15, 15};
};

TEST_F(DrawTest, BandsFollowTheFormulaRowByRowWithTheGivenPassCounts) {
    const Rgb black{0, 0, 0};
    const Rgb end{255, 128, 64};
    const std::vector<BandCase> cases = {
        {"three rows: four passes, the colour of the last one never painted",
         3,
         black,
         {200, 100, 50},
         4,
         {{2, {0, 0, 0}}, {1, {0, 0, 0}}, {0, {67, 33, 17}}}},
        {"four rows: halves 0.5, 1.5 and 2.5 go to 0, 2 and 2",
         4,
         black,
         {1, 3, 5},
         5,
         {{3, {0, 0, 0}}, {2, {0, 0, 0}}, {1, {0, 1, 1}}, {0, {0, 2, 2}}}},
        {"the window's bar, 214 rows",
         214,
         black,
         end,
         215,
         {{213, black}, {212, black}, {0, {253, 127, 63}}}},
        {"255 rows, one pass more than rows", 255, black, end, 256, {}},
        {"509 rows, the most passes", 509, black, end, 510, {}},
        {"510 rows: bands of two, the last one wholly above the box",
         510,
         black,
         end,
         256,
         {{1, bandColour(254, 510, black, end)}, {0, bandColour(254, 510, black, end)}}},
        {"625 rows: the last band shows in row 0 only",
         625,
         black,
         end,
         313,
         {{2, bandColour(311, 625, black, end)},
          {1, bandColour(311, 625, black, end)},
          {0, bandColour(312, 625, black, end)}}},
        {"equal colours", 40, {90, 60, 30}, {90, 60, 30}, 41, {{39, {90, 60, 30}}, {0, {90, 60, 30}}}},
        {"a start brighter than the end falls, halves still to even",
         4,
         {5, 5, 5},
         black,
         5,
         {{3, {5, 5, 5}}, {2, {5, 5, 5}}, {1, {4, 4, 4}}, {0, {2, 2, 2}}}},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        cLogo logo;
        LogoBar bar(form, 255, c.H * 15.0);
        paint(logo, bar, c.start, c.end, QString());
        const QImage& image = bar.image();
        ASSERT_EQ(image.size(), QSize(17, c.H));
        EXPECT_EQ(handles().made(ObjectKind::Brush), c.passes);
        // A brush is deleted before the next one is made, so at most one exists at any moment.
        EXPECT_EQ(handles().mostAtOnce(ObjectKind::Brush), 1);
        for (const Row& row : c.rows)
            EXPECT_EQ(pixel(image, 0, row.y), row.colour) << "row " << row.y;
        // Columns 0, 8 and 16 are the left edge, the middle and the right edge of the 17-column
        // box.
        for (int y = 0; y < c.H; ++y)
            for (int x : {0, 8, 16})
                ASSERT_EQ(pixel(image, x, y), rowColour(y, c.H, c.start, c.end))
                    << "row " << y << " column " << x;
        EXPECT_EQ(bar.refreshes, 1);
    }
}

TEST_F(DrawTest, TheCaptionLiesAboveItsStartRowFromTheLeftEdgeAndReadsUpward) {
    const Rgb start{0, 0, 0}, end{240, 240, 240};
    cLogo logo;
    LogoBar bar(form, 255, 3210);
    // The bar is painted once with no caption and once with it; every pixel that differs between
    // the two is caption ink.
    const auto inkOf = [&](const QString& caption) {
        paint(logo, bar, start, end, QString());
        const QImage bands = bar.image().copy();
        paint(logo, bar, start, end, caption);
        std::vector<QPoint> ink;
        for (int y = 0; y < bands.height(); ++y)
            for (int x = 0; x < bands.width(); ++x)
                if (bar.image().pixel(x, y) != bands.pixel(x, y))
                    ink.push_back({x, y});
        return ink;
    };
    const auto rowsOf = [](const std::vector<QPoint>& ink) {
        std::vector<int> rows;
        for (QPoint p : ink)
            rows.push_back(p.y());
        return rows;
    };

    const std::vector<QPoint> caption = inkOf(QStringLiteral("Orlavey"));
    ASSERT_FALSE(caption.empty());
    const std::vector<int> rows = rowsOf(caption);
    // 3210 twips at 15 per pixel give 214 rows, so the caption starts at row 198 and all of its
    // ink must lie above that row.
    EXPECT_LT(*std::max_element(rows.begin(), rows.end()), 214 - 16) << "ink at or below the start row";
    EXPECT_GT(*std::min_element(rows.begin(), rows.end()), 214 - 16 - 80)
        << "the caption is not one short line";

    // The bands show between the letters: within the caption's rows, most pixels keep them.
    EXPECT_LT(caption.size(), 17u * (214 - 16 - *std::min_element(rows.begin(), rows.end())) / 2);

    // The first letter lies lowest: the ink of "O" alone is the caption's ink in its rows.
    const std::vector<QPoint> first = inkOf(QStringLiteral("O"));
    ASSERT_FALSE(first.empty());
    const std::vector<int> firstRows = rowsOf(first);
    const int firstTop = *std::min_element(firstRows.begin(), firstRows.end());
    std::vector<QPoint> captionThere;
    std::copy_if(caption.begin(), caption.end(), std::back_inserter(captionThere),
                 [&](QPoint p) { return p.y() >= firstTop; });
    EXPECT_EQ(captionThere, first);

    // The tops of the letters face the left edge: an apostrophe, at the top of its cell, lies
    // left of a full stop, which sits on the baseline.
    const std::vector<QPoint> apostrophe = inkOf(QStringLiteral("'"));
    const std::vector<QPoint> stop = inkOf(QStringLiteral("."));
    ASSERT_FALSE(apostrophe.empty());
    ASSERT_FALSE(stop.empty());
    const auto column = [](QPoint a, QPoint b) { return a.x() < b.x(); };
    EXPECT_LT(std::max_element(apostrophe.begin(), apostrophe.end(), column)->x(),
              std::min_element(stop.begin(), stop.end(), column)->x());
}

TEST_F(DrawTest, TheCaptionIsWrittenInTheBoxTextColour) {
    cLogo logo;
    LogoBar bar(form, 255, 3210);
    // With both colours black every band pixel is (0, 0, 0), so any red or blue would be foreign
    // and only caption pixels can gain green.
    bar.setForeColor(0x0000FF00); // pure green over grey bands
    paint(logo, bar, {0, 0, 0}, {0, 0, 0}, QStringLiteral("Orlavey"));
    int green = 0;
    for (int y = 0; y < 214; ++y)
        for (int x = 0; x < 17; ++x) {
            const Rgb p = pixel(bar.image(), x, y);
            EXPECT_EQ(p.r, 0);
            EXPECT_EQ(p.b, 0);
            green += p.g == 255;
        }
    // Only pixels exactly in the text colour are counted.
    EXPECT_GT(green, 10) << "no pixel fully in the text colour";
}

TEST_F(DrawTest, ShortNarrowAndScaledBoxes) {
    struct Case {
        const char* name;
        double factor, widthTwips, heightTwips;
        long passes;
        bool inkExpected;
        int captionRow; // the caption's start row, when ink is expected
    };
    const std::vector<Case> cases = {
        {"a box below 16 rows: no caption shows", 15, 255, 150, 11, false, 0},
        {"a box of no width: nothing shows, yet it is refreshed", 15, 0, 3210, 215, false, 0},
        // 3210 twips / 13 = 246 rows of bands, though the surface has 245 rows.
        {"13.09 twips per pixel counts as 13", 13.09, 255, 3210, 247, true, 246 - 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenFactorScope factor(c.factor, c.factor);
        cLogo logo;
        LogoBar bar(form, c.widthTwips, c.heightTwips);
        paint(logo, bar, {0, 0, 0}, {200, 200, 200}, QString());
        const QImage bands = bar.image().copy();
        paint(logo, bar, {0, 0, 0}, {200, 200, 200}, QStringLiteral("Orlavey"));
        // The tally was reset inside the second paint call, so these counts cover the captioned
        // painting alone: one font for it, though both calls refreshed the bar.
        EXPECT_EQ(handles().made(ObjectKind::Brush), c.passes);
        EXPECT_EQ(handles().made(ObjectKind::Font), 1);
        EXPECT_EQ(bar.refreshes, 2);
        int lowestInk = -1;
        for (int y = 0; y < bands.height(); ++y)
            for (int x = 0; x < bands.width(); ++x)
                if (bar.image().pixel(x, y) != bands.pixel(x, y))
                    lowestInk = std::max(lowestInk, y);
        if (c.inkExpected) {
            // The lowest ink must lie at most three rows above the caption's start row, and never
            // on or below it.
            EXPECT_LT(lowestInk, c.captionRow);
            EXPECT_GE(lowestInk, c.captionRow - 3) << "the caption does not start at its row";
        } else {
            EXPECT_EQ(lowestInk, -1);
        }
    }
}

TEST_F(DrawTest, AFailureAbandonsThePaintingQuietlyAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        bool withBox;
        double heightTwips;
        QString face;
        bool refuseFonts;
        long brushes, fonts;
        int refreshes;
        bool bandsPainted;
    };
    const QString longFace(32, QLatin1Char('A'));
    const std::vector<Case> cases = {
        {"no drawing object", false, 3210, QStringLiteral("Arial"), false, 0, 0, 0, false},
        {"no height: 0 / 0 in the first colour step", true, 0, QStringLiteral("Arial"), false, 1, 0, 0,
         false},
        {"a face name of 32 characters", true, 3210, longFace, false, 215, 0, 0, true},
        {"no font can be made: the caption is skipped", true, 3210, QStringLiteral("Arial"), true, 215, 0, 1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cLogo logo;
        LogoBar bar(form, 255, c.heightTwips, c.face);
        logo.Caption(QStringLiteral("Orlavey"));
        logo.StartColor(oleOf({0, 0, 0}));
        logo.EndColor(oleOf({200, 100, 50}));
        if (c.withBox)
            logo.DrawingObject(&bar);
        const QImage before = bar.image().copy();
        // The refusal is set only after the snapshot and lifted right after Draw, so the checks
        // that follow and TearDown are not affected by it.
        handles().refuse(ObjectKind::Font, c.refuseFonts);
        handles().resetTally();
        EXPECT_NO_THROW(logo.Draw());
        handles().refuse(ObjectKind::Font, false);
        EXPECT_EQ(handles().made(ObjectKind::Brush), c.brushes);
        EXPECT_EQ(handles().made(ObjectKind::Font), c.fonts);
        EXPECT_EQ(handles().count(ObjectKind::Brush), 0);
        EXPECT_EQ(handles().count(ObjectKind::Font), 0);
        EXPECT_EQ(bar.refreshes, c.refreshes);
        if (c.bandsPainted) {
            // Every row in its band colour, and no caption over them.
            for (int y = 0; y < 214; ++y)
                for (int x = 0; x < 17; ++x)
                    ASSERT_EQ(pixel(bar.image(), x, y), rowColour(y, 214, {0, 0, 0}, {200, 100, 50}))
                        << "row " << y << " column " << x;
        } else {
            EXPECT_EQ(bar.image(), before);
        }
    }
}

TEST_F(DrawTest, AnEmptyCaptionStillMakesAndDeletesTheFontAndRefreshes) {
    cLogo logo;
    LogoBar bar(form, 255, 3210);
    paint(logo, bar, {0, 0, 0}, {10, 20, 30}, QString());
    EXPECT_EQ(handles().made(ObjectKind::Font), 1);
    EXPECT_EQ(bar.refreshes, 1);
}

TEST_F(DrawTest, EveryPaintingStartsFromAClearedFontRecord) {
    // A long face name first, then a short one: the short name's record holds nothing of the
    // long one, only zeros after the name.
    cLogo logo;
    LogoBar longName(form, 255, 3210, QStringLiteral("Nimbus Sans Narrow Bold Oblique"));
    LogoBar shortName(form, 255, 3210, QStringLiteral("Arial"));
    // The long name is the longest that fits the record together with its terminating zero.
    ASSERT_EQ(QStringLiteral("Nimbus Sans Narrow Bold Oblique").size(), rt::gdi::LF_FACESIZE - 1);
    paint(logo, longName, {0, 0, 0}, {10, 20, 30}, QStringLiteral("Orlavey"));
    ASSERT_NE(handles().lastFontMade(), nullptr);
    EXPECT_EQ(std::string(handles().lastFontMade()->lfFaceName), "Nimbus Sans Narrow Bold Oblique");

    paint(logo, shortName, {0, 0, 0}, {10, 20, 30}, QStringLiteral("Orlavey"));
    ASSERT_EQ(handles().made(ObjectKind::Font), 1);
    const rt::gdi::LOGFONTA& record = *handles().lastFontMade();
    // The elements past "Arial" are zero-filled, so any byte left over from the long name would
    // differ.
    std::array<char, rt::gdi::LF_FACESIZE> expected{'A', 'r', 'i', 'a', 'l'};
    std::array<char, rt::gdi::LF_FACESIZE> name{};
    std::copy(std::begin(record.lfFaceName), std::end(record.lfFaceName), name.begin());
    EXPECT_EQ(name, expected);
    // Escapement is in tenths of a degree, so 900 turns the text a quarter turn and it reads
    // upward.
    EXPECT_EQ(record.lfEscapement, 900);
    // The weight comes from the bold weight of 700 in the bar's font spec.
    EXPECT_EQ(record.lfWeight, 700);
}

} // namespace
