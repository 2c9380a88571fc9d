// Checks the pictures the game embeds: the exact layout of every file, read
// byte by byte, and that the 16 cells of each library picture look different
// from one another (the game decides "solved" cell by cell).
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The directory comes from the MORVELLE_ASSETS_DIR macro, which the build must define as a string.
std::string assetPath(const std::string& relative) {
    return std::string(MORVELLE_ASSETS_DIR) + "/" + relative;
}

// Always two digits with a leading zero: 7 gives "pictures/07.gif" and 42 gives "pictures/42.gif".
std::string libraryName(int number) {
    const char digits[] = {char('0' + number / 10), char('0' + number % 10), '\0'};
    return std::string("pictures/") + digits + ".gif";
}

// A file that cannot be opened gives an empty vector, which each test reports as missing.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian reads through at(), so a read past the end throws std::out_of_range, which
// readGifLayout turns into its error text.
unsigned le16(const Bytes& b, std::size_t at) {
    return unsigned(b.at(at)) | unsigned(b.at(at + 1)) << 8;
}
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8 | std::uint32_t(b.at(at + 2)) << 16 |
           std::uint32_t(b.at(at + 3)) << 24;
}
// The same four bytes taken as signed, for the width and height of the bitmap header.
std::int32_t le32s(const Bytes& b, std::size_t at) {
    return std::int32_t(le32(b, at));
}

// ---------------------------------------------------------------------------
// A small GIF block reader (independent of giflib) that records the layout.

struct GifImage {
    unsigned left = 0, top = 0, width = 0, height = 0;
    bool localTable = false;
    bool interlaced = false;
};

struct GifExtension {
    std::uint8_t label = 0;
    Bytes data;                      // all sub-blocks joined
    // Keeping each length lets a check tell one 4-byte block from several smaller blocks that join
    // to 4 bytes.
    std::vector<std::size_t> blocks; // size of each sub-block
};

struct GifLayout {
    std::string signature;
    unsigned width = 0, height = 0;
    bool globalTable = false;
    unsigned globalTableSize = 0;
    std::vector<GifImage> images;
    std::vector<GifExtension> extensions;
    bool trailer = false;
    // Counted rather than read, so that bytes after the end can be rejected.
    std::size_t bytesAfterTrailer = 0;
    std::string error; // empty when the whole file could be walked
};

// Walks the header, the optional global colour table and then the blocks until the trailer. Any
// read past the end or any unknown introducer stops the walk, records its message in error and
// keeps whatever was filled in before that point.
GifLayout readGifLayout(const Bytes& b) {
    GifLayout g;
    try {
        // 13 bytes: six for the signature, four for the screen size, then the packed byte, the
        // background index and the aspect byte.
        if (b.size() < 13)
            throw std::out_of_range("shorter than a GIF header");
        g.signature.assign(b.begin(), b.begin() + 6);
        g.width = le16(b, 6);
        g.height = le16(b, 8);
        const unsigned packed = b.at(10);
        g.globalTable = packed & 0x80;
        std::size_t at = 13;
        if (g.globalTable) {
            // The low three bits n give 2^(n+1) entries of three bytes each: 7 gives 256 entries,
            // or 768 bytes, and 3 gives 16.
            g.globalTableSize = 1u << ((packed & 7) + 1);
            at += 3 * g.globalTableSize;
        }
        // A chain of length-prefixed sub-blocks that ends with a zero length; nullptr skips the
        // data, as for the image's pixels.
        auto readSubBlocks = [&](GifExtension* into) {
            for (;;) {
                const std::size_t n = b.at(at++);
                if (n == 0)
                    return;
                // Checked before the insert, because the iterators used there have no bounds
                // check.
                if (at + n > b.size())
                    throw std::out_of_range("data block runs past the end");
                if (into) {
                    into->blocks.push_back(n);
                    into->data.insert(into->data.end(), b.begin() + std::ptrdiff_t(at),
                                      b.begin() + std::ptrdiff_t(at + n));
                }
                at += n;
            }
        };
        for (;;) {
            const std::uint8_t introducer = b.at(at++);
            // 0x3B is the trailer; whatever follows it is only counted.
            if (introducer == 0x3B) {
                g.trailer = true;
                g.bytesAfterTrailer = b.size() - at;
                break;
            }
            // 0x21 begins an extension: a label byte, then its sub-blocks.
            if (introducer == 0x21) {
                GifExtension e;
                e.label = b.at(at++);
                readSubBlocks(&e);
                g.extensions.push_back(std::move(e));
            } else if (introducer == 0x2C) {
                GifImage im;
                im.left = le16(b, at);
                im.top = le16(b, at + 2);
                im.width = le16(b, at + 4);
                im.height = le16(b, at + 6);
                const unsigned ip = b.at(at + 8);
                im.localTable = ip & 0x80;
                im.interlaced = ip & 0x40;
                at += 9;
                // A local table is skipped with the same size rule as the global one.
                if (im.localTable)
                    at += 3 * (1u << ((ip & 7) + 1));
                at += 1; // LZW minimum code size
                readSubBlocks(nullptr);
                g.images.push_back(im);
            } else {
                // Any other byte means the walk has lost its place, so it cannot go on.
                throw std::runtime_error("unknown block introducer " + std::to_string(introducer));
            }
        }
    } catch (const std::exception& e) {
        g.error = e.what();
    }
    return g;
}

