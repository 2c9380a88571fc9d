// What the painter's tests share: a logo bar to paint into that counts its refreshes, the
// tests' view of the painter's components and font routine, and scopes that put a screen
// factor or a code page in place for one test.
#pragma once

#include <CodePage.h>
#include <Form.h>
#include <HandleTable.h>
#include <PictureBox.h>
#include <Screen.h>
#include <Surface.h>
#include <cLogo.h>

#include <QImage>
#include <array>
#include <cstdint>

struct cLogoProbe {
    static std::array<std::int16_t, 3> start(const cLogo& logo) { return logo.iStartRGB; }
    static std::array<std::int16_t, 3> end(const cLogo& logo) { return logo.iEndRGB; }
    static rt::PictureBox* box(const cLogo& logo) { return logo.picDrawing; }
    static void fillLogFont(const cLogo& logo, const std::shared_ptr<rt::FontObject>& fnt, rt::gdi::HDC hdc,
                            rt::gdi::LOGFONTA& lf) {
        logo.FillLogFont(fnt, hdc, lf);
    }
};

// A picture box set up as the window's logo bar (size in twips), counting its refreshes.
struct LogoBar : rt::PictureBox {
    int refreshes = 0;

    LogoBar(rt::Form& form, double widthTwips, double heightTwips, QString faceName = QStringLiteral("Arial"))
        : rt::PictureBox(form, QStringLiteral("picLogo"), -1, &form.surface()) {
        setBounds(0, 0, widthTwips, heightTwips);
        setBackColor(rt::SystemColor::ButtonFace);
        setForeColor(rt::SystemColor::WindowBackground);
        setFont(rt::FontSpec{std::move(faceName), 9.75, true, false, false, false, 700, 0});
        setAutoRedraw(true);
        setFontTransparent(true);
    }
    void refresh() override {
        ++refreshes;
        rt::PictureBox::refresh();
    }
    QImage& image() { return surface().persistentImage(); }
};

struct ScreenFactorScope {
    ScreenFactorScope(double x, double y) { rt::Screen::setTwipsPerPixel(x, y); }
    ~ScreenFactorScope() { rt::Screen::useScreenTwipsPerPixel(); }
};

struct CodePageScope {
    explicit CodePageScope(const QByteArray& name) : previous(rt::CodePage::ansiName()) {
        ok = rt::CodePage::setAnsi(name);
    }
    ~CodePageScope() { rt::CodePage::setAnsi(previous); }
    QByteArray previous;
    bool ok;
};

inline rt::gdi::HandleTable& handles() {
    return rt::gdi::HandleTable::instance();
}

inline QString logoFormPath() {
    return QStringLiteral(MORVELLE_TEST_DIR "/logo_form.json");
}
