#include "Font.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <set>
#include <string>
#include <vector>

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

FontSpec defaultFont() {
    return FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false, false, false, 400, 0};
}

namespace {

// The game's faces are the classic desktop's; Debian's free faces stand in for them, asked for
// in this order.
struct StandIns {
    const char* face;
    std::array<const char*, 3> standIns; // unused places are null
};
constexpr std::array<StandIns, 3> faceStandIns{{
    {"Aristocrat", {"Z003", "TeX Gyre Chorus", nullptr}},
    {"Arial", {"Liberation Sans", "Nimbus Sans", nullptr}},
    {"MS Sans Serif", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}},
}};

// Every family the game may draw with: the classic faces and their stand-ins.
std::vector<const char*> familiesOfTheGame() {
    std::vector<const char*> families;
    for (const StandIns& entry : faceStandIns) {
        families.push_back(entry.face);
        for (const char* standIn : entry.standIns)
            if (standIn)
                families.push_back(standIn);
    }
    return families;
}

} // namespace

void installFontSubstitutions() {
    for (const StandIns& entry : faceStandIns) {
        QStringList standIns;
        for (const char* standIn : entry.standIns)
            if (standIn)
                standIns << QString::fromLatin1(standIn);
        QFont::insertSubstitutions(QString::fromLatin1(entry.face), standIns);
    }
}

// Debian installs the title's stand-in Z003, like every face of its package, twice: as a Type 1
// file and as an OpenType (CFF) file of the same outlines. The toolkit keeps one file per face and
// of the two takes the Type 1 one, which costs some 3 ms more to open, on the way to the first
// paint. Leaving Type 1 files out of the game's own font list makes it open the OpenType file.
// The toolkit draws CFF outlines with FreeType's stem darkening and gamma-corrected blending, so
// the edges of the title's letters are shaded a little differently than from the Type 1 file.
// Where a face the game draws with comes only as Type 1, the rules are not used at all (see
// loadFontConfiguration). Only this process's configuration changes: no file of the system's or
// the user's is touched.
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

namespace {

// A face as the toolkit tells faces apart: family, weight, slant and width. The numbers are
// written out as real numbers, so that one weight given once as a whole number and once as a
// real number makes one face; a variable font gives a range.
std::string faceKey(FcPattern* font, const char* family) {
    std::string key = family;
    for (const char* object : {FC_WEIGHT, FC_SLANT, FC_WIDTH}) {
        key += ':';
        FcValue value;
        for (int n = 0; FcPatternGet(font, object, n, &value) == FcResultMatch; ++n) {
            double low = 0;
            double high = 0;
            if (value.type == FcTypeInteger)
                low = high = value.u.i;
            else if (value.type == FcTypeDouble)
                low = high = value.u.d;
            else if (value.type != FcTypeRange || !FcRangeGetDouble(value.u.r, &low, &high))
                continue;
            char text[64];
            std::snprintf(text, sizeof text, low == high ? "%g;" : "%g-%g;", low, high);
            key += text;
        }
    }
    return key;
}

// Calls `each(font, family)` for every font of `fonts` of a family the game may draw with,
// once for each such family it carries, with the family named as the game names it.
template <typename Each>
void forEachFamilyOfTheGame(const FcFontSet* fonts, const std::vector<const char*>& families, Each each) {
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            const std::size_t length = std::strlen(reinterpret_cast<const char*>(family));
            for (const char* name : families) {
                if (std::strlen(name) == length &&
                    FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(name)) == 0) {
                    each(fonts->fonts[i], name);
                    break;
                }
            }
        }
    }
}

// Whether a configuration built with added rules still lists every face of the game's families
// that its font folders hold, and at least one family of each face the game names. Where it
// does, the rules left out only files whose faces are still there in another file, and the game
// draws the same faces with them as without. The folders' faces, those the rules left out among
// them, are read from the folders' caches, which the build has just read too.
bool keepsTheGamesFaces(FcConfig* config) {
    const std::vector<const char*> families = familiesOfTheGame();
    std::set<std::string> listed;
    forEachFamilyOfTheGame(
        FcConfigGetFonts(config, FcSetSystem), families,
        [&](FcPattern* font, const char* family) { listed.insert(faceKey(font, family)); });

    const auto has = [&](const char* family) {
        const std::string prefix = std::string(family) + ':';
        const auto at = listed.lower_bound(prefix);
        return at != listed.end() && at->compare(0, prefix.size(), prefix) == 0;
    };
    for (const StandIns& entry : faceStandIns) {
        bool any = has(entry.face);
        for (const char* standIn : entry.standIns)
            any = any || (standIn && has(standIn));
        if (!any)
            return false;
    }

    bool kept = true;
    FcStrList* folders = FcConfigGetFontDirs(config);
    for (FcChar8* folder = nullptr; kept && folders && (folder = FcStrListNext(folders));) {
        FcCache* cache = FcDirCacheRead(folder, FcFalse, config);
        if (!cache)
            continue;
        FcFontSet* fonts = FcCacheCopySet(cache);
        forEachFamilyOfTheGame(fonts, families, [&](FcPattern* font, const char* family) {
            kept = kept && listed.count(faceKey(font, family)) != 0;
        });
        if (fonts)
            FcFontSetDestroy(fonts);
        FcDirCacheUnload(cache);
    }
    if (folders)
        FcStrListDone(folders);
    return kept;
}

// The system's configuration with `rules` added and its fonts found, or null where the rules
// cannot be read or the fonts not found.
FcConfig* configurationWith(const char* rules) {
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return nullptr;
    if (rules && !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules), FcTrue)) {
        // Rules that cannot be read may have left a part of themselves in the configuration.
        FcConfigDestroy(config);
        return nullptr;
    }
    if (!FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

} // namespace

bool loadFontConfiguration(const char* rules) {
    FcConfig* config = configurationWith(rules);
    if (config && !keepsTheGamesFaces(config)) {
        // A face the game draws with, or the only family of a face it names, would be lost
        // with the rules (a face this machine has only as a Type 1 file): the machine's own
        // configuration is used as it is, and every face is drawn from the file it names.
        FcConfigDestroy(config);
        config = nullptr;
    }
    const bool added = config != nullptr;
    if (!config)
        config = configurationWith(nullptr);
    if (!config || !FcConfigSetCurrent(config)) {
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
