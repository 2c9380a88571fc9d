#include "Program.h"

#include "Font.h"
#include "Form.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace rt {

void initialize() {
    installFontSubstitutions();
    // The application font is the run time's default, so widgets with no font of their own start
    // from it.
    QApplication::setFont(defaultFont().toQFont());
}

namespace {

// Whether the X display named by DISPLAY answers, for a clear word before the toolkit's abort.
bool displayAnswers(const char* display) {
    // xcb_connect returns a connection object even on failure, so the error is read from that
    // object and the object is always disconnected.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

} // namespace

int run(int argc, char** argv, const ProgramDescription& program) {
    const char* display = std::getenv("DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // With none of DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set, there is nothing to try.
    if (!display && !std::getenv("WAYLAND_DISPLAY") && !platform) {
        std::fprintf(stderr, "%s: no display to show the game on (DISPLAY is not set)\n", qPrintable(program.name));
        return 1;
    }
    // The X display is probed only when X will be used: DISPLAY is set, there is no Wayland
    // display, and the platform is unset or xcb.
    if (display && !std::getenv("WAYLAND_DISPLAY") && (!platform || std::strcmp(platform, "xcb") == 0) &&
        !displayAnswers(display)) {
        std::fprintf(stderr, "%s: cannot open the display %s\n", qPrintable(program.name), display);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(program.name);
    QApplication::setApplicationVersion(QStringLiteral(MORVELLE_VERSION));
    initialize();
    std::unique_ptr<Form> form = program.startupForm();
    // Load runs before show, so the handler deals the board while the window is hidden.
    form->load();
    form->show();
    return QApplication::exec();
}

} // namespace rt