// Every way a library picture can break the rules, as readable messages.
// `sixteen` selects the 16-colour table; `cutout` is picture 11 with its
// transparent colour and comment.
std::vector<std::string> libraryRuleBreaks(const GifLayout& g, bool sixteen, bool cutout) {
    std::vector<std::string> out;
    auto fail = [&](const std::string& why) { out.push_back(why); };
    // Each rule adds its own message, so one file can list several breaks. A walk that failed does
    // not stop the later checks, which then see the partial layout.
    if (!g.error.empty())
        fail("cannot be walked: " + g.error);
    if (g.signature != "GIF89a")
        fail("signature is '" + g.signature + "'");
    if (g.width != 240 || g.height != 180)
        fail("logical screen is " + std::to_string(g.width) + "x" + std::to_string(g.height));
    if (!g.globalTable)
        fail("no global colour table");
    const unsigned wantTable = sixteen ? 16 : 256;
    if (g.globalTableSize != wantTable)
        fail("global colour table has " + std::to_string(g.globalTableSize) + " entries, expected " +
             std::to_string(wantTable));
    if (g.images.size() != 1)
        fail(std::to_string(g.images.size()) + " images");
    for (const GifImage& im : g.images) {
        if (im.left != 0 || im.top != 0 || im.width != 240 || im.height != 180)
            fail("image does not cover 0,0 240x180");
        if (im.localTable)
            fail("image has a local colour table");
        if (im.interlaced)
            fail("image is interlaced");
    }
    if (!g.trailer)
        fail("no trailer");
    if (g.bytesAfterTrailer)
        fail("bytes after the trailer");

    int controls = 0, comments = 0, others = 0;
    for (const GifExtension& e : g.extensions) {
        // 0xF9 is the graphic control extension: a packed byte, a 16-bit delay and the transparent
        // colour index.
        if (e.label == 0xF9) {
            ++controls;
            if (e.blocks.size() != 1 || e.data.size() != 4) {
                fail("graphic control extension is not one 4-byte block");
                continue;
            }
            const unsigned packed = e.data[0];
            // Bit 0 (transparency) must be set, bit 1 (user input) clear, bits 2 to 4 (disposal)
            // zero and bits 5 to 7 zero.
            if (!(packed & 1))
                fail("transparency flag not set");
            if ((packed >> 1) & 1)
                fail("user input flag set");
            if ((packed >> 2) & 7)
                fail("disposal method is " + std::to_string((packed >> 2) & 7));
            if (packed >> 5)
                fail("reserved bits set in the graphic control extension");
            if (le16(e.data, 1) != 0)
                fail("delay is not 0");
            // Must be 15, the same index as kCutoutIndex.
            if (e.data[3] != 15)
                fail("transparent colour is " + std::to_string(e.data[3]));
        } else if (e.label == 0xFE) {
            ++comments;
            // Between 1 and 255 bytes of printable ASCII (0x20 to 0x7E); the break keeps a bad
            // comment to one message.
            if (e.data.empty() || e.data.size() > 255)
                fail("comment is empty or long");
            for (std::uint8_t ch : e.data)
                if (ch < 0x20 || ch > 0x7E) {
                    fail("comment is not plain text");
                    break;
                }
        } else {
            // Application (0xFF), plain text and any other labels all end up here.
            ++others;
        }
    }
    // Picture 11 must have exactly one control extension and one comment; every other picture must
    // have neither.
    if (cutout) {
        if (controls != 1)
            fail(std::to_string(controls) + " graphic control extensions, expected 1");
        if (comments != 1)
            fail(std::to_string(comments) + " comments, expected 1");
    } else {
        if (controls)
            fail("has a graphic control extension");
        if (comments)
            fail("has a comment");
    }
    if (others)
        fail(std::to_string(others) + " other extensions (application or plain text)");
    return out;
}

