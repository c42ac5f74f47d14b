// SPDX-License-Identifier: GPL-3.0-or-later
// A window manager that holds every window inside the screen, as some desktops' do: a
// window is cut to the screen when it is mapped, and each later configure request too,
// the answer a synthetic configure notify (also when nothing changes). No frames. Prints
// "ready" once it manages the screen; runs until it is stopped.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Becomes the display's window manager by selecting substructure redirect on the root window,
// after which clients' map and configure requests arrive here as events instead of being carried
// out. Both kinds take the geometry from Current and go through Place, which cuts it to the
// screen, applies it and notifies the client. Replies, errors and events are malloc'd by xcb and
// owned through FreeReply. "ready" is printed only after the redirect is granted.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT: xcb's malloc
};

// The size starts at 1 because X refuses a window of zero width or height.
struct Geometry {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

Geometry Current(xcb_connection_t* c, xcb_window_t window) {
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> reply(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    // The window may be gone by the time its request is handled; the defaults then stand in.
    if (!reply) return {};
    return {reply->x, reply->y, reply->width, reply->height};
}

void Place(xcb_connection_t* c, const xcb_screen_t& screen, xcb_window_t window, Geometry g) {
    const int width = screen.width_in_pixels;
    const int height = screen.height_in_pixels;
    // The size is cut before the position: otherwise width - g.width could be negative, and
    // std::clamp is undefined when its upper bound is below its lower one. On a 1280x1024 screen,
    // 1300x1100 at 10,20 becomes 1280x1024 at 0,0, and a window 800 wide at x 600 moves to 480.
    g.width = std::min(g.width, width);
    g.height = std::min(g.height, height);
    g.x = std::clamp(g.x, 0, width - g.width);
    g.y = std::clamp(g.y, 0, height - g.height);
    // The order must follow the mask bits, lowest first: x, y, width, height.
    const std::uint32_t values[] = {
        static_cast<std::uint32_t>(g.x), static_cast<std::uint32_t>(g.y),
        static_cast<std::uint32_t>(g.width), static_cast<std::uint32_t>(g.height)};
    xcb_configure_window(c, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // The server sends no notify of its own when the geometry stays the same, so a client refused
    // a larger size would otherwise hear nothing.
    xcb_configure_notify_event_t notify{};
    notify.response_type = XCB_CONFIGURE_NOTIFY;
    notify.event = window;
    notify.window = window;
    notify.x = static_cast<std::int16_t>(g.x);
    notify.y = static_cast<std::int16_t>(g.y);
    notify.width = static_cast<std::uint16_t>(g.width);
    notify.height = static_cast<std::uint16_t>(g.height);
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notify));
}

}  // namespace

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fputs("no display\n", stderr);
        return 1;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    // Only one client may hold the redirect on a root window, so an error means that the place is
    // taken. The check waits for the server's answer.
    const std::unique_ptr<xcb_generic_error_t, FreeReply> error(xcb_request_check(
        c, xcb_change_window_attributes_checked(c, screen.root, XCB_CW_EVENT_MASK, &mask)));
    if (error) {
        std::fputs("another window manager runs\n", stderr);
        return 1;
    }
    std::puts("ready");
    // Output to a pipe is buffered, and a test waiting for the line would not see it without the
    // flush.
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const std::unique_ptr<xcb_generic_event_t, FreeReply> owned(event);
        // The top bit only marks events sent by another client.
        switch (event->response_type & 0x7FU) {
            case XCB_MAP_REQUEST: {
                const xcb_window_t window =
                    reinterpret_cast<const xcb_map_request_event_t*>(event)->window;
                // Placed before it is mapped, so that it never shows at a size beyond the screen.
                Place(c, screen, window, Current(c, window));
                xcb_map_window(c, window);
                break;
            }
            case XCB_CONFIGURE_REQUEST: {
                const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
                Geometry g = Current(c, request->window);
                // Only the fields named in the mask were asked for; the others keep the window's
                // present values. A request for width 1300 alone leaves x, y and height to
                // Current.
                if ((request->value_mask & XCB_CONFIG_WINDOW_X) != 0) g.x = request->x;
                if ((request->value_mask & XCB_CONFIG_WINDOW_Y) != 0) g.y = request->y;
                if ((request->value_mask & XCB_CONFIG_WINDOW_WIDTH) != 0) g.width = request->width;
                if ((request->value_mask & XCB_CONFIG_WINDOW_HEIGHT) != 0)
                    g.height = request->height;
                Place(c, screen, request->window, g);
                break;
            }
            default:
                break;
        }
        // Requests wait in xcb's buffer and must go out before the loop blocks again.
        xcb_flush(c);
    }
    xcb_disconnect(c);
    return 0;
}
