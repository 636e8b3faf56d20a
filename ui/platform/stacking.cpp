// SPDX-License-Identifier: MIT
#include "ui/platform/stacking.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <span>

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

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A request about window to the window manager, from a pager; data after
// the source indication.
void askAsPager(xcb_connection_t *connection, xcb_window_t window, const char *request, quint32 first, quint32 second)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, request);
    message.data.data32[0] = sourcePager;
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message)); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    xcb_flush(connection);
}

// The child of the root window that holds window: the frame a reparenting
// window manager put it in, or the window itself.
std::optional<xcb_window_t> topLevelOf(xcb_connection_t *connection, xcb_window_t window)
{
    for (;;) {
        xcb_query_tree_reply_t *reply = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!reply)
            return std::nullopt;
        const xcb_window_t parent = reply->parent;
        const xcb_window_t root = reply->root;
        free(reply); // NOLINT(cppcoreguidelines-no-malloc): xcb allocates its replies with malloc
        if (parent == root || parent == XCB_NONE)
            return window;
        window = parent;
    }
}

} // namespace

void bringToFront(QWidget *window, const QWidget *over)
{
    window->raise();
    if (xcb_connection_t *connection = x11Connection()) {
        const xcb_window_t sibling = over && over->isVisible() ? xcb_window_t(over->winId()) : XCB_NONE;
        askAsPager(connection, xcb_window_t(window->winId()), "_NET_RESTACK_WINDOW", sibling, XCB_STACK_MODE_ABOVE);
    }
}

std::optional<bool> stacksAbove(const QWidget *window, const QWidget *other)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    // The X server's own order, not the window manager's list of it, which
    // some keep in the order the windows were opened.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::optional<xcb_window_t> upper = topLevelOf(connection, xcb_window_t(window->winId()));
    const std::optional<xcb_window_t> lower = topLevelOf(connection, xcb_window_t(other->winId()));
    if (!upper || !lower || *upper == *lower)
        return std::nullopt;
    xcb_query_tree_reply_t *reply = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!reply)
        return std::nullopt;
    // From the bottom up.
    const std::span<const xcb_window_t> order(xcb_query_tree_children(reply),
                                              std::size_t(std::max(xcb_query_tree_children_length(reply), 0)));
    const auto upperAt = std::find(order.begin(), order.end(), *upper);
    const auto lowerAt = std::find(order.begin(), order.end(), *lower);
    std::optional<bool> above;
    if (upperAt != order.end() && lowerAt != order.end())
        above = upperAt > lowerAt;
    free(reply); // NOLINT(cppcoreguidelines-no-malloc): xcb allocates its replies with malloc
    return above;
}

void putUnder(QWidget *window, const QWidget *over)
{
    if (xcb_connection_t *connection = x11Connection())
        askAsPager(connection, xcb_window_t(window->winId()), "_NET_RESTACK_WINDOW", xcb_window_t(over->winId()),
                   XCB_STACK_MODE_BELOW);
}

void activateAsPager(QWidget *window)
{
    if (xcb_connection_t *connection = x11Connection())
        askAsPager(connection, xcb_window_t(window->winId()), "_NET_ACTIVE_WINDOW", XCB_CURRENT_TIME, XCB_NONE);
}

void giveKeyboardTo(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        window->activateWindow();
        return;
    }
    // Straight to the window: asked of the window manager, activation also
    // raises the window, over the page just put in front.
    const auto target = xcb_window_t(window->winId());
    xcb_get_input_focus_reply_t *focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    // Where the X server already gives it the keys yet the toolkit missed
    // that (after fluxbox moved the keyboard about behind a closing
    // dialog), setting it again tells the toolkit nothing: the focus goes
    // away for an instant.
    if (focus && focus->focus == target && !window->isActiveWindow())
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, XCB_NONE, XCB_CURRENT_TIME);
    free(focus); // NOLINT(cppcoreguidelines-no-malloc): xcb allocates its replies with malloc
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, target, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

} // namespace pelorin
