// The picture-clip component: cuts a source picture into a grid of equal cells and yields
// any one cell as a picture of its own. From one store of the source to the next, every read
// of a cell yields the same picture object, and no two cells share one; a cell handed out
// stays valid after a later store for as long as anything holds it.
#pragma once

#include "Control.h"

#include <QByteArray>
#include <vector>

namespace rt {

class PictureClip : public Control {
public:
    // state: the component's 36 stored bytes (marker, extent, grid), little-endian.
    PictureClip(Form& form, QString name, const QByteArray& state);

    int rows() const noexcept { return rows_; }
    int columns() const noexcept { return columns_; }

    virtual Picture sourcePicture() const { return source_; }
    // Replaces the source. An empty picture is refused (481); the old source then stays.
    virtual void setSourcePicture(const Picture& picture);
    // The picture of cell index (row * columns + column). Fails with 380 for an index outside
    // the grid and with 481 while there is no source.
    virtual Picture cellPicture(std::int16_t index);

private:
    int rows_ = 0;
    int columns_ = 0;
    Picture source_;
    std::vector<Picture> cells_;
};

} // namespace rt
