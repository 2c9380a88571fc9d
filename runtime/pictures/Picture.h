// Pictures are shared objects with a handle that never changes: storing one into a box
// stores a reference to the same object, and reading it back yields that object.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace rt {

class PictureObject {
public:
    enum class Type { Bitmap, Gif, Icon, Cursor };

    PictureObject(QImage image, Type type, QPoint hotSpot = {});
    // A GIF picture whose pixels are decoded from its data when they are first needed; its
    // size is read from the data's header at once. Data that only refers to memory (an
    // embedded resource's) needs that memory for the object's life; the resources live as
    // long as the program.
    PictureObject(QByteArray gifData, QSize size);
    PictureObject(const PictureObject&) = delete;
    PictureObject& operator=(const PictureObject&) = delete;

    std::uint32_t handle() const noexcept { return handle_; }
    Type type() const noexcept { return type_; }
    // The pixels, decoded on the first call for a picture made from its data; a null image
    // when that data turns out to be damaged. Pictures live on the user-interface thread.
    const QImage& image() const;
    QSize size() const noexcept { return size_; }
    // Whether the pixels have been decoded (a picture made from an image always has them).
    bool decoded() const noexcept { return gifData_.isNull(); }
    // A cursor's hot spot, as its file states it.
    QPoint hotSpot() const noexcept { return hotSpot_; }
    // The picture ready for the screen, converted on first use only.
    const QPixmap& pixmap() const;

private:
    std::uint32_t handle_;
    Type type_;
    QSize size_;
    mutable QByteArray gifData_;
    mutable QImage image_;
    QPoint hotSpot_;
    mutable QPixmap pixmap_;
};

using Picture = std::shared_ptr<const PictureObject>;

// The handle of a picture as the game compares it: 0 for an empty picture.
inline std::uint32_t handleOf(const Picture& picture) { return picture ? picture->handle() : 0; }

// Decodes a picture from BMP, GIF, icon or cursor data, told apart by their first bytes.
// Fails with a run-time error (481 "Invalid picture") when the data is none of these.
Picture decodePicture(const QByteArray& data);
// Loads an embedded picture (a ":/..." resource path). A GIF is only checked and measured
// here, and decoded when its pixels are first needed; other kinds are decoded at once. Fails
// with 53 when there is no such picture and with 481 when its data is none of the kinds.
Picture loadPicture(const QString& path);

// The hot spot stored in a cursor file's first directory entry; nothing when it is no cursor.
std::optional<QPoint> cursorHotSpot(const QByteArray& data);

} // namespace rt