// The library pictures that use a 16-entry global table; all others must use 256 entries.
const std::set<int> kSixteenColours = {6, 7, 8, 11, 17, 19, 24, 31, 37, 41, 44, 45};
constexpr int kCutoutPicture = 11;
// The colour index that the cut-out picture's control extension names as transparent.
constexpr int kCutoutIndex = 15;

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v)
        s += "\n  " + x;
    return s;
}

// ---------------------------------------------------------------------------
// Library pictures: container layout

class LibraryPicture : public ::testing::TestWithParam<int> {};

// Combines a 60,000-byte cap with the layout rules; the 16-colour and cut-out choices come from
// the picture number.
TEST_P(LibraryPicture, FollowsTheFileLayout) {
    const int n = GetParam();
    const Bytes file = readFile(assetPath(libraryName(n)));
    ASSERT_FALSE(file.empty()) << libraryName(n) << " is missing";
    EXPECT_LE(file.size(), 60000u) << libraryName(n) << " is too large";
    const auto breaks =
        libraryRuleBreaks(readGifLayout(file), kSixteenColours.count(n) > 0, n == kCutoutPicture);
    EXPECT_TRUE(breaks.empty()) << libraryName(n) << ":" << joined(breaks);
}

// ---------------------------------------------------------------------------
// Library pictures: decoded with giflib

struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> index; // one colour number per pixel
    std::vector<std::array<int, 3>> colours;
    std::string error;
};

// Decodes all images with giflib but keeps only the first one and the global table. Each failure
// is returned as text so that the test can report it.
Decoded decodeWithGiflib(const std::string& path) {
    Decoded d;
    int err = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &err);
    if (!gif) {
        d.error = std::string("open failed: ") + GifErrorString(err);
        return d;
    }
    // The guard closes the file on every return after a successful open; a lambda with no capture
    // converts to the function pointer.
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> guard(gif, [](GifFileType* g) {
        int e = 0;
        DGifCloseFile(g, &e);
    });
    if (DGifSlurp(gif) != GIF_OK) {
        d.error = std::string("decode failed: ") + GifErrorString(gif->Error);
        return d;
    }
    // Without a global table, no index could be turned into a colour.
    if (gif->ImageCount < 1 || !gif->SColorMap) {
        d.error = "no image or no global colour table";
        return d;
    }
    const SavedImage& im = gif->SavedImages[0];
    d.width = im.ImageDesc.Width;
    d.height = im.ImageDesc.Height;
    // One byte per pixel of the first image, width times height in all.
    d.index.assign(im.RasterBits, im.RasterBits + std::size_t(d.width) * std::size_t(d.height));
    // The whole table is copied, so the test can check each index against ColorCount.
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
        const GifColorType& c = gif->SColorMap->Colors[i];
        d.colours.push_back({c.Red, c.Green, c.Blue});
    }
    return d;
}

struct CellPair {
    // Starts at infinity so that the first pair examined always replaces it.
    double difference = std::numeric_limits<double>::infinity();
    int a = -1, b = -1;
};

