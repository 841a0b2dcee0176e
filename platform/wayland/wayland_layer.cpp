#include "platform/wayland/wayland_layer.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstring>
#include <optional>
#include <vector>

#include <wlr-layer-shell-unstable-v1-client-protocol.h>
#include <xdg-output-unstable-v1-client-protocol.h>
#include "platform/present/transparent_key.h"
#include "platform/wayland/output_place.h"

namespace {

// A buffer in shared memory, used again once the compositor released it.
struct ShmBuffer {
    wl_buffer* buffer = nullptr;
    uint32_t* pixels = nullptr;
    size_t bytes = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool busy = false;  // attached and not yet released
};

void BufferRelease(void* data, wl_buffer* /*buffer*/) {
    static_cast<ShmBuffer*>(data)->busy = false;
}
const wl_buffer_listener kBufferListener = {BufferRelease};

void FreeBuffer(ShmBuffer& b) {
    if (b.buffer != nullptr) {
        wl_buffer_destroy(b.buffer);
    }
    if (b.pixels != nullptr) {
        munmap(b.pixels, b.bytes);
    }
    b = ShmBuffer{};
}

}  // namespace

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
        wl_output* output = nullptr;
        zxdg_output_v1* xdg = nullptr;
        Rect logical;
        bool logicalKnown = false;  // xdg-output said it
    };
    std::vector<Output*> outputs;
    size_t surfaceOutput = 0;  // the output the surface lies on
    wl_seat* seat = nullptr;
    wl_pointer* pointer = nullptr;
    LayerInput* input = nullptr;
    Point pointerAt;
    // The wheel within one pointer frame: 120ths where the seat sends
    // them, else notches, else distance (10 a notch).
    int32_t wheel120 = 0;
    int32_t wheelSteps = 0;
    double wheelDistance = 0;
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layer = nullptr;
    bool configured = false;
    // A frame callback on its way, and the margin that waits for it.
    wl_callback* frame = nullptr;
    std::optional<Point> waitingMargin;
    bool closed = false;
    // Two buffers: one the compositor may still read, one to paint.
    ShmBuffer buffers[2];
    Point at{-1, -1};
    int32_t width = 0;
    int32_t height = 0;

    ~State() {
        for (ShmBuffer& b : buffers) {
            FreeBuffer(b);
        }
        if (frame != nullptr) {
            wl_callback_destroy(frame);
        }
        if (layer != nullptr) {
            zwlr_layer_surface_v1_destroy(layer);
        }
        if (surface != nullptr) {
            wl_surface_destroy(surface);
        }
        if (shell != nullptr) {
            zwlr_layer_shell_v1_destroy(shell);
        }
        if (pointer != nullptr) {
            wl_pointer_destroy(pointer);
        }
        if (seat != nullptr) {
            wl_seat_destroy(seat);
        }
        for (Output* o : outputs) {
            if (o->xdg != nullptr) {
                zxdg_output_v1_destroy(o->xdg);
            }
            wl_output_destroy(o->output);
            delete o;
        }
        if (outputManager != nullptr) {
            zxdg_output_manager_v1_destroy(outputManager);
        }
        if (shm != nullptr) {
            wl_shm_destroy(shm);
        }
        if (compositor != nullptr) {
            wl_compositor_destroy(compositor);
        }
        if (registry != nullptr) {
            wl_registry_destroy(registry);
        }
        if (display != nullptr) {
            wl_display_disconnect(display);
        }
    }

    // A free buffer of the picture's size, made anew when the size changed.
    ShmBuffer* FreeBufferOf(int32_t w, int32_t h, std::string* error);
    // The layer surface on output `index`, made anew (with its buffers) when
    // it lay on another.
    void MakeSurface(size_t index);
    // Each output's place in the layout.
    std::vector<Rect> OutputRects() const;
    // Sets the margin and commits it, asking to hear when it is shown.
    void CommitMargin(Point margin);
};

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
void PointerEnter(void* data, wl_pointer*, uint32_t, wl_surface*, wl_fixed_t x, wl_fixed_t y) {
    auto* s = static_cast<State*>(data);
    s->pointerAt = PointOf(x, y);
    Tell(s, LayerPointer::Enter);
}
void PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*) {
    Tell(static_cast<State*>(data), LayerPointer::Leave);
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

// --- the outputs and their places ---

using Output = WaylandLayer::State::Output;

void OutputGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t,
                    const char*, const char*, int32_t) {
    auto* o = static_cast<Output*>(data);
    if (!o->logicalKnown) {
        o->logical = Rect{x, y, x + o->logical.Width(), y + o->logical.Height()};
    }
}
void OutputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    auto* o = static_cast<Output*>(data);
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0 && !o->logicalKnown) {
        o->logical =
            Rect{o->logical.left, o->logical.top, o->logical.left + width, o->logical.top + height};
    }
}
void OutputDone(void*, wl_output*) {}
void OutputScale(void*, wl_output*, int32_t) {}
wl_output_listener MakeOutputListener() {
    wl_output_listener listener{};
    listener.geometry = OutputGeometry;
    listener.mode = OutputMode;
    listener.done = OutputDone;
    listener.scale = OutputScale;
    return listener;
}
const wl_output_listener kOutputListener = MakeOutputListener();

void XdgPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y) {
    auto* o = static_cast<Output*>(data);
    o->logical = Rect{x, y, x + o->logical.Width(), y + o->logical.Height()};
    o->logicalKnown = true;
}
void XdgSize(void* data, zxdg_output_v1*, int32_t width, int32_t height) {
    auto* o = static_cast<Output*>(data);
    o->logical =
        Rect{o->logical.left, o->logical.top, o->logical.left + width, o->logical.top + height};
    o->logicalKnown = true;
}
void XdgDone(void*, zxdg_output_v1*) {}
void XdgName(void*, zxdg_output_v1*, const char*) {}
void XdgDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener kXdgOutputListener = {XdgPosition, XdgSize, XdgDone, XdgName,
                                                    XdgDescription};

void WatchXdgOutput(State* s, Output* o) {
    if (s->outputManager != nullptr && o->xdg == nullptr) {
        o->xdg = zxdg_output_manager_v1_get_xdg_output(s->outputManager, o->output);
        zxdg_output_v1_add_listener(o->xdg, &kXdgOutputListener, o);
    }
}

void RegistryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                    uint32_t version) {
    auto* s = static_cast<WaylandLayer::State*>(data);
    const auto at_most = [version](uint32_t wanted) { return version < wanted ? version : wanted; };
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        s->compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, at_most(4)));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        s->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        s->shell = static_cast<zwlr_layer_shell_v1*>(
            wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, at_most(4)));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && s->seat == nullptr) {
        // Version 8 sends the wheel in 120ths; 5 has pointer frames.
        s->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, at_most(8)));
        wl_seat_add_listener(s->seat, &kSeatListener, s);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto* o = new Output;
        o->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, at_most(2)));
        wl_output_add_listener(o->output, &kOutputListener, o);
        s->outputs.push_back(o);
        WatchXdgOutput(s, o);
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        s->outputManager = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, at_most(2)));
        for (Output* o : s->outputs) {
            WatchXdgOutput(s, o);
        }
    }
}
void RegistryGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {RegistryGlobal, RegistryGlobalRemove};

void LayerConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t, uint32_t) {
    auto* s = static_cast<WaylandLayer::State*>(data);
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    s->configured = true;
}
void LayerClosed(void* data, zwlr_layer_surface_v1*) {
    static_cast<WaylandLayer::State*>(data)->closed = true;
}
const zwlr_layer_surface_v1_listener kLayerListener = {LayerConfigure, LayerClosed};

}  // namespace

