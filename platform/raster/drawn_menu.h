// A popup menu the program draws itself, for a window system where the
// toolkit cannot put its menu beside the overlay (a Wayland layer surface):
// the menu model laid out as panels (the root, and the submenu of each
// panel's hovered row after it), each painted in the software raster, and
// navigated by the pointer and the keys as a desktop menu is. Checks,
// radio marks, greyed items, separators, submenus and the keys beside the
// captions show; "&" marks in the captions are not shown ("&&" is "&").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "host/menu.h"
#include "platform/raster/raster_surface.h"

class DrawnMenu {
  public:
    struct Panel {
        const CMenu* menu = nullptr;
        std::vector<Rect> rows;  // each item's, in the panel's pixels
        int32_t width = 0;
        int32_t height = 0;
        int32_t hover = -1;  // the row under the pointer or the keys, -1 none
    };
    enum class MenuKey { Up, Down, Left, Right, Enter, Escape };
    // What a step did to the menu.
    struct Outcome {
        bool changed = false;  // a panel shows otherwise, or one opened or closed
        bool ended = false;    // the menu is done: chosen, or dismissed
        uint32_t chosen = 0;   // the command chosen (ended), 0 for none
    };

    // `scale`: the chrome's (1 at 96 dpi).
    explicit DrawnMenu(const CMenu& menu, double scale = 1.0);

    const std::vector<Panel>& Panels() const { return panels_; }
    // The pointer over panel `panel` at `at` (its pixels): the row there is
    // hovered, and a submenu's opens; panels after it close.
    Outcome PointerAt(size_t panel, Point at);
    // A click (the button let go) there: a command is chosen, a submenu
    // opens; a click on a separator or a greyed item does nothing.
    Outcome Click(size_t panel, Point at);
    // A key in the last panel open: Up and Down move over the rows that
    // can be chosen, Right or Enter open a submenu (its first row hovered),
    // Enter chooses a command, Left and Escape close the last submenu, and
    // Escape in the root dismisses the menu.
    Outcome Key(MenuKey key);
    // Paints panel `panel` into `into` (made its size).
    void Paint(size_t panel, RasterSurface& into) const;

    // A caption as shown: without its "&" marks.
    static std::string Shown(const std::string& caption);

  private:
    Panel LayOut(const CMenu& menu) const;
    // Panels after `panel` closed, then the hovered row's submenu opened.
    void OpenHovered(size_t panel);
    static bool Choosable(const MenuItem& item);
    int32_t RowAt(const Panel& p, Point at) const;

    double scale_;
    int32_t fontHeight_;
    std::vector<Panel> panels_;
};
