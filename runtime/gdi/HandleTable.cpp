/*
 * Stores drawing objects in a vector of slots, each holding an optional object and a 16-bit
 * generation. Handles pack the slot number and the generation together. A removed slot goes on a
 * free list and is reused last-in first-out. Per-kind tallies (made, alive, most at once) leave
 * the stock font out. The stock font is made on first need and is selected into every device
 * context that createImageDC makes.
 */
#include "HandleTable.h"

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <limits>

namespace rt::gdi {

namespace {

constexpr std::uint32_t slotBits = 16;
constexpr std::uint32_t slotMask = (1u << slotBits) - 1;

// The low 16 bits hold the slot index plus one, so 0 is never a valid handle; the high bits hold
// the generation. Example: slot 4 in generation 3 gives (3 << 16) | 5 = 0x30005.
HGDIOBJ handleOf(std::size_t index, std::uint16_t generation) {
    return static_cast<HGDIOBJ>(generation) << slotBits | static_cast<HGDIOBJ>(index + 1);
}

} // namespace

ObjectKind kindOf(const Object& object) {
    // The variant lists its alternatives in the same order as ObjectKind, so the variant index is
    // the kind.
    return static_cast<ObjectKind>(object.index());
}

namespace {

// The stock font is the system's, not the program's: it is left out of every count.
bool counted(const Object& object) {
    const auto* font = std::get_if<Font>(&object);
    return !font || !font->stock;
}

} // namespace

HandleTable& HandleTable::instance() {
    static HandleTable table;
    return table;
}

HGDIOBJ HandleTable::add(Object object) {
    if (refused_[object.index()])
        return 0;
    std::size_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // At most 65535 slots are allowed, so index + 1 always fits in the low 16 bits.
        if (slots_.size() >= slotMask)
            return 0;
        index = slots_.size();
        slots_.emplace_back();
    }
    if (counted(object)) {
        const std::size_t kind = object.index();
        ++made_[kind];
        // alive_ is incremented before the comparison, so mostAtOnce_ includes the object just
        // added.
        mostAtOnce_[kind] = std::max(mostAtOnce_[kind], ++alive_[kind]);
        if (const auto* font = std::get_if<Font>(&object))
            lastFontMade_ = font->record;
    }
    slots_[index].object = std::move(object);
    return handleOf(index, slots_[index].generation);
}

Object* HandleTable::slotOf(HGDIOBJ handle) {
    const std::uint32_t number = handle & slotMask;
    if (number == 0 || number > slots_.size())
        return nullptr;
    Slot& slot = slots_[number - 1];
    // A handle whose generation differs from the slot's refers to a removed object, even when the
    // slot now holds another one.
    if (!slot.object || handle >> slotBits != slot.generation)
        return nullptr;
    return &*slot.object;
}

bool HandleTable::remove(HGDIOBJ handle) {
    if (!slotOf(handle))
        return false;
    const std::uint32_t index = (handle & slotMask) - 1;
    if (counted(*slots_[index].object))
        --alive_[slots_[index].object->index()];
    slots_[index].object.reset();
    // Bumping the generation makes every handle to the removed object stop resolving.
    ++slots_[index].generation;
    free_.push_back(index);
    return true;
}

bool HandleTable::isSelected(HGDIOBJ handle) const {
    for (const Slot& slot : slots_)
        if (slot.object)
            if (const auto* dc = std::get_if<DeviceContext>(&*slot.object); dc && dc->font == handle)
                return true;
    return false;
}

int HandleTable::count(ObjectKind kind) const {
    int n = 0;
    for (const Slot& slot : slots_) {
        if (slot.object && kindOf(*slot.object) == kind && counted(*slot.object))
            ++n;
    }
    return n;
}

void HandleTable::resetTally() {
    made_ = {};
    // The peak restarts from the objects alive now, not from zero.
    mostAtOnce_ = alive_;
}

HFONT HandleTable::stockFont() {
    // Made on first use, and made again if its handle stops resolving.
    if (!find<Font>(stockFont_)) {
        // The system font: the application's default face at its own size.
        Font font{};
        font.stock = true;
        font.font = QApplication::font();
        font.record.lfWeight = font.font.bold() ? 700 : 400;
        const QByteArray face = font.font.family().toLatin1().left(LF_FACESIZE - 1);
        std::memcpy(font.record.lfFaceName, face.constData(), static_cast<std::size_t>(face.size()));
        // The refusal of fonts is lifted for this one add and restored afterwards, so the stock
        // font exists even while fonts are refused.
        const bool refused = refused_[static_cast<std::size_t>(ObjectKind::Font)];
        refused_[static_cast<std::size_t>(ObjectKind::Font)] = false;
        stockFont_ = add(std::move(font));
        refused_[static_cast<std::size_t>(ObjectKind::Font)] = refused;
    }
    return stockFont_;
}

HDC createImageDC(std::function<QImage&()> pixels) {
    HandleTable& table = HandleTable::instance();
    DeviceContext dc;
    dc.pixels = std::move(pixels);
    dc.font = table.stockFont();
    return table.add(std::move(dc));
}

void deleteImageDC(HDC hdc) {
    HandleTable& table = HandleTable::instance();
    // Only a device context is removed; any other handle is left alone.
    if (table.find<DeviceContext>(hdc))
        table.remove(hdc);
}

} // namespace rt::gdi
