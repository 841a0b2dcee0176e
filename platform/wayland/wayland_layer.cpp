/*
 * Shows a picture as a layer surface on a Wayland compositor and moves it, scaled to the output it
 * lies on. Connect binds the globals; Show then places the picture, makes the surface if needed,
 * waits for its configuration, and commits a filled shared-memory buffer. MoveTo shifts the
 * surface by margins alone and is paced by frame callbacks, refusing when the picture has to be
 * drawn again. The methods share one State, which the compositor's events change too, and those
 * handlers run while the connection is dispatched, including inside Show's waits.
 */
#include "platform/wayland/wayland_layer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <viewporter-client-protocol.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>
#include <wlr-screencopy-unstable-v1-client-protocol.h>
#include <xdg-output-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>
#include "platform/present/transparent_key.h"
#include "platform/wayland/layer_state.h"
#include "platform/wayland/output_place.h"

namespace {

// The compositor has finished reading the buffer, so FreeBufferOf may hand it out again.
void BufferRelease(void* data, wl_buffer* /*buffer*/) {
    static_cast<ShmBuffer*>(data)->busy = false;
}
const wl_buffer_listener kBufferListener = {BufferRelease};

}  // namespace

// Resetting the record at the end drops the freed pointers along with the size, so FreeBufferOf
// cannot match it by its old dimensions.
void FreeBuffer(ShmBuffer& b) {
    if (b.buffer != nullptr) {
        wl_buffer_destroy(b.buffer);
    }
    if (b.pixels != nullptr) {
        munmap(b.pixels, b.bytes);
    }
    b = ShmBuffer{};
}

bool MakeShmBuffer(wl_shm* shm, int32_t w, int32_t h, ShmBuffer& b, std::string* error,
                   uint32_t format) {
    // Four bytes a pixel, matching the stride of w * 4 given to the pool below.
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    const int fd = memfd_create("plenwick-picture", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        *error = std::string("no shared memory for the picture: ") + std::strerror(errno);
        // The message is built before this close, which could overwrite errno.
        if (fd >= 0) {
            close(fd);
        }
        return false;
    }
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        *error = std::string("the picture's memory cannot be mapped: ") + std::strerror(errno);
        close(fd);
        return false;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(bytes));
    b.buffer = wl_shm_pool_create_buffer(pool, 0, w, h, w * 4, format);
    // The buffer keeps the pool's memory alive on the compositor's side, and the mapping outlives
    // the descriptor, so both can go at once.
    wl_shm_pool_destroy(pool);
    close(fd);
    // The listener holds the address of b, so the record must stay where it is for as long as the
    // buffer exists.
    wl_buffer_add_listener(b.buffer, &kBufferListener, &b);
    b.pixels = static_cast<uint32_t*>(mapped);
    b.bytes = bytes;
    b.width = w;
    b.height = h;
    return true;
}

// Members are destroyed before what they depend on: the viewport and the layer role before their
// surface, and the display last, because the other objects are proxies on its connection. The null
// checks let a State that Connect abandoned halfway be destroyed the same way.
WaylandLayer::State::~State() {
    DropPopups(this, 0);
    if (viewport != nullptr) {
        wp_viewport_destroy(viewport);
    }
    if (viewporter != nullptr) {
        wp_viewporter_destroy(viewporter);
    }
    if (screencopy != nullptr) {
        zwlr_screencopy_manager_v1_destroy(screencopy);
    }
    if (wmBase != nullptr) {
        xdg_wm_base_destroy(wmBase);
    }
    for (ShmBuffer& b : buffers) {
        FreeBuffer(b);
    }
    FreeBuffer(cursorBuffer);
    if (frame != nullptr) {
        wl_callback_destroy(frame);
    }
    if (layer != nullptr) {
        zwlr_layer_surface_v1_destroy(layer);
    }
    if (surface != nullptr) {
        wl_surface_destroy(surface);
    }
    if (cursorSurface != nullptr) {
        wl_surface_destroy(cursorSurface);
    }
    if (cursorTheme != nullptr) {
        wl_cursor_theme_destroy(cursorTheme);
    }
    if (shell != nullptr) {
        zwlr_layer_shell_v1_destroy(shell);
    }
    if (pointer != nullptr) {
        wl_pointer_destroy(pointer);
    }
    DropKeyboard(this);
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

namespace {

using State = WaylandLayer::State;

void LayerConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t, uint32_t) {
    auto* s = static_cast<WaylandLayer::State*>(data);
    // The configuration must be acknowledged before the commit that attaches the first buffer. The
    // suggested size is ignored, since the surface keeps the size Show asked for.
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    s->configured = true;
}
void LayerClosed(void* data, zwlr_layer_surface_v1*) {
    // Only noted here; Show and Dispatch test the flag and report failure to their callers.
    static_cast<WaylandLayer::State*>(data)->closed = true;
}
const zwlr_layer_surface_v1_listener kLayerListener = {LayerConfigure, LayerClosed};

}  // namespace

