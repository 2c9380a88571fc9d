// A stored font: face name, size in points, weight and the style flags, as a layout keeps it.
#pragma once

#include <QFont>
#include <QString>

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

// The run time's default font, for controls and windows that store none.
FontSpec defaultFont();

// Maps the faces the layouts name onto faces this machine has.
void installFontSubstitutions();

} // namespace rt
