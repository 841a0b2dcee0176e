// The overlay as a Wayland layer surface.
// Implements: the connection to the compositor of WAYLAND_DISPLAY; one
// surface on the layer shell's "overlay" layer (above every window),
// anchored top-left on an output and placed by margins, excluding no other
// surface (exclusive zone -1), taking no keyboard; its picture from shared
// memory, the colour key fully transparent and every other pixel opaque in
// its exact colour, each buffer used again once the compositor released it;
// the pointer taken only on the input region it is given (the band's
// painted pixels: the frame's inside passes every click to the window
// beneath); the seat's pointer over the surface, as events in the
// surface's pixels (a held button keeps the pointer through the implicit
// grab; wheel notches in 120ths).
// The surface lies on the output the picture covers most, placed by margins
// from that output's top-left; it is made anew on another output when the
// picture moves there.
// The cursor over the surface from the cursor theme by name, else a
// picture of the program's own. The connection's file descriptor for the
// caller's event loop.
// The keyboard on demand where the layer shell offers it (version 4: the
// compositor gives the surface the keyboard when the user clicks it), read
// through the compositor's keymap.
// Popups beside the surface (xdg_popup through the layer surface's
// get_popup) and beside each other, with their own pictures and pointer.
// The screen's pixels through the compositor's screen copy where offered.
// Held keys repeat at the compositor's rate (the caller's timer).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "platform/present/pixel_mask.h"
#include "platform/present/presenter.h"

// The pointer over the layer surface, as the seat reports it.
struct LayerPointer {
    enum Kind { Enter, Leave, Motion, Press, Release, Wheel };
    Kind kind = Motion;
    int32_t popup = -1;      // over popup `popup`, -1 over the overlay's surface
    Point at;                // the surface's device pixels (not on Leave)
    bool leftButton = true;  // Press, Release: the left button, else the right
    int32_t wheel = 0;       // Wheel: 120 a notch away from the user, -120 toward
};

// A cursor: the first of `names` the cursor theme has, else `argb` (side x
// side pixels, premultiplied ARGB, top row first) with its hot spot.
struct LayerCursor {
    std::vector<std::string> names;
    int32_t side = 0;
    std::vector<uint32_t> argb;
    Point hot;
    friend bool operator==(const LayerCursor&, const LayerCursor&) = default;
};

// An output as the program sees it: its device pixels, placed at its
// logical place in the compositor's layout times its scale.
struct LayerOutput {
    Rect device;
    int32_t scale120 = 120;  // device pixels to 120 logical ones
    friend bool operator==(const LayerOutput&, const LayerOutput&) = default;
};

// A key going down while the surface has the keyboard: its symbol in the
// keymap's layout and level (xkbcommon's keysym), and the modifiers held.
struct LayerKey {
    uint32_t keysym = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
    uint32_t code = 0;     // the key's own (the kernel's), for its release
    bool repeats = false;  // held down, it repeats (the keymap says)
};

// How a held key repeats: `rate` presses a second after `delay`
// milliseconds; a rate of 0 does not repeat.
struct KeyRepeat {
    int32_t rate = 25;
    int32_t delay = 600;
};

class LayerInput {
  public:
    virtual ~LayerInput() = default;
    virtual void OnPointer(const LayerPointer& event) = 0;
    virtual void OnKey(const LayerKey& key) { (void)key; }
    // Key `code` let go; the keyboard gone to another surface (every key
    // let go).
    virtual void OnKeyUp(uint32_t code) { (void)code; }
    virtual void OnKeyboardLeave() {}
    // The compositor closed the popups (a click on another program's
    // window).
    virtual void OnPopupsDismissed() {}
};

class WaylandLayer {
  public:
    // Connects and makes the surface; nothing, and why, where there is no
    // compositor or it offers no layer shell.
    static std::unique_ptr<WaylandLayer> Connect(std::string* error);
    ~WaylandLayer();
    WaylandLayer(const WaylandLayer&) = delete;
    WaylandLayer& operator=(const WaylandLayer&) = delete;

