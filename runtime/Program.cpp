#include "Program.h"

#include "Font.h"
#include "Form.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace rt {

void initialize() {
    installFontSubstitutions();
    QApplication::setFont(defaultFont().toQFont());
}

int run(int argc, char** argv, const ProgramDescription& program) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "%s: no display to show the game on (DISPLAY is not set)\n", qPrintable(program.name));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(program.name);
    QApplication::setApplicationVersion(QStringLiteral(MORVELLE_VERSION));
    initialize();
    std::unique_ptr<Form> form = program.startupForm();
    form->load();
    form->show();
    return QApplication::exec();
}

} // namespace rt
