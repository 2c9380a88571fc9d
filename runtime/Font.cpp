#include "Font.h"

#include <QStringList>
#include <cmath>

namespace rt {

QFont FontSpec::toQFont() const {
    QFont font(name);
    font.setPointSizeF(size);
    // Bold overrides the stored weight. Otherwise the stored weight is used, and a weight of 0 or
    // less falls back to 400.
    font.setWeight(bold ? QFont::Bold : static_cast<QFont::Weight>(weight > 0 ? weight : 400));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

namespace {

class StoredFontObject : public FontObject {
public:
    explicit StoredFontObject(const FontSpec& font) : font_(font) {}
    QString name() const override { return font_.name; }
    // The size is rounded to a whole count of ten-thousandths of a point, so 8.25 points gives
    // 82500.
    Currency size() const override { return {std::llround(font_.size * 10000.0)}; }
    bool bold() const override { return font_.bold; }
    bool italic() const override { return font_.italic; }
    bool underline() const override { return font_.underline; }
    bool strikethrough() const override { return font_.strikethrough; }

private:
    FontSpec font_;
};

} // namespace

std::shared_ptr<FontObject> makeFontObject(const FontSpec& font) {
    return std::make_shared<StoredFontObject>(font);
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