    // Shows the picture with its top-left at `at` (device pixels: each
    // output at its logical place times its scale, LayerOutput::device), on
    // the output it covers most, exact to its device pixels at any scale
    // (a viewport of the logical size over a buffer of device pixels), the
    // pointer taken on the runs of `input` only. False, and
    // why, when the compositor refused it or went away.
    bool Show(const PresentedPicture& picture, Point at, const std::vector<MaskRun>& input,
              std::string* error);
    // The opacity of the pictures shown from now on (255: opaque).
    void SetOpacity(uint8_t alpha);
    // Moves the picture shown last to `at` without painting it again: a move
    // goes to the compositor once it has shown the one before (its frame
    // callback), a move asked meanwhile replacing the one that waits. False
    // when `at` lies on another output: the picture must be shown there.
    bool MoveTo(Point at);
    // Keeps the surface on its output, placed by margins from it wherever
    // the picture goes (a drag: a surface made anew on another output
    // loses the pointer's implicit grab), or lets it go where the picture
    // lies most from the next Show on.
    void HoldOutput(bool hold);
    // Moves not yet shown by the compositor (0, or 1 waiting behind one on
    // its way).
    bool MovePending() const;
    // The pointer taken on the runs of `input` from now on, the picture
    // staying as it is.
    void SetInputRegion(const std::vector<MaskRun>& input);
    // The surface on the overlay layer, above every window, or on the
    // bottom layer, below them (a dialog of the program's shows above it).
    void SetAbove(bool above);
    // The surface gone until the next Show.
    void Hide();
    // The surface's top-left in device pixels (where it was last put; the
    // picture may lie a few pixels into it), nothing while none is shown.
    std::optional<Point> Origin() const;
    // The scale of the output the surface lies on (120ths).
    int32_t Scale120() const;
    // The outputs, in the order the compositor announced them; and whether
    // they changed since the last call.
    std::vector<LayerOutput> Outputs() const;
    bool OutputsChanged();
    // Popups: surfaces the compositor places beside the overlay's surface or
    // beside another popup, above everything, holding the pointer and the
    // keyboard (a grab) until closed or dismissed. Popup `index` of the
    // picture's size beside `anchor`: for parent -1 the overlay's surface,
    // the popup's top-left at the anchor's top-left; else popup `parent`,
    // the popup beside the anchor's right edge. Flipped or slid to stay on
    // the output. Every pixel of a popup is opaque (no colour key). Its index, or -1, and why, when
    // it cannot be made.
    int OpenPopup(int parent, const Rect& anchor, const PresentedPicture& picture,
                  std::string* error);
    // Shows a new picture of the same size in popup `index`.
    void UpdatePopup(int index, const PresentedPicture& picture);
    // Closes the popups from `first` on, the last first.
    void ClosePopups(size_t first);
    size_t PopupCount() const;
    // Whether the screen can be read (the compositor's screen copy), and its
    // pixels in `area` (device pixels, 0x00RRGGBB, top row first; the
    // overlay's own among them); false, and why, when they cannot be had.
    bool CanReadScreen() const;
    bool ReadScreen(const Rect& area, std::vector<uint32_t>& pixels, std::string* error);
    // How held keys repeat, as the compositor says.
    KeyRepeat Repeat() const;
    // Whether the surface takes the keyboard when clicked (layer shell 4).
    bool KeyboardOnDemand() const;
    // Where the pointer's and keyboard's events go (nullptr: nowhere).
    void SetInput(LayerInput* input);
    // The cursor shown while the pointer is over the surface; nothing: the
    // theme's arrow.
    void SetCursor(const std::optional<LayerCursor>& cursor);
    // Waits for what the compositor sends and reads it; false once the
    // compositor is gone.
    bool Dispatch();
    // The connection, for an event loop to watch for reading.
    int Fd() const;
    // Reads and answers what the compositor sent, without waiting; false
    // once the compositor is gone.
    bool ReadEvents();
    // Sends what was asked; false once the compositor is gone.
    bool Flush();

    struct State;

  private:
    explicit WaylandLayer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};
