/*
 * Decodes the first image of a GIF byte stream into an 8-bit indexed QImage the size of the
 * logical screen. A bounds-checked Reader walks the header, colour tables and blocks, and
 * remembers a transparent index from a graphic control extension. The image's sub-blocks are
 * gathered into one buffer padded with eight zero bytes, and decodeLzw expands them into one index
 * per pixel. decodeGif then places the rows, undoing interlacing, on a screen filled with the
 * background index. Malformed or truncated input gives a null QImage.
 */
#include "GifDecoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace rt {

namespace {

// A read past the end never touches memory: byte() gives 0 and take() gives nullptr. failed()
// stays true from then on, so callers check it once after a group of reads.
class Reader {
public:
    Reader(const uchar* data, qsizetype size) : data_(data), size_(size) {}
    bool has(qsizetype n) const { return pos_ + n <= size_; }
    uchar byte() { return has(1) ? data_[pos_++] : (failed_ = true, 0); }
    // Little-endian: the bytes 0x40 0x01 give 320.
    int word() {
        const int lo = byte();
        return lo | (byte() << 8);
    }
    const uchar* take(qsizetype n) {
        if (!has(n)) {
            failed_ = true;
            return nullptr;
        }
        const uchar* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    // Sub-blocks: a length byte, that many bytes, until a length of 0.
    void skipSubBlocks() {
        // Stops at a zero length, or as soon as a read fails, so a truncated stream cannot loop.
        for (uchar n = byte(); n && !failed_; n = byte())
            take(n);
    }
    void appendSubBlocks(std::vector<uchar>& out) {
        for (uchar n = byte(); n && !failed_; n = byte())
            if (const uchar* p = take(n))
                out.insert(out.end(), p, p + n);
    }
    bool failed() const { return failed_; }

private:
    const uchar* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

// Decodes LZW codes into out (size pixels). Returns false on a damaged stream.
bool decodeLzw(const std::vector<uchar>& codes, int minimumCodeSize, uchar* out, qsizetype size) {
    // Example: a minimum code size of 8 gives clear code 256, end code 257, first new code 258 and
    // a starting width of 9 bits.
    if (minimumCodeSize < 2 || minimumCodeSize > 11)
        return false;
    constexpr int MaxCodes = 4096;
    std::array<std::uint16_t, MaxCodes> prefix{};
    // Each code's string is kept as its prefix code, last byte, first byte and length. A string is
    // written out by walking the prefix chain backward.
    std::array<uchar, MaxCodes> last{}, first{};
    std::array<std::uint16_t, MaxCodes> length{};
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    for (int i = 0; i < clear; ++i) {
        last[i] = first[i] = static_cast<uchar>(i);
        length[i] = 1;
    }
    int codeSize = minimumCodeSize + 1, next = end + 1, old = -1;
    // Codes are read from a 64-bit window, refilled up to seven bytes at a time; the caller
    // leaves eight zero bytes after the codes so that a refill never reads past them.
    std::uint64_t bits = 0;
    int bitCount = 0;
    qsizetype in = 0, pos = 0;
    const qsizetype inSize = static_cast<qsizetype>(codes.size()) - 8;
    while (pos < size) {
        if (bitCount < codeSize) {
            if (in >= inSize)
                return false;
            std::uint64_t chunk;
            std::memcpy(&chunk, codes.data() + in, sizeof chunk);
            // Never count the zero bytes after the codes as codes.
            const int bytes = static_cast<int>(std::min<qsizetype>((63 - bitCount) >> 3, inSize - in));
            bits |= (chunk & ((std::uint64_t(1) << (8 * bytes)) - 1)) << bitCount;
            in += bytes;
            bitCount += 8 * bytes;
        }
        const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minimumCodeSize + 1;
            next = end + 1;
            old = -1;
            continue;
        }
        if (code == end)
            break;
        // The first code after a clear has no previous string, so it must be a literal byte, and
        // it adds no table entry.
        if (old < 0) {
            if (code >= clear)
                return false;
            out[pos++] = static_cast<uchar>(code);
            old = code;
            continue;
        }
        int firstOfString;
        if (code < next) {
            // A known string: write it back to front into its place.
            const int n = length[code];
            if (pos + n > size)
                return false;
            uchar* p = out + pos + n - 1;
            // Following the prefix links from code fills the string from its last byte to its
            // first. The length check above keeps the writes within out.
            for (int k = code; p >= out + pos; k = prefix[k])
                *p-- = last[k];
            pos += n;
            firstOfString = first[code];
        } else if (code == next && next < MaxCodes) {
            // The string of the previous code followed by its own first character.
            const int n = length[old] + 1;
            if (pos + n > size)
                return false;
            uchar* p = out + pos + n - 2;
            for (int k = old; p >= out + pos; k = prefix[k])
                *p-- = last[k];
            out[pos + n - 1] = first[old];
            pos += n;
            firstOfString = first[old];
        } else {
            return false;
        }
        // The new entry is the previous string plus the first byte of the string just written.
        // When next reaches 1 << codeSize the width grows, for example from 9 to 10 bits at 512,
        // up to 12. At 4096 codes the table stops growing until a clear code.
        if (next < MaxCodes) {
            prefix[next] = static_cast<std::uint16_t>(old);
            last[next] = static_cast<uchar>(firstOfString);
            first[next] = first[old];
            length[next] = static_cast<std::uint16_t>(length[old] + 1);
            ++next;
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        old = code;
    }
    return true;
}

} // namespace

QImage decodeGif(const QByteArray& data) {
    Reader r(reinterpret_cast<const uchar*>(data.constData()), data.size());
    const uchar* signature = r.take(6);
    // Both the 87a and 89a signatures are accepted.
    if (!signature || (std::memcmp(signature, "GIF87a", 6) != 0 && std::memcmp(signature, "GIF89a", 6) != 0))
        return {};
    const int screenWidth = r.word(), screenHeight = r.word();
    const uchar flags = r.byte();
    const uchar background = r.byte();
    r.byte(); // aspect ratio
    // Logical screens above 8192 pixels on either side are refused, which also bounds the image
    // allocated below.
    if (r.failed() || screenWidth <= 0 || screenHeight <= 0 || screenWidth > 8192 || screenHeight > 8192)
        return {};
    QList<QRgb> globalTable;
    auto readTable = [&](int entries, QList<QRgb>& table) {
        const uchar* p = r.take(3 * entries);
        if (!p)
            return;
        table.resize(entries);
        for (int i = 0; i < entries; ++i)
            table[i] = qRgb(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
    };
    // The top flag bit says a global colour table follows. Its low three bits n give 2 << n
    // entries; for example, 7 gives 256.
    if (flags & 0x80)
        readTable(2 << (flags & 7), globalTable);
    int transparent = -1;
    while (!r.failed()) {
        const uchar block = r.byte();
        if (block == 0x21) {
            const uchar label = r.byte();
            // A graphic control extension: the low bit of its first byte marks a transparent
            // index, held in its fourth byte and applied to the image that follows.
            if (label == 0xF9) {
                const uchar n = r.byte();
                const uchar* p = r.take(n);
                if (p && n >= 4 && (p[0] & 1))
                    transparent = p[3];
                r.skipSubBlocks();
            } else {
                r.skipSubBlocks();
            }
        } else if (block == 0x2C) {
            const int left = r.word(), top = r.word(), width = r.word(), height = r.word();
            const uchar imageFlags = r.byte();
            // A local colour table replaces a copy of the global one for this image only.
            QList<QRgb> table = globalTable;
            if (imageFlags & 0x80)
                readTable(2 << (imageFlags & 7), table);
            const int minimumCodeSize = r.byte();
            std::vector<uchar> codes;
            codes.reserve(static_cast<size_t>(data.size()));
            r.appendSubBlocks(codes);
            // The eight zero bytes let decodeLzw's 64-bit refill read past the last code without
            // leaving the buffer.
            codes.insert(codes.end(), 8, 0);
            // The image must lie wholly within the logical screen, since its rows are copied into
            // a screen-sized image at (left, top).
            if (r.failed() || table.isEmpty() || width <= 0 || height <= 0 || left + width > screenWidth ||
                top + height > screenHeight)
                return {};
            std::vector<uchar> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
            if (!decodeLzw(codes, minimumCodeSize, pixels.data(), static_cast<qsizetype>(pixels.size())))
                return {};
            // The transparent index keeps its colour but loses its alpha.
            if (transparent >= 0 && transparent < table.size())
                table[transparent] &= 0x00FFFFFFu;
            QImage image(screenWidth, screenHeight, QImage::Format_Indexed8);
            image.setColorTable(table);
            // The background index is used only when the table has that entry; otherwise index 0
            // is used.
            image.fill(background < table.size() ? background : 0u);
            // Interlaced images store rows 0, 8, 16, ..., then 4, 12, ..., then 2, 6, ..., then 1, 3, ...
            const bool interlaced = imageFlags & 0x40;
            int row = 0, pass = 0;
            static constexpr int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
            for (int y = 0; y < height; ++y) {
                const int target = interlaced ? row : y;
                std::memcpy(image.scanLine(top + target) + left, pixels.data() + static_cast<size_t>(y) * width,
                            static_cast<size_t>(width));
                if (interlaced) {
                    row += step[pass];
                    // Example for 10 rows: pass 0 writes rows 0 and 8, pass 1 writes row 4, pass 2
                    // rows 2 and 6, and pass 3 rows 1, 3, 5, 7 and 9.
                    while (row >= height && pass < 3)
                        row = start[++pass];
                }
            }
            // With a table of fewer than 256 entries, any index beyond it, whether from the stream
            // or the background, becomes 0, so every pixel names a colour.
            if (table.size() < 256)
                for (uchar& index : std::span(image.bits(), static_cast<size_t>(image.sizeInBytes())))
                    if (index >= table.size())
                        index = 0;
            // Only the first image is returned; later frames are never read.
            return image;
        } else {
            return {}; // the trailer before any image, or an unknown block
        }
    }
    // Reached only when a read failed before any image was found.
    return {};
}

} // namespace rt
