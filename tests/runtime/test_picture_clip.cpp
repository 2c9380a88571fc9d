// The picture-clip component: its stored state, the cells it yields and their handles.
#include <Form.h>
#include <PictureClip.h>
#include <RuntimeError.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace rt;

namespace {

// Builds the component's stored state as 36 bytes. The marker and three more 32-bit values go in
// little-endian at offsets 0, 4, 8 and 12. Only the low byte of rows goes in, at offset 32, and
// only the low byte of columns, at 34; every other byte stays zero. For example, marker 0x12344321
// is stored as 21 43 34 12.
QByteArray state(quint32 marker, qint16 rows, qint16 columns) {
    QByteArray s(36, '\0');
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(0, marker);
    put32(4, 8);
    put32(8, 6350);
    put32(12, 4763);
    s[32] = static_cast<char>(rows);
    s[34] = static_cast<char>(columns);
    return s;
}

// A 240 by 180 picture whose 16 cells each have a colour of their own.
Picture gridPicture() {
    QImage image(240, 180, QImage::Format_RGB32);
    // Cell n is column n % 4 and row n / 4, and each cell is 60 by 45 pixels, a quarter of 240 by
    // 180 each way. So cell 5 starts at (60, 45) and has colour (75, 180, 100).
    for (int cell = 0; cell < 16; ++cell)
        QPainter(&image).fillRect((cell % 4) * 60, (cell / 4) * 45, 60, 45, QColor(cell * 15, 255 - cell * 15, 100));
    return std::make_shared<const PictureObject>(image, PictureObject::Type::Gif);
}

class PictureClipTest : public ::testing::Test {
protected:
    // form is declared before clip, so it already exists when clip's constructor receives it.
    Form form{QStringLiteral(MORVELLE_TEST_DIR "/empty_form.json")};
    PictureClip clip{form, "PictureClip1", state(0x12344321u, 4, 4)};
};

} // namespace

TEST(PictureClipState, AWrongOrEmptyStoredStateFailsClearly) {
    Form form(QStringLiteral(MORVELLE_TEST_DIR "/empty_form.json"));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"wrong marker", state(0x11111111u, 4, 4)},
                 {"no rows", state(0x12344321u, 0, 4)},
                 {"no columns", state(0x12344321u, 4, 0)},
                 {"short", state(0x12344321u, 4, 4).left(20)}};
    // Each of these states is refused: a different marker, zero rows, zero columns, or only 20
    // bytes, which end before the row count at offset 32.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            PictureClip clip(form, "PictureClip1", c.bytes);
            FAIL() << "accepted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
}

TEST_F(PictureClipTest, ReadsTheGridFromItsStoredState) {
    EXPECT_EQ(clip.rows(), 4);
    EXPECT_EQ(clip.columns(), 4);
}

TEST_F(PictureClipTest, EachCellIsItsPartOfTheSourceNumberedRowByRow) {
    // Corners (0, 0) and (59, 44) of every cell must show that cell's colour, so a cell shifted or
    // sized wrong by even one pixel fails.
    clip.setSourcePicture(gridPicture());
    for (std::int16_t cell = 0; cell < 16; ++cell) {
        const Picture p = clip.cellPicture(cell);
        ASSERT_EQ(p->size(), QSize(60, 45));
        EXPECT_EQ(p->image().pixelColor(0, 0), QColor(cell * 15, 255 - cell * 15, 100)) << "cell " << cell;
        EXPECT_EQ(p->image().pixelColor(59, 44), QColor(cell * 15, 255 - cell * 15, 100)) << "cell " << cell;
    }
}

TEST_F(PictureClipTest, OneHandlePerCellUntilTheNextStore) {
    clip.setSourcePicture(gridPicture());
    std::set<std::uint32_t> handles;
    for (std::int16_t cell = 0; cell < 16; ++cell) {
        // Asking for the same cell twice gives the same handle, and the set shows that all 16
        // cells get different handles.
        const std::uint32_t h = handleOf(clip.cellPicture(cell));
        EXPECT_EQ(handleOf(clip.cellPicture(cell)), h);
        handles.insert(h);
    }
    EXPECT_EQ(handles.size(), 16u);
}

TEST_F(PictureClipTest, ACellHandedOutStaysValidAfterTheNextStore) {
    const Picture source = gridPicture();
    clip.setSourcePicture(source);
    const Picture kept = clip.cellPicture(5);
    const std::uint32_t keptHandle = handleOf(kept);
    // Storing a new source gives cell 5 a new handle. The cell handed out earlier keeps its handle
    // and its pixels, and (75, 180, 100) is cell 5's colour.
    clip.setSourcePicture(gridPicture());
    EXPECT_NE(handleOf(clip.cellPicture(5)), keptHandle);
    EXPECT_EQ(handleOf(kept), keptHandle);
    EXPECT_EQ(kept->image().pixelColor(10, 10), QColor(75, 180, 100));
    // Only the local source still holds the old picture, so neither the component nor the kept
    // cell keeps a reference to it.
    EXPECT_EQ(source.use_count(), 1) << "the component let go of the old source";
}

TEST_F(PictureClipTest, RefusedStoresAndBadReadsFail) {
    try {
        // Asking for a cell before any source is stored fails.
        clip.cellPicture(0);
        FAIL() << "a cell without a source";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 481);
    }
    const Picture source = gridPicture();
    clip.setSourcePicture(source);
    // Storing a null Picture throws and leaves the earlier source in place.
    EXPECT_THROW(clip.setSourcePicture(Picture()), RuntimeError);
    EXPECT_EQ(clip.sourcePicture(), source) << "a refused store keeps the previous source";
    // A 4 by 4 grid numbers its cells 0 to 15, so -1 and 16 are both out of range.
    for (std::int16_t bad : {std::int16_t(-1), std::int16_t(16)}) {
        try {
            clip.cellPicture(bad);
            FAIL() << "cell " << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
}

TEST_F(PictureClipTest, APictureIsDecodedWhenStoredToBeCutAndADamagedOneIsRefused) {
    const QString path = QStringLiteral(MORVELLE_ASSETS_DIR "/pictures/05.gif");
    const Picture library = loadPicture(path);
    ASSERT_FALSE(library->decoded());
    // Storing the source decodes a GIF whose decoding was deferred, because cutting needs its
    // pixels. Cell 5 is the 60 by 45 area at (60, 45).
    clip.setSourcePicture(library);
    EXPECT_TRUE(library->decoded());
    EXPECT_EQ(clip.cellPicture(5)->image(), library->image().copy(60, 45, 60, 45));

    // Codes that end halfway: the header is sound, the pixels are not.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray half = file.readAll().left(file.size() / 2);
    QTemporaryDir dir;
    QFile damagedFile(dir.filePath("damaged.gif"));
    ASSERT_TRUE(damagedFile.open(QIODevice::WriteOnly));
    damagedFile.write(half);
    damagedFile.close();
    const Picture damaged = loadPicture(damagedFile.fileName());
    try {
        // The damaged file loads because its header is sound. The store then decodes it, finds the
        // pixels missing and throws 481.
        clip.setSourcePicture(damaged);
        FAIL() << "stored";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 481);
    }
    EXPECT_EQ(clip.sourcePicture(), library) << "the earlier source stays";
}
