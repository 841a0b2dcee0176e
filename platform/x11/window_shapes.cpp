/*
 * Turns each painted picture into bit masks, compares the changed rows with the masks it keeps,
 * and sends the X server a shape only when they differ. set_ tells whether both masks have gone
 * out since the last Reset or band change; until then the setters only record their values and the
 * next Update sends everything. cheapShown_ records which bounding shape the server holds, and
 * maskStale_ that mask_ lags behind the picture. pixels_ is borrowed from the caller, so the
 * picture must stay alive until a drag rests, when SetDragging may build the exact mask from it.
 */
#include "platform/x11/window_shapes.h"

#include <algorithm>
#include <cstring>

#include "platform/x11/shape_mask.h"

void WindowShapes::Reset(unsigned long window, bool composited) {
    window_ = window;
    composited_ = composited;
    set_ = false;
    cheapShown_ = false;
}

void WindowShapes::SetWhole() {
    if (!composited_) {
        if (dragging_) {
            SetBandBounding();
        } else {
            SetExactBounding();
        }
        cheapShown_ = dragging_;
    }
    SetInput();
    set_ = true;
}

// input_ was cut with the old band, so patching single rows would mix two widths; clearing set_
// forces a full rebuild.
void WindowShapes::SetBand(int32_t band) {
    if (band != band_) {
        band_ = band;
        set_ = false;
    }
}

void WindowShapes::SetClickThrough(bool all) {
    if (all == clickThrough_) {
        return;
    }
    clickThrough_ = all;
    if (set_) {
        SetInput();
    }
}

void WindowShapes::SetInput() {
    if (clickThrough_) {
        // A zeroed mask of the same size is sent while input_ stays untouched, so turning
        // click-through off needs no rebuild.
        const std::vector<uint8_t> none(input_.size(), 0);
        ApplyInputShape(display_, window_, none, width_, height_, left_, top_);
        return;
    }
    ApplyInputShape(display_, window_, input_, width_, height_, left_, top_);
}

void WindowShapes::SetPictureOffset(int32_t left, int32_t top) {
    if (left == left_ && top == top_) {
        return;
    }
    left_ = left;
    top_ = top;
    if (set_) {
        SetInput();
    }
}

void WindowShapes::SetBandBounding() {
    // The band's painted pixels: a few thousand runs.
    ApplyShapeRuns(display_, window_, input_, width_, height_);
}

void WindowShapes::SetExactBounding() {
    // One ShapeSet of the whole mask: the X server takes it faster than a
    // change of the rows alone, which it must cut out of and join to a
    // region of many thousand rectangles, or than the runs of a dense grid.
    ApplyBoundingShape(display_, window_, mask_, width_, height_);
}

void WindowShapes::Update(const uint32_t* pixels, int32_t width, int32_t height, uint32_t keyPixel,
                          int32_t top, int32_t bottom) {
    if (width <= 0 || height <= 0) {
        return;
    }
    // One bit per pixel, each row padded to whole bytes: a width of 13 takes (13 + 7) / 8 = 2.
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    pixels_ = pixels;
    keyPixel_ = keyPixel;
    // Only the band's pixels are shown as a shape: the exact mask waits.
    const bool bandOnly = composited_ || dragging_;
    // The last condition catches an exact mask that was put off during a drag and is needed now.
    if (!set_ || width != width_ || height != height_ || (maskStale_ && !bandOnly)) {
        width_ = width;
        height_ = height;
        if (bandOnly) {
            input_ = BandInputMask(pixels, width, height, keyPixel, band_, band_, width - band_,
                                   height - band_);
            maskStale_ = true;
        } else {
            mask_ = BuildShapeMask(pixels, width, height, keyPixel);
            input_ = InputMask(mask_, width, height, band_, band_, width - band_, height - band_);
            maskStale_ = false;
        }
        SetWhole();
        return;
    }
    // bottom is clamped against the clamped top, so rows is never negative: at height 100, [90,
    // 120) becomes [90, 100).
    top = std::clamp(top, 0, height);
    bottom = std::clamp(bottom, top, height);
    const int32_t rows = bottom - top;
    if (rows == 0) {
        return;
    }
    const size_t offset = stride * static_cast<size_t>(top);
    const size_t bytes = stride * static_cast<size_t>(rows);
    if (maskStale_) {
        // The band's rows alone, compared with what the server has.
        const auto input =
            BandInputMask(pixels + static_cast<size_t>(top) * width, width, rows, keyPixel, band_,
                          band_ - top, width - band_, height - band_ - top);
        if (std::memcmp(input.data(), input_.data() + offset, bytes) != 0) {
            std::memcpy(input_.data() + offset, input.data(), bytes);
            SetInput();
            if (!composited_) {
                SetBandBounding();
            }
        }
        return;
    }
    const auto mask =
        BuildShapeMask(pixels + static_cast<size_t>(top) * width, width, rows, keyPixel);
    if (std::memcmp(mask.data(), mask_.data() + offset, bytes) == 0) {
        return;  // no pixel turned see-through or back
    }
    // The inner rectangle is shifted into the strip's own rows: with band_ 20, height 100 and top
    // 30 it spans -10 to 50.
    const auto input =
        InputMask(mask, width, rows, band_, band_ - top, width - band_, height - band_ - top);
    // Stored before any shape goes out, since SetExactBounding sends mask_ whole.
    std::memcpy(mask_.data() + offset, mask.data(), bytes);
    const bool inputChanged = std::memcmp(input.data(), input_.data() + offset, bytes) != 0;
    if (inputChanged) {
        std::memcpy(input_.data() + offset, input.data(), bytes);
        SetInput();
    }
    if (composited_) {
        return;
    }
    if (!cheapShown_) {
        // While the cheap shape is shown, a change inside the frame only updates mask_ and sends
        // nothing.
        SetExactBounding();
    } else if (inputChanged) {
        SetBandBounding();
    }
}

void WindowShapes::SetDragging(bool dragging) {
    if (dragging == dragging_) {
        return;
    }
    dragging_ = dragging;
    if (composited_ || !set_) {
        return;
    }
    if (dragging && !cheapShown_) {
        SetBandBounding();
        cheapShown_ = true;
    } else if (!dragging && cheapShown_) {
        // Updates during the drag may have left mask_ with old pixels or an old size; it must
        // match width_ and height_ before it is sent.
        if (maskStale_ && pixels_ != nullptr) {
            mask_ = BuildShapeMask(pixels_, width_, height_, keyPixel_);
            maskStale_ = false;
        }
        SetExactBounding();
        cheapShown_ = false;
    }
}
