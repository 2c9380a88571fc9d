// The objects of the drawing functions, by handle: device contexts on images, brushes and
// fonts. A handle names one slot and the slot's generation, so a deleted object's handle
// never reaches an object made later in the same slot.
#pragma once

#include "Gdi.h"

#include <QFont>
#include <QImage>
#include <array>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace rt::gdi {

enum class ObjectKind { DeviceContext, Brush, Font };

struct DeviceContext {
    std::function<QImage&()> pixels; // the image drawn into, as it is at the time of drawing
    HFONT font = 0;
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
};

struct Brush {
    QRgb colour;
};

struct Font {
    LOGFONTA record;
    QFont font;
    bool stock = false; // the default font of every device context: never deleted, not counted
};

using Object = std::variant<DeviceContext, Brush, Font>;

class HandleTable {
public:
    static HandleTable& instance();

    // Stores an object; 0 when the table is full or new objects of its kind are refused.
    HGDIOBJ add(Object object);
    template <typename T> T* find(HGDIOBJ handle) {
        Object* object = slotOf(handle);
        return object ? std::get_if<T>(object) : nullptr;
    }
    bool remove(HGDIOBJ handle);
    // Whether a device context has this object selected.
    bool isSelected(HGDIOBJ handle) const;

    // The objects of a kind that exist now, the stock font left out.
    int count(ObjectKind kind) const;
    // How many objects of a kind have been made, and the most that existed at one time, since
    // the last resetTally(); the stock font left out.
    long made(ObjectKind kind) const { return made_[static_cast<std::size_t>(kind)]; }
    int mostAtOnce(ObjectKind kind) const { return mostAtOnce_[static_cast<std::size_t>(kind)]; }
    void resetTally();
    // The description the last font was made from, while the table has made one.
    const LOGFONTA* lastFontMade() const { return lastFontMade_ ? &*lastFontMade_ : nullptr; }
    // While on, no new object of the kind can be made, as on a system out of resources.
    void refuse(ObjectKind kind, bool on) { refused_[static_cast<std::size_t>(kind)] = on; }

    HFONT stockFont();

private:
    struct Slot {
        std::optional<Object> object;
        std::uint16_t generation = 0;
    };
    Object* slotOf(HGDIOBJ handle);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::array<bool, 3> refused_{};
    std::array<long, 3> made_{};
    std::array<int, 3> alive_{};
    std::array<int, 3> mostAtOnce_{};
    HFONT stockFont_ = 0;
    std::optional<LOGFONTA> lastFontMade_;
};

// The run time's device context on an image (a picture box's persistent image), and its end.
HDC createImageDC(std::function<QImage&()> pixels);
void deleteImageDC(HDC hdc);

// The kind of a stored object.
ObjectKind kindOf(const Object& object);

} // namespace rt::gdi
