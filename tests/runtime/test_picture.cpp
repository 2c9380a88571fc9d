// Pictures: decoding each kind the game embeds, handles, and the cursor's hot spot.
#include <Picture.h>
#include <RuntimeError.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gif_lib.h>
#include <gtest/gtest.h>

using namespace rt;

namespace {
// Reads a file under MORVELLE_ASSETS_DIR. A file that cannot be opened records a failure and
// yields empty data.
QByteArray asset(const char* relative) {
    QFile f(QStringLiteral(MORVELLE_ASSETS_DIR "/") + relative);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative;
    return f.readAll();
}
} // namespace

TEST(Picture, ALibraryGifDecodesToAnIndexedImageWithItsOwnColourTable) {
    const Picture p = decodePicture(asset("pictures/27.gif"));
    // The library GIF keeps its palette: 8-bit indexed pixels with a 256-entry colour table.
    EXPECT_EQ(p->type(), PictureObject::Type::Gif);
    EXPECT_EQ(p->size(), QSize(240, 180));
    EXPECT_EQ(p->image().format(), QImage::Format_Indexed8);
    EXPECT_EQ(p->image().colorCount(), 256);
}

TEST(Picture, TheTransparentColourOfPicture11HasNoAlpha) {
    const Picture p = decodePicture(asset("pictures/11.gif"));
    ASSERT_EQ(p->image().colorCount(), 16);
    // Only entry 15 of the 16-entry table is transparent; every other entry must stay fully
    // opaque.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(qAlpha(p->image().color(i)), i == 15 ? 0 : 255) << "colour " << i;
}

TEST(Picture, SmallPicturesDecodeAtTheirOwnSize) {
    const struct {
        const char* file;
        PictureObject::Type type;
        QSize size;
    } cases[] = {{"small/close.bmp", PictureObject::Type::Bitmap, {16, 16}},
                 {"small/help.bmp", PictureObject::Type::Bitmap, {16, 16}},
                 {"small/newpuzzle.bmp", PictureObject::Type::Bitmap, {16, 15}},
                 {"small/corner.gif", PictureObject::Type::Gif, {24, 29}},
                 {"small/morvelle.ico", PictureObject::Type::Icon, {32, 32}},
                 {"small/hand.cur", PictureObject::Type::Cursor, {32, 32}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // decodePicture gets only the bytes, so the type and the size both have to come from the
        // file's content.
        const Picture p = decodePicture(asset(c.file));
        EXPECT_EQ(p->type(), c.type);
        EXPECT_EQ(p->size(), c.size);
    }
}

TEST(Picture, TheCursorsHotSpotComesFromItsFile) {
    const QByteArray cursor = asset("small/hand.cur");
    // The hot spot is read from the file both directly and through the decoded picture. An icon
    // file has none, so the result is nullopt.
    EXPECT_EQ(cursorHotSpot(cursor), QPoint(5, 0));
    EXPECT_EQ(decodePicture(cursor)->hotSpot(), QPoint(5, 0));
    EXPECT_EQ(cursorHotSpot(asset("small/morvelle.ico")), std::nullopt);
}

TEST(Picture, DataOfNoKnownKindFailsWithInvalidPicture) {
    // Empty data, plain text and a GIF signature with too short a header all fail with the same
    // number.
    for (const QByteArray& bad : {QByteArray(), QByteArray("hello"), QByteArray("GIF89a\x01\x00")}) {
        try {
            decodePicture(bad);
            FAIL() << "decoded " << bad.toHex().toStdString();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 481);
        }
    }
}

TEST(Picture, HandlesAreNonZeroAndDistinctAndAnEmptyPictureHasHandle0) {
    const Picture a = decodePicture(asset("small/close.bmp"));
    const Picture b = decodePicture(asset("small/close.bmp"));
    // Each decode gets a handle of its own, even from identical bytes. A null Picture reports 0.
    EXPECT_NE(handleOf(a), 0u);
    EXPECT_NE(handleOf(a), handleOf(b));
    EXPECT_EQ(handleOf(Picture()), 0u);
}

