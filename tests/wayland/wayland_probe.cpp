// A Wayland client for the end-to-end tests under a headless compositor.
//
// It always creates a virtual pointer and stays connected, so that a seat
// without input devices offers clients a pointer and the compositor's own
// cursor commands reach them. With --window it also shows a window of one
// colour (with --picture, a rectangle of another colour in it) and prints
// what its pointer does, one line each:
//   enter X Y / button X Y pressed|released / axis X Y VALUE
// With --drive it reads commands from standard input and sends them
// through its virtual pointer (which, unlike the compositor's own cursor
// commands, moves the pointer while a button is held), printing "done"
// once the compositor has them:
//   move X Y W H   the pointer to (X, Y) of a W x H layout
//   press / release   the left button
//   key NAME [ctrl|shift]   a key (its keysym's name: Escape, Down, a) pressed
//                  and let go, with Ctrl or Shift held, through a virtual
//                  keyboard held for the whole run (a US keymap)
//   hold NAME / let NAME   the key only pressed (held down), only let go
// It runs until it is killed or the compositor goes.
#include <linux/input-event-codes.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "virtual-keyboard-client-protocol.h"
#include "virtual-pointer-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

struct Probe {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    xdg_wm_base* wmBase = nullptr;
    zwlr_virtual_pointer_manager_v1* pointerManager = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboardManager = nullptr;
    zwlr_virtual_pointer_v1* virtualPointer = nullptr;
    wl_pointer* pointer = nullptr;
    wl_surface* surface = nullptr;
    wl_buffer* buffer = nullptr;
    uint32_t colour = 0xff000000;
    // A rectangle of another colour in the window (a picture shown there).
    int pictureX = 0, pictureY = 0, pictureW = 0, pictureH = 0;
    uint32_t pictureColour = 0xff000000;
    int width = 640;
    int height = 480;
    double x = 0;
    double y = 0;
};

void Say(const char* format, double a, double b, const char* tail) {
    std::printf(format, a, b, tail);
    std::fflush(stdout);
}

wl_buffer* MakeBuffer(Probe& probe) {
    const int stride = probe.width * 4;
    const size_t size = static_cast<size_t>(stride) * probe.height;
    const int fd = memfd_create("wayland-probe", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
        std::perror("wayland-probe: buffer");
        std::exit(1);
    }
    void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        std::perror("wayland-probe: mmap");
        std::exit(1);
    }
    auto* pixels = static_cast<uint32_t*>(data);
    for (size_t i = 0; i < size / 4; ++i)
        pixels[i] = probe.colour;
    for (int y = probe.pictureY; y < probe.pictureY + probe.pictureH && y < probe.height; ++y) {
        for (int x = probe.pictureX; x < probe.pictureX + probe.pictureW && x < probe.width; ++x) {
            pixels[static_cast<size_t>(y) * probe.width + x] = probe.pictureColour;
        }
    }
    munmap(data, size);
    wl_shm_pool* pool = wl_shm_create_pool(probe.shm, fd, static_cast<int32_t>(size));
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, probe.width, probe.height, stride,
                                                  WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

// --- the pointer of the seat, as the window sees it ---

void PointerEnter(void* data, wl_pointer*, uint32_t, wl_surface*, wl_fixed_t x, wl_fixed_t y) {
    auto* probe = static_cast<Probe*>(data);
    probe->x = wl_fixed_to_double(x);
    probe->y = wl_fixed_to_double(y);
    Say("enter %.0f %.0f%s\n", probe->x, probe->y, "");
}
void PointerLeave(void*, wl_pointer*, uint32_t, wl_surface*) {}
void PointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
    auto* probe = static_cast<Probe*>(data);
    probe->x = wl_fixed_to_double(x);
    probe->y = wl_fixed_to_double(y);
}
void PointerButton(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t, uint32_t state) {
    auto* probe = static_cast<Probe*>(data);
    Say("button %.0f %.0f %s\n", probe->x, probe->y,
        state == WL_POINTER_BUTTON_STATE_PRESSED ? "pressed" : "released");
}
void PointerAxis(void* data, wl_pointer*, uint32_t, uint32_t, wl_fixed_t value) {
    auto* probe = static_cast<Probe*>(data);
    std::printf("axis %.0f %.0f %.0f\n", probe->x, probe->y, wl_fixed_to_double(value));
    std::fflush(stdout);
}
void PointerFrame(void*, wl_pointer*) {}
void PointerAxisSource(void*, wl_pointer*, uint32_t) {}
void PointerAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
void PointerAxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}

// The listeners are filled by name: the library's headers may list more
// events than this client answers, and those stay empty.
wl_pointer_listener PointerListener() {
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
    return listener;
}
const wl_pointer_listener kPointerListener = PointerListener();

