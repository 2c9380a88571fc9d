#include "X11Window.h"

#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace rt {

namespace {
// Looks the atoms up in one round trip: every request goes out before the first reply is
// awaited. An atom the server cannot give is XCB_ATOM_NONE.
template <std::size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t* connection, const std::array<const char*, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        free(reply);
    }
    return atoms;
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
    const auto [state, skipTaskbar, skipPager] = internAtoms<3>(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const xcb_atom_t values[] = {skipTaskbar, skipPager};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 2, values);
    xcb_flush(connection);
}

void nameWindow(QWindow* window, const QString& caption) {
    xcb_connection_t* connection = connectionFor(window);
    if (!connection)
        return;
    const QByteArray name = caption.toUtf8();
    const auto [netWmName, utf8String] = internAtoms<2>(connection, {"_NET_WM_NAME", "UTF8_STRING"});
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        netWmName, utf8String, 8, static_cast<uint32_t>(name.size()), name.constData());
    xcb_flush(connection);
}

} // namespace rt