// Prefers an idle buffer of the right size, then remakes an idle one of another size, and
// otherwise blocks until a release arrives. The caller marks the result busy once it is attached.
// Null means failure, with the reason in error.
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
        if (!MakeShmBuffer(shm, w, h, b, error)) {
            return nullptr;
        }
        return &b;
    }
    // Both are with the compositor: wait until it lets one go.
    while (buffers[0].busy && buffers[1].busy) {
        // Dispatching runs BufferRelease, which ends this loop; other events waiting in the queue
        // are handled here too.
        if (wl_display_dispatch(display) < 0) {
            *error = "the compositor went away";
            return nullptr;
        }
    }
    // At least one buffer is idle now, so this second pass ends in one of the two loops above.
    return FreeBufferOf(w, h, error);
}

std::optional<ScaledPlace> WaylandLayer::State::Place(const Rect& window) const {
    std::optional<size_t> keep;
    // Holding needs a surface that exists: before the first Show, or after Hide, the output is
    // chosen by coverage even when held.
    if (holdOutput && layer != nullptr && surfaceOutput < outputs.size()) {
        keep = surfaceOutput;
    }
    return PlaceScaled(ScaledOutputs(), window, keep);
}

// Gives one entry per output in the same order, so an index into this list is also an index into
// outputs; surfaceOutput and ScaledPlace::output rely on that.
std::vector<ScaledOutput> WaylandLayer::State::ScaledOutputs() const {
    std::vector<ScaledOutput> list;
    for (const Output* o : outputs) {
        if (o->logicalKnown) {
            // The leading :: picks the free function; from inside the nested State the plain name
            // would find WaylandLayer::Scale120.
            list.push_back(ScaledOutput{o->logical, ::Scale120(o->modeWidth, o->logical.Width())});
        } else {
            // Without xdg-output: the output's own place, the mode's size
            // over the whole-number scale.
            const int32_t k = o->scale > 0 ? o->scale : 1;
            // A mode 3840 wide at scale 2 becomes 1920 logical pixels and a scale120 of 240.
            list.push_back(ScaledOutput{
                Rect{o->logical.left, o->logical.top, o->logical.left + o->modeWidth / k,
                     o->logical.top + o->modeHeight / k},
                120 * k});
        }
    }
    return list;
}

int32_t WaylandLayer::State::SurfaceScale120() const {
    const std::vector<ScaledOutput> list = ScaledOutputs();
    return surfaceOutput < list.size() ? list[surfaceOutput].scale120 : 120;
}

namespace {

uint32_t LayerOf(bool above) {
    return above ? ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY : ZWLR_LAYER_SHELL_V1_LAYER_BOTTOM;
}

}  // namespace

// Takes the surface down and clears what described it, so that the next Show starts from nothing.
// The viewport and the layer role go before the wl_surface they belong to.
void WaylandLayer::State::DropSurface() {
    DropPopups(this, 0);  // a popup lies beside the surface
    for (ShmBuffer& b : buffers) {
        FreeBuffer(b);
    }
    // Without this a late callback would run FrameDone and could commit a margin on a surface that
    // is gone.
    if (frame != nullptr) {
        wl_callback_destroy(frame);
        frame = nullptr;
    }
    waitingMargin.reset();
    if (viewport != nullptr) {
        wp_viewport_destroy(viewport);
        viewport = nullptr;
    }
    if (layer != nullptr) {
        zwlr_layer_surface_v1_destroy(layer);
        wl_surface_destroy(surface);
        layer = nullptr;
        surface = nullptr;
    }
    // Show compares its new place with this one. The zero logical size differs from that of any
    // real picture, so a new surface is sent its margin and size even if the margin happens to
    // equal the value at is reset to.
    place = ScaledPlace{};
    pointerOver = false;
    configured = false;
    at = Point{-1, -1};
    width = 0;
    height = 0;
}

