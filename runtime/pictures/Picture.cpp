/*
 * Turns picture data into shared PictureObjects. GIF data goes to decodeGif, while bitmaps, icons
 * and cursors go to this file's own reader, with the toolkit's readers as the fallback.
 * loadPicture takes the bytes from an uncompressed resource in place or reads them through QFile,
 * then wraps a GIF, after only checking its header size, in an object that decodes on demand. That
 * object's image() decodes once and drops the data, and pixmap() converts the image once. Every
 * object draws its handle from one shared counter.
 */
#include "Picture.h"

#include "GifDecoder.h"
#include "RuntimeError.h"

#include <QFile>
#include <QResource>
#include <atomic>

namespace rt {

namespace {

std::uint32_t nextHandle() {
    // Handles look like the platform's: non-zero, distinct, never reused during a run.
    static std::atomic<std::uint32_t> counter{0x0A000000u};
    // The counter steps by 4, so handles run 0x0A000000, 0x0A000004 and so on. Relaxed ordering is
    // enough because only distinctness is needed.
    return counter.fetch_add(4, std::memory_order_relaxed);
}

quint16 le16(const QByteArray& data, int offset) {
    // The low byte comes first, so bytes 0x34, 0x12 give 0x1234. Callers check the length before
    // reading an offset.
    return static_cast<quint16>(static_cast<unsigned char>(data[offset]) |
                                (static_cast<unsigned char>(data[offset + 1]) << 8));
}

// Both versions of the GIF signature.
bool isGif(const QByteArray& data) { return data.startsWith("GIF87a") || data.startsWith("GIF89a"); }

// The top byte is widened to unsigned before its shift by 24 so that the result stays unsigned.
quint32 le32(const uchar* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<quint32>(p[3]) << 24); }

// Decodes an uncompressed device-independent bitmap of 1, 4 or 8 bits per pixel, as bitmap
// files, icons and cursors hold them; an icon's or cursor's bitmap is followed by its mask.
// Our own reader keeps the toolkit from loading its image plugins at start-up. Gives a null
// image for any other kind, which the toolkit's readers then take.
QImage decodeDib(const uchar* dib, qsizetype size, qsizetype pixelOffset, bool withMask) {
    // The header's first field is its own length, and the palette starts right after the header.
    if (size < 40 || le32(dib) < 40)
        return {};
    const int width = static_cast<int>(le32(dib + 4));
    const int fullHeight = static_cast<int>(le32(dib + 8));
    const int bits = dib[14] | (dib[15] << 8);
    const quint32 compression = le32(dib + 16);
    // An icon's or cursor's height counts the image and its mask together, so a stored 64 means 32
    // rows.
    const int height = withMask ? fullHeight / 2 : fullHeight;
    if (compression != 0 || width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        (bits != 1 && bits != 4 && bits != 8))
        return {};
    const quint32 used = le32(dib + 32);
    // A used-colour count of 0 means the full table, for example 256 entries at 8 bits.
    const int colours = used ? static_cast<int>(used) : (1 << bits);
    const qsizetype paletteAt = le32(dib);
    // Rows are padded to whole 4-byte words: 10 pixels at 4 bits is 40 bits, which takes 2 words,
    // so 8 bytes. The 1-bit mask of the same width takes 4 bytes.
    const qsizetype stride = ((static_cast<qsizetype>(width) * bits + 31) / 32) * 4;
    const qsizetype maskStride = ((static_cast<qsizetype>(width) + 31) / 32) * 4;
    // Icons pass 0 here, so their pixels follow the palette directly.
    const qsizetype pixelsAt = pixelOffset > 0 ? pixelOffset : paletteAt + 4 * colours;
    // Every later read of the palette, pixels and mask lies inside these checked bounds.
    if (colours > (1 << bits) || paletteAt + 4 * colours > size || pixelsAt + stride * height > size ||
        (withMask && pixelsAt + stride * height + maskStride * height > size))
        return {};
    QList<QRgb> palette(colours);
    for (int i = 0; i < colours; ++i) {
        const uchar* c = dib + paletteAt + 4 * i;
        // Palette entries are stored blue, green, red and then a spare byte.
        palette[i] = qRgb(c[2], c[1], c[0]);
    }
    auto indexAt = [&](const uchar* row, int x) -> int {
        switch (bits) {
        // The leftmost pixel is the highest bit or nibble: x = 10 at 1 bit reads bit 5 of byte 1.
        case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
        case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
        default: return row[x];
        }
    };
    if (!withMask) {
        QImage image(width, height, QImage::Format_Indexed8);
        image.setColorTable(palette);
        for (int y = 0; y < height; ++y) {
            // Rows are stored bottom-up, so image row y reads stored row height-1-y.
            const uchar* row = dib + pixelsAt + stride * (height - 1 - y);
            uchar* out = image.scanLine(y);
            for (int x = 0; x < width; ++x)
                out[x] = static_cast<uchar>(qMin(indexAt(row, x), colours - 1));
        }
        return image;
    }
    // The mask gives transparency per pixel, so the output is ARGB rather than indexed; a set mask
    // bit means transparent.
    QImage image(width, height, QImage::Format_ARGB32);
    const uchar* mask = dib + pixelsAt + stride * height;
    for (int y = 0; y < height; ++y) {
        const uchar* row = dib + pixelsAt + stride * (height - 1 - y);
        const uchar* maskRow = mask + maskStride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool transparent = (maskRow[x >> 3] >> (7 - (x & 7))) & 1;
            out[x] = transparent ? qRgba(0, 0, 0, 0) : palette[qMin(indexAt(row, x), colours - 1)];
        }
    }
    return image;
}

