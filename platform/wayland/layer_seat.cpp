// The seat's pointer over the overlay's layer surface, and the cursor shown
// over it.
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-cursor.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/wayland/layer_state.h"

namespace {

// --- the seat's pointer ---

using State = WaylandLayer::State;

// Passes on events that need no more than place and surface; buttons and the wheel fill in their
// own. Nothing is told while pointerPopup is -2.
void Tell(State* s, LayerPointer::Kind kind) {
    if (s->input != nullptr && s->pointerPopup != -2) {
        LayerPointer event;
        event.kind = kind;
        event.popup = s->pointerPopup;
        event.at = s->pointerAt;
        s->input->OnPointer(event);
    }
}
void PointerEnter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x,
                  wl_fixed_t y) {
    auto* s = static_cast<State*>(data);
    // A popup's, the overlay's, or one gone meanwhile (-2: none of them).
    s->pointerPopup = surface == s->surface ? -1 : PopupOf(s, surface);
    // PopupOf answers -1 for a surface it does not know, which here would read as the overlay, so
    // it becomes -2.
    if (s->pointerPopup < 0 && surface != s->surface) {
        s->pointerPopup = -2;
    }
    s->pointerAt = DevicePoint(s, x, y);
    // Setting the cursor requires the serial of the latest enter, so it is stored before
    // ShowCursor uses it. The compositor leaves the cursor undefined on entering, so it has to be
    // set every time.
    s->enterSerial = serial;
    s->pointerOver = true;
    s->ShowCursor();
    Tell(s, LayerPointer::Enter);
}
void PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*) {
    auto* s = static_cast<State*>(data);
    s->pointerOver = false;
    // Told before pointerPopup is reset, so that the event still names the surface being left.
    Tell(s, LayerPointer::Leave);
    s->pointerPopup = -2;
}
void PointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
    auto* s = static_cast<State*>(data);
    s->pointerAt = DevicePoint(s, x, y);
    Tell(s, LayerPointer::Motion);
}
void PointerButton(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t button,
                   uint32_t state) {
    auto* s = static_cast<State*>(data);
    // Kept before the filter below, so buttons that are not passed on, and releases too, also
    // renew the serial a popup's grab will name.
    s->inputSerial = serial;
    if ((button != BTN_LEFT && button != BTN_RIGHT) || s->input == nullptr ||
        s->pointerPopup == -2) {
        return;
    }
    LayerPointer event;
    event.popup = s->pointerPopup;
    event.kind =
        state == WL_POINTER_BUTTON_STATE_PRESSED ? LayerPointer::Press : LayerPointer::Release;
    event.at = s->pointerAt;
    event.leftButton = button == BTN_LEFT;
    s->input->OnPointer(event);
}
void PointerAxis(void* data, wl_pointer*, uint32_t, uint32_t axis, wl_fixed_t value) {
    // The three axis handlers only gather vertical movement; PointerFrame turns it into one event.
    // Sideways scrolling is dropped.
    if (axis == WL_POINTER_AXIS_VERTICAL_SCROLL) {
        static_cast<State*>(data)->wheelDistance += wl_fixed_to_double(value);
    }
}
void PointerAxisDiscrete(void* data, wl_pointer*, uint32_t axis, int32_t steps) {
    if (axis == WL_POINTER_AXIS_VERTICAL_SCROLL) {
        static_cast<State*>(data)->wheelSteps += steps;
    }
}
void PointerAxisValue120(void* data, wl_pointer*, uint32_t axis, int32_t value) {
    if (axis == WL_POINTER_AXIS_VERTICAL_SCROLL) {
        static_cast<State*>(data)->wheel120 += value;
    }
}
void PointerFrame(void* data, wl_pointer*) {
    // Ends a group of events that belong together. One notch may be reported in several units at
    // once, so just the finest one present is used, never their sum. A notch down gives -120 from
    // a value of 120, from 1 step, or from a distance of 10.0 times 12.
    auto* s = static_cast<State*>(data);
    // Down the screen is toward the user: the other sign than the core's.
    int32_t wheel = s->wheel120 != 0     ? -s->wheel120
                    : s->wheelSteps != 0 ? -120 * s->wheelSteps
                                         : -static_cast<int32_t>(s->wheelDistance * 12.0);
    // Cleared even when nobody is told, or the movement would be added to the next frame's.
    s->wheel120 = 0;
    s->wheelSteps = 0;
    s->wheelDistance = 0;
    if (wheel != 0 && s->input != nullptr && s->pointerPopup != -2) {
        LayerPointer event;
        event.popup = s->pointerPopup;
        event.kind = LayerPointer::Wheel;
        event.at = s->pointerAt;
        event.wheel = wheel;
        s->input->OnPointer(event);
    }
}
void PointerAxisSource(void*, wl_pointer*, uint32_t) {}
void PointerAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}

