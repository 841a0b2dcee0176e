// Popups beside the overlay's layer surface: xdg-shell popups, the first
// one's parent the layer surface (its get_popup), each later one's the
// popup before it, all holding the seat (a grab) until closed.
#include <algorithm>

#include <viewporter-client-protocol.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>
#include "platform/wayland/layer_state.h"
#include "platform/wayland/output_place.h"

namespace {

using State = WaylandLayer::State;

void WmBasePing(void*, xdg_wm_base* base, uint32_t serial) {
    xdg_wm_base_pong(base, serial);
}
const xdg_wm_base_listener kWmBaseListener = {WmBasePing};

// OpenPopup waits for the flag set here, because xdg-shell lets no buffer be attached before the
// first configure is acknowledged. The listener's data is the Popup itself, while the xdg_popup
// listener below is handed the State.
void SurfaceConfigure(void* data, xdg_surface* shell, uint32_t serial) {
    xdg_surface_ack_configure(shell, serial);
    static_cast<State::Popup*>(data)->configured = true;
}
const xdg_surface_listener kSurfaceListener = {SurfaceConfigure};

void PopupConfigure(void*, xdg_popup*, int32_t, int32_t, int32_t, int32_t) {}
// Destroys nothing itself: the input is told, and the popups stay listed until DropPopups runs.
// This can happen inside the dispatch loop of OpenPopup, which therefore looks its popup up again
// after each dispatch.
void PopupDone(void* data, xdg_popup*) {
    auto* s = static_cast<State*>(data);
    if (s->input != nullptr) {
        s->input->OnPopupsDismissed();
    }
}
void PopupRepositioned(void*, xdg_popup*, uint32_t) {}
// The zeroed struct is filled by name, so events that newer headers add stay null instead of
// shifting a positional list.
xdg_popup_listener MakePopupListener() {
    xdg_popup_listener listener{};
    listener.configure = PopupConfigure;
    listener.popup_done = PopupDone;
    listener.repositioned = PopupRepositioned;
    return listener;
}
const xdg_popup_listener kPopupListener = MakePopupListener();

// Shows the picture in a free buffer of the popup, the buffer whole steps
// of the scale (the rest see-through).
bool Present(State& s, State::Popup& p, const PresentedPicture& picture, std::string* error) {
    // The scale counts in 120ths: 120 is a scale of 1, 180 is 1.5.
    const int32_t n = s.SurfaceScale120();
    const int32_t w = InWholeSteps(picture.width, n).device;
    const int32_t h = InWholeSteps(picture.height, n).device;
    ShmBuffer* free = nullptr;
    for (ShmBuffer& b : p.buffers) {
        if (!b.busy && b.width == w && b.height == h) {
            free = &b;
            break;
        }
    }
    // Reached without a buffer when no idle one has the right size. The first idle one is then
    // remade at w x h; a busy one is left alone, as the compositor may still be reading it.
    for (ShmBuffer& b : p.buffers) {
        if (free == nullptr && !b.busy) {
            FreeBuffer(b);
            if (!MakeShmBuffer(s.shm, w, h, b, error)) {
                return false;
            }
            free = &b;
        }
    }
    if (free == nullptr) {
        *error = "both of the popup's pictures are with the compositor";
        return false;
    }
    // Every pixel of the picture is opaque: no colour is a key there.
    std::fill(free->pixels, free->pixels + static_cast<size_t>(w) * h, 0u);
    // The buffer's rows are w pixels long and the picture's are picture.width, so each side needs
    // its own stride. Setting the top byte makes every copied pixel opaque, while those outside
    // the picture keep the zero from the fill.
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            free->pixels[static_cast<size_t>(y) * w + x] =
                picture.pixels[static_cast<size_t>(y) * picture.width + x] | 0xFF000000u;
        }
    }
    // At a scale of 1 a buffer pixel is a logical one and no viewport is needed. Otherwise the
    // destination size tells the compositor how many logical pixels the device-sized buffer
    // covers.
    if (n != 120 && s.viewporter != nullptr) {
        // Made once and kept for the popup's life: asking for a second viewport on the same
        // surface is a protocol error.
        if (p.viewport == nullptr) {
            p.viewport = wp_viewporter_get_viewport(s.viewporter, p.surface);
        }
        wp_viewport_set_destination(p.viewport, InWholeSteps(picture.width, n).logical,
                                    InWholeSteps(picture.height, n).logical);
    }
    wl_surface_attach(p.surface, free->buffer, 0, 0);
    free->busy = true;
    wl_surface_damage_buffer(p.surface, 0, 0, w, h);
    wl_surface_commit(p.surface);
    wl_display_flush(s.display);
    return true;
}

}  // namespace

