// The game's font configuration: the faces it names are read from OpenType or TrueType files,
// never from the Type 1 twins Debian installs beside them; a face that a machine has only as a
// Type 1 file is still drawn, from that file; and rules that cannot be read leave the system's
// configuration as it is. Each case runs in a process of its own (CTest), before the toolkit
// has listed any font, as at the game's start.
#include <Font.h>
#include <Program.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <compare>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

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

// Draws a line of text in `font`, so that the toolkit opens the file of the face it takes.
void drawWith(const QFont& font) {
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(4, 30, QStringLiteral("Morvelle"));
}

QFont titleFont() {
    return rt::FontSpec{"Aristocrat", 14.25, false, false, false, false, 400, 0}.toQFont();
}

// The side bar's caption face, bold "Arial".
QFont captionFont() {
    return rt::FontSpec{"Arial", 9.75, true, false, false, false, 700, 0}.toQFont();
}

} // namespace

TEST(FontConfiguration, TheTitleIsDrawnFromTheOpenTypeFileOfItsFace) {
    ASSERT_TRUE(rt::loadFontConfiguration());
    rt::initialize();
    const QFont title = titleFont();
    // The toolkit names the family with its foundry where two foundries make it.
    const QString family = QFontInfo(title).family();
    ASSERT_TRUE(family == QStringLiteral("Z003") || family.startsWith(QStringLiteral("Z003 [")))
        << family.toStdString();
    drawWith(title);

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

// A machine of its own: a font configuration whose one folder holds copies of the files
// named, taken from this machine's fonts.
namespace {

struct PrivateFonts {
    const char* name;
    std::vector<const char*> files;
    bool rulesInForce;
    const char* title;   // the file the title is drawn from
    const char* caption; // the file the caption is drawn from, or nullptr: not looked at
};

void PrintTo(const PrivateFonts& c, std::ostream* os) {
    *os << c.name;
}

// This machine's font files by name, as its own configuration lists them.
std::map<std::string, std::string> systemFontFiles() {
    FcConfig* system = FcInitLoadConfigAndFonts();
    std::map<std::string, std::string> files;
    for (const ListedFace& face : listedFaces(system))
        files.emplace(QFileInfo(QString::fromStdString(face.file)).fileName().toStdString(), face.file);
    FcConfigDestroy(system);
    return files;
}

class PrivateFontConfiguration : public ::testing::TestWithParam<PrivateFonts> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const std::map<std::string, std::string> system = systemFontFiles();
        ASSERT_TRUE(QDir().mkpath(folder.filePath("fonts")));
        for (const char* name : GetParam().files) {
            const auto at = system.find(name);
            ASSERT_NE(at, system.end()) << name << " is not among this machine's fonts";
            ASSERT_TRUE(QFile::copy(QString::fromStdString(at->second), fontFile(name))) << name;
        }
        QFile conf(folder.filePath("fonts.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(
            QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>%1</dir>\n"
                           "  <cachedir>%2</cachedir>\n</fontconfig>\n")
                .arg(folder.filePath("fonts").toHtmlEscaped(), folder.filePath("cache").toHtmlEscaped())
                .toUtf8());
        conf.close();
        qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
    }

    QString fontFile(const char* name) const { return folder.filePath(QStringLiteral("fonts/") + name); }

    QTemporaryDir folder;
};

} // namespace

TEST_P(PrivateFontConfiguration, AType1FileIsLeftOutOnlyWhereItsFaceComesInAnotherFile) {
    const PrivateFonts& c = GetParam();
    EXPECT_EQ(rt::loadFontConfiguration(), c.rulesInForce);
    rt::initialize();

    drawWith(titleFont());
    EXPECT_EQ(mappedFiles(QStringLiteral("/Z003")).join(u' ').toStdString(), fontFile(c.title).toStdString());
    if (c.caption) {
        drawWith(captionFont());
        EXPECT_TRUE(mappedFiles(folder.path()).contains(fontFile(c.caption)))
            << mappedFiles(folder.path()).join(u' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Machines, PrivateFontConfiguration,
    ::testing::Values(PrivateFonts{"EveryFaceAlsoInAnotherFormat",
                                   {"Z003-MediumItalic.t1", "Z003-MediumItalic.otf", "NimbusSans-Bold.t1",
                                    "NimbusSans-Bold.otf"},
                                   true,
                                   "Z003-MediumItalic.otf",
                                   "NimbusSans-Bold.otf"},
                      PrivateFonts{"TheTitlesFaceOnlyAsType1",
                                   {"Z003-MediumItalic.t1", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
                                   false,
                                   "Z003-MediumItalic.t1",
                                   nullptr},
                      PrivateFonts{"OnlyType1Files",
                                   {"Z003-MediumItalic.t1", "NimbusSans-Regular.t1", "NimbusSans-Bold.t1"},
                                   false,
                                   "Z003-MediumItalic.t1",
                                   "NimbusSans-Bold.t1"},
                      PrivateFonts{"TheCaptionsBoldFaceOnlyAsType1",
                                   {"Z003-MediumItalic.otf", "NimbusSans-Regular.otf", "NimbusSans-Bold.t1"},
                                   false,
                                   "Z003-MediumItalic.otf",
                                   "NimbusSans-Bold.t1"},
                      PrivateFonts{"AType1FaceTheGameNeverDrawsWith",
                                   {"Z003-MediumItalic.otf", "NimbusSans-Bold.otf", "C059-Roman.t1"},
                                   true,
                                   "Z003-MediumItalic.otf",
                                   "NimbusSans-Bold.otf"}),
    [](const auto& info) { return std::string(info.param.name); });