// The two least different of the 4 x 4 cells (60 x 45 pixels each): mean absolute
// difference per colour channel (0..255), pixel against pixel.
CellPair leastDifferentCells(const std::vector<std::array<int, 3>>& rgb, int width) {
    // 4 x 4 cells of 60 x 45 pixels cover 240 x 180 exactly; cell a lies at row a / 4 and column a
    // % 4.
    constexpr int kCellW = 60, kCellH = 45;
    CellPair best;
    // Every unordered pair once: 16 x 15 / 2 = 120 pairs.
    for (int a = 0; a < 16; ++a)
        for (int b = a + 1; b < 16; ++b) {
            long long sum = 0;
            for (int y = 0; y < kCellH; ++y)
                for (int x = 0; x < kCellW; ++x) {
                    // Cell 5 is at row 1, column 1, so its first pixel is at index 45 x 240 + 60 =
                    // 10,860.
                    const auto& p = rgb[std::size_t((a / 4 * kCellH + y) * width + a % 4 * kCellW + x)];
                    const auto& q = rgb[std::size_t((b / 4 * kCellH + y) * width + b % 4 * kCellW + x)];
                    for (int c = 0; c < 3; ++c)
                        sum += std::abs(p[std::size_t(c)] - q[std::size_t(c)]);
                }
            // 60 x 45 pixels times 3 channels: the sum is divided by 8,100.
            const double mean = double(sum) / (kCellW * kCellH * 3);
            // The strict comparison keeps the earliest pair on a tie, ordered by a and then by b.
            if (mean < best.difference)
                best = {mean, a, b};
        }
    return best;
}

// Smallest mean absolute RGB difference allowed between two cells of a picture.
constexpr double kMinCellDifference = 12.0;

TEST_P(LibraryPicture, EveryCellLooksDifferentFromEveryOther) {
    const int n = GetParam();
    const Decoded d = decodeWithGiflib(assetPath(libraryName(n)));
    ASSERT_TRUE(d.error.empty()) << libraryName(n) << ": " << d.error;
    ASSERT_EQ(d.width, 240);
    ASSERT_EQ(d.height, 180);
    std::vector<std::array<int, 3>> rgb;
    rgb.reserve(d.index.size());
    for (std::uint8_t i : d.index) {
        // Checked before indexing, since an index outside the table would read past the colours.
        ASSERT_LT(i, d.colours.size()) << libraryName(n) << " uses a colour outside its table";
        rgb.push_back(d.colours[i]);
    }
    const CellPair p = leastDifferentCells(rgb, d.width);
    EXPECT_GE(p.difference, kMinCellDifference)
        << "picture " << n << ": cells " << p.a << " (row " << p.a / 4 << ", column " << p.a % 4 << ") and "
        << p.b << " (row " << p.b / 4 << ", column " << p.b % 4 << ") differ by only " << p.difference
        << " per channel";
}

// Range(0, 50) gives pictures 0 to 49, named Picture0 to Picture49.
INSTANTIATE_TEST_SUITE_P(AllFifty, LibraryPicture, ::testing::Range(0, 50),
                         [](const auto& info) { return "Picture" + std::to_string(info.param); });

// Picture 11 shows the window behind it through a small cut-out: its
// transparent colour is used, but only by a small part of the picture.
TEST(CutoutPicture, UsesItsTransparentColourInASmallArea) {
    const Decoded d = decodeWithGiflib(assetPath(libraryName(kCutoutPicture)));
    ASSERT_TRUE(d.error.empty()) << d.error;
    ASSERT_EQ(d.colours.size(), 16u);
    const auto used = std::count(d.index.begin(), d.index.end(), std::uint8_t(kCutoutIndex));
    EXPECT_GT(used, 20) << "the transparent colour is hardly used";
    // 240 x 180 / 50 = 864, so between 21 and 863 pixels may use the transparent colour.
    EXPECT_LT(used, long(d.index.size() / 50)) << "the transparent area is too large";
}

TEST(LibraryPictures, AllFiftyAreDifferentPictures) {
    // The set compares whole byte vectors, so insert fails only for an exact copy.
    std::set<Bytes> seen;
    for (int n = 0; n < 50; ++n) {
        const Bytes b = readFile(assetPath(libraryName(n)));
        ASSERT_FALSE(b.empty()) << libraryName(n);
        EXPECT_TRUE(seen.insert(b).second) << libraryName(n) << " is a copy of an earlier picture";
    }
}

