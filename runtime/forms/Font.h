// A stored font: face name, size in points, weight and the style flags, as a layout keeps it.
#pragma once

#include "Arithmetic.h"

#include <QFont>
#include <QString>
#include <memory>

namespace rt {

struct FontSpec {
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int weight = 400;
    int charset = 0;

    QFont toQFont() const;
};

// A control's font as an object that painting code reads property by property, as the
// platform's standard font object is read: each read may fail, and the reads come in the
// order the caller makes them.
class FontObject {
public:
    virtual ~FontObject() = default;
    virtual QString name() const = 0;
    virtual Currency size() const = 0; // in points
    virtual bool bold() const = 0;
    virtual bool italic() const = 0;
    virtual bool underline() const = 0;
    virtual bool strikethrough() const = 0;
};

// The font object of a stored font.
std::shared_ptr<FontObject> makeFontObject(const FontSpec& font);

// The run time's default font, for controls and windows that store none.
FontSpec defaultFont();

// Maps the faces the layouts name onto faces this machine has.
void installFontSubstitutions();

// A font of the face a layout or a drawing call names: the face's installed stand-ins are
// asked for first, then the face itself, and no other face lends it letters.
QFont fontOfFace(const QString& face);

// The rules the game adds to the system's font configuration (fontconfig XML).
const char* fontConfigurationRules();

// Reads the system's font configuration with `rules` added, finds the fonts it names and makes
// it the configuration the toolkit lists its fonts from; call it before the toolkit first asks
// for a font. The rules are kept only where every face the game may draw with that the folders
// hold is still listed with them, and each face the game names still has a family: where they
// would lose one (a face this machine has only as a Type 1 file), or cannot be read, the
// system's configuration alone is made current. Returns whether the rules are in force.
bool loadFontConfiguration(const char* rules = fontConfigurationRules());

} // namespace rt
