/*
 * Keeps a chain of open menu panels, moves the hover through it and draws its panels in pixels.
 * The constructor lays out the root; after that the pointer and key steps change panels_, where a
 * panel after the first is the submenu of the hovered row in the one before. A step's Outcome
 * tells whether to paint again or stop. Panels point into the menu model and match rows to items
 * by index, so the model must outlive this object with its items unchanged.
 */
#include "platform/raster/drawn_menu.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/font_cache.h"

namespace {

// TextWidth measures and Paint draws with this same face and height; if they differed, captions
// would not fit the width LayOut gives them.
constexpr const char* kFace = "DejaVu Sans";
constexpr Colorref kBackground = 0x00F0F0F0;
constexpr Colorref kBorder = 0x00808080;
constexpr Colorref kText = 0x00000000;
constexpr Colorref kGreyed = 0x006D6D6D;
constexpr Colorref kHover = 0x00D77800;  // blue, as 0x00BBGGRR
constexpr Colorref kHoverText = 0x00FFFFFF;
constexpr Colorref kSeparator = 0x00A0A0A0;

// Rounds to the nearest pixel, halves up, and gives at least 1: 3 pixels at scale 1.5 are 4.5, so
// 5.
int32_t Scaled(double scale, int32_t pixels) {
    return std::max<int32_t>(1, static_cast<int32_t>(std::lround(pixels * scale)));
}

int32_t TextWidth(int32_t fontHeight, const std::string& text) {
    raster::GlyphFont* font = raster::FontCache::Instance().Get(kFace, fontHeight);
    if (font == nullptr) {
        // Without a font each character counts as half the height wide; fontHeight is negative, so
        // 10 characters at -12 give 10 * 12 / 2 = 60.
        return static_cast<int32_t>(text.size()) * -fontHeight / 2;
    }
    int32_t width = 0;
    for (const char c : text) {
        width += font->GetGlyph(static_cast<uint8_t>(c)).extent;
    }
    return width;
}

}  // namespace

// scale_ is declared before fontHeight_ and so is set first, which the height relies on. A scale
// of zero or below counts as 1; at 1.5 the height is -18.
DrawnMenu::DrawnMenu(const CMenu& menu, double scale)
    : scale_(scale > 0 ? scale : 1.0), fontHeight_(-Scaled(scale_, 12)) {
    panels_.push_back(LayOut(menu));
}

std::string DrawnMenu::Shown(const std::string& caption) {
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            shown += caption[i];
        } else if (i + 1 < caption.size()) {
            shown += caption[++i];  // "&&" is "&"; "&x" is "x"
        }
    }
    return shown;
}

DrawnMenu::Panel DrawnMenu::LayOut(const CMenu& menu) const {
    Panel p;
    p.menu = &menu;
    const int32_t pad = Scaled(scale_, 3);
    const int32_t rowHeight = Scaled(scale_, 22);
    const int32_t separator = Scaled(scale_, 9);
    int32_t captions = 0;
    int32_t keys = 0;
    for (const MenuItem& item : menu.Items()) {
        captions = std::max(captions, TextWidth(fontHeight_, Shown(item.text)));
        keys = std::max(keys, TextWidth(fontHeight_, item.keys));
    }
    // Gutter (the marks), caption, a gap, keys, the submenu arrow's room.
    p.width = 2 + Scaled(scale_, 26) + captions + (keys > 0 ? Scaled(scale_, 24) + keys : 0) +
              Scaled(scale_, 26);
    int32_t y = 1 + pad;
    for (const MenuItem& item : menu.Items()) {
        const int32_t h = item.kind == MenuItemKind::Separator ? separator : rowHeight;
        // At scale 1 the first row spans y 4 to 26, and a separator after it 26 to 35. Rows stay
        // one pixel inside the panel, clear of the border.
        p.rows.push_back(Rect{1, y, p.width - 1, y + h});
        y += h;
    }
    p.height = y + pad + 1;
    return p;
}

