// SPDX-License-Identifier: GPL-3.0-or-later
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/FixedFrameHints.h"

namespace vorpex::ui {
namespace {

// The Motif window manager hints, which X11 window managers read for the frame's
// functions and decorations.
constexpr std::uint32_t kFunctionsAndDecorations = 1U | 2U;
constexpr std::uint32_t kMove = 4U;
constexpr std::uint32_t kClose = 32U;
constexpr std::uint32_t kBorder = 2U;
constexpr std::uint32_t kTitle = 8U;
constexpr std::uint32_t kMenu = 16U;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);  // NOLINT(cppcoreguidelines-no-malloc): xcb's replies are malloc'ed
    return atom;
}

}  // namespace

// Qt's Motif hints offer resizing and resize handles whatever the size limits, so a window
// manager that goes by them (IceWM, for one) lets a fixed dialog be resized.
void AskForFixedFrame(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Not X11 (Wayland), or the offscreen platform, which answers with no connection.
    xcb_connection_t* const connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) return;
    const std::array<std::uint32_t, 5> value = {kFunctionsAndDecorations, kMove | kClose,
                                                kBorder | kTitle | kMenu, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), hints, hints, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(connection);
}

}  // namespace vorpex::ui