// The checks must notice broken files: take a good picture and break it in
// the ways the rules forbid.
TEST(LibraryRuleChecks, NoticeEachKindOfBreak) {
    const Bytes good = readFile(assetPath(libraryName(0)));
    ASSERT_FALSE(good.empty());
    ASSERT_TRUE(libraryRuleBreaks(readGifLayout(good), false, false).empty());
    // The 13-byte header plus a 768-byte table puts the first block at offset 781.
    const std::size_t descriptor = 13 + 3 * 256; // picture 0 has no extensions
    ASSERT_EQ(good.at(descriptor), 0x2C);

    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    {
        Bytes b = good;
        // Turns the '9' of "GIF89a" into '7'.
        b[4] = '7';
        cases.push_back({"GIF87a signature", b});
    }
    {
        Bytes b = good;
        // The low byte of the screen width, 240 made 241.
        b[6] = 241;
        cases.push_back({"wrong screen width", b});
    }
    {
        Bytes b = good;
        // The descriptor's packed byte is nine bytes past its introducer; 0x40 marks interlacing.
        b[descriptor + 9] |= 0x40;
        cases.push_back({"interlaced image", b});
    }
    {
        Bytes b = good;
        // An application extension (label 0xFF) with an 11-byte and a 3-byte sub-block, placed
        // before the image; the rules count it among "others".
        const Bytes netscape = {0x21, 0xFF, 0x0B, 'N', 'E',  'T',  'S',  'C',  'A', 'P',
                                'E',  '2',  '.',  '0', 0x03, 0x01, 0x00, 0x00, 0x00};
        b.insert(b.begin() + std::ptrdiff_t(descriptor), netscape.begin(), netscape.end());
        cases.push_back({"looping extension", b});
    }
    {
        Bytes b = good;
        // Half a file: at() throws partway through the walk, and no trailer is found.
        b.resize(b.size() / 2);
        cases.push_back({"cut short", b});
    }
    {
        Bytes b = good;
        // One byte after the trailer, counted by bytesAfterTrailer.
        b.push_back(0x00);
        cases.push_back({"bytes after the trailer", b});
    }
    for (const Case& c : cases)
        EXPECT_FALSE(libraryRuleBreaks(readGifLayout(c.bytes), false, false).empty())
            << c.what << " went unnoticed";
    // A 256-colour picture is not accepted where 16 colours are required, and a
    // picture without the cut-out extensions is not accepted as picture 11.
    EXPECT_FALSE(libraryRuleBreaks(readGifLayout(good), true, false).empty());
    EXPECT_FALSE(libraryRuleBreaks(readGifLayout(good), false, true).empty());
}

TEST(CellDifference, IsZeroForRepeatedCellsAndGrowsWithContrast) {
    // A picture whose two halves repeat: cells 0 and 2 are equal.
    std::vector<std::array<int, 3>> rgb(240 * 180);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 240; ++x)
            rgb[std::size_t(y * 240 + x)] = {(x % 120) * 2, y, (x % 120 + y) % 256};
    const CellPair p = leastDifferentCells(rgb, 240);
    EXPECT_DOUBLE_EQ(p.difference, 0.0);
    EXPECT_EQ(p.a, 0);
    EXPECT_EQ(p.b, 2);

    // Cells filled with 16 flat grey levels 16 apart differ by 16 at the least.
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 240; ++x) {
            // Level = cell number x 16, so neighbouring cells differ by 16 on each channel and
            // every other pair differs by more.
            const int level = (y / 45 * 4 + x / 60) * 16;
            rgb[std::size_t(y * 240 + x)] = {level, level, level};
        }
    EXPECT_DOUBLE_EQ(leastDifferentCells(rgb, 240).difference, 16.0);
}

// ---------------------------------------------------------------------------
// Small window pictures

struct SmallPicture {
    const char* file;
    enum Kind { Icon, Cursor, Bitmap, Gif } kind;
    int width, height, bitsPerPixel;
    std::size_t bytes;
    int hotX, hotY; // cursor only
};

// The expected lengths follow from the header sizes: for example, close.bmp is 14 + 40 + 64
// palette bytes + 16 rows x 8 bytes = 246.
const SmallPicture kSmallPictures[] = {
    {"small/morvelle.ico", SmallPicture::Icon, 32, 32, 4, 766, 0, 0},
    {"small/hand.cur", SmallPicture::Cursor, 32, 32, 1, 326, 5, 0},
    {"small/close.bmp", SmallPicture::Bitmap, 16, 16, 4, 246, 0, 0},
    {"small/help.bmp", SmallPicture::Bitmap, 16, 16, 4, 246, 0, 0},
    {"small/newpuzzle.bmp", SmallPicture::Bitmap, 16, 15, 8, 1318, 0, 0},
    {"small/corner.gif", SmallPicture::Gif, 24, 29, 8, 1315, 0, 0},
};

