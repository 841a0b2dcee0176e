/*
 * Turns a grabbed handle and pointer steps into a new window rectangle. ResizeAnchorAt gives the
 * corner opposite the handle; with that as the anchor, ResizeDragRect works out the size and
 * AnchoredOrigin the position. No state is kept here between steps.
 */
#include "frame/pointer.h"

#include "common/numeric.h"
#include "frame/resize.h"

std::optional<Corner> ResizeAnchorAt(const FrameLayout& l, Point p) {
    if (l.handleTopLeft.Contains(p)) {
        return BottomRight;
    }
    if (l.handleTopRight.Contains(p)) {
        return BottomLeft;
    }
    if (l.handleBottomLeft.Contains(p)) {
        return TopRight;
    }
    if (l.handleBottomRight.Contains(p)) {
        return TopLeft;
    }
    return std::nullopt;
}

bool OnEdgeHandle(const FrameLayout& l, Point p) {
    return l.handleLeft.Contains(p) || l.handleBottom.Contains(p) || l.handleRight.Contains(p) ||
           l.handleTop.Contains(p);
}

Rect ResizeDragRect(const ResizeDrag& d) {
    const int32_t w = d.window.Width();
    const int32_t h = d.window.Height();
    const bool rightFollows = d.anchor == TopLeft || d.anchor == BottomLeft;
    const bool bottomFollows = d.anchor == TopLeft || d.anchor == TopRight;
    // Growth counts away from the anchor: with BottomRight fixed, a pointer going from x 500 to
    // 480 gives dx = 20.
    const int64_t dx = rightFollows ? d.cursor.x - d.dragOrigin.x : d.dragOrigin.x - d.cursor.x;
    const int64_t dy = bottomFollows ? d.cursor.y - d.dragOrigin.y : d.dragOrigin.y - d.cursor.y;
    const int64_t fw = d.frameRect.Width();
    const int64_t fh = d.frameRect.Height();
    const int64_t band = d.frameRect.left;  // the frame lies inside the ruler band
    const int64_t smallestWindow = SmallestWindowSide(static_cast<int32_t>(band));
    int64_t nw = w;
    int64_t nh = h;
    if (d.aspectLocked) {
        // Only dx drives a locked drag: a frame 300 wide with dx 20 and ratio 2 becomes 320 x 160.
        // Where either side would not exceed kMinFrame, the size stays.
        const double nfw = static_cast<double>(fw + dx);
        if (nfw > kMinFrame && nfw / d.aspectRatio > kMinFrame) {
            nw = w + dx;
            nh = static_cast<int64_t>(Trunc(nfw / d.aspectRatio)) + 2 * band;
        }
    } else {
        nw = fw + dx <= kMinFrame ? smallestWindow : w + dx;
        nh = fh + dy <= kMinFrame ? smallestWindow : h + dy;
    }
    // One side past the limit drops both changes, so a held ratio is not broken.
    if (nw > d.maxSize.x || nh > d.maxSize.y) {
        nw = w;
        nh = h;
    }
    const Rect sized{0, 0, static_cast<int32_t>(nw), static_cast<int32_t>(nh)};
    // Placed against the window at the drag's start, so the fixed corner does not drift from step
    // to step.
    return sized.MovedTo(AnchoredOrigin(d.anchor, sized, d.dragStartRect));
}
