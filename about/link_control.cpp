/*
 * Keeps the state of a link control and answers its window events through LinkWindow. Attaching
 * resets that state, so the address and tooltip have to be set afterwards. The hovering flag, set
 * by pointer moves and cleared by a timer, chooses the colours and font that OnPaint draws with.
 */
#include "about/link_control.h"

void CBasicLink::SetToolTipText(const std::string& text) {
    toolTipText = text;
    window_.AddToolTip(text);
}

bool CBasicLink::OnSetCursor() {
    window_.SetHandCursor();
    return false;
}

void CBasicLink::ResetAppearance() {
    textColor = hoverTextColor = Rgb(50, 100, 250);
    fillColor = hoverFillColor = borderColor = hoverBorderColor = window_.ButtonFaceColor();
    font = LinkFont{};
    hoverFont = LinkFont{};
}

void CSimpleLink::PreSubclassWindow() {
    window_.AddNotifyStyle();
    caption = window_.WindowText();
    hovering = false;
    textFormat = 0;
    clientRect = window_.ClientRect();
    url.clear();
    cornerSize = 0;
    ResetAppearance();
    window_.CreateToolTip();
}

void CSimpleLink::OnMouseMove() {
    // Further moves during a hover do nothing, so the font change and the timer start happen once
    // per entry.
    if (hovering) {
        return;
    }
    hovering = true;
    window_.SetFont(true, true);
    window_.UpdateWindow();
    window_.SetTimer(kLinkHoverTimer, 100);
}

void CSimpleLink::OnTimer(uint32_t id) {
    if (id != kLinkHoverTimer) {
        return;
    }
    // While the pointer is still inside, the timer keeps running and the hover look stays.
    if (!clientRect.Contains(window_.CursorPosClient())) {
        hovering = false;
        window_.KillTimer(kLinkHoverTimer);
        window_.SetFont(false, true);
        window_.RedrawWindow();
    }
}

void CSimpleLink::OnLButtonUp() {
    // A click while no address is set opens nothing.
    if (!url.empty()) {
        window_.OpenUrl(url);
    }
}

void CSimpleLink::OnPaint(LinkCanvas& canvas) const {
    canvas.StrokeAndFillRoundRect(clientRect, cornerSize, hovering ? hoverBorderColor : borderColor,
                                  hovering ? hoverFillColor : fillColor);
    canvas.DrawText(caption, clientRect, textFormat | kDtSingleLine | kDtVCenter,
                    hovering ? hoverFont : font, hovering ? hoverTextColor : textColor);
}