TEST(Picture, AnEmbeddedPictureLoadsByItsResourcePathAndAMissingOneFails) {
    try {
        // A path starting with ":/" names an embedded resource. A missing one fails with 53, the
        // same number a window gives when its layout names such a picture.
        loadPicture(":/no/such/picture.gif");
        FAIL() << "no failure";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

TEST(Picture, OurBitmapIconAndCursorReaderAgreesWithTheToolkitsReaders) {
    const struct {
        const char* file;
        const char* format;
    } cases[] = {{"small/close.bmp", "BMP"}, {"small/help.bmp", "BMP"}, {"small/newpuzzle.bmp", "BMP"},
                 {"small/morvelle.ico", "ICO"}, {"small/hand.cur", "CUR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray data = asset(c.file);
        // Both images are converted to ARGB32 so they can be compared pixel by pixel, whatever
        // format each reader produced.
        const QImage ours = decodePicture(data)->image().convertToFormat(QImage::Format_ARGB32);
        const QImage theirs = QImage::fromData(data, c.format).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(theirs.isNull());
        ASSERT_EQ(ours.size(), theirs.size());
        int differing = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
                // Fully transparent pixels agree whatever colour they carry.
                if (a != b && !(qAlpha(a) == 0 && qAlpha(b) == 0))
                    ++differing;
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST(Picture, OurGifReaderAgreesWithGiflibOnEveryLibraryPicture) {
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        // Covers files 00.gif to 49.gif. The index is zero-padded to two digits, so 5 becomes
        // "05.gif".
        const QString path = QStringLiteral(MORVELLE_ASSETS_DIR "/pictures/%1.gif").arg(i, 2, 10, QLatin1Char('0'));
        int error = 0;
        // giflib opens the file and reads all of it to serve as the reference.
        GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
        ASSERT_NE(gif, nullptr);
        ASSERT_EQ(DGifSlurp(gif), GIF_OK);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QImage ours = decodePicture(file.readAll())->image();
        ASSERT_EQ(ours.width(), gif->SWidth);
        ASSERT_EQ(ours.height(), gif->SHeight);
        // The global colour table must match entry by entry. The mask drops the alpha byte,
        // because giflib's colours carry none.
        ASSERT_EQ(ours.colorCount(), gif->SColorMap->ColorCount);
        for (int c = 0; c < ours.colorCount(); ++c) {
            const GifColorType& g = gif->SColorMap->Colors[c];
            ASSERT_EQ(ours.color(c) & 0x00FFFFFFu, qRgb(g.Red, g.Green, g.Blue) & 0x00FFFFFFu) << "colour " << c;
        }
        // Only the first frame is compared. Each of its rows of colour indices is set against our
        // indexed image at the frame's own Top and Left offsets.
        const SavedImage& frame = gif->SavedImages[0];
        int differing = 0;
        for (int y = 0; y < frame.ImageDesc.Height; ++y)
            differing += std::memcmp(ours.constScanLine(frame.ImageDesc.Top + y) + frame.ImageDesc.Left,
                                     frame.RasterBits + y * frame.ImageDesc.Width,
                                     static_cast<size_t>(frame.ImageDesc.Width)) != 0;
        // The count is of rows that differ, not of pixels.
        EXPECT_EQ(differing, 0) << "rows that differ";
        DGifCloseFile(gif, &error);
    }
}

TEST(Picture, ADamagedGifIsRefused) {
    QFile file(QStringLiteral(MORVELLE_ASSETS_DIR "/pictures/05.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    // A cut at 13 bytes leaves only the signature and the logical screen descriptor. The two
    // longer cuts end partway through the rest of the file.
    for (qsizetype cut : {qsizetype(13), qsizetype(800), whole.size() / 2}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(decodePicture(whole.left(cut)), RuntimeError);
    }
}

TEST(Picture, AGifWhoseCodesEndBeforeTheImageIsFullIsRefused) {
    // A well-formed 2 by 2 GIF whose only data byte holds a clear code and one pixel: the
    // codes run out before the other three pixels are decoded.
    const QByteArray truncated = QByteArray("GIF89a", 6) + QByteArray::fromHex("02000200800000") +
                                 QByteArray::fromHex("000000ffffff") + QByteArray::fromHex("2c00000000020002000002") +
                                 QByteArray::fromHex("010400") + QByteArray::fromHex("3b");
    // The decoder must throw rather than return an image with undecoded pixels.
    EXPECT_THROW(decodePicture(truncated), RuntimeError);
}

TEST(Picture, AGifIsMeasuredWhenLoadedAndDecodedWhenItsPixelsAreFirstNeeded) {
    const QString path = QStringLiteral(MORVELLE_ASSETS_DIR "/pictures/27.gif");
    // loadPicture reads only the GIF's header at load time, and the type and size come from that
    // header.
    const Picture lazy = loadPicture(path);
    EXPECT_FALSE(lazy->decoded());
    EXPECT_EQ(lazy->type(), PictureObject::Type::Gif);
    EXPECT_EQ(lazy->size(), QSize(240, 180));
    // The handle is assigned before decoding and stays the same afterwards.
    const std::uint32_t handle = lazy->handle();
    EXPECT_FALSE(lazy->decoded()) << "measuring it decodes nothing";

    // The first call to image() decodes. Later calls return the same object, so the pixels are
    // kept and not decoded again.
    const QImage& pixels = lazy->image();
    EXPECT_TRUE(lazy->decoded());
    // The pixels match those from decoding the bytes directly.
    EXPECT_EQ(pixels, decodePicture(asset("pictures/27.gif"))->image());
    EXPECT_EQ(&lazy->image(), &pixels) << "decoded once";
    EXPECT_EQ(lazy->handle(), handle);
    EXPECT_FALSE(lazy->pixmap().isNull());
}

TEST(Picture, OtherKindsAreDecodedWhenLoaded) {
    // Bitmaps, icons and cursors are not deferred; they are decoded as soon as they are loaded.
    for (const char* file : {"small/close.bmp", "small/morvelle.ico", "small/hand.cur"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(loadPicture(QStringLiteral(MORVELLE_ASSETS_DIR "/") + file)->decoded());
    }
}

TEST(Picture, AGifWhoseHeaderGivesNoSizeFailsWhenLoaded) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray header;
    } cases[] = {{"no width", QByteArray("GIF89a") + QByteArray::fromHex("0000b400800000")},
                 {"no height", QByteArray("GIF89a") + QByteArray::fromHex("f0000000800000")},
                 {"wider than any picture", QByteArray("GIF89a") + QByteArray::fromHex("0180b400800000")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(dir.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each header is padded with 32 zero bytes, so the file is long enough and only the size
        // fields are at fault. The load itself must fail, not a later decode.
        file.write(c.header + QByteArray(32, '\0'));
        // Closing the file writes the bytes out before loadPicture opens it by name.
        file.close();
        try {
            loadPicture(file.fileName());
            ADD_FAILURE() << "loaded";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 481);
        }
    }
}

TEST(Picture, ADamagedGifFoundOnlyWhenDecodedHasNoPixels) {
    // A sound header over codes that end halfway through the image.
    const QByteArray whole = asset("pictures/05.gif");
    QTemporaryDir dir;
    QFile file(dir.filePath("damaged.gif"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(whole.left(whole.size() / 2));
    file.close();
    // Loading succeeds because the header is sound, and the size is read from it.
    const Picture damaged = loadPicture(file.fileName());
    EXPECT_EQ(damaged->size(), QSize(240, 180));
    // decodePicture throws on this same cut. Here the failure is found during deferred decoding
    // instead, so it leaves a null image and a null pixmap, while the picture keeps its handle.
    EXPECT_TRUE(damaged->image().isNull());
    EXPECT_TRUE(damaged->pixmap().isNull());
    EXPECT_NE(handleOf(damaged), 0u);
}
