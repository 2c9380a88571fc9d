#include "X11Window.h"

#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace rt {

namespace {
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The toolkit's own connection to the X server, when the window lives on one.
xcb_connection_t* connectionFor(QWindow* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return window && x11 ? x11->connection() : nullptr;
}
} // namespace

void markSkipTaskbar(QWindow* window) {
    xcb_connection_t* connection = connectionFor(window);
    if (!connection)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t values[] = {internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 2, values);
    xcb_flush(connection);
}

void nameWindow(QWindow* window, const QString& caption) {
    xcb_connection_t* connection = connectionFor(window);
    if (!connection)
        return;
    const QByteArray name = caption.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        internAtom(connection, "_NET_WM_NAME"), internAtom(connection, "UTF8_STRING"), 8,
                        static_cast<uint32_t>(name.size()), name.constData());
    xcb_flush(connection);
}

} // namespace rt
