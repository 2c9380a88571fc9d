// FillLogFont: the font record made from a box's font, for the device's pixels per inch.
#include "LogoTesting.h"

#include <RuntimeError.h>

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using rt::gdi::LOGFONTA;

namespace {

// A font object that logs its reads and can fail one of them.
struct FontDouble : rt::FontObject {
    // The defaults describe a 9.75-point bold Arial face; each case below overrides only what it
    // tests.
    QString faceName = QStringLiteral("Arial");
    std::int64_t tenThousandths = 97500;
    bool isBold = true, isItalic = false, isUnderline = false, isStrikethrough = false;
    std::string failing; // the property whose read fails
    // It is mutable because the overridden getters are const. It records every read in call order,
    // including a read that then throws, so the order and count tests see how far the fill got.
    mutable std::vector<std::string> reads;

    // Logging comes before the throw, so the failing property still appears in reads.
    void read(const std::string& property) const {
        reads.push_back(property);
        if (property == failing)
            throw rt::RuntimeError::noSuchProperty();
    }
    // The comma operator runs read first, so a failing read throws before any value is returned.
    QString name() const override { return read("name"), faceName; }
    rt::Currency size() const override { return read("size"), rt::Currency{tenThousandths}; }
    bool bold() const override { return read("bold"), isBold; }
    bool italic() const override { return read("italic"), isItalic; }
    bool underline() const override { return read("underline"), isUnderline; }
    bool strikethrough() const override { return read("strikethrough"), isStrikethrough; }
};

// A record as a caller that did not zero it would hand it in: every byte 0x5A.
LOGFONTA marked() {
    LOGFONTA lf;
    // The 0x5A marks are used instead of zeros so that a test can tell a field that was never
    // written from one set to zero.
    std::memset(&lf, 0x5A, sizeof lf);
    return lf;
}

std::string face(const LOGFONTA& lf) {
    // This takes the whole face-name field, not just the part up to a terminator, so bytes past
    // the written name show whether they were touched.
    return std::string(lf.lfFaceName, sizeof lf.lfFaceName);
}

class FillLogFontTest : public ::testing::Test {
protected:
    // Fills a zeroed record as Draw does, on a box's device context at the given twips per pixel.
    LOGFONTA fill(const std::shared_ptr<FontDouble>& font, double twipsPerPixel) {
        // With 1440 twips to the inch, 15 twips per pixel is 96 pixels per inch, 12 is 120 and 10
        // is 144. The scope restores the factor when fill returns.
        ScreenFactorScope screen(twipsPerPixel, twipsPerPixel);
        // The record is zeroed here, so the fields that fillLogFont leaves alone read as 0 in the
        // checks below.
        LOGFONTA lf{};
        cLogoProbe::fillLogFont(logo, font, bar.hDC(), lf);
        return lf;
    }

