#include "Program.h"

#include "Font.h"
#include "Form.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rt {

void initialize() {
    installFontSubstitutions();
    QApplication::setFont(defaultFont().toQFont());
}

namespace {

// While the toolkit starts on an X display, a display that does not answer must end in one
// clear line instead of the toolkit's abort. The toolkit is told to fall back to its minimal
// platform when the X one cannot start, so the only connection to the display is its own;
// what it says while it starts is held back, and said only when the X platform came up.
class X11StartUp {
public:
    X11StartUp() : platform_(qgetenv("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;minimal");
        previous() = qInstallMessageHandler(&hold);
    }
    ~X11StartUp() {
        qInstallMessageHandler(previous());
        if (platform_.isNull())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", platform_);
        std::vector<Message> messages = takeHeld();
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            say(messages);
    }
    X11StartUp(const X11StartUp&) = delete;
    X11StartUp& operator=(const X11StartUp&) = delete;

private:
    struct Message {
        QtMsgType type;
        std::string category;
        QString text;
    };
    // The toolkit may speak from its own threads too.
    static std::mutex& heldLock() {
        static std::mutex lock;
        return lock;
    }
    static std::vector<Message>& held() {
        static std::vector<Message> messages;
        return messages;
    }
    static std::vector<Message> takeHeld() {
        const std::lock_guard<std::mutex> guard(heldLock());
        return std::exchange(held(), {});
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            // The toolkit ends the program after this: let everything it said be seen.
            qInstallMessageHandler(previous());
            say(takeHeld());
            qt_message_output(type, context, text);
            return;
        }
        const std::lock_guard<std::mutex> guard(heldLock());
        held().push_back({type, context.category ? context.category : "", text});
    }
    // Says what was held back, through the handler that was in force before.
    static void say(const std::vector<Message>& messages) {
        for (const Message& m : messages)
            qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.c_str()), m.text);
    }

    QByteArray platform_;
};

// The toolkit keeps these for the life of the application.
int argumentCount = 1;
char* arguments[2] = {nullptr, nullptr};

// Creates the window, runs its Load handler, shows it, and hands the events to their handlers.
int runStartupWindow(const ProgramDescription& program) {
    initialize();
    std::unique_ptr<Form> form = program.startupForm();
    form->load();
    form->show();
    return QApplication::exec();
}

} // namespace

int run(const ProgramDescription& program) {
    if (QCoreApplication::instance())
        return runStartupWindow(program);

    const char* display = std::getenv("DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!display && !wayland && !platform) {
        std::fprintf(stderr, "%s: no display to show the game on (DISPLAY is not set)\n",
                     qPrintable(program.name));
        return 1;
    }
    static QByteArray programName = program.name.toLocal8Bit();
    arguments[0] = programName.data();
    // Reading the system's font configuration is the longest single piece of work before the
    // first paint, and the toolkit would do it only when it first measures a caption. It is
    // read on a helper thread while the toolkit connects to the display, and the thread is
    // joined before anything can ask for a font, so no handler ever runs beside it. The game's
    // own rules are added to it there, before the toolkit lists the fonts (see Font.cpp).
    std::jthread fontConfiguration([] { loadFontConfiguration(); });
    const bool onX11 = display && !wayland && (!platform || std::strcmp(platform, "xcb") == 0);
    std::unique_ptr<QApplication> app;
    if (onX11) {
        X11StartUp startUp;
        app = std::make_unique<QApplication>(argumentCount, arguments);
    } else {
        app = std::make_unique<QApplication>(argumentCount, arguments);
    }
    fontConfiguration.join();
    if (onX11 && QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "%s: cannot open the display %s\n", qPrintable(program.name), display);
        return 1;
    }
    QApplication::setApplicationName(program.name);
    QApplication::setApplicationVersion(QStringLiteral(MORVELLE_VERSION));
    return runStartupWindow(program);
}

} // namespace rt
