#include "Colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace rt {

namespace {

// The system colours, by their index, taken from the toolkit's palette. One table, one place.
std::optional<QColor> systemColor(unsigned index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x00: return palette.color(QPalette::Window);          // scroll bars
    case 0x01: return palette.color(QPalette::Dark);            // desktop
    case 0x02: return palette.color(QPalette::Highlight);       // active caption
    case 0x03: return palette.color(QPalette::Mid);             // inactive caption
    case 0x04: return palette.color(QPalette::Window);          // menu bar
    case 0x05: return palette.color(QPalette::Base);            // window background
    case 0x06: return palette.color(QPalette::Shadow);          // window frame
    case 0x07: return palette.color(QPalette::WindowText);      // menu text
    case 0x08: return palette.color(QPalette::Text);            // window text
    case 0x09: return palette.color(QPalette::HighlightedText); // caption text
    case 0x0A: return palette.color(QPalette::Window);          // active border
    case 0x0B: return palette.color(QPalette::Window);          // inactive border
    case 0x0C: return palette.color(QPalette::Dark);            // application workspace
    case 0x0D: return palette.color(QPalette::Highlight);       // highlight
    case 0x0E: return palette.color(QPalette::HighlightedText); // highlight text
    case 0x0F: return palette.color(QPalette::Button);          // button face
    case 0x10: return palette.color(QPalette::Dark);            // button shadow
    case 0x11: return palette.color(QPalette::PlaceholderText); // grey text
    case 0x12: return palette.color(QPalette::ButtonText);      // button text
    case 0x13: return palette.color(QPalette::WindowText);      // inactive caption text
    case 0x14: return palette.color(QPalette::Light);           // button highlight
    case 0x15: return palette.color(QPalette::Shadow);          // button dark shadow
    case 0x16: return palette.color(QPalette::Midlight);        // button light shadow
    case 0x17: return palette.color(QPalette::ToolTipText);     // tool tip text
    case 0x18: return palette.color(QPalette::ToolTipBase);     // tool tip background
    default: return std::nullopt;
    }
}

} // namespace

std::optional<QColor> translateColor(OleColor value) {
    if (value & 0x80000000u)
        return systemColor(value & 0x00FFFFFFu);
    if (value & 0xFF000000u)
        return std::nullopt; // palette entries and other forms name no colour here
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QColor toQColor(OleColor value) { return translateColor(value).value_or(QColor(Qt::black)); }

} // namespace rt
