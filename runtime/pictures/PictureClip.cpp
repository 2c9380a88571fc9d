/*
 * Builds a hidden picture-clip control from its 36-byte state, refusing a wrong length, a wrong
 * marker or a grid under 1 by 1 with error 380. Cells are cut from the source on their first read
 * and cached in cells_. Each store of a source empties that cache.
 */
#include "PictureClip.h"

#include "RuntimeError.h"

#include <QtEndian>

namespace rt {

namespace {
constexpr quint32 StateMarker = 0x12344321u;
constexpr int StateSize = 36;
} // namespace

PictureClip::PictureClip(Form& form, QString name, const QByteArray& state) : Control(form, std::move(name), -1) {
    if (state.size() != StateSize)
        throw RuntimeError(380, QStringLiteral("Invalid property value: picture-clip state of %1 bytes").arg(state.size()));
    const auto* bytes = reinterpret_cast<const uchar*>(state.constData());
    if (qFromLittleEndian<quint32>(bytes) != StateMarker)
        throw RuntimeError(380, QStringLiteral("Invalid property value: picture-clip state has a wrong marker"));
    // The grid's rows and columns are signed 16-bit words at bytes 32 and 34.
    rows_ = qFromLittleEndian<qint16>(bytes + 32);
    columns_ = qFromLittleEndian<qint16>(bytes + 34);
    if (rows_ < 1 || columns_ < 1)
        throw RuntimeError(380, QStringLiteral("Invalid property value: picture-clip grid of %1 by %2").arg(rows_).arg(columns_));
    setVisible(false);
}

void PictureClip::setSourcePicture(const Picture& picture) {
    if (!picture || picture->image().isNull())
        throw RuntimeError::invalidPicture();
    source_ = picture;
    // Emptying the slots makes the next reads cut fresh cells from the new source, while cells
    // already handed out keep their own objects.
    cells_.assign(static_cast<size_t>(rows_ * columns_), nullptr);
}

Picture PictureClip::cellPicture(std::int16_t index) {
    if (index < 0 || index >= rows_ * columns_)
        throw RuntimeError::invalidPropertyValue();
    if (!source_)
        throw RuntimeError::invalidPicture();
    Picture& cell = cells_[static_cast<size_t>(index)];
    if (!cell) {
        // Cut on first read and kept until the next store, so the handle stays the same.
        const QImage& image = source_->image();
        // Cell sizes use integer division: a 100-pixel-wide source in 3 columns gives cells 33
        // wide. Cell 4 in 3 columns is column 1 of row 1, so it starts at x 33, y h.
        const int w = image.width() / columns_, h = image.height() / rows_;
        cell = std::make_shared<const PictureObject>(image.copy((index % columns_) * w, (index / columns_) * h, w, h),
                                                     source_->type());
    }
    return cell;
}

} // namespace rt
