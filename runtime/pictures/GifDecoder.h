// A GIF reader for the pictures the game embeds: the first image of a file, decoded into an
// 8-bit indexed image with the file's colour table; the transparent colour, if any, keeps its
// entry with no alpha. Decoding the picture library is most of the game's start-up work, so
// the LZW decoder writes each string straight to its place in the image.
#pragma once

#include <QByteArray>
#include <QImage>

namespace rt {

// A null image when the data is no GIF or is damaged.
QImage decodeGif(const QByteArray& data);

} // namespace rt
