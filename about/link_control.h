// The hyperlink control: a static text that shows its caption underlined in
// blue, the hand cursor and a tooltip, notices the pointer entering and
// (by polling every 100 ms) leaving, and opens its address when clicked.
// The platform side supplies the window through LinkWindow and draws
// through LinkCanvas.
#pragma once

#include <cstdint>
#include <string>

#include "common/geometry.h"

// Text-format flags.
inline constexpr uint32_t kDtSingleLine = 0x20;
inline constexpr uint32_t kDtVCenter = 0x04;

// What the link asks of its control window.
class LinkWindow {
  public:
    virtual ~LinkWindow() = default;
    virtual void AddNotifyStyle() = 0;
    virtual std::string WindowText() = 0;
    virtual Rect ClientRect() = 0;
    virtual Colorref ButtonFaceColor() = 0;
    virtual void CreateToolTip() = 0;
    virtual void AddToolTip(const std::string& text) = 0;
    // WM_SETFONT with the normal or the hover font.
    virtual void SetFont(bool hoverFont, bool redraw) = 0;
    virtual void UpdateWindow() = 0;
    virtual void RedrawWindow() = 0;
    virtual void SetTimer(uint32_t id, uint32_t milliseconds) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    // The pointer in the control's client coordinates.
    virtual Point CursorPosClient() = 0;
    virtual void SetHandCursor() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

struct LinkFont {
    std::string face = "Tahoma";
    int32_t height = -11;
    bool underline = true;
    friend bool operator==(const LinkFont&, const LinkFont&) = default;
};

// Where the link paints.
class LinkCanvas {
  public:
    virtual ~LinkCanvas() = default;
    // The box outlined with a 1-pixel pen and filled; corners rounded by an
    // ellipse of cornerSize (0: square).
    virtual void StrokeAndFillRoundRect(const Rect& rect, int32_t cornerSize, Colorref border,
                                        Colorref fill) = 0;
    virtual void DrawText(const std::string& text, const Rect& rect, uint32_t format,
                          const LinkFont& font, Colorref color) = 0;
};

class CBasicLink {
  public:
    explicit CBasicLink(LinkWindow& window) : window_(window) {}
    virtual ~CBasicLink() = default;

    void SetURL(const std::string& address) { url = address; }
    void SetToolTipText(const std::string& text);
    // WM_SETCURSOR: the hand, no default processing.
    bool OnSetCursor();
    void ResetAppearance();

    bool hovering = false;
    uint32_t textFormat = 0;
    int32_t cornerSize = 0;
    Colorref textColor = Rgb(50, 100, 250);
    Colorref fillColor = 0;
    Colorref borderColor = 0;
    Colorref hoverTextColor = Rgb(50, 100, 250);
    Colorref hoverFillColor = 0;
    Colorref hoverBorderColor = 0;
    std::string toolTipText;
    std::string caption;
    std::string url;
    Rect clientRect;
    LinkFont font;
    LinkFont hoverFont;

  protected:
    LinkWindow& window_;
};

class CSimpleLink : public CBasicLink {
  public:
    using CBasicLink::CBasicLink;

    // Attaches to the control: takes its text and rectangle once.
    void PreSubclassWindow();
    void OnMouseMove();
    void OnTimer(uint32_t id);
    void OnLButtonUp();
    void OnPaint(LinkCanvas& canvas) const;
};

inline constexpr uint32_t kLinkHoverTimer = 11;
