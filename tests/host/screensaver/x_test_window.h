/*
 * Wraps an XCB connection in blocking calls, so that a test can act on the X server as a second
 * client. Calls that change something or send events end in Sync, which means the server has dealt
 * with them on return, but not that the program owning the window has reacted. Calls that look
 * something up wait for the reply, copy what they need and free it. Ok has to be true before the
 * other methods are used, since many of them read the screen found in the constructor.
 */
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kavo::test_support {

// The test's own connection to the X server, standing for a screensaver manager: it creates,
// resizes and destroys windows and looks at the windows the screensaver makes.
class XTestConnection {
  public:
    // xcb_connect reports failure through xcb_connection_has_error and not through a null pointer.
    // On failure screen_ stays null, which is what Ok tests. The null name makes XCB take the
    // display from DISPLAY.
    XTestConnection() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) == 0)
            screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    }
    // Closing the connection also makes the server destroy the windows created through it, so
    // tests need not destroy each one.
    ~XTestConnection() { xcb_disconnect(connection_); }
    // A copy would disconnect the same connection a second time.
    XTestConnection(const XTestConnection&) = delete;
    XTestConnection& operator=(const XTestConnection&) = delete;

    bool Ok() const { return screen_ != nullptr; }
    xcb_window_t Root() const { return screen_->root; }

    xcb_window_t CreateWindow(std::uint16_t width, std::uint16_t height) {
        const xcb_window_t window = xcb_generate_id(connection_);
        // The black background keeps a new window dark for ShowsPicture until something is drawn.
        const std::uint32_t values[] = {screen_->black_pixel};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen_->root, 0, 0, width,
                          height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                          XCB_CW_BACK_PIXEL, values);
        xcb_map_window(connection_, window);
        Sync();
        return window;
    }

    void Resize(xcb_window_t window, std::uint32_t width, std::uint32_t height) {
        // The values must stand in the order of the mask bits, width before height.
        const std::uint32_t values[] = {width, height};
        xcb_configure_window(connection_, window,
                             XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        Sync();
    }

    void Destroy(xcb_window_t window) {
        // The server destroys all subwindows along with it, including those that other clients
        // have put inside.
        xcb_destroy_window(connection_, window);
        Sync();
    }

    std::vector<xcb_window_t> Children(xcb_window_t window) {
        std::vector<xcb_window_t> children;
        auto* reply =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
        // The server answers with an error when the window no longer exists, so an empty list
        // means either that or no children.
        if (reply == nullptr) return children;
        const xcb_window_t* list = xcb_query_tree_children(reply);
        // The list points into the reply and has to be copied before the reply is freed.
        children.assign(list, list + xcb_query_tree_children_length(reply));
        std::free(reply);
        return children;
    }

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // Gives nullopt once the window is gone, which lets a test tell a destroyed window from a
    // resized one.
    std::optional<Size> Geometry(xcb_window_t window) {
        auto* reply =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (reply == nullptr) return std::nullopt;
        const Size size{reply->width, reply->height};
        std::free(reply);
        return size;
    }

    // Whether anything but black shows in the window.
    bool ShowsPicture(xcb_window_t window) {
        // The image request must stay within the window, so its current size is asked for first.
        // The server also refuses it for a window that is not viewable, which ends as false below.
        const auto size = Geometry(window);
        if (!size) return false;
        auto* reply = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                          std::uint16_t(size->width), std::uint16_t(size->height), ~0u),
            nullptr);
        if (reply == nullptr) return false;
        const std::uint8_t* data = xcb_get_image_data(reply);
        const int length = xcb_get_image_data_length(reply);
        bool lit = false;
        // Looks at single bytes, not whole pixels: one colour byte of 41 is enough, while a dark
        // grey of 40, 40, 40 still counts as black.
        for (int i = 0; i < length && !lit; ++i) lit = data[i] > 40;
        std::free(reply);
        return lit;
    }

    // The top-level window titled `name` (WM_NAME or _NET_WM_NAME).
    std::optional<xcb_window_t> FindTopLevel(const std::string& name) {
        const xcb_atom_t titles[] = {XCB_ATOM_WM_NAME, Atom("_NET_WM_NAME")};
        // Only direct children of the root are searched, so a window that a window manager has
        // moved into a frame of its own is not among them.
        for (xcb_window_t window : Children(Root())) {
            for (xcb_atom_t title : titles) {
                // The length of 256 counts 32-bit units, so up to 1024 bytes of title are read. A
                // property that is not set still yields a reply, with an empty value; a null reply
                // can mean that the window vanished after the listing.
                auto* reply =
                    xcb_get_property_reply(connection_,
                                           xcb_get_property(connection_, 0, window, title,
                                                            XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                           nullptr);
                if (reply == nullptr) continue;
                // The property value has no terminating zero, so its length must be passed along.
                const std::string text(static_cast<const char*>(xcb_get_property_value(reply)),
                                       std::size_t(xcb_get_property_value_length(reply)));
                std::free(reply);
                if (text == name) return window;
            }
        }
        return std::nullopt;
    }

    // What a window manager sends when the user closes a window.
    void RequestClose(xcb_window_t window) {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = Atom("WM_PROTOCOLS");
        // The first data word names the protocol and the second carries the time. The client
        // decides what to do, so the window may still exist when this returns.
        event.data.data32[0] = Atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server delivers the event to the client that created the
        // window, whatever events it has selected.
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        Sync();
    }

    // A click, a key press and a pointer movement, sent to the client that made the window.
    void SendInput(xcb_window_t window) {
        // An X event is 32 bytes long, and xcb_send_event reads that many from the pointer.
        char bytes[32];
        auto send = [&](std::uint8_t type, std::uint8_t detail, std::int16_t x,
                        std::uint32_t mask) {
            std::memset(bytes, 0, sizeof bytes);
            // Button, key and motion events share this field layout, so one struct serves for all
            // three.
            auto* event = reinterpret_cast<xcb_key_press_event_t*>(bytes);
            event->response_type = type;
            event->detail = detail;
            event->root = Root();
            event->event = window;
            event->child = XCB_NONE;
            event->event_x = x;
            event->event_y = x;
            event->root_x = x;
            event->root_y = x;
            event->same_screen = 1;
            xcb_send_event(connection_, 0, window, mask, bytes);
        };
        send(XCB_BUTTON_PRESS, 1, 10, 0);
        send(XCB_KEY_PRESS, 9, 10, 0);  // Escape on a PC keyboard
        send(XCB_MOTION_NOTIFY, 0, 10, 0);
        // The second motion lies 190 pixels further on both axes, so a receiver that compares
        // positions sees a real movement.
        send(XCB_MOTION_NOTIFY, 0, 200, 0);
        Sync();
    }

  private:
    xcb_atom_t Atom(const char* name) {
        // The 0 asks the server to create the atom if the name is new, so XCB_NONE is left for a
        // failed request.
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    // A round trip, so that the server has handled everything sent before.
    void Sync() {
        // The server handles a client's requests in order, so the reply to this cheap one shows
        // that the earlier ones are done. Waiting for it also flushes the output buffer.
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_ = nullptr;
    // Points into the setup data owned by the connection, so it is never freed here and is valid
    // only until the disconnect.
    xcb_screen_t* screen_ = nullptr;
};

}  // namespace kavo::test_support