std::size_t rowBytes(int width, int bpp) {
    // Rows are padded to four bytes: 16 pixels at 4 bits give 8 bytes, and 16 pixels at 8 bits
    // give 16 bytes.
    return std::size_t((width * bpp + 31) / 32 * 4);
}

// Checks a BITMAPINFOHEADER at `at` and returns where its pixel rows begin.
std::size_t checkInfoHeader(const Bytes& b, std::size_t at, const SmallPicture& p, int heightFactor) {
    EXPECT_EQ(le32(b, at), 40u) << p.file << ": info header size";
    EXPECT_EQ(le32s(b, at + 4), p.width) << p.file << ": width";
    // Icons and cursors store twice the height, because the field covers the colour rows and the
    // AND mask together.
    EXPECT_EQ(le32s(b, at + 8), p.height * heightFactor) << p.file << ": height";
    EXPECT_EQ(le16(b, at + 12), 1u) << p.file << ": planes";
    EXPECT_EQ(int(le16(b, at + 14)), p.bitsPerPixel) << p.file << ": bits per pixel";
    EXPECT_EQ(le32(b, at + 16), 0u) << p.file << ": compressed";
    // Offset 32 is the count of colours used; 0 means the full 2^bits palette.
    const std::uint32_t used = le32(b, at + 32);
    const std::uint32_t colours = used ? used : (1u << p.bitsPerPixel);
    EXPECT_EQ(colours, 1u << p.bitsPerPixel) << p.file << ": palette size";
    // Pixel rows start after the 40-byte header and four bytes per palette entry.
    return at + 40 + 4 * colours;
}

class SmallPictureFile : public ::testing::TestWithParam<SmallPicture> {};