void SeatCapabilities(void* data, wl_seat* seat, uint32_t capabilities) {
    auto* probe = static_cast<Probe*>(data);
    if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && probe->surface && !probe->pointer) {
        probe->pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(probe->pointer, &kPointerListener, probe);
    }
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {SeatCapabilities, SeatName};

// --- the window ---

void WmBasePing(void*, xdg_wm_base* base, uint32_t serial) {
    xdg_wm_base_pong(base, serial);
}
const xdg_wm_base_listener kWmBaseListener = {WmBasePing};

void SurfaceConfigure(void* data, xdg_surface* surface, uint32_t serial) {
    auto* probe = static_cast<Probe*>(data);
    xdg_surface_ack_configure(surface, serial);
    if (probe->buffer)
        wl_buffer_destroy(probe->buffer);
    probe->buffer = MakeBuffer(*probe);
    wl_surface_attach(probe->surface, probe->buffer, 0, 0);
    wl_surface_damage(probe->surface, 0, 0, probe->width, probe->height);
    wl_surface_commit(probe->surface);
}
const xdg_surface_listener kSurfaceListener = {SurfaceConfigure};

void ToplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array*) {
    auto* probe = static_cast<Probe*>(data);
    if (width > 0 && height > 0) {
        probe->width = width;
        probe->height = height;
    }
}
void ToplevelClose(void*, xdg_toplevel*) {
    std::exit(0);
}
xdg_toplevel_listener ToplevelListener() {
    xdg_toplevel_listener listener{};
    listener.configure = ToplevelConfigure;
    listener.close = ToplevelClose;
    return listener;
}
const xdg_toplevel_listener kToplevelListener = ToplevelListener();

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* probe = static_cast<Probe*>(data);
    const std::string which = interface;
    if (which == wl_compositor_interface.name) {
        probe->compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    } else if (which == wl_shm_interface.name) {
        probe->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (which == wl_seat_interface.name && !probe->seat) {
        probe->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 5));
        wl_seat_add_listener(probe->seat, &kSeatListener, probe);
    } else if (which == xdg_wm_base_interface.name) {
        probe->wmBase =
            static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        xdg_wm_base_add_listener(probe->wmBase, &kWmBaseListener, probe);
    } else if (which == zwp_virtual_keyboard_manager_v1_interface.name) {
        probe->keyboardManager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (which == zwlr_virtual_pointer_manager_v1_interface.name) {
        probe->pointerManager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

// A virtual keyboard with a US keymap: the keymap, its modifiers' masks.
struct Keys {
    zwp_virtual_keyboard_v1* keyboard = nullptr;
    xkb_keymap* keymap = nullptr;
};

Keys MakeKeys(zwp_virtual_keyboard_manager_v1* manager, wl_seat* seat) {
    Keys keys;
    if (manager == nullptr) {
        return keys;
    }
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    keys.keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_context_unref(context);
    if (keys.keymap == nullptr) {
        return keys;
    }
    char* text = xkb_keymap_get_as_string(keys.keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("probe-keymap", MFD_CLOEXEC);
    if (fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size)) {
        keys.keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
        zwp_virtual_keyboard_v1_keymap(keys.keyboard, XKB_KEYMAP_FORMAT_TEXT_V1, fd,
                                       static_cast<uint32_t>(size));
    }
    if (fd >= 0) {
        close(fd);
    }
    std::free(text);
    return keys;
}

// The keymap's code of the key whose first level is the keysym, 0 for none.
xkb_keycode_t CodeOf(xkb_keymap* keymap, xkb_keysym_t sym) {
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
         code <= xkb_keymap_max_keycode(keymap); ++code) {
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms) > 0 && syms[0] == sym) {
            return code;
        }
    }
    return 0;
}

// Presses and lets go a key ("key"), or only presses it ("hold") or only
// lets it go ("let").
void PressKey(const Keys& keys, uint32_t time, const std::string& how, const std::string& name,
              const std::string& held) {
    if (keys.keyboard == nullptr) {
        return;
    }
    const xkb_keycode_t code =
        CodeOf(keys.keymap, xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_CASE_INSENSITIVE));
    if (code == 0) {
        std::fprintf(stderr, "wayland-probe: no key %s\n", name.c_str());
        return;
    }
    const xkb_mod_index_t mod =
        held.empty() ? XKB_MOD_INVALID
                     : xkb_keymap_mod_get_index(
                           keys.keymap, held == "ctrl" ? XKB_MOD_NAME_CTRL : XKB_MOD_NAME_SHIFT);
    const uint32_t mask = mod == XKB_MOD_INVALID ? 0 : 1u << mod;
    zwp_virtual_keyboard_v1_modifiers(keys.keyboard, mask, 0, 0, 0);
    // The keymap's codes are the kernel's plus 8.
    if (how != "let") {
        zwp_virtual_keyboard_v1_key(keys.keyboard, time, code - 8, WL_KEYBOARD_KEY_STATE_PRESSED);
    }
    if (how != "hold") {
        zwp_virtual_keyboard_v1_key(keys.keyboard, time + 1, code - 8,
                                    WL_KEYBOARD_KEY_STATE_RELEASED);
        zwp_virtual_keyboard_v1_modifiers(keys.keyboard, 0, 0, 0, 0);
    }
}

