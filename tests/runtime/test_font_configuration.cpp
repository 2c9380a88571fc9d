// The game's font configuration: the faces it names are read from OpenType or TrueType files,
// never from the Type 1 twins Debian installs beside them, and rules that cannot be read leave
// the system's configuration as it is. Each case runs in a process of its own (CTest), before
// the toolkit has listed any font, as at the game's start.
#include <Font.h>
#include <Program.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <compare>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct ListedFace {
    std::string file;
    std::string format;
    auto operator<=>(const ListedFace& other) const = default;
};

// The faces of a font configuration (the current one for nullptr), of one family or all.
std::set<ListedFace> listedFaces(FcConfig* config, const char* family = nullptr) {
    FcPattern* pattern =
        family ? FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr) : FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FONTFORMAT, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    std::set<ListedFace> faces;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* format = nullptr;
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &format);
        faces.insert({file ? reinterpret_cast<const char*>(file) : "",
                      format ? reinterpret_cast<const char*>(format) : ""});
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return faces;
}

// The font files this process has mapped: the font engine maps each face's file while it keeps
// the face open.
QStringList mappedFiles(const QString& containing) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        const QString file = slash < 0 ? QString() : QString::fromUtf8(line.mid(slash));
        if (file.contains(containing) && !files.contains(file))
            files << file;
    }
    return files;
}

} // namespace

TEST(FontConfiguration, TheTitleIsDrawnFromTheOpenTypeFileOfItsFace) {
    ASSERT_TRUE(rt::loadFontConfiguration());
    rt::initialize();
    const QFont title = rt::FontSpec{"Aristocrat", 14.25, false, false, false, false, 400, 0}.toQFont();
    // The toolkit names the family with its foundry where two foundries make it.
    const QString family = QFontInfo(title).family();
    ASSERT_TRUE(family == QStringLiteral("Z003") || family.startsWith(QStringLiteral("Z003 [")))
        << family.toStdString();

    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(title);
    painter.drawText(4, 30, QStringLiteral("Morvelle"));
    painter.end();

    const QStringList files = mappedFiles(QStringLiteral("Z003"));
    ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".otf"))) << files[0].toStdString();
}

TEST(FontConfiguration, EveryFaceTheGameNamesIsListedAndNoneFromAType1File) {
    ASSERT_TRUE(rt::loadFontConfiguration());
    for (const char* family : {"Z003", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"}) {
        SCOPED_TRACE(family);
        const std::set<ListedFace> faces = listedFaces(nullptr, family);
        EXPECT_FALSE(faces.empty());
        for (const ListedFace& face : faces)
            EXPECT_NE(face.format, "Type 1") << face.file;
    }
    for (const ListedFace& face : listedFaces(nullptr))
        EXPECT_NE(face.format, "Type 1") << face.file;
}

TEST(FontConfiguration, RulesThatCannotBeReadLeaveTheSystemsConfiguration) {
    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_NE(system, nullptr);
    const std::set<ListedFace> expected = listedFaces(system);
    FcConfigDestroy(system);
    ASSERT_FALSE(expected.empty());

    // First the game's rules, then broken ones: nothing of the first may stay in force.
    ASSERT_TRUE(rt::loadFontConfiguration());
    const char* broken = "<fontconfig><selectfont><rejectfont><glob>*</glob></rejectfont>";
    EXPECT_FALSE(rt::loadFontConfiguration(broken));
    EXPECT_TRUE(listedFaces(nullptr) == expected);
}