TEST_P(SmallPictureFile, HasItsFormatSizeAndLength) {
    const SmallPicture& p = GetParam();
    const Bytes b = readFile(assetPath(p.file));
    ASSERT_FALSE(b.empty()) << p.file << " is missing";
    EXPECT_EQ(b.size(), p.bytes) << p.file << ": length in bytes";
    // At least 62 bytes, the icon directory plus the info header, before any of the fixed offsets
    // are read.
    ASSERT_GE(b.size(), 62u);

    switch (p.kind) {
    case SmallPicture::Bitmap: {
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(le32(b, 2), b.size()) << p.file << ": size in the file header";
        const std::size_t pixels = checkInfoHeader(b, 14, p, 1);
        // The offset of the pixel rows in the file header must agree with the end of the palette.
        EXPECT_EQ(le32(b, 10), pixels) << p.file << ": offset of the pixel rows";
        EXPECT_EQ(b.size() - pixels, rowBytes(p.width, p.bitsPerPixel) * std::size_t(p.height)) << p.file;
        break;
    }
    case SmallPicture::Icon:
    case SmallPicture::Cursor: {
        const bool cursor = p.kind == SmallPicture::Cursor;
        EXPECT_EQ(le16(b, 0), 0u);
        // Resource type 1 is an icon and 2 is a cursor.
        EXPECT_EQ(le16(b, 2), cursor ? 2u : 1u) << p.file << ": resource type";
        ASSERT_EQ(le16(b, 4), 1u) << p.file << ": number of images";
        EXPECT_EQ(int(b[6]), p.width);
        EXPECT_EQ(int(b[7]), p.height);
        // The directory's colour count: 16 for the 4-bit icon and 2 for the 1-bit cursor.
        EXPECT_EQ(int(b[8]), cursor ? 2 : 16) << p.file << ": colour count in the directory";
        if (cursor) {
            // In a cursor's directory, the two fields that hold planes and bit count for an icon
            // hold the hot spot instead.
            EXPECT_EQ(int(le16(b, 10)), p.hotX) << p.file << ": hot spot x";
            EXPECT_EQ(int(le16(b, 12)), p.hotY) << p.file << ": hot spot y";
        } else {
            EXPECT_EQ(le16(b, 10), 1u) << p.file << ": planes";
            EXPECT_EQ(int(le16(b, 12)), p.bitsPerPixel) << p.file << ": bits per pixel in the directory";
        }
        const std::uint32_t length = le32(b, 14), offset = le32(b, 18);
        // 22 = the 6-byte header plus one 16-byte directory entry.
        EXPECT_EQ(offset, 22u);
        EXPECT_EQ(std::size_t(offset) + length, b.size()) << p.file << ": image length in the directory";
        const std::size_t pixels = checkInfoHeader(b, offset, p, 2);
        const std::size_t colourRows = rowBytes(p.width, p.bitsPerPixel) * std::size_t(p.height);
        const std::size_t maskRows = rowBytes(p.width, 1) * std::size_t(p.height);
        // For the icon, 766 = 22 + 40 + 64 + 32 rows x 16 bytes + 32 mask rows x 4 bytes.
        EXPECT_EQ(b.size() - pixels, colourRows + maskRows) << p.file << ": colour rows and AND mask";
        break;
    }
    case SmallPicture::Gif: {
        const GifLayout g = readGifLayout(b);
        EXPECT_TRUE(g.error.empty()) << g.error;
        EXPECT_EQ(g.signature, "GIF89a");
        EXPECT_EQ(int(g.width), p.width);
        EXPECT_EQ(int(g.height), p.height);
        EXPECT_TRUE(g.globalTable);
        EXPECT_EQ(g.globalTableSize, 1u << p.bitsPerPixel);
        ASSERT_EQ(g.images.size(), 1u);
        EXPECT_EQ(int(g.images[0].width), p.width);
        EXPECT_EQ(int(g.images[0].height), p.height);
        EXPECT_FALSE(g.images[0].localTable);
        EXPECT_FALSE(g.images[0].interlaced);
        EXPECT_TRUE(g.extensions.empty()) << p.file << " has extensions";
        EXPECT_TRUE(g.trailer);
        EXPECT_EQ(g.bytesAfterTrailer, 0u);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Window, SmallPictureFile, ::testing::ValuesIn(kSmallPictures), [](const auto& info) {
    // Skips the six characters of "small/" and turns dots into underscores, because test names may
    // not contain dots: "hand.cur" becomes "hand_cur".
    std::string name = info.param.file + 6; // without "small/"
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

// The cursor's fingertip (its hot spot) is an opaque pixel of the hand, and the
// corners of the cursor are see-through.
TEST(HandCursor, HotSpotIsOnTheHand) {
    const Bytes b = readFile(assetPath("small/hand.cur"));
    ASSERT_EQ(b.size(), 326u);
    // 22 directory + 40 header + 8 palette bytes (two colours) + 128 colour-row bytes; the 128
    // mask bytes then end the 326-byte file.
    const std::size_t mask = 22 + 40 + 8 + 128; // AND mask rows, bottom-up, 4 bytes each
    auto transparent = [&](int x, int y) {
        // Row 31 - y because the rows run bottom-up; bit 7 - x % 8 because the leftmost pixel is
        // the high bit.
        return (b.at(mask + std::size_t(31 - y) * 4 + std::size_t(x / 8)) >> (7 - x % 8)) & 1;
    };
    // The hot spot is read from the directory, so the check follows whatever the file declares.
    const int hx = int(le16(b, 10)), hy = int(le16(b, 12));
    EXPECT_EQ(transparent(hx, hy), 0) << "the hot spot is not on the hand";
    EXPECT_EQ(transparent(0, 0), 1);
    EXPECT_EQ(transparent(31, 31), 1);
    EXPECT_EQ(transparent(31, 0), 1);
}

// The corner ornament decodes with giflib to the size the window expects.
TEST(CornerOrnament, DecodesWithGiflib) {
    const Decoded d = decodeWithGiflib(assetPath("small/corner.gif"));
    ASSERT_TRUE(d.error.empty()) << d.error;
    EXPECT_EQ(d.width, 24);
    EXPECT_EQ(d.height, 29);
    // The 8-bit ornament carries a full 256-entry table.
    EXPECT_EQ(d.colours.size(), 256u);
}

} // namespace