// Sends the pointer and key commands read from standard input until it
// ends.
void Drive(wl_display* display, zwlr_virtual_pointer_v1* pointer, const Keys& keys) {
    pollfd fds[2] = {{0, POLLIN, 0}, {wl_display_get_fd(display), POLLIN, 0}};
    std::string pending;
    uint32_t time = 0;
    while (true) {
        wl_display_flush(display);
        if (poll(fds, 2, -1) < 0) {
            return;
        }
        if ((fds[1].revents & POLLIN) != 0 && wl_display_dispatch(display) < 0) {
            return;
        }
        if ((fds[0].revents & (POLLIN | POLLHUP)) == 0) {
            continue;
        }
        char bytes[256];
        const ssize_t n = read(0, bytes, sizeof bytes);
        if (n <= 0) {
            return;
        }
        pending.append(bytes, static_cast<size_t>(n));
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::istringstream line(pending.substr(0, end));
            pending.erase(0, end + 1);
            std::string command;
            line >> command;
            time += 10;
            if (command == "move") {
                uint32_t x = 0, y = 0, w = 1, h = 1;
                line >> x >> y >> w >> h;
                zwlr_virtual_pointer_v1_motion_absolute(pointer, time, x, y, w, h);
            } else if (command == "key" || command == "hold" || command == "let") {
                std::string name;
                std::string held;
                line >> name >> held;
                PressKey(keys, time, command, name, held);
            } else if (command == "press" || command == "release") {
                zwlr_virtual_pointer_v1_button(pointer, time, BTN_LEFT,
                                               command == "press"
                                                   ? WL_POINTER_BUTTON_STATE_PRESSED
                                                   : WL_POINTER_BUTTON_STATE_RELEASED);
            }
            zwlr_virtual_pointer_v1_frame(pointer);
            wl_display_roundtrip(display);
            std::printf("done\n");
            std::fflush(stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Probe probe;
    bool window = false;
    bool drive = false;
    std::string title = "probe";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window" && i + 1 < argc) {
            window = true;
            title = argv[++i];
        } else if (arg == "--drive") {
            drive = true;
        } else if (arg == "--picture" && i + 5 < argc) {
            probe.pictureX = std::atoi(argv[++i]);
            probe.pictureY = std::atoi(argv[++i]);
            probe.pictureW = std::atoi(argv[++i]);
            probe.pictureH = std::atoi(argv[++i]);
            probe.pictureColour =
                0xff000000u | static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 16));
        } else if (arg == "--colour" && i + 1 < argc) {
            probe.colour =
                0xff000000u | static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 16));
        } else {
            std::fprintf(stderr,
                         "usage: wayland_probe [--window TITLE] [--colour RRGGBB] "
                         "[--picture X Y W H RRGGBB] [--drive]\n");
            return 2;
        }
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland-probe: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &probe);
    wl_display_roundtrip(display);
    if (!probe.compositor || !probe.shm || !probe.seat || !probe.wmBase || !probe.pointerManager) {
        std::fprintf(stderr, "wayland-probe: the compositor lacks an interface it needs\n");
        return 1;
    }
    probe.virtualPointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(probe.pointerManager, probe.seat);
    if (window) {
        probe.surface = wl_compositor_create_surface(probe.compositor);
        xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(probe.wmBase, probe.surface);
        xdg_surface_add_listener(shellSurface, &kSurfaceListener, &probe);
        xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
        xdg_toplevel_add_listener(toplevel, &kToplevelListener, &probe);
        xdg_toplevel_set_title(toplevel, title.c_str());
        xdg_toplevel_set_app_id(toplevel, "plenwick-probe");
        wl_surface_commit(probe.surface);
    }
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);

    if (drive) {
        const Keys keys = MakeKeys(probe.keyboardManager, probe.seat);
        wl_display_roundtrip(display);
        Drive(display, probe.virtualPointer, keys);
    }
    while (wl_display_dispatch(display) >= 0) {
    }
    wl_display_disconnect(display);
    return 0;
}
