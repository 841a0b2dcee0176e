#include "app/fit.h"

#include <string>
#include <vector>

#include "app/window_timers.h"
#include "frame/frame_layout.h"
#include "frame/picture_finder.h"
#include "frame/placement.h"
#include "frame/screen_scale.h"

namespace {

constexpr uint32_t kFitDelayMs = 150;

std::string SizeText(int32_t width, int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

void Fit::Ask(FitTarget target) {
    window_.EndGestures();
    pending_ = target;
    // After a moment: a menu the command came from is then gone from the
    // screen, and the windows it covered are drawn again.
    host_.SetTimer(kFitTimer, kFitDelayMs);
}

void Fit::Now(const Screens& screens) {
    host_.KillTimer(kFitTimer);
    if (!pending_) {
        return;
    }
    const FitTarget target = *pending_;
    pending_.reset();
    const Rect placed = window_.Placed();
    const Point centre = placed.Inflated(-window_.Band()).Centre();
    switch (target) {
        case FitTarget::WindowBeneath:
            if (const auto window = screen_.WindowBeneath(centre)) {
                FitFrame(screens, *window, "the window beneath");
            } else {
                dialogs_.ShowMessage("Plenwick", "No window beneath the frame");
            }
            break;
        case FitTarget::PictureBeneath:
            FitPicture(screens, centre);
            break;
        case FitTarget::Screen:
            // The whole window on the screen's free part: the frame one
            // band inside it.
            FitFrame(screens, WorkAreaOf(screens, placed).Inflated(-window_.Band()), "the screen");
            break;
    }
}

void Fit::FitPicture(const Screens& screens, Point centre) {
    // Within the window beneath, or where there is none, the screen.
    const Rect placed = window_.Placed();
    const Rect area =
        screen_.WindowBeneath(centre).value_or(ScreenOf(screens, placed)).Intersected(screens.all);
    std::vector<uint32_t> pixels;
    if (area.IsEmpty() || !screen_.ReadScreen(area, pixels) ||
        pixels.size() != static_cast<size_t>(area.Width()) * area.Height()) {
        dialogs_.ShowMessage("Plenwick", "The screen beneath the frame cannot be read");
        return;
    }
    // The overlay's own pixels, as it shows them now, are no part of it.
    uint32_t keyPixel = 0;
    const auto canvas = window_.OwnPicture(&keyPixel);
    const LeftOut own{
        PixelView{canvas->FinishedPixels(), canvas->Width(), canvas->Height(), canvas->Width()},
        Point{placed.left - area.left, placed.top - area.top}, keyPixel};
    const PixelView capture{pixels.data(), area.Width(), area.Height(), area.Width()};
    const auto found = FindPicture(capture, Point{centre.x - area.left, centre.y - area.top}, own);
    if (!found) {
        dialogs_.ShowMessage("Plenwick", "No picture found beneath the frame");
        return;
    }
    FitFrame(screens, found->Translated(area.left, area.top), "the picture beneath");
}

void Fit::FitFrame(const Screens& screens, const Rect& target, const char* what) {
    // The frame is the target itself; the outline lies on its edge pixels
    // or, with the border outside, one pixel around them.
    const int32_t band = window_.Band();
    const FitPlacement placed = PlaceFit(target, band, ScreenOf(screens, target.Inflated(band)));
    std::string note;
    if (placed.widened) {
        note = "The frame is no smaller than " + std::to_string(kMinFrame) +
               " pixels a side: it is centred on " + what + " (" +
               SizeText(target.Width(), target.Height()) + ").";
    }
    if (placed.clipped) {
        note += std::string(note.empty() ? "" : " ") + "The ruler band around " + what +
                " would run off the screen: the window keeps to the screen, the frame " +
                std::to_string(band) + " pixels inside it there.";
    }
    if (!window_.TakeFit(placed.window)) {
        dialogs_.ShowMessage("Plenwick", std::string("The frame cannot take the size of ") + what +
                                             " (" + SizeText(target.Width(), target.Height()) +
                                             ").");
        return;
    }
    if (!note.empty()) {
        dialogs_.ShowMessage("Plenwick", note);
    }
}
