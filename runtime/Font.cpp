#include "Font.h"

#include <QStringList>

namespace rt {

QFont FontSpec::toQFont() const {
    QFont font(name);
    font.setPointSizeF(size);
    font.setWeight(bold ? QFont::Bold : static_cast<QFont::Weight>(weight > 0 ? weight : 400));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

FontSpec defaultFont() { return FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false, false, false, 400, 0}; }

void installFontSubstitutions() {
    // The game's faces are the classic desktop's; Debian's free faces stand in for them.
    const QStringList aristocrat{QString("Z003"), QString("TeX Gyre Chorus")};
    const QStringList arial{QString("Liberation Sans"), QString("Nimbus Sans")};
    const QStringList sansSerif{QString("Liberation Sans"), QString("Nimbus Sans"), QString("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Aristocrat"), aristocrat);
    QFont::insertSubstitutions(QStringLiteral("Arial"), arial);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansSerif);
}

} // namespace rt