ShmBuffer* WaylandLayer::State::FreeBufferOf(int32_t w, int32_t h, std::string* error) {
    for (ShmBuffer& b : buffers) {
        if (!b.busy && b.width == w && b.height == h) {
            return &b;
        }
    }
    for (ShmBuffer& b : buffers) {
        if (b.busy) {
            continue;
        }
        FreeBuffer(b);
        const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
        const int fd = memfd_create("plenwick-picture", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
            *error = std::string("no shared memory for the picture: ") + std::strerror(errno);
            if (fd >= 0) {
                close(fd);
            }
            return nullptr;
        }
        void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (mapped == MAP_FAILED) {
            *error = std::string("the picture's memory cannot be mapped: ") + std::strerror(errno);
            close(fd);
            return nullptr;
        }
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(bytes));
        b.buffer = wl_shm_pool_create_buffer(pool, 0, w, h, w * 4, WL_SHM_FORMAT_ARGB8888);
        wl_shm_pool_destroy(pool);
        close(fd);
        wl_buffer_add_listener(b.buffer, &kBufferListener, &b);
        b.pixels = static_cast<uint32_t*>(mapped);
        b.bytes = bytes;
        b.width = w;
        b.height = h;
        return &b;
    }
    // Both are with the compositor: wait until it lets one go.
    while (buffers[0].busy && buffers[1].busy) {
        if (wl_display_dispatch(display) < 0) {
            *error = "the compositor went away";
            return nullptr;
        }
    }
    return FreeBufferOf(w, h, error);
}

std::vector<Rect> WaylandLayer::State::OutputRects() const {
    std::vector<Rect> rects;
    for (const Output* o : outputs) {
        rects.push_back(o->logical);
    }
    return rects;
}