void WaylandLayer::State::MakeSurface(size_t index) {
    // Keeping the surface when the output is unchanged spares the picture a new configure round
    // trip.
    if (layer != nullptr && index == surfaceOutput) {
        return;
    }
    // A layer surface stays on the output it was made for.
    DropSurface();
    surfaceOutput = index;
    surface = wl_compositor_create_surface(compositor);
    layer = zwlr_layer_shell_v1_get_layer_surface(shell, surface, outputs[index]->output,
                                                  LayerOf(above), "plenwick");
    zwlr_layer_surface_v1_add_listener(layer, &kLayerListener, this);
    // Anchored to the top-left corner, the surface takes its top and left margins as coordinates
    // on the output.
    zwlr_layer_surface_v1_set_anchor(
        layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    // With -1 the surface is not pushed aside by panels that reserve space, so margins count from
    // the output's true corner.
    zwlr_layer_surface_v1_set_exclusive_zone(layer, -1);
    // The keyboard when the user clicks the surface, where the shell offers
    // that; never all keys (version 3's only other choice).
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        layer, wl_proxy_get_version(reinterpret_cast<wl_proxy*>(shell)) >= 4
                   ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_ON_DEMAND
                   : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
}

namespace {

void FrameDone(void* data, wl_callback* callback, uint32_t) {
    auto* s = static_cast<State*>(data);
    wl_callback_destroy(callback);
    // Cleared before CommitMargin, which stores its own new callback in frame; clearing afterwards
    // would lose that one.
    s->frame = nullptr;
    // Moves made during the frame were folded into this one margin, so at most one margin commit
    // goes out per frame.
    if (s->waitingMargin) {
        const Point margin = *s->waitingMargin;
        s->waitingMargin.reset();
        s->CommitMargin(margin);
    }
}
const wl_callback_listener kFrameListener = {FrameDone};

}  // namespace

namespace {

// The pointer taken on the runs only (the surface's next commit).
// The pointer taken on the runs only (the surface's next commit): picture
// pixels `offset` into the buffer, each covered in whole logical pixels.
void SetRegion(State& s, const std::vector<MaskRun>& input, Point offset, int32_t n) {
    // Edges round outward so that a partly covered logical pixel takes the pointer: at 180, a run
    // from 4 of length 3 spans 2.67 to 4.67 and becomes 2 to 5.
    const auto down = [n](int64_t device) {
        return static_cast<int32_t>(FloorDiv(device * 120, n));
    };
    const auto up = [n](int64_t device) { return static_cast<int32_t>(CeilDiv(device * 120, n)); };
    // With no runs the region stays empty and the pointer passes through everywhere, unlike a null
    // region, which would take it on the whole surface.
    wl_region* region = wl_compositor_create_region(s.compositor);
    for (const MaskRun& run : input) {
        const int64_t x = int64_t{run.x} + offset.x;
        const int64_t y = int64_t{run.y} + offset.y;
        const int32_t left = down(x);
        const int32_t top = down(y);
        wl_region_add(region, left, top, up(x + run.length) - left, up(y + 1) - top);
    }
    wl_surface_set_input_region(s.surface, region);
    // The request copies the region's contents, so it need not be kept.
    wl_region_destroy(region);
}

// The buffer's device pixels onto the surface's logical size: a viewport
// where the compositor offers one, else the whole-number buffer scale.
void ScaleSurface(State& s, int32_t n) {
    // At scale 1 no viewport is made, but one left from an earlier scale still has to be reset:
    // -1, -1 removes its destination size, and the surface takes the buffer's size again.
    if (s.viewporter != nullptr && (n != 120 || s.viewport != nullptr)) {
        if (s.viewport == nullptr) {
            s.viewport = wp_viewporter_get_viewport(s.viewporter, s.surface);
        }
        if (n == 120) {
            wp_viewport_set_destination(s.viewport, -1, -1);
        } else {
            wp_viewport_set_destination(s.viewport, s.place.logicalWidth, s.place.logicalHeight);
        }
        return;
    }
    // Without a viewport a fractional scale is drawn at 1 and scaled by
    // the compositor.
    wl_surface_set_buffer_scale(s.surface, n % 120 == 0 ? n / 120 : 1);
}

// The picture `offset` into the buffer, the colour key and the margins
// around it see-through, every other pixel opaque (or at the opacity,
// premultiplied).
void FillBuffer(ShmBuffer& b, const PresentedPicture& picture, Point offset, uint8_t opacity) {
    // A reused buffer still holds an older picture, and the rows below write only the picture's
    // own area, so the surrounding pixels must be zeroed first.
    std::fill(b.pixels, b.pixels + static_cast<size_t>(b.width) * b.height, 0u);
    for (int32_t y = 0; y < picture.height; ++y) {
        // Rows step by the buffer's width, which can exceed the picture's because of the offset
        // and the rounding to whole steps.
        uint32_t* row = b.pixels + static_cast<size_t>(y + offset.y) * b.width + offset.x;
        present::KeyToTransparent(picture.pixels + static_cast<size_t>(y) * picture.width, row,
                                  static_cast<size_t>(picture.width), picture.keyPixel);
        if (opacity == 255) {
            continue;
        }
        for (int32_t x = 0; x < picture.width; ++x) {
            uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // The alpha byte is scaled together with the colours, which keeps the pixel
                // premultiplied. Adding 127 rounds to nearest: 255 at opacity 128 gives 32767 /
                // 255 = 128.
                const uint32_t channel = (row[x] >> shift) & 0xFFu;
                out |= ((channel * opacity + 127) / 255) << shift;
            }
            row[x] = out;
        }
    }
}

}  // namespace

