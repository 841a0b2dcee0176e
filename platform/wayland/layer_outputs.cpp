// The globals the overlay's layer surface binds, and the outputs with
// their places in the compositor's layout.
#include <cstddef>
#include <cstring>

#include <viewporter-client-protocol.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>
#include <wlr-screencopy-unstable-v1-client-protocol.h>
#include <xdg-output-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>
#include "platform/wayland/layer_state.h"

namespace {

using State = WaylandLayer::State;
// --- the outputs and their places ---

using Output = WaylandLayer::State::Output;

// Only the position is taken here, and only until an xdg_output event has set `logicalKnown`; the
// width and height already held are kept. The compositor's logical layout then takes precedence
// over this event.
void OutputGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t,
                    const char*, const char*, int32_t) {
    auto* o = static_cast<Output*>(data);
    if (!o->logicalKnown) {
        o->logical = Rect{x, y, x + o->logical.Width(), y + o->logical.Height()};
    }
}
// An output may announce several modes; those without the current flag are passed over, so the
// stored size is that of the mode in use.
void OutputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    auto* o = static_cast<Output*>(data);
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        o->modeWidth = width;
        o->modeHeight = height;
    }
}
// The other events only store values. The change is flagged here, once the batch is complete, so
// that a half-updated output is not acted on.
void OutputDone(void* data, wl_output*) {
    static_cast<Output*>(data)->owner->outputsChanged = true;
}
void OutputScale(void* data, wl_output*, int32_t factor) {
    static_cast<Output*>(data)->scale = factor > 0 ? factor : 1;
}
wl_output_listener MakeOutputListener() {
    // Zeroed first and then filled by name, so slots that newer protocol headers add stay null.
    // That holds because the output is bound at version 2 at most, and later events are not sent
    // to it.
    wl_output_listener listener{};
    listener.geometry = OutputGeometry;
    listener.mode = OutputMode;
    listener.done = OutputDone;
    listener.scale = OutputScale;
    return listener;
}
const wl_output_listener kOutputListener = MakeOutputListener();

// Position and size arrive as separate events, and each keeps what the other set. With 1920x1080
// held, a position of (1920, 0) gives left 1920, top 0, right 3840, bottom 1080.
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
void XdgDone(void* data, zxdg_output_v1*) {
    static_cast<Output*>(data)->owner->outputsChanged = true;
}
// Unused, but the slots must be filled: libwayland aborts when an event arrives for a null
// handler.
void XdgName(void*, zxdg_output_v1*, const char*) {}
void XdgDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener kXdgOutputListener = {XdgPosition, XdgSize, XdgDone, XdgName,
                                                    XdgDescription};

// Globals come in no fixed order, so this is called both when an output appears and when the
// manager does. Whichever comes second creates the object, and the null test on `xdg` keeps it to
// one per output.
void WatchXdgOutput(State* s, Output* o) {
    if (s->outputManager != nullptr && o->xdg == nullptr) {
        o->xdg = zxdg_output_manager_v1_get_xdg_output(s->outputManager, o->output);
        zxdg_output_v1_add_listener(o->xdg, &kXdgOutputListener, o);
    }
}

void RegistryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                    uint32_t version) {
    auto* s = static_cast<WaylandLayer::State*>(data);
    // Binding above the advertised version is a protocol error. With 4 wanted, an advertised 6
    // gives 4 and an advertised 3 gives 3.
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
        ListenToSeat(s);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        // Allocated singly because the listeners keep its address, which must hold while the
        // vector grows. The global's number is stored since a removal names nothing else.
        auto* o = new Output;
        o->owner = s;
        o->name = name;
        o->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, at_most(2)));
        wl_output_add_listener(o->output, &kOutputListener, o);
        s->outputs.push_back(o);
        WatchXdgOutput(s, o);
    } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0) {
        s->screencopy = static_cast<zwlr_screencopy_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, at_most(3)));
    } else if (std::strcmp(interface, wp_viewporter_interface.name) == 0) {
        s->viewporter = static_cast<wp_viewporter*>(
            wl_registry_bind(registry, name, &wp_viewporter_interface, 1));
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        BindWmBase(s, registry, name, version);
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        s->outputManager = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, at_most(2)));
        // Catches up on the outputs announced before the manager.
        for (Output* o : s->outputs) {
            WatchXdgOutput(s, o);
        }
    }
}
void RegistryGlobalRemove(void* data, wl_registry*, uint32_t name) {
    auto* s = static_cast<WaylandLayer::State*>(data);
    for (size_t i = 0; i < s->outputs.size(); ++i) {
        Output* o = s->outputs[i];
        if (o->name != name) {
            continue;
        }
        // `surfaceOutput` is an index into `outputs`, so it must be settled before the erase
        // below. With the surface on output 2, removing output 0 makes it 1.
        if (s->layer != nullptr && i == s->surfaceOutput) {
            s->DropSurface();  // its output went: it is shown anew elsewhere
        } else if (s->layer != nullptr && i < s->surfaceOutput) {
            --s->surfaceOutput;
        }
        // Both proxies carry `o` as their listener data, so they are destroyed before it is
        // deleted.
        if (o->xdg != nullptr) {
            zxdg_output_v1_destroy(o->xdg);
        }
        wl_output_destroy(o->output);
        delete o;
        s->outputs.erase(s->outputs.begin() + static_cast<std::ptrdiff_t>(i));
        s->outputsChanged = true;
        // The erase has shifted the later indices, and a global's number matches one output at
        // most, so the loop ends here.
        return;
    }
}

}  // namespace

const wl_registry_listener kLayerRegistryListener = {RegistryGlobal, RegistryGlobalRemove};
