/*
 * Decodes picture data into shared, immutable picture objects. GIF goes through giflib; bitmaps,
 * icons and cursors go through the toolkit's readers. The reader is chosen by the data's leading
 * bytes. loadPicture reads a compiled-in resource or a file and passes the bytes to decodePicture,
 * which throws invalidPicture for anything it cannot turn into an image. Each object gets a fresh
 * handle and builds its pixmap only when first asked for.
 */
#include "Picture.h"

#include "RuntimeError.h"

#include <QFile>
#include <QResource>
#include <atomic>
#include <cstring>
#include <gif_lib.h>

namespace rt {

namespace {

std::uint32_t nextHandle() {
    // Handles look like the platform's: non-zero, distinct, never reused during a run.
    static std::atomic<std::uint32_t> counter{0x0A000000u};
    // Steps by 4 from the start value, so the first handles are 0x0A000000, 0x0A000004 and so on.
    // The atomic keeps handles distinct across threads.
    return counter.fetch_add(4, std::memory_order_relaxed);
}

// The in-memory source that giflib reads through: the whole buffer and how much of it has been
// consumed.
struct GifReadState {
    const unsigned char* data;
    qsizetype size;
    qsizetype pos;
};

// Copies at most what is left. A request past the end returns fewer bytes, down to 0, so giflib
// sees a short read instead of running off the buffer.
int readGifBytes(GifFileType* gif, GifByteType* out, int count) {
    auto* state = static_cast<GifReadState*>(gif->UserData);
    const qsizetype left = state->size - state->pos;
    const int n = count < left ? count : static_cast<int>(left);
    std::memcpy(out, state->data + state->pos, static_cast<size_t>(n));
    state->pos += n;
    return n;
}

// Reads a little-endian word. Every caller checks the data's length before reading.
quint16 le16(const QByteArray& data, int offset) {
    return static_cast<quint16>(static_cast<unsigned char>(data[offset]) |
                                (static_cast<unsigned char>(data[offset + 1]) << 8));
}

} // namespace

PictureObject::PictureObject(QImage image, Type type, QPoint hotSpot)
    : handle_(nextHandle()), type_(type), image_(std::move(image)), hotSpot_(hotSpot) {}

// The pixmap is built from the image on first use and cached. A null image leaves it null.
const QPixmap& PictureObject::pixmap() const {
    if (pixmap_.isNull() && !image_.isNull())
        pixmap_ = QPixmap::fromImage(image_);
    return pixmap_;
}

// Only the first frame is kept. It is drawn onto an indexed canvas the size of the logical screen,
// which is first filled with the background index, or with index 0 when that index lies past the
// colour table. The frame's own colour table is used if it has one, otherwise the global one. With
// neither table, or with a zero-sized screen, the result is a null image.
QImage decodeGif(const QByteArray& data) {
    GifReadState state{reinterpret_cast<const unsigned char*>(data.constData()), data.size(), 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&state, readGifBytes, &error);
    if (!gif)
        return {};
    QImage image;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1) {
        const SavedImage& frame = gif->SavedImages[0];
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        const int left = frame.ImageDesc.Left, top = frame.ImageDesc.Top;
        const int width = frame.ImageDesc.Width, height = frame.ImageDesc.Height;
        if (map && gif->SWidth > 0 && gif->SHeight > 0) {
            int transparent = NO_TRANSPARENT_COLOR;
            GraphicsControlBlock gcb;
            if (DGifSavedExtensionToGCB(gif, 0, &gcb) == GIF_OK)
                transparent = gcb.TransparentColor;
            QList<QRgb> colours(map->ColorCount);
            for (int i = 0; i < map->ColorCount; ++i) {
                const GifColorType& c = map->Colors[i];
                // The transparent index, taken from the first frame's graphic control block, gets
                // alpha 0; every other entry is opaque.
                colours[i] = i == transparent ? qRgba(c.Red, c.Green, c.Blue, 0) : qRgb(c.Red, c.Green, c.Blue);
            }
            image = QImage(gif->SWidth, gif->SHeight, QImage::Format_Indexed8);
            image.setColorTable(colours);
            image.fill(static_cast<uint>(gif->SBackGroundColor < map->ColorCount ? gif->SBackGroundColor : 0));
            // Rows below the canvas and columns past its right edge are cut off. A 100-wide frame
            // at left 60 on a 120-wide screen copies 60 bytes per row.
            for (int y = 0; y < height && top + y < gif->SHeight; ++y) {
                uchar* line = image.scanLine(top + y);
                const int n = qMin(width, gif->SWidth - left);
                if (n > 0)
                    std::memcpy(line + left, frame.RasterBits + static_cast<qsizetype>(y) * width,
                                static_cast<size_t>(n));
            }
        }
    }
    DGifCloseFile(gif, &error);
    return image;
}

// The icon directory takes 6 bytes and its first entry 16 more, hence the 22-byte minimum. The
// entry's planes and bit-count words sit at offsets 10 and 12.
std::optional<QPoint> cursorHotSpot(const QByteArray& data) {
    // ICONDIR: reserved 0, type 2 for a cursor, count; then ICONDIRENTRY whose planes and
    // bit-count words hold the hot spot's x and y.
    if (data.size() < 22 || le16(data, 0) != 0 || le16(data, 2) != 2 || le16(data, 4) < 1)
        return std::nullopt;
    return QPoint(le16(data, 10), le16(data, 12));
}

Picture decodePicture(const QByteArray& data) {
    // The format is tried in order: GIF header, then BM for a bitmap, then an icon directory with
    // reserved 0 and type 1 for an icon or 2 for a cursor. Anything else throws.
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a")) {
        QImage image = decodeGif(data);
        if (image.isNull())
            throw RuntimeError::invalidPicture();
        return std::make_shared<const PictureObject>(std::move(image), PictureObject::Type::Gif);
    }
    if (data.startsWith("BM")) {
        QImage image = QImage::fromData(data, "BMP");
        if (image.isNull())
            throw RuntimeError::invalidPicture();
        return std::make_shared<const PictureObject>(std::move(image), PictureObject::Type::Bitmap);
    }
    if (data.size() >= 6 && le16(data, 0) == 0 && (le16(data, 2) == 1 || le16(data, 2) == 2)) {
        const bool cursor = le16(data, 2) == 2;
        QImage image = QImage::fromData(data, cursor ? "CUR" : "ICO");
        if (image.isNull())
            throw RuntimeError::invalidPicture();
        // A cursor whose hot spot cannot be read gets (0, 0); an icon never carries one.
        return std::make_shared<const PictureObject>(
            std::move(image), cursor ? PictureObject::Type::Cursor : PictureObject::Type::Icon,
            cursor ? cursorHotSpot(data).value_or(QPoint()) : QPoint());
    }
    throw RuntimeError::invalidPicture();
}

Picture loadPicture(const QString& path) {
    QResource resource(path);
    // An uncompressed resource is decoded where it lies, through fromRawData, without copying. A
    // compressed resource, or a path that names no resource, is opened as a file, and a failure to
    // open throws fileNotFound with the path.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return decodePicture(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                     static_cast<qsizetype>(resource.size())));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError::fileNotFound(path);
    return decodePicture(file.readAll());
}

} // namespace rt