void WaylandLayer::State::CommitMargin(Point margin) {
    // The protocol orders margins top, right, bottom, left, hence y first and x last.
    zwlr_layer_surface_v1_set_margin(layer, margin.y, 0, 0, margin.x);
    at = margin;
    // The callback has to be requested before the commit it reports on. No buffer is attached, so
    // the surface keeps its present picture and only its place changes.
    frame = wl_surface_frame(surface);
    wl_callback_add_listener(frame, &kFrameListener, this);
    wl_surface_commit(surface);
    wl_display_flush(display);
}

WaylandLayer::WaylandLayer(std::unique_ptr<State> state) : state_(std::move(state)) {}

WaylandLayer::~WaylandLayer() = default;

// Two round trips are needed: the first brings the globals that the registry listener binds, the
// second the events those new objects send. On an early return the State's destructor releases
// whatever was bound so far.
std::unique_ptr<WaylandLayer> WaylandLayer::Connect(std::string* error) {
    auto s = std::make_unique<State>();
    s->display = wl_display_connect(nullptr);
    if (s->display == nullptr) {
        *error = "no Wayland compositor answers (WAYLAND_DISPLAY)";
        return nullptr;
    }
    s->registry = wl_display_get_registry(s->display);
    // The listener keeps the State's raw address, which stays the same when the unique_ptr is
    // moved into the WaylandLayer.
    wl_registry_add_listener(s->registry, &kLayerRegistryListener, s.get());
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

// Draws the picture at a place in screen pixels and commits it. It can block, first for the
// surface's configuration and then for an idle buffer. On false, error holds the reason.
bool WaylandLayer::Show(const PresentedPicture& picture, Point at,
                        const std::vector<MaskRun>& input, std::string* error) {
    State& s = *state_;
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0) {
        *error = "an empty picture";
        return false;
    }
    const std::optional<ScaledPlace> place =
        s.Place(Rect{at.x, at.y, at.x + picture.width, at.y + picture.height});
    if (!place) {
        *error = "the compositor has no output";
        return false;
    }
    s.MakeSurface(place->output);
    s.waitingMargin.reset();  // the picture's own place wins
    // Read after MakeSurface, because the scale is that of surfaceOutput, which may just have
    // changed.
    const int32_t n = s.SurfaceScale120();
    if (place->margin != s.at || place->logicalWidth != s.place.logicalWidth ||
        place->logicalHeight != s.place.logicalHeight) {
        // Margins are whole logical pixels from the anchored corner.
        zwlr_layer_surface_v1_set_margin(s.layer, place->margin.y, 0, 0, place->margin.x);
        zwlr_layer_surface_v1_set_size(s.layer, static_cast<uint32_t>(place->logicalWidth),
                                       static_cast<uint32_t>(place->logicalHeight));
        s.at = place->margin;
    }
    // Stored before ScaleSurface, which takes the viewport's logical size from it.
    s.place = *place;
    s.width = picture.width;
    s.height = picture.height;
    ScaleSurface(s, n);
    if (!s.configured) {
        // The first commit carries no buffer; the compositor answers with
        // the surface's configuration.
        wl_surface_commit(s.surface);
        // LayerConfigure or LayerClosed, run by the dispatch, ends the wait; attaching a buffer
        // before the configuration is a protocol error.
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
    ShmBuffer* b = s.FreeBufferOf(place->bufferWidth, place->bufferHeight, error);
    if (b == nullptr) {
        return false;
    }
    FillBuffer(*b, picture, place->offset, s.opacity);
    // The region and the scale are pending state like the buffer, so the commit below applies them
    // together with the picture.
    SetRegion(s, input, place->offset, n);
    wl_surface_attach(s.surface, b->buffer, 0, 0);
    // From here until BufferRelease the compositor may read the pixels, so FreeBufferOf must not
    // hand this buffer out.
    b->busy = true;
    // Surfaces from version 4 take damage in buffer pixels; older ones take it in logical pixels,
    // hence the different sizes.
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(s.surface)) >= 4) {
        wl_surface_damage_buffer(s.surface, 0, 0, b->width, b->height);
    } else {
        wl_surface_damage(s.surface, 0, 0, place->logicalWidth, place->logicalHeight);
    }
    wl_surface_commit(s.surface);
    if (wl_display_flush(s.display) < 0) {
        *error = "the compositor went away";
        return false;
    }
    return true;
}