// A bitmap file: its header says where the pixels start.
QImage decodeBitmapFile(const QByteArray& data) {
    if (data.size() < 54)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    // The file header's pixel offset counts from the start of the file; subtracting its 14 bytes
    // makes the offset relative to the DIB.
    const qsizetype pixels = le32(bytes + 10);
    return decodeDib(bytes + 14, data.size() - 14, pixels - 14, false);
}

// The first image of an icon or cursor file.
QImage decodeIconFile(const QByteArray& data) {
    if (data.size() < 22)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    // The first directory entry starts at byte 6, and its image length and offset sit at bytes 14
    // and 18. An offset below 22 would point into the directory itself.
    const qsizetype length = le32(bytes + 14), offset = le32(bytes + 18);
    if (offset < 22 || offset + length > data.size())
        return {};
    return decodeDib(bytes + offset, length, 0, true);
}

} // namespace

PictureObject::PictureObject(QImage image, Type type, QPoint hotSpot)
    : handle_(nextHandle()), type_(type), size_(image.size()), image_(std::move(image)), hotSpot_(hotSpot) {}

PictureObject::PictureObject(QByteArray gifData, QSize size)
    : handle_(nextHandle()), type_(Type::Gif), size_(size), gifData_(std::move(gifData)) {}

// Clearing gifData_ afterwards makes decoded() true and turns every later call into a plain
// return. The size check holds the pixels to the size already reported from the header.
const QImage& PictureObject::image() const {
    if (!gifData_.isNull()) {
        image_ = decodeGif(gifData_);
        if (image_.size() != size_)
            image_ = QImage(); // damaged data: the picture has no pixels
        gifData_ = QByteArray();
    }
    return image_;
}

const QPixmap& PictureObject::pixmap() const {
    // A null image leaves pixmap_ null, so each call tries the conversion again.
    if (pixmap_.isNull() && !image().isNull())
        pixmap_ = QPixmap::fromImage(image_);
    return pixmap_;
}

std::optional<QPoint> cursorHotSpot(const QByteArray& data) {
    // ICONDIR: reserved 0, type 2 for a cursor, count; then ICONDIRENTRY whose planes and
    // bit-count words hold the hot spot's x and y.
    if (data.size() < 22 || le16(data, 0) != 0 || le16(data, 2) != 2 || le16(data, 4) < 1)
        return std::nullopt;
    // The entry begins at byte 6, so its planes and bit-count words fall at bytes 10 and 12.
    return QPoint(le16(data, 10), le16(data, 12));
}

Picture decodePicture(const QByteArray& data) {
    // Kinds are told apart by their leading bytes: the GIF signature first, then "BM", then an
    // icon directory.
    if (isGif(data)) {
        QImage image = decodeGif(data);
        if (image.isNull())
            throw RuntimeError::invalidPicture();
        return std::make_shared<const PictureObject>(std::move(image), PictureObject::Type::Gif);
    }
    if (data.startsWith("BM")) {
        QImage image = decodeBitmapFile(data);
        // Compressed or deeper bitmaps, which decodeDib refuses, go to the toolkit's reader.
        if (image.isNull())
            image = QImage::fromData(data, "BMP");
        if (image.isNull())
            throw RuntimeError::invalidPicture();
        return std::make_shared<const PictureObject>(std::move(image), PictureObject::Type::Bitmap);
    }
    // An icon directory begins with a reserved 0 and then type 1 for an icon or 2 for a cursor.
    if (data.size() >= 6 && le16(data, 0) == 0 && (le16(data, 2) == 1 || le16(data, 2) == 2)) {
        const bool cursor = le16(data, 2) == 2;
        QImage image = decodeIconFile(data);
        if (image.isNull())
            image = QImage::fromData(data, cursor ? "CUR" : "ICO");
        if (image.isNull())
            throw RuntimeError::invalidPicture();
        return std::make_shared<const PictureObject>(
            std::move(image), cursor ? PictureObject::Type::Cursor : PictureObject::Type::Icon,
            cursor ? cursorHotSpot(data).value_or(QPoint()) : QPoint());
    }
    throw RuntimeError::invalidPicture();
}

Picture loadPicture(const QString& path) {
    QByteArray data;
    QResource resource(path);
    // An uncompressed resource is used in place. Anything else, including a compressed resource,
    // which QFile opens through its ":/" path, is read through the file.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeError::fileNotFound(path);
        data = file.readAll();
    }
    // A GIF's header gives its size (the logical screen, which the decoded image covers).
    constexpr qsizetype GifHeaderSize = 13;
    if (isGif(data) && data.size() > GifHeaderSize) {
        // The logical screen's width and height sit at bytes 6 and 8.
        const QSize size(le16(data, 6), le16(data, 8));
        constexpr int Largest = 8192; // as the reader takes them
        if (size.isEmpty() || size.width() > Largest || size.height() > Largest)
            throw RuntimeError::invalidPicture();
        return std::make_shared<const PictureObject>(std::move(data), size);
    }
    // This handles the other kinds, and also GIF data of 13 bytes or fewer, which decodePicture
    // then tries in full.
    return decodePicture(data);
}

} // namespace rt
