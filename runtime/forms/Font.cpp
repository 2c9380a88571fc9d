#include "Font.h"

#include <QStringList>
#include <cmath>

namespace rt {

namespace {

// "MS Sans Serif" is the classic desktop's narrow bitmap face, and the layouts place their
// lines for its widths. Its stand-ins are wider letter for letter, so they are drawn at 10/11
// of the size (8.25 points as 7.5): there a line takes about the width the layouts store and
// does not run into the line beside it.
double standInSize(const QString& name, double size) {
    return name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ? size * 10.0 / 11.0 : size;
}

} // namespace

QFont FontSpec::toQFont() const {
    QFont font(name);
    font.setPointSizeF(standInSize(name, size));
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