void WaylandLayer::State::MakeSurface(size_t index) {
    if (layer != nullptr && index == surfaceOutput) {
        return;
    }
    // A layer surface stays on the output it was made for.
    for (ShmBuffer& b : buffers) {
        FreeBuffer(b);
    }
    if (frame != nullptr) {
        wl_callback_destroy(frame);
        frame = nullptr;
    }
    waitingMargin.reset();
    if (layer != nullptr) {
        zwlr_layer_surface_v1_destroy(layer);
        wl_surface_destroy(surface);
    }
    surfaceOutput = index;
    configured = false;
    at = Point{-1, -1};
    width = 0;
    height = 0;
    surface = wl_compositor_create_surface(compositor);
    layer = zwlr_layer_shell_v1_get_layer_surface(shell, surface, outputs[index]->output,
                                                  ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "plenwick");
    zwlr_layer_surface_v1_add_listener(layer, &kLayerListener, this);
    zwlr_layer_surface_v1_set_anchor(
        layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    zwlr_layer_surface_v1_set_exclusive_zone(layer, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        layer, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
}

namespace {

void FrameDone(void* data, wl_callback* callback, uint32_t) {
    auto* s = static_cast<State*>(data);
    wl_callback_destroy(callback);
    s->frame = nullptr;
    if (s->waitingMargin) {
        const Point margin = *s->waitingMargin;
        s->waitingMargin.reset();
        s->CommitMargin(margin);
    }
}
const wl_callback_listener kFrameListener = {FrameDone};

}  // namespace

void WaylandLayer::State::CommitMargin(Point margin) {
    zwlr_layer_surface_v1_set_margin(layer, margin.y, 0, 0, margin.x);
    at = margin;
    frame = wl_surface_frame(surface);
    wl_callback_add_listener(frame, &kFrameListener, this);
    wl_surface_commit(surface);
    wl_display_flush(display);
}

WaylandLayer::WaylandLayer(std::unique_ptr<State> state) : state_(std::move(state)) {}

WaylandLayer::~WaylandLayer() = default;

std::unique_ptr<WaylandLayer> WaylandLayer::Connect(std::string* error) {
    auto s = std::make_unique<State>();
    s->display = wl_display_connect(nullptr);
    if (s->display == nullptr) {
        *error = "no Wayland compositor answers (WAYLAND_DISPLAY)";
        return nullptr;
    }
    s->registry = wl_display_get_registry(s->display);
    wl_registry_add_listener(s->registry, &kRegistryListener, s.get());
    wl_display_roundtrip(s->display);
    if (s->compositor == nullptr || s->shm == nullptr) {
        *error = "the compositor offers no surfaces or no shared memory";
        return nullptr;
    }
    if (s->shell == nullptr) {
        *error = "the compositor offers no layer shell (zwlr_layer_shell_v1)";
        return nullptr;
    }
    // The outputs' places come in answer to the binding.
    wl_display_roundtrip(s->display);
    if (s->outputs.empty()) {
        *error = "the compositor has no output";
        return nullptr;
    }
    return std::unique_ptr<WaylandLayer>(new WaylandLayer(std::move(s)));
}

bool WaylandLayer::Show(const PresentedPicture& picture, Point at,
                        const std::vector<MaskRun>& input, std::string* error) {
    State& s = *state_;
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0) {
        *error = "an empty picture";
        return false;
    }
    const std::optional<OutputPlace> place = PlaceOnOutputs(
        s.OutputRects(), Rect{at.x, at.y, at.x + picture.width, at.y + picture.height});
    if (!place) {
        *error = "the compositor has no output";
        return false;
    }
    s.MakeSurface(place->output);
    s.waitingMargin.reset();  // the picture's own place wins
    if (place->margin != s.at || picture.width != s.width || picture.height != s.height) {
        // Margins are whole pixels from the anchored corner; the size is
        // the picture's.
        zwlr_layer_surface_v1_set_margin(s.layer, place->margin.y, 0, 0, place->margin.x);
        zwlr_layer_surface_v1_set_size(s.layer, static_cast<uint32_t>(picture.width),
                                       static_cast<uint32_t>(picture.height));
        s.at = place->margin;
        s.width = picture.width;
        s.height = picture.height;
    }
    if (!s.configured) {
        // The first commit carries no buffer; the compositor answers with
        // the surface's configuration.
        wl_surface_commit(s.surface);
        while (!s.configured && !s.closed) {
            if (wl_display_dispatch(s.display) < 0) {
                *error = "the compositor went away";
                return false;
            }
        }
    }
    if (s.closed) {
        *error = "the compositor closed the overlay's surface";
        return false;
    }
    ShmBuffer* b = s.FreeBufferOf(picture.width, picture.height, error);
    if (b == nullptr) {
        return false;
    }
    present::KeyToTransparent(picture.pixels, b->pixels,
                              static_cast<size_t>(picture.width) * picture.height,
                              picture.keyPixel);
    wl_region* region = wl_compositor_create_region(s.compositor);
    for (const MaskRun& run : input) {
        wl_region_add(region, run.x, run.y, run.length, 1);
    }
    wl_surface_set_input_region(s.surface, region);
    wl_region_destroy(region);
    wl_surface_attach(s.surface, b->buffer, 0, 0);
    b->busy = true;
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(s.surface)) >= 4) {
        wl_surface_damage_buffer(s.surface, 0, 0, picture.width, picture.height);
    } else {
        wl_surface_damage(s.surface, 0, 0, picture.width, picture.height);
    }
    wl_surface_commit(s.surface);
    if (wl_display_flush(s.display) < 0) {
        *error = "the compositor went away";
        return false;
    }
    return true;
}

bool WaylandLayer::MoveTo(Point at) {
    State& s = *state_;
    if (s.layer == nullptr || !s.configured || s.width <= 0) {
        return false;
    }
    const std::optional<OutputPlace> place =
        PlaceOnOutputs(s.OutputRects(), Rect{at.x, at.y, at.x + s.width, at.y + s.height});
    if (!place || place->output != s.surfaceOutput) {
        return false;
    }
    if (s.frame != nullptr) {
        s.waitingMargin = place->margin;  // the latest place wins
    } else if (place->margin != s.at) {
        s.CommitMargin(place->margin);
    }
    return true;
}

bool WaylandLayer::MovePending() const {
    return state_->frame != nullptr || state_->waitingMargin.has_value();
}

void WaylandLayer::SetInput(LayerInput* input) {
    state_->input = input;
}

bool WaylandLayer::Dispatch() {
    return wl_display_dispatch(state_->display) >= 0 && !state_->closed;
}
