// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/X11Properties.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vorpex::ui::testing {
namespace {

// Asks the X server about a window over the connection Qt already holds. A property's name is
// turned into an atom, the atom into a reply, and the reply into numbers or, through a second
// round of requests, into atom names. Requests wait for their reply at once and pass no place for
// an error, so a failure arrives as a null reply and ends as an empty result. The connection is
// used unchecked outside Available(), which must therefore have returned true first.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT: xcb's malloc
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name) {
    xcb_connection_t* c = Connection();
    // The 0 asks the server to create the atom if it is not known yet, so an unfamiliar name leads
    // to an unset property and not to an error.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QString AtomName(xcb_atom_t atom) {
    xcb_connection_t* c = Connection();
    const ReplyPtr<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!reply) return {};
    // The name in the reply has no terminating zero, so its length must be passed along.
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

ReplyPtr<xcb_get_property_reply_t> Property(xcb_window_t window, const char* property) {
    xcb_connection_t* c = Connection();
    // The first 0 leaves the property in place after reading. Offset and length count in units of
    // 32 bits, so at most 4096 bytes are returned.
    return ReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
}

std::vector<std::uint32_t> Values32(xcb_window_t window, const char* property) {
    const ReplyPtr<xcb_get_property_reply_t> reply = Property(window, property);
    // An unset property still gets a reply, with format 0, and so ends here as an empty list.
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

xcb_window_t IdOf(const QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
}

}  // namespace

bool X11Properties::Available() {
    return Connection() != nullptr;
}

QStringList X11Properties::Atoms(const QWidget& window, const char* property) {
    QStringList names;
    for (const std::uint32_t atom : Values32(IdOf(window), property)) names << AtomName(atom);
    return names;
}

std::vector<std::uint32_t> X11Properties::Cardinals(const QWidget& window, const char* property) {
    return Values32(IdOf(window), property);
}

QPoint X11Properties::ScreenPosition(const QWidget& window) {
    xcb_connection_t* c = Connection();
    // The window's own origin (0, 0), translated into the root window's coordinates, is its place
    // on the screen.
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, IdOf(window), Root(), 0, 0), nullptr));
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

QSize X11Properties::ServerSize(const QWidget& window) {
    xcb_connection_t* c = Connection();
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, IdOf(window)), nullptr));
    return reply ? QSize(reply->width, reply->height) : QSize();
}

QString X11Properties::WindowManager() {
    const xcb_window_t root = Root();
    const std::vector<std::uint32_t> check = Values32(root, "_NET_SUPPORTING_WM_CHECK");
    if (check.empty()) return {};
    // The root's property holds the id of another window, and the name is read from that one.
    const ReplyPtr<xcb_get_property_reply_t> name = Property(check.front(), "_NET_WM_NAME");
    if (!name) return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

}  // namespace vorpex::ui::testing
