// The screen's pixels through the compositor's screen copy (wlroots'
// zwlr_screencopy_manager_v1): each output the area touches copied whole
// into shared memory, its device pixels taken where the area lies.
#include <wlr-screencopy-unstable-v1-client-protocol.h>
#include "platform/wayland/layer_state.h"

namespace {

using State = WaylandLayer::State;

// One copy of an output as its frame describes and delivers it.
struct Copy {
    uint32_t format = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    bool described = false;  // buffer (and, from version 3, buffer_done) heard
    bool bufferDone = false;
    bool yInvert = false;
    bool ready = false;
    bool failed = false;
};

void FrameBuffer(void* data, zwlr_screencopy_frame_v1*, uint32_t format, uint32_t width,
                 uint32_t height, uint32_t stride) {
    auto* c = static_cast<Copy*>(data);
    // The four formats ReadScreen can turn into its pixels, each 4 bytes a pixel. An announcement
    // of another format leaves `described` unset.
    if (format == WL_SHM_FORMAT_ARGB8888 || format == WL_SHM_FORMAT_XRGB8888 ||
        format == WL_SHM_FORMAT_ABGR8888 || format == WL_SHM_FORMAT_XBGR8888) {
        c->format = format;
        c->width = static_cast<int32_t>(width);
        c->height = static_cast<int32_t>(height);
        c->stride = static_cast<int32_t>(stride);
        c->described = true;
    }
}
void FrameFlags(void* data, zwlr_screencopy_frame_v1*, uint32_t flags) {
    static_cast<Copy*>(data)->yInvert = (flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
}
void FrameReady(void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {
    static_cast<Copy*>(data)->ready = true;
}
void FrameFailed(void* data, zwlr_screencopy_frame_v1*) {
    static_cast<Copy*>(data)->failed = true;
}
void FrameDamage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void FrameDmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {}
void FrameBufferDone(void* data, zwlr_screencopy_frame_v1*) {
    static_cast<Copy*>(data)->bufferDone = true;
}
// Filled by position, so the order must stay that of the protocol's events.
const zwlr_screencopy_frame_v1_listener kFrameListener = {
    FrameBuffer, FrameFlags, FrameReady, FrameFailed, FrameDamage, FrameDmabuf, FrameBufferDone};

// Copies output `index` whole; its pixels, rows top first, in `b`.
bool CopyOutput(State& s, size_t index, ShmBuffer& b, Copy& c, std::string* error) {
    // The 0 asks for the picture without the mouse cursor drawn in. The listener writes into `c`,
    // which must therefore outlive the frame; the frame is destroyed before this returns.
    zwlr_screencopy_frame_v1* frame =
        zwlr_screencopy_manager_v1_capture_output(s.screencopy, 0, s.outputs[index]->output);
    zwlr_screencopy_frame_v1_add_listener(frame, &kFrameListener, &c);
    // From version 3 the compositor may announce several kinds of buffer and ends the list with
    // buffer_done. Older versions send no such event, and waiting for it would never end.
    const bool announcesDone = wl_proxy_get_version(reinterpret_cast<wl_proxy*>(s.screencopy)) >= 3;
    bool ok = true;
    while (ok && !c.failed && !(c.described && (!announcesDone || c.bufferDone))) {
        ok = wl_display_dispatch(s.display) >= 0;
    }
    // ReadScreen steps through the rows by width, so padded rows are refused: a picture 1366
    // pixels wide must have a stride of 5464 bytes.
    if (ok && !c.failed && c.stride == c.width * 4 &&
        MakeShmBuffer(s.shm, c.width, c.height, b, error, c.format)) {
        zwlr_screencopy_frame_v1_copy(frame, b.buffer);
        while (ok && !c.ready && !c.failed) {
            ok = wl_display_dispatch(s.display) >= 0;
        }
    }
    zwlr_screencopy_frame_v1_destroy(frame);
    if (!ok) {
        *error = "the compositor went away";
    } else if (!c.ready) {
        // A reason already written by MakeShmBuffer is kept. This relies on the caller handing in
        // an empty string.
        if (error->empty()) {
            *error = "the compositor copied no picture of the screen";
        }
    }
    return ok && c.ready;
}

}  // namespace

bool WaylandLayer::CanReadScreen() const {
    return state_->screencopy != nullptr;
}

bool WaylandLayer::ReadScreen(const Rect& area, std::vector<uint32_t>& pixels, std::string* error) {
    State& s = *state_;
    if (s.screencopy == nullptr) {
        *error = "the compositor offers no screen copy";
        return false;
    }
    if (area.IsEmpty()) {
        *error = "an empty area";
        return false;
    }
    // Starts at zero, and whatever part of the area no output covers stays so.
    pixels.assign(static_cast<size_t>(area.Width()) * area.Height(), 0u);
    const std::vector<ScaledOutput> outputs = s.ScaledOutputs();
    // The index also picks the entry of s.outputs in CopyOutput, so ScaledOutputs has to keep that
    // order.
    for (size_t i = 0; i < outputs.size(); ++i) {
        const Rect device = outputs[i].Device();
        const Rect part = device.Intersected(area);
        if (part.IsEmpty()) {
            continue;
        }
        ShmBuffer b;
        Copy c;
        if (!CopyOutput(s, i, b, c, error)) {
            FreeBuffer(b);
            return false;
        }
        for (int32_t y = part.top; y < part.bottom; ++y) {
            // Rows and columns count from the output's own corner in the copy, and from the area's
            // corner in the result. Where the copy is smaller than the output's computed
            // rectangle, the loops stop early and leave zeros.
            const int32_t from = y - device.top;
            if (from >= c.height) {
                break;
            }
            // An inverted copy has its bottom row first: with a height of 1080, screen row 0 is
            // read from row 1079.
            const uint32_t* row =
                b.pixels + static_cast<size_t>(c.yInvert ? c.height - 1 - from : from) * c.width;
            uint32_t* to = pixels.data() + static_cast<size_t>(y - area.top) * area.Width();
            for (int32_t x = part.left; x < part.right && x - device.left < c.width; ++x) {
                // The top byte is cleared, so the result is 0x00RRGGBB whether or not the format
                // has alpha.
                uint32_t p = row[x - device.left] & 0x00FFFFFFu;
                if (c.format == WL_SHM_FORMAT_ABGR8888 || c.format == WL_SHM_FORMAT_XBGR8888) {
                    // Swaps red and blue and keeps green: 0x00112233 becomes 0x00332211.
                    p = (p & 0x0000FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
                }
                to[x - area.left] = p;
            }
        }
        FreeBuffer(b);
    }
    return true;
}
