// The seat's pointer over the overlay's layer surface, and the cursor shown
// over it.
#include <linux/input-event-codes.h>
#include <wayland-cursor.h>

#include <algorithm>
#include <cstdlib>

#include "platform/wayland/layer_state.h"

namespace {

// --- the seat's pointer ---

using State = WaylandLayer::State;

void Tell(State* s, LayerPointer::Kind kind) {
    if (s->input != nullptr) {
        LayerPointer event;
        event.kind = kind;
        event.at = s->pointerAt;
        s->input->OnPointer(event);
    }
}
Point PointOf(wl_fixed_t x, wl_fixed_t y) {
    return Point{wl_fixed_to_int(x), wl_fixed_to_int(y)};
}
void PointerEnter(void* data, wl_pointer*, uint32_t serial, wl_surface*, wl_fixed_t x,
                  wl_fixed_t y) {
    auto* s = static_cast<State*>(data);
    s->pointerAt = PointOf(x, y);
    s->enterSerial = serial;
    s->pointerOver = true;
    s->ShowCursor();
    Tell(s, LayerPointer::Enter);
}
void PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*) {
    auto* s = static_cast<State*>(data);
    s->pointerOver = false;
    Tell(s, LayerPointer::Leave);
}
void PointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
    auto* s = static_cast<State*>(data);
    s->pointerAt = PointOf(x, y);
    Tell(s, LayerPointer::Motion);
}
void PointerButton(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
    auto* s = static_cast<State*>(data);
    if ((button != BTN_LEFT && button != BTN_RIGHT) || s->input == nullptr) {
        return;
    }
    LayerPointer event;
    event.kind =
        state == WL_POINTER_BUTTON_STATE_PRESSED ? LayerPointer::Press : LayerPointer::Release;
    event.at = s->pointerAt;
    event.leftButton = button == BTN_LEFT;
    s->input->OnPointer(event);
}
void PointerAxis(void* data, wl_pointer*, uint32_t, uint32_t axis, wl_fixed_t value) {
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
    auto* s = static_cast<State*>(data);
    // Down the screen is toward the user: the other sign than the core's.
    int32_t wheel = s->wheel120 != 0     ? -s->wheel120
                    : s->wheelSteps != 0 ? -120 * s->wheelSteps
                                         : -static_cast<int32_t>(s->wheelDistance * 12.0);
    s->wheel120 = 0;
    s->wheelSteps = 0;
    s->wheelDistance = 0;
    if (wheel != 0 && s->input != nullptr) {
        LayerPointer event;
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
    listener.axis_value120 = PointerAxisValue120;
#else
    (void)PointerAxisValue120;
#endif
    return listener;
}
const wl_pointer_listener kPointerListener = MakePointerListener();

void SeatCapabilities(void* data, wl_seat* seat, uint32_t capabilities) {
    auto* s = static_cast<State*>(data);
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
    const int value = size != nullptr ? std::atoi(size) : 0;
    return value > 0 && value <= 256 ? value : 24;
}

}  // namespace

void WaylandLayer::State::ShowCursor() {
    if (pointer == nullptr || !pointerOver) {
        return;
    }
    if (cursorSurface == nullptr) {
        cursorSurface = wl_compositor_create_surface(compositor);
    }
    const std::vector<std::string> arrow = {"default", "left_ptr"};
    const std::vector<std::string>& names = cursor ? cursor->names : arrow;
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
    if (!cursor || cursor->side <= 0 ||
        cursor->argb.size() != static_cast<size_t>(cursor->side) * cursor->side) {
        // No theme and no picture: the compositor's own.
        wl_pointer_set_cursor(pointer, enterSerial, nullptr, 0, 0);
        return;
    }
    std::string error;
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

void ListenToSeat(WaylandLayer::State* s) {
    wl_seat_add_listener(s->seat, &kSeatListener, s);
}