// The listener filled by name: the library's headers may list more events
// than are answered here, and those stay empty.
wl_pointer_listener MakePointerListener() {
    wl_pointer_listener listener{};
    listener.enter = PointerEnter;
    listener.leave = PointerLeave;
    listener.motion = PointerMotion;
    listener.button = PointerButton;
    listener.axis = PointerAxis;
    listener.frame = PointerFrame;
    listener.axis_source = PointerAxisSource;
    listener.axis_stop = PointerAxisStop;
    listener.axis_discrete = PointerAxisDiscrete;
#ifdef WL_POINTER_AXIS_VALUE120_SINCE_VERSION
    // Headers without this event lack the member; there the function is merely named, which keeps
    // the compiler from warning that it is unused.
    listener.axis_value120 = PointerAxisValue120;
#else
    (void)PointerAxisValue120;
#endif
    return listener;
}
const wl_pointer_listener kPointerListener = MakePointerListener();

// --- the keyboard ---

void DropKeymap(State* s) {
    // Both pointers are nulled, so a repeated call does nothing and KeyboardKey ignores keys until
    // a new keymap arrives.
    if (s->keyState != nullptr) {
        xkb_state_unref(s->keyState);
        s->keyState = nullptr;
    }
    if (s->keymap != nullptr) {
        xkb_keymap_unref(s->keymap);
        s->keymap = nullptr;
    }
}
void KeyboardKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
    auto* s = static_cast<State*>(data);
    // The old keymap goes first. If the new one cannot be read, there is none at all, rather than
    // one that no longer fits the keyboard.
    DropKeymap(s);
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || size == 0) {
        // The descriptor belongs to the receiver and is closed on each path; a mapping outlives
        // the closing of its descriptor.
        close(fd);
        return;
    }
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (text == MAP_FAILED) {
        return;
    }
    if (s->xkb == nullptr) {
        // Made with the first keymap and reused for later ones, until DropKeyboard.
        s->xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    }
    if (s->xkb != nullptr) {
        // The text ends with a zero byte within `size`.
        s->keymap = xkb_keymap_new_from_buffer(
            s->xkb, static_cast<const char*>(text), strnlen(static_cast<const char*>(text), size),
            XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    }
    munmap(text, size);
    // A key state exists only together with its keymap, which is why KeyboardKey tests keyState
    // alone before it uses both.
    if (s->keymap != nullptr) {
        s->keyState = xkb_state_new(s->keymap);
    }
}
void KeyboardEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void KeyboardLeave(void* data, wl_keyboard*, uint32_t, wl_surface*) {
    auto* s = static_cast<State*>(data);
    if (s->input != nullptr) {
        s->input->OnKeyboardLeave();
    }
}
// The library answers -1 for a modifier the keymap does not have; the comparison counts that as
// not held.
bool Held(xkb_state* state, const char* modifier) {
    return xkb_state_mod_name_is_active(state, modifier, XKB_STATE_MODS_EFFECTIVE) > 0;
}
void KeyboardKey(void* data, wl_keyboard*, uint32_t serial, uint32_t, uint32_t key,
                 uint32_t state) {
    auto* s = static_cast<State*>(data);
    s->inputSerial = serial;
    if (s->keyState == nullptr || s->input == nullptr) {
        return;
    }
    if (state != WL_KEYBOARD_KEY_STATE_PRESSED) {
        // A release carries just the raw code, so it has to be matched to its press by code and
        // not by keysym.
        s->input->OnKeyUp(key);
        return;
    }
    LayerKey pressed;
    pressed.code = key;
    // LayerKey keeps the kernel's code while the keymap is asked with 8 added: code 30 is looked
    // up as 38.
    pressed.repeats = xkb_keymap_key_repeats(s->keymap, key + 8) != 0;
    // The keymap's codes are the kernel's plus 8.
    pressed.keysym = xkb_state_key_get_one_sym(s->keyState, key + 8);
    // The modifiers, like the keysym above, come from the state that KeyboardModifiers last
    // updated; key events themselves do not change it.
    pressed.control = Held(s->keyState, XKB_MOD_NAME_CTRL);
    pressed.shift = Held(s->keyState, XKB_MOD_NAME_SHIFT);
    pressed.alt = Held(s->keyState, XKB_MOD_NAME_ALT);
    s->input->OnKey(pressed);
}
void KeyboardModifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched,
                       uint32_t locked, uint32_t group) {
    auto* s = static_cast<State*>(data);
    if (s->keyState != nullptr) {
        // The compositor sends one layout number for the whole group, which goes in the last
        // place, with depressed and latched layouts left 0.
        xkb_state_update_mask(s->keyState, depressed, latched, locked, 0, 0, group);
    }
}
void KeyboardRepeat(void* data, wl_keyboard*, int32_t rate, int32_t delay) {
    // Negative values become 0. In the protocol a rate of 0 means that keys do not repeat.
    static_cast<State*>(data)->repeat = KeyRepeat{rate > 0 ? rate : 0, delay > 0 ? delay : 0};
}
const wl_keyboard_listener kKeyboardListener = {KeyboardKeymap, KeyboardEnter,     KeyboardLeave,
                                                KeyboardKey,    KeyboardModifiers, KeyboardRepeat};

