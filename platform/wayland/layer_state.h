// What the overlay's layer surface keeps of its Wayland connection: the
// globals it bound, the outputs and their places, the seat's pointer and
// its cursor, the surface and its buffers. Shared by the files that answer
// the compositor's events (registry and outputs, seat, surface).
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "platform/wayland/output_place.h"
#include "platform/wayland/wayland_layer.h"

struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct wl_cursor_theme;
struct xdg_wm_base;
struct xdg_surface;
struct xdg_popup;
struct wp_viewporter;
struct zwlr_screencopy_manager_v1;
struct wp_viewport;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

// A buffer in shared memory, used again once the compositor released it.
struct ShmBuffer {
    wl_buffer* buffer = nullptr;
    uint32_t* pixels = nullptr;
    size_t bytes = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool busy = false;  // attached and not yet released
};

// A buffer of w x h ARGB pixels from a new shared-memory pool; false, and
// why, when the memory cannot be had. `released` hears when the compositor
// lets it go.
bool MakeShmBuffer(wl_shm* shm, int32_t w, int32_t h, ShmBuffer& b, std::string* error,
                   uint32_t format = WL_SHM_FORMAT_ARGB8888);
void FreeBuffer(ShmBuffer& b);

struct WaylandLayer::State {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    zwlr_layer_shell_v1* shell = nullptr;
    zxdg_output_manager_v1* outputManager = nullptr;
    // Each output with its place in the compositor's layout: xdg-output's
    // logical place where it is offered, else the output's own position
    // and mode.
    struct Output {
        State* owner = nullptr;
        wl_output* output = nullptr;
        uint32_t name = 0;  // the registry's
        zxdg_output_v1* xdg = nullptr;
        Rect logical;
        bool logicalKnown = false;  // xdg-output said it
        int32_t scale = 1;          // wl_output's, a whole number
        int32_t modeWidth = 0;
        int32_t modeHeight = 0;
    };
    std::vector<Output*> outputs;
    bool outputsChanged = false;
    size_t surfaceOutput = 0;  // the output the surface lies on
    wl_seat* seat = nullptr;
    wl_pointer* pointer = nullptr;
    LayerInput* input = nullptr;
    Point pointerAt;
    uint32_t enterSerial = 0;
    // The keyboard, read through the compositor's keymap.
    wl_keyboard* keyboard = nullptr;
    xkb_context* xkb = nullptr;
    xkb_keymap* keymap = nullptr;
    xkb_state* keyState = nullptr;
    KeyRepeat repeat;
    bool pointerOver = false;
    // The wheel within one pointer frame: 120ths where the seat sends
    // them, else notches, else distance (10 a notch).
    int32_t wheel120 = 0;
    int32_t wheelSteps = 0;
    double wheelDistance = 0;
    // The cursor over the surface: its own surface and the picture shown.
    wl_surface* cursorSurface = nullptr;
    wl_cursor_theme* cursorTheme = nullptr;
    int32_t cursorThemeSize = 0;
    std::optional<LayerCursor> cursor;
    ShmBuffer cursorBuffer;
    // The last serial of a press or key, which a popup's grab names.
    uint32_t inputSerial = 0;
    // The surface the pointer is over: -1 the overlay's, else a popup's.
    int32_t pointerPopup = -1;
    xdg_wm_base* wmBase = nullptr;
    struct Popup {
        wl_surface* surface = nullptr;
        xdg_surface* shell = nullptr;
        xdg_popup* popup = nullptr;
        wp_viewport* viewport = nullptr;
        bool configured = false;
        ShmBuffer buffers[2];
    };
    std::vector<Popup*> popups;
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layer = nullptr;
    bool configured = false;
    // A frame callback on its way, and the margin that waits for it.
    wl_callback* frame = nullptr;
    std::optional<Point> waitingMargin;
    bool closed = false;
    // Two buffers: one the compositor may still read, one to paint.
    ShmBuffer buffers[2];
    uint8_t opacity = 255;
    bool above = true;  // the overlay layer, else the bottom one
    bool holdOutput = false;
    Point at{-1, -1};   // the margins
    int32_t width = 0;  // the picture's, device pixels
    int32_t height = 0;
    ScaledPlace place;  // the surface's buffer and size around the picture
    wp_viewporter* viewporter = nullptr;
    wp_viewport* viewport = nullptr;
    zwlr_screencopy_manager_v1* screencopy = nullptr;

    ~State();

    // A free buffer of the picture's size, made anew when the size changed.
    ShmBuffer* FreeBufferOf(int32_t w, int32_t h, std::string* error);
    // The layer surface on output `index`, made anew (with its buffers) when
    // it lay on another.
    void MakeSurface(size_t index);
    // The layer surface and its buffers gone (the overlay hidden).
    void DropSurface();
    // Where a window goes: on the output it covers most, or on the
    // surface's own while it is held there.
    std::optional<ScaledPlace> Place(const Rect& window) const;
    // Each output's place in the layout and its scale.
    std::vector<ScaledOutput> ScaledOutputs() const;
    // The scale of the output the surface lies on (120ths).
    int32_t SurfaceScale120() const;
    // Sets the margin and commits it, asking to hear when it is shown.
    void CommitMargin(Point margin);
    // Shows the cursor asked for over the surface (the pointer on it).
    void ShowCursor();
};

// Binds the globals the overlay uses as the registry announces them, and
// follows the outputs' places.
extern const wl_registry_listener kLayerRegistryListener;
// A place on the surface the pointer reports (logical, 24.8 fixed) in the
// surface's device pixels.
Point DevicePoint(const WaylandLayer::State* s, wl_fixed_t x, wl_fixed_t y);
// Takes the seat's pointer and keyboard as the seat offers them.
void ListenToSeat(WaylandLayer::State* s);
// Popups: xdg-shell's base bound; the popups gone.
void BindWmBase(WaylandLayer::State* s, wl_registry* registry, uint32_t name, uint32_t version);
void DropPopups(WaylandLayer::State* s, size_t first);
// The popup of a surface, -1 for none.
int32_t PopupOf(const WaylandLayer::State* s, const wl_surface* surface);
// The keyboard and its keymap gone.
void DropKeyboard(WaylandLayer::State* s);
