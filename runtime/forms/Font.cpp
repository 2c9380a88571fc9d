#include "Font.h"

#include <QStringList>
#include <cmath>
#include <fontconfig/fontconfig.h>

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

QFont fontOfFace(const QString& face) {
    // The stand-ins come first, so the toolkit finds the face it will draw with at once
    // instead of first searching its list for the classic face and working out the faces it
    // could fall back on: some of the longest work before the first paint. The face itself
    // comes last, for a machine that has it and none of its stand-ins.
    QStringList families = QFont::substitutes(face);
    families.append(face);
    QFont font;
    font.setFamilies(families);
    // A face draws its own letters and no other face's, as on the classic desktop; that also
    // spares the toolkit the same search for faces to borrow letters from.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont FontSpec::toQFont() const {
    QFont font = fontOfFace(name);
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

// Debian installs the title's stand-in Z003, like every face of its package, twice: as a Type 1
// file and as an OpenType (CFF) file of the same outlines. The toolkit keeps one file per face and
// of the two takes the Type 1 one, which costs some 3 ms more to open, on the way to the first
// paint. Leaving Type 1 files out of the game's own font list makes it open the OpenType file;
// every face the game names or falls back to comes as OpenType or TrueType. The toolkit draws CFF outlines with
// FreeType's stem darkening and gamma-corrected blending, so the edges of the title's letters are
// shaded a little differently than from the Type 1 file. Only this process's configuration
// changes: no file of the system's or the user's is touched.
const char* fontConfigurationRules() {
    return "<?xml version=\"1.0\"?>\n"
           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig>\n"
           "  <selectfont>\n"
           "    <rejectfont>\n"
           "      <pattern><patelt name=\"fontformat\"><string>Type 1</string></patelt></pattern>\n"
           "    </rejectfont>\n"
           "  </selectfont>\n"
           "</fontconfig>\n";
}

bool loadFontConfiguration(const char* rules) {
    FcConfig* config = FcInitLoadConfig();
    const bool added =
        config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules), FcTrue);
    if (!added) {
        // Rules that cannot be read may have left a part of themselves in the configuration.
        if (config)
            FcConfigDestroy(config);
        config = FcInitLoadConfig();
    }
    if (!config || !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        if (config)
            FcConfigDestroy(config);
        FcInit();
        return false;
    }
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
    return added;
}

} // namespace rt