// May be called again whenever the seat changes, each time with the full set. The null checks make
// a device once when it appears and drop it once when it goes.
void SeatCapabilities(void* data, wl_seat* seat, uint32_t capabilities) {
    auto* s = static_cast<State*>(data);
    const bool keys = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (keys && s->keyboard == nullptr) {
        s->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(s->keyboard, &kKeyboardListener, s);
    } else if (!keys && s->keyboard != nullptr) {
        wl_keyboard_destroy(s->keyboard);
        s->keyboard = nullptr;
        // The keymap came from this keyboard and a new one sends its own. The xkb context stays
        // for it.
        DropKeymap(s);
    }
    const bool has = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    if (has && s->pointer == nullptr) {
        s->pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(s->pointer, &kPointerListener, s);
    } else if (!has && s->pointer != nullptr) {
        wl_pointer_destroy(s->pointer);
        s->pointer = nullptr;
    }
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {SeatCapabilities, SeatName};

// The theme's cursor of the first name it has, at `size` pixels.
wl_cursor_image* ThemeCursor(State& s, const std::vector<std::string>& names, int32_t size) {
    // The theme is loaded again only for another size; if loading failed, the next call tries once
    // more. The returned image belongs to the theme and is valid until that is destroyed.
    if (s.cursorTheme == nullptr || s.cursorThemeSize != size) {
        if (s.cursorTheme != nullptr) {
            wl_cursor_theme_destroy(s.cursorTheme);
        }
        const char* theme = std::getenv("XCURSOR_THEME");
        s.cursorTheme = wl_cursor_theme_load(theme, size, s.shm);
        s.cursorThemeSize = size;
    }
    if (s.cursorTheme == nullptr) {
        return nullptr;
    }
    // The names are tried in order. Just the first image is used, so an animated cursor stands
    // still.
    for (const std::string& name : names) {
        const wl_cursor* cursor = wl_cursor_theme_get_cursor(s.cursorTheme, name.c_str());
        if (cursor != nullptr && cursor->image_count > 0) {
            return cursor->images[0];
        }
    }
    return nullptr;
}

// The cursor theme's size: XCURSOR_SIZE where it is set, else 24.
int32_t ThemeSize() {
    const char* size = std::getenv("XCURSOR_SIZE");
    // Text that is no number gives 0 and so the default: "48" gives 48, while "abc" and "300" both
    // give 24.
    const int value = size != nullptr ? std::atoi(size) : 0;
    return value > 0 && value <= 256 ? value : 24;
}

}  // namespace