    rt::Form form{logoFormPath()};
    LogoBar bar{form, 255, 3210};
    cLogo logo;
};

TEST_F(FillLogFontTest, HeightWeightAndFlagsFromTheFont) {
    struct Case {
        const char* name;
        std::int64_t size; // ten-thousandths of a point
        double twipsPerPixel;
        bool bold, italic, underline, strikethrough;
        std::int32_t height, weight;
        std::uint8_t italicByte, underlineByte, strikeOutByte;
    };
    const std::vector<Case> cases = {
        {"9.75 bold at 96 dpi", 97500, 15, true, false, false, false, -13, 700, 0, 0, 0},
        {"9.75 at 120 dpi: whole points before scaling", 97500, 12, true, false, false, false, -17, 700, 0, 0,
         0},
        {"9.75 at 144 dpi", 97500, 10, true, false, false, false, -20, 700, 0, 0, 0},
        {"10.5 points are 10", 105000, 15, false, false, false, false, -13, 400, 0, 0, 0},
        {"11.5 points are 12", 115000, 15, false, false, false, false, -16, 400, 0, 0, 0},
        {"8.25 points are 8", 82500, 15, false, false, false, false, -11, 400, 0, 0, 0},
        {"half a point is 0", 5000, 15, false, false, false, false, 0, 400, 0, 0, 0},
        {"the three flags are 255", 97500, 15, false, true, true, true, -13, 400, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto font = std::make_shared<FontDouble>();
        font->tenThousandths = c.size;
        font->isBold = c.bold;
        font->isItalic = c.italic;
        font->isUnderline = c.underline;
        font->isStrikethrough = c.strikethrough;
        const LOGFONTA lf = fill(font, c.twipsPerPixel);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, c.italicByte);
        EXPECT_EQ(lf.lfUnderline, c.underlineByte);
        EXPECT_EQ(lf.lfStrikeOut, c.strikeOutByte);
        // Five name bytes followed by the zeroed remainder of the 32-byte field: the fill writes
        // no terminator of its own, as the marked-record cases show.
        EXPECT_EQ(face(lf), std::string("Arial") + std::string(27, '\0'));
        // The fields it does not fill stay as the caller left them.
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_EQ(lf.lfEscapement, 0);
        EXPECT_EQ(lf.lfCharSet, 0);
        EXPECT_EQ(lf.lfQuality, 0);
    }
}

TEST_F(FillLogFontTest, ReadsSixPropertiesInTheirOrderAndNoMore) {
    auto font = std::make_shared<FontDouble>();
    fill(font, 15);
    // Italic is read before bold, so a failure on bold leaves italic already written.
    EXPECT_EQ(font->reads,
              (std::vector<std::string>{"name", "size", "italic", "bold", "underline", "strikethrough"}));
}

TEST_F(FillLogFontTest, ADeviceWithoutPixelsPerInchGivesHeightZero) {
    auto font = std::make_shared<FontDouble>();
    LOGFONTA lf{};
    // With no device context there are 0 pixels per inch, so the height comes out as 0 while the
    // rest of the record is still filled.
    cLogoProbe::fillLogFont(logo, font, 0, lf); // no device context: 0 pixels per inch
    EXPECT_EQ(lf.lfHeight, 0);
    EXPECT_EQ(lf.lfWeight, 700);
}

TEST_F(FillLogFontTest, FaceNamesUpToTheirBound) {
    struct Case {
        const char* name;
        QString faceName;
        QByteArray codePage;
        int failure;           // 0 for none
        std::string stored;    // the face name field afterwards
        bool restFilled;       // whether height, weight and flags were written
        std::size_t readCount; // properties read before the end
    };
    // 31 characters fit the field; the 32nd is one too many.
    const QString name31(31, QLatin1Char('N'));
    const QString name32(32, QLatin1Char('N'));
    const std::string marks(32, '\x5A');
    const std::vector<Case> cases = {
        {"an empty name stores nothing", QString(), "windows-1252", 0, marks, true, 6},
        {"31 characters are stored whole", name31, "windows-1252", 0, std::string(31, 'N') + '\x5A', true, 6},
        {"the 32nd character fails with error 9", name32, "windows-1252", 9, std::string(31, 'N') + '\x5A',
         false, 1},
        {"one byte per character of the code page", QStringLiteral("Ar\u00e9\u20ac"), "windows-1252", 0,
         std::string("Ar\xE9\x80") + marks.substr(4), true, 6},
        {"a double-byte character fails with error 6", QStringLiteral("A\u65e5B"), "Shift_JIS", 6,
         "A" + marks.substr(1), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each name is converted one byte per character in the code page set by this scope. ok is
        // false when the platform lacks that code page.
        CodePageScope codePage(c.codePage);
        ASSERT_TRUE(codePage.ok) << "no code page " << c.codePage.constData();
        auto font = std::make_shared<FontDouble>();
        font->faceName = c.faceName;
        LOGFONTA lf = marked();
        int failure = 0;
        try {
            cLogoProbe::fillLogFont(logo, font, bar.hDC(), lf);
        } catch (const rt::RuntimeError& error) {
            failure = error.number();
        }
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(face(lf), c.stored);
        // 0x5A5A5A5A is the marked value of a 32-bit field, so equality means the fill stopped
        // before writing that field.
        EXPECT_EQ(lf.lfHeight == 0x5A5A5A5A, !c.restFilled);
        EXPECT_EQ(lf.lfWeight == 0x5A5A5A5A, !c.restFilled);
        EXPECT_EQ(lf.lfStrikeOut == 0x5A, !c.restFilled);
        EXPECT_EQ(font->reads.size(), c.readCount);
        EXPECT_EQ(lf.lfEscapement, 0x5A5A5A5A) << "a field it never fills was written";
    }
}

TEST_F(FillLogFontTest, AFailingReadPassesOnWithEarlierFieldsKept) {
    auto font = std::make_shared<FontDouble>();
    font->failing = "bold";
    LOGFONTA lf = marked();
    try {
        cLogoProbe::fillLogFont(logo, font, bar.hDC(), lf);
        ADD_FAILURE() << "the failing read did not pass on";
    } catch (const rt::RuntimeError& error) {
        // 438 is the number that noSuchProperty carries.
        EXPECT_EQ(error.number(), 438);
    }
    // Name, size and italic were read and written before bold failed. Weight and underline come
    // after bold, so they keep their marks.
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfWeight, 0x5A5A5A5A);
    EXPECT_EQ(lf.lfUnderline, 0x5A);

    LOGFONTA none{};
    try {
        // A null font object fails with its own number, 91, before any property is read.
        cLogoProbe::fillLogFont(logo, nullptr, bar.hDC(), none);
        ADD_FAILURE() << "no font object, and no failure";
    } catch (const rt::RuntimeError& error) {
        EXPECT_EQ(error.number(), 91);
    }
}

} // namespace