void BindWmBase(State* s, wl_registry* registry, uint32_t name, uint32_t version) {
    // Bound at version 2 at the most, so a compositor offering 5 gives 2 and one offering 1 gives
    // 1. The repositioned event belongs to version 3 and so does not arrive.
    s->wmBase = static_cast<xdg_wm_base*>(
        wl_registry_bind(registry, name, &xdg_wm_base_interface, version < 2 ? version : 2));
    xdg_wm_base_add_listener(s->wmBase, &kWmBaseListener, s);
}

// Closes popups from the newest down to index `first`, since xdg-shell demands that the topmost
// popup is destroyed first. With three open, first = 1 destroys 2, then 1, and keeps 0; first = 0
// closes them all.
void DropPopups(State* s, size_t first) {
    while (s->popups.size() > first) {
        State::Popup* p = s->popups.back();
        s->popups.pop_back();
        if (p->viewport != nullptr) {
            wp_viewport_destroy(p->viewport);
        }
        // The order matters: the popup role goes before its xdg_surface, and that before the
        // wl_surface under it.
        xdg_popup_destroy(p->popup);
        xdg_surface_destroy(p->shell);
        wl_surface_destroy(p->surface);
        for (ShmBuffer& b : p->buffers) {
            FreeBuffer(b);
        }
        delete p;
    }
    // The overlay's -1 is below any `first` and stays. Once this is -2, the pointer handlers
    // report nothing until the pointer enters a surface again.
    if (s->pointerPopup >= static_cast<int32_t>(first)) {
        s->pointerPopup = -2;  // over none of the program's surfaces now
    }
}