void WaylandLayer::State::ShowCursor() {
    // Without the pointer over a surface there is no current enter serial to set a cursor with.
    // PointerEnter calls this again later.
    if (pointer == nullptr || !pointerOver) {
        return;
    }
    if (cursorSurface == nullptr) {
        cursorSurface = wl_compositor_create_surface(compositor);
    }
    const std::vector<std::string> arrow = {"default", "left_ptr"};
    // When `own` is false the cursor may be empty, so it must not be read below without testing
    // `own` first.
    const bool own = cursor && pointerPopup == -1;  // a popup shows the arrow
    const std::vector<std::string>& names = own ? cursor->names : arrow;
    // The theme's cursor is preferred; the caller's own picture is used just when the theme has
    // none of the names.
    if (wl_cursor_image* image = ThemeCursor(*this, names, ThemeSize())) {
        wl_surface_attach(cursorSurface, wl_cursor_image_get_buffer(image), 0, 0);
        wl_surface_damage(cursorSurface, 0, 0, static_cast<int32_t>(image->width),
                          static_cast<int32_t>(image->height));
        wl_surface_commit(cursorSurface);
        wl_pointer_set_cursor(pointer, enterSerial, cursorSurface,
                              static_cast<int32_t>(image->hotspot_x),
                              static_cast<int32_t>(image->hotspot_y));
        return;
    }
    // The picture must hold exactly side * side pixels, because the copy below writes all of them
    // into a buffer of that size.
    if (!own || cursor->side <= 0 ||
        cursor->argb.size() != static_cast<size_t>(cursor->side) * cursor->side) {
        // No theme and no picture: the compositor's own.
        wl_pointer_set_cursor(pointer, enterSerial, nullptr, 0, 0);
        return;
    }
    std::string error;
    // The picture is square, so comparing the width is enough. A buffer still marked busy is
    // replaced instead of painted over.
    if (cursorBuffer.busy || cursorBuffer.width != cursor->side) {
        FreeBuffer(cursorBuffer);
        if (!MakeShmBuffer(shm, cursor->side, cursor->side, cursorBuffer, &error)) {
            return;
        }
    }
    std::copy(cursor->argb.begin(), cursor->argb.end(), cursorBuffer.pixels);
    wl_surface_attach(cursorSurface, cursorBuffer.buffer, 0, 0);
    cursorBuffer.busy = true;
    wl_surface_damage(cursorSurface, 0, 0, cursor->side, cursor->side);
    wl_surface_commit(cursorSurface);
    wl_pointer_set_cursor(pointer, enterSerial, cursorSurface, cursor->hot.x, cursor->hot.y);
}

// Also releases the xkb context, which SeatCapabilities keeps when a keyboard merely goes away.
void DropKeyboard(WaylandLayer::State* s) {
    DropKeymap(s);
    if (s->keyboard != nullptr) {
        wl_keyboard_destroy(s->keyboard);
        s->keyboard = nullptr;
    }
    if (s->xkb != nullptr) {
        xkb_context_unref(s->xkb);
        s->xkb = nullptr;
    }
}

Point DevicePoint(const WaylandLayer::State* s, wl_fixed_t x, wl_fixed_t y) {
    // 24.8 fixed logical pixels: the device pixel under them.
    const int64_t n = s->SurfaceScale120();
    const auto device = [n](wl_fixed_t v) {
        return static_cast<int32_t>(FloorDiv(int64_t{v} * n, 256 * 120));
    };
    return Point{device(x), device(y)};
}

// The pointer and keyboard do not exist yet after this call; they are made once the seat's
// capabilities are dispatched.
void ListenToSeat(WaylandLayer::State* s) {
    wl_seat_add_listener(s->seat, &kSeatListener, s);
}
