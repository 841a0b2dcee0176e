// Fit: the frame's guides laid on what is beneath them: the content area of
// the window under the frame's centre, the picture shown there, or the
// work area of the frame's screen.
#include <cstdio>
#include <string>
#include <vector>

#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"
#include "frame/picture_finder.h"
#include "frame/placement.h"
#include "frame/screen_scale.h"
#include "settings/value_tables.h"

namespace {

constexpr uint32_t kFitDelayMs = 150;

std::string SizeText(int32_t width, int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

Rect CPlenwickDlg::FrameOnScreen() const {
    return placed_.Inflated(-Chrome().band);
}

void CPlenwickDlg::FitTo(FitTarget target) {
    if (!shown_) {
        return;
    }
    EndGestures();
    pendingFit_ = target;
    // After a moment: a menu the command came from is then gone from the
    // screen, and the windows it covered are drawn again.
    host_.SetTimer(kFitTimer, kFitDelayMs);
}

void CPlenwickDlg::FitNow() {
    host_.KillTimer(kFitTimer);
    if (!pendingFit_) {
        return;
    }
    const FitTarget target = *pendingFit_;
    pendingFit_.reset();
    screens_ = host_.GetScreens();
    const Point centre = FrameOnScreen().Centre();
    switch (target) {
        case FitTarget::WindowBeneath:
            if (const auto window = screen_.WindowBeneath(centre)) {
                FitGuides(*window, "the window beneath");
            } else {
                dialogs_.ShowMessage("Plenwick", "No window beneath the frame");
            }
            break;
        case FitTarget::PictureBeneath:
            FitPicture(centre);
            break;
        case FitTarget::Screen: {
            // The whole window on the screen's free part: the frame one
            // band inside it.
            const Rect work = WorkAreaOf(screens_, placed_);
            FitGuides(work.Inflated(-Chrome().band), "the screen");
            break;
        }
    }
}

void CPlenwickDlg::FitPicture(Point centre) {
    // Within the window beneath, or where there is none, the screen.
    const Rect area = screen_.WindowBeneath(centre)
                          .value_or(ScreenOf(screens_, placed_))
                          .Intersected(screens_.all);
    std::vector<uint32_t> pixels;
    if (area.IsEmpty() || !screen_.ReadScreen(area, pixels) ||
        pixels.size() != static_cast<size_t>(area.Width()) * area.Height()) {
        dialogs_.ShowMessage("Plenwick", "The screen beneath the frame cannot be read");
        return;
    }
    // The overlay's own pixels, as it shows them now, are no part of it.
    const auto canvas = host_.NewCanvas(placed_.Width(), placed_.Height());
    PaintWindow(*canvas);
    const LeftOut own{
        PixelView{canvas->FinishedPixels(), canvas->Width(), canvas->Height(), canvas->Width()},
        Point{placed_.left - area.left, placed_.top - area.top}, canvas->PixelOf(transparentKey)};
    const PixelView capture{pixels.data(), area.Width(), area.Height(), area.Width()};
    const auto found = FindPicture(capture, Point{centre.x - area.left, centre.y - area.top}, own);
    if (!found) {
        dialogs_.ShowMessage("Plenwick", "No picture found beneath the frame");
        return;
    }
    FitGuides(found->Translated(area.left, area.top), "the picture beneath");
}

void CPlenwickDlg::FitGuides(const Rect& guides, const char* what) {
    // The frame is the target itself; the outline lies on its edge pixels
    // or, with the border outside, one pixel around them.
    const FitPlacement placed =
        PlaceFit(guides, Chrome().band, ScreenOf(screens_, guides.Inflated(Chrome().band)));
    const Rect window = placed.window;
    std::string note;
    if (placed.widened) {
        note = "The frame is no smaller than " + std::to_string(kMinFrame) +
               " pixels a side: it is centred on " + what + " (" +
               SizeText(guides.Width(), guides.Height()) + ").";
    }
    if (placed.clipped) {
        note += std::string(note.empty() ? "" : " ") + "The ruler band around " + what +
                " would run off the screen: the window keeps to the screen, the frame " +
                std::to_string(Chrome().band) + " pixels inside it there.";
    }
    UpdateLayout();
    if (!ApplyWindowRect(window)) {
        dialogs_.ShowMessage("Plenwick", std::string("The frame cannot take the size of ") + what +
                                             " (" + SizeText(guides.Width(), guides.Height()) +
                                             ").");
        return;
    }
    UpdateLayout();
    // The fitted proportion becomes the held one, the "x.xxx" choice, so
    // that the wheel and the keys keep it.
    const Rect frame = frameRect();
    settings.customAspect = static_cast<double>(frame.Width()) / frame.Height();
    settings.aspectIndex = kCustomAspectIndex;
    settings.aspectLocked = true;
    settings.aspectRatio = settings.customAspect;
    PrepareCustomAspectItem(settings, Menus());
    host_.RedrawWindow();
    NoteChanges();
    if (!note.empty()) {
        dialogs_.ShowMessage("Plenwick", note);
    }
}