// Moves the shown picture without redrawing it, which works only if it keeps its offset within a
// scale step. At 180, going from 300 to 303 on an output at 0 just adds 2 to the margin, while 301
// needs offset 1 and returns false, so the caller has to call Show.
bool WaylandLayer::MoveTo(Point at) {
    State& s = *state_;
    if (s.layer == nullptr || !s.configured || s.width <= 0) {
        return false;
    }
    const std::optional<ScaledPlace> place =
        s.Place(Rect{at.x, at.y, at.x + s.width, at.y + s.height});
    // Another output, or the picture elsewhere in a buffer of another
    // size: it must be shown anew.
    if (!place || place->output != s.surfaceOutput || place->offset != s.place.offset ||
        place->bufferWidth != s.place.bufferWidth || place->bufferHeight != s.place.bufferHeight) {
        return false;
    }
    // A commit is still waiting for its frame, so the margin is only remembered, replacing an
    // earlier one, and FrameDone sends it.
    if (s.frame != nullptr) {
        s.waitingMargin = place->margin;  // the latest place wins
    } else if (place->margin != s.at) {
        s.CommitMargin(place->margin);
    }
    return true;
}

bool WaylandLayer::MovePending() const {
    // An outstanding callback counts even with no margin waiting, since the last move has not been
    // taken up yet.
    return state_->frame != nullptr || state_->waitingMargin.has_value();
}

void WaylandLayer::SetInputRegion(const std::vector<MaskRun>& input) {
    State& s = *state_;
    if (s.surface == nullptr) {
        return;
    }
    // Uses the offset of the last Show, so the runs must be in that picture's pixels. The region
    // takes effect only with the commit.
    SetRegion(s, input, s.place.offset, s.SurfaceScale120());
    wl_surface_commit(s.surface);
    wl_display_flush(s.display);
}

void WaylandLayer::HoldOutput(bool hold) {
    // Nothing moves yet; Place reads the flag at the next Show or MoveTo.
    state_->holdOutput = hold;
}

void WaylandLayer::SetOpacity(uint8_t alpha) {
    // FillBuffer applies the opacity while copying pixels, so a picture already on screen keeps
    // its old one until the next Show.
    state_->opacity = alpha;
}

