// SPDX-License-Identifier: MIT
#include "ui/platform/stacking.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace pelorin {

namespace {

// A pager's request, which focus-stealing prevention does not apply to.
constexpr quint32 sourcePager = 2;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply); // NOLINT(cppcoreguidelines-no-malloc): xcb allocates its replies with malloc
    return found;
}

// _NET_RESTACK_WINDOW: the window above every sibling.
void askForRestack(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "_NET_RESTACK_WINDOW");
    message.data.data32[0] = sourcePager;
    message.data.data32[1] = XCB_NONE;
    message.data.data32[2] = XCB_STACK_MODE_ABOVE;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message)); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    xcb_flush(connection);
}

} // namespace

void bringToFront(QWidget *window)
{
    window->raise();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    askForRestack(x11->connection(), xcb_window_t(window->winId()));
}

} // namespace pelorin