// The result is a position in the stack, the same number OpenPopup returns and takes as `parent`.
// The -1 for no match is also the overlay's number in pointerPopup, so a caller must tell the two
// apart.
int32_t PopupOf(const State* s, const wl_surface* surface) {
    for (size_t i = 0; i < s->popups.size(); ++i) {
        if (s->popups[i]->surface == surface) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int WaylandLayer::OpenPopup(int parent, const Rect& anchor, const PresentedPicture& picture,
                            std::string* error) {
    State& s = *state_;
    if (s.wmBase == nullptr || s.layer == nullptr || !s.configured) {
        *error = "the compositor offers no popups (xdg_wm_base), or the overlay is not shown";
        return -1;
    }
    if (parent >= static_cast<int>(s.popups.size()) || picture.width <= 0 || picture.height <= 0) {
        *error = "no such parent, or an empty picture";
        return -1;
    }
    // Sets the popup up, asks for its first configure with an empty commit, handles events until
    // that comes, and then draws. Other listeners run during the wait, so the input may be called
    // before this returns.
    auto* p = new State::Popup;
    p->surface = wl_compositor_create_surface(s.compositor);
    p->shell = xdg_wm_base_get_xdg_surface(s.wmBase, p->surface);
    xdg_surface_add_listener(p->shell, &kSurfaceListener, p);
    // The positioner speaks logical pixels.
    const int32_t n = s.SurfaceScale120();
    // Device to logical: at a scale of 180, 300 device pixels become 300 * 120 / 180 = 200. The
    // product is taken in 64 bits so that it cannot overflow.
    const auto logical = [n](int32_t device) {
        return static_cast<int32_t>(int64_t{device} * 120 / n);
    };
    xdg_positioner* positioner = xdg_wm_base_create_positioner(s.wmBase);
    xdg_positioner_set_size(positioner, InWholeSteps(picture.width, n).logical,
                            InWholeSteps(picture.height, n).logical);
    // A positioner needs a non-empty anchor rectangle. At a scale of 240 one device pixel would
    // round down to 0, hence the minimum of 1.
    xdg_positioner_set_anchor_rect(positioner, logical(anchor.left), logical(anchor.top),
                                   std::max(1, logical(anchor.Width())),
                                   std::max(1, logical(anchor.Height())));
    // The first popup hangs from the anchor's top left corner, a nested one from its top right, so
    // that it opens beside its parent's entry. Gravity then lets both grow right and down, and the
    // compositor may flip or slide them to fit.
    xdg_positioner_set_anchor(
        positioner, parent < 0 ? XDG_POSITIONER_ANCHOR_TOP_LEFT : XDG_POSITIONER_ANCHOR_TOP_RIGHT);
    xdg_positioner_set_gravity(positioner, XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT);
    xdg_positioner_set_constraint_adjustment(positioner,
                                             XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_X |
                                                 XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_Y |
                                                 XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X |
                                                 XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);
    xdg_surface* parentShell = parent < 0 ? nullptr : s.popups[static_cast<size_t>(parent)]->shell;
    p->popup = xdg_surface_get_popup(p->shell, parentShell, positioner);
    // get_popup has taken the positioner's state, so the object is no longer needed.
    xdg_positioner_destroy(positioner);
    xdg_popup_add_listener(p->popup, &kPopupListener, &s);
    if (parent < 0) {
        // An xdg_popup made with a null parent must get one from the layer shell before its first
        // commit.
        zwlr_layer_surface_v1_get_popup(s.layer, p->popup);
    }
    // The grab has to be asked for before the popup is mapped, and names the serial of a recent
    // input event. A compositor that refuses it dismisses the popup, which ends in PopupDone.
    xdg_popup_grab(p->popup, s.seat, s.inputSerial);
    // Listed before the wait, so that a dismissal during it can find this popup and close it.
    s.popups.push_back(p);
    const int index = static_cast<int>(s.popups.size()) - 1;
    wl_surface_commit(p->surface);
    while (true) {
        // Dismissed meanwhile, the popup is gone (its owner closed it).
        if (std::find(s.popups.begin(), s.popups.end(), p) == s.popups.end()) {
            *error = "the compositor dismissed the popup";
            return -1;
        }
        // Read after the lookup above, since a closed popup has been deleted and `p` must not be
        // followed.
        if (p->configured) {
            break;
        }
        if (wl_display_dispatch(s.display) < 0) {
            *error = "the compositor went away";
            return -1;
        }
    }
    if (!Present(s, *p, picture, error)) {
        DropPopups(&s, static_cast<size_t>(index));
        return -1;
    }
    return index;
}

void WaylandLayer::UpdatePopup(int index, const PresentedPicture& picture) {
    State& s = *state_;
    if (index < 0 || index >= static_cast<int>(s.popups.size())) {
        return;
    }
    // The reason for a failure is dropped: with both buffers busy, for instance, the popup keeps
    // its former picture.
    std::string error;
    Present(s, *s.popups[static_cast<size_t>(index)], picture, &error);
}

void WaylandLayer::ClosePopups(size_t first) {
    DropPopups(state_.get(), first);
    // Sends the destroy requests now instead of at the next dispatch.
    wl_display_flush(state_->display);
}

size_t WaylandLayer::PopupCount() const {
    return state_->popups.size();
}