void WaylandLayer::SetAbove(bool above) {
    State& s = *state_;
    if (s.above == above) {
        return;
    }
    // Remembered even when there is no surface or its version cannot change layers; MakeSurface
    // uses it for the next surface.
    s.above = above;
    if (s.layer != nullptr && wl_proxy_get_version(reinterpret_cast<wl_proxy*>(s.layer)) >=
                                  ZWLR_LAYER_SURFACE_V1_SET_LAYER_SINCE_VERSION) {
        zwlr_layer_surface_v1_set_layer(s.layer, LayerOf(above));
        wl_surface_commit(s.surface);
        wl_display_flush(s.display);
    }
}

void WaylandLayer::Hide() {
    // The surface is destroyed rather than emptied, so the next Show makes a new one and waits for
    // its configuration again.
    state_->DropSurface();
    wl_display_flush(state_->display);
}

std::optional<Point> WaylandLayer::Origin() const {
    const State& s = *state_;
    const std::vector<ScaledOutput> outputs = s.ScaledOutputs();
    if (s.layer == nullptr || s.width <= 0 || s.surfaceOutput >= outputs.size()) {
        return std::nullopt;
    }
    const ScaledOutput& output = outputs[s.surfaceOutput];
    const Rect device = output.Device();
    // Margins are whole steps of the scale: whole device pixels.
    const Point margin = s.waitingMargin.value_or(s.at);
    // At 180 a margin of 2 is 3 device pixels. This is the corner of the surface; the picture
    // itself begins place.offset further in.
    return Point{device.left + static_cast<int32_t>(int64_t{margin.x} * output.scale120 / 120),
                 device.top + static_cast<int32_t>(int64_t{margin.y} * output.scale120 / 120)};
}

int32_t WaylandLayer::Scale120() const {
    return state_->SurfaceScale120();
}

std::vector<LayerOutput> WaylandLayer::Outputs() const {
    std::vector<LayerOutput> list;
    for (const ScaledOutput& o : state_->ScaledOutputs()) {
        list.push_back(LayerOutput{o.Device(), o.scale120});
    }
    return list;
}

bool WaylandLayer::OutputsChanged() {
    const bool changed = state_->outputsChanged;
    // Reading clears the flag, so a change is reported once and the caller must act on that
    // answer.
    state_->outputsChanged = false;
    return changed;
}

KeyRepeat WaylandLayer::Repeat() const {
    return state_->repeat;
}

bool WaylandLayer::KeyboardOnDemand() const {
    // The same version test as in MakeSurface, so the answer agrees with the keyboard mode the
    // surface was given.
    return wl_proxy_get_version(reinterpret_cast<wl_proxy*>(state_->shell)) >= 4;
}

void WaylandLayer::SetInput(LayerInput* input) {
    // Kept as a plain pointer that the State does not delete; ownership stays with the caller.
    state_->input = input;
}

void WaylandLayer::SetCursor(const std::optional<LayerCursor>& cursor) {
    State& s = *state_;
    // An unchanged cursor sends nothing, so this can be called on every pointer move at little
    // cost.
    if (s.cursor == cursor) {
        return;
    }
    s.cursor = cursor;
    s.ShowCursor();
    wl_display_flush(s.display);
}

bool WaylandLayer::Dispatch() {
    // Blocks until events arrive when none are queued. False means that the connection failed or
    // the compositor closed the surface.
    return wl_display_dispatch(state_->display) >= 0 && !state_->closed;
}

int WaylandLayer::Fd() const {
    // For polling in the caller's loop; the descriptor belongs to the display, so it must not be
    // closed here or by the caller.
    return wl_display_get_fd(state_->display);
}

bool WaylandLayer::ReadEvents() {
    wl_display* display = state_->display;
    // Preparing to read fails while events are still queued, so those are dispatched first; once
    // it succeeds, the read below must follow.
    while (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0) {
            return false;
        }
    }
    // The caller's loop saw the connection readable: reading does not wait.
    if (wl_display_read_events(display) < 0) {
        return false;
    }
    // Reading only queues the events; their handlers run here, and the flush sends whatever
    // requests they made.
    return wl_display_dispatch_pending(display) >= 0 && Flush();
}

bool WaylandLayer::Flush() {
    // EAGAIN means that the socket is full, not broken: the unsent requests stay buffered and go
    // out with a later flush.
    return wl_display_flush(state_->display) >= 0 || errno == EAGAIN;
}