bool DrawnMenu::Choosable(const MenuItem& item) {
    return item.kind != MenuItemKind::Separator && item.enabled;
}

int32_t DrawnMenu::RowAt(const Panel& p, Point at) const {
    for (size_t i = 0; i < p.rows.size(); ++i) {
        if (p.rows[i].Contains(at)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void DrawnMenu::OpenHovered(size_t panel) {
    // `panel` must be open already: with a larger index, resize would add panels whose menu is
    // null. Without a hovered row, closing is all that happens.
    panels_.resize(panel + 1);
    const Panel& p = panels_[panel];
    if (p.hover < 0) {
        return;
    }
    const MenuItem& item = p.menu->Items()[static_cast<size_t>(p.hover)];
    if (item.kind == MenuItemKind::Popup && item.enabled && item.submenu != nullptr) {
        panels_.push_back(LayOut(*item.submenu));
    }
}

DrawnMenu::Outcome DrawnMenu::PointerAt(size_t panel, Point at) {
    Outcome out;
    if (panel >= panels_.size()) {
        return out;
    }
    int32_t row = RowAt(panels_[panel], at);
    if (row >= 0 && !Choosable(panels_[panel].menu->Items()[static_cast<size_t>(row)])) {
        // A separator or greyed row counts as no row, so crossing one keeps the earlier hover and
        // its submenu.
        row = -1;
    }
    // Off every row the open submenu stays, as desktop menus keep it.
    if (row < 0 || row == panels_[panel].hover) {
        return out;
    }
    panels_[panel].hover = row;
    OpenHovered(panel);
    out.changed = true;
    return out;
}

DrawnMenu::Outcome DrawnMenu::Click(size_t panel, Point at) {
    // The hover moves first, so a click on a popup row not yet hovered opens its submenu. `panel`
    // stays valid, as only panels after it close.
    Outcome out = PointerAt(panel, at);
    if (panel >= panels_.size()) {
        return out;
    }
    const int32_t row = RowAt(panels_[panel], at);
    if (row < 0) {
        return out;
    }
    const MenuItem& item = panels_[panel].menu->Items()[static_cast<size_t>(row)];
    if (item.kind == MenuItemKind::Command && item.enabled) {
        out.ended = true;
        out.chosen = item.id;
    }
    return out;
}

DrawnMenu::Outcome DrawnMenu::Key(MenuKey key) {
    Outcome out;
    // There is always a last panel, since no step removes the root.
    Panel& p = panels_.back();
    const std::vector<MenuItem>& items = p.menu->Items();
    const auto count = static_cast<int32_t>(items.size());
    switch (key) {
        case MenuKey::Up:
        case MenuKey::Down: {
            const int32_t step = key == MenuKey::Down ? 1 : -1;
            int32_t row = p.hover;
            for (int32_t tried = 0; tried < count; ++tried) {
                // With no hover, Down starts at the top row and Up at the bottom. Adding count
                // keeps the remainder from going negative: Up from row 0 of 3 gives (0 - 1 + 3) %
                // 3 = 2. After count tries with nothing to choose, the hover stays as it was.
                row = row < 0 ? (step > 0 ? 0 : count - 1) : (row + step + count) % count;
                if (Choosable(items[static_cast<size_t>(row)])) {
                    p.hover = row;
                    out.changed = true;
                    break;
                }
            }
            return out;
        }
        case MenuKey::Right:
        case MenuKey::Enter: {
            if (p.hover < 0) {
                return out;
            }
            const MenuItem& item = items[static_cast<size_t>(p.hover)];
            if (item.kind == MenuItemKind::Popup) {
                // This may reallocate panels_, so `p` must not be used after it. The comparison
                // below tells whether the submenu did open.
                OpenHovered(panels_.size() - 1);
                if (panels_.back().menu == item.submenu) {
                    out.changed = true;
                    // The submenu is now the last panel, so the nested call acts on it.
                    Key(MenuKey::Down);  // its first row that can be chosen
                }
            } else if (key == MenuKey::Enter && Choosable(item)) {
                out.ended = true;
                out.chosen = item.id;
            }
            return out;
        }
        case MenuKey::Left:
        case MenuKey::Escape:
            if (panels_.size() > 1) {
                // The parent panel kept its hover, so the row that led here stays highlighted.
                panels_.pop_back();
                out.changed = true;
            } else if (key == MenuKey::Escape) {
                out.ended = true;
            }
            return out;
    }
    return out;
}

void DrawnMenu::Paint(size_t panel, RasterSurface& s) const {
    const Panel& p = panels_.at(panel);
    s.Resize(p.width, p.height);
    s.FillRect(Rect{0, 0, p.width, p.height}, s.CreateSolidBrush(kBackground));
    s.FrameRect(Rect{0, 0, p.width, p.height}, s.CreateSolidBrush(kBorder));
    s.SelectObject(Font{fontHeight_, 0, kFace});
    s.SetBkMode(::kTransparent);
    raster::GlyphFont* font = raster::FontCache::Instance().Get(kFace, fontHeight_);
    const int32_t textHeight = font != nullptr ? font->Ascent() + font->Descent() : -fontHeight_;
    const int32_t gutter = 1 + Scaled(scale_, 26);
    const int32_t mark = Scaled(scale_, 3);
    for (size_t i = 0; i < p.rows.size(); ++i) {
        const MenuItem& item = p.menu->Items()[i];
        const Rect& r = p.rows[i];
        if (item.kind == MenuItemKind::Separator) {
            const int32_t y = (r.top + r.bottom) / 2;
            s.FillRect(Rect{r.left + gutter - 2, y, r.right - 4, y + 1},
                       s.CreateSolidBrush(kSeparator));
            continue;
        }
        const bool hovered = static_cast<int32_t>(i) == p.hover;
        if (hovered) {
            s.FillRect(r, s.CreateSolidBrush(kHover));
        }
        const Colorref ink = !item.enabled ? kGreyed : hovered ? kHoverText : kText;
        s.SetTextColor(ink);
        const int32_t textTop = r.top + (r.Height() - textHeight) / 2;
        s.TextOut(r.left + gutter, textTop, Shown(item.text));
        if (!item.keys.empty()) {
            const int32_t w = TextWidth(fontHeight_, item.keys);
            // Keys are aligned on the right, ending 24 scaled pixels before the row's edge, which
            // leaves room for the submenu arrow.
            s.TextOut(r.right - Scaled(scale_, 24) - w, textTop, item.keys);
        }
        const Point c{r.left + gutter / 2, (r.top + r.bottom) / 2};
        s.SelectObject(s.CreatePen(0, 1, ink));
        s.SelectObject(s.CreateSolidBrush(ink));
        if (item.checked && item.radio) {
            s.Ellipse(c.x - mark, c.y - mark, c.x + mark + 1, c.y + mark + 1);
        } else if (item.checked) {
            // A tick: down to the right, then up, two pixels thick.
            for (int32_t t = 0; t < 2; ++t) {
                s.MoveTo(c.x - 2 * mark, c.y - t);
                s.LineTo(c.x - mark / 2, c.y + mark + 1 - t);
                s.LineTo(c.x + 2 * mark + 1, c.y - 2 * mark - t);
            }
        }
        if (item.kind == MenuItemKind::Popup) {
            // A small triangle pointing right.
            const int32_t x = r.right - Scaled(scale_, 14);
            for (int32_t d = 0; d <= mark + 1; ++d) {
                // With mark at 3 the columns are 9, 7, 5, 3 and 1 pixels high, each centred on
                // c.y.
                s.FillRect(Rect{x + d, c.y - (mark + 1 - d), x + d + 1, c.y + (mark + 1 - d) + 1},
                           s.CreateSolidBrush(ink));
            }
        }
    }
}
