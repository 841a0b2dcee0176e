#include "platform/headless/headless_host.h"

#include "render/contrast_outline.h"
#include "settings/value_tables.h"
#ifdef _WIN32
#include "platform/win32/gdi/png_wic.h"
#else
#include "platform/raster/png_writer.h"
#endif

void HeadlessHost::SetKeyDown(Key key, bool down) {
    if (down) {
        keysDown_.insert(key);
    } else {
        keysDown_.erase(key);
    }
}

void HeadlessHost::SetWindowPos(bool topmost, const Rect& rect) {
    topmost_ = topmost;
    window_rect_ = rect;
    shown_ = true;
}

void HeadlessHost::SetLayeredAttributes(Colorref key, uint8_t alpha) {
    layered_ = true;
    layerKey_ = key;
    layerAlpha_ = alpha;
}

void HeadlessHost::AddOutline(HeadlessSurface& picture) {
    if (picture.Width() <= 0 || picture.Height() <= 0) {
        return;
    }
    if (const auto colour = window_->OutlineColour()) {
        // The buffer's own format: 0xFFRRGGBB in the raster, 0x00RRGGBB in GDI.
        const uint32_t top = picture.Pixels()[0] & 0xFF000000u;
        const auto pixel = [top](Colorref c) {
            return top | (static_cast<uint32_t>(RedOf(c)) << 16) |
                   (static_cast<uint32_t>(GreenOf(c)) << 8) | BlueOf(c);
        };
        AddContrastOutline(picture.MutablePixels(), picture.Width(), picture.Height(),
                           pixel(kTransparentKey), pixel(*colour));
    }
}

void HeadlessHost::RedrawWindow() {
    if (window_ == nullptr || !shown_) {
        return;
    }
    surface_.Resize(window_rect_.Width(), window_rect_.Height());
    window_->OnEraseBkgnd(surface_);
    AddOutline(surface_);
    ++paintCount_;
}

void HeadlessHost::SetTimer(uint32_t id, uint32_t milliseconds) {
    const uint32_t period = milliseconds == 0 ? 1 : milliseconds;
    timers_[id] = Timer{period, now_ + period};
}

void HeadlessHost::AdvanceClock(uint32_t milliseconds) {
    const uint64_t end = now_ + milliseconds;
    for (;;) {
        // The earliest due timer; ties go to the lower identifier.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second.due <= end &&
                (next == timers_.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == timers_.end()) {
            break;
        }
        now_ = next->second.due;
        const uint32_t id = next->first;
        next->second.due += next->second.period;
        if (window_ != nullptr) {
            window_->OnTimer(id);
        }
    }
    now_ = end;
}

bool HeadlessHost::AppendSystemMenuItem(uint32_t id, const std::string& text) {
    systemMenu_.emplace_back(id, text);
    return true;
}

uint32_t HeadlessHost::TrackPopupMenu(const CMenu& /*menu*/, Point screen) {
    menuShownAt_.push_back(screen);
    if (menuChoices_.empty()) {
        return 0;
    }
    const uint32_t id = menuChoices_.front();
    menuChoices_.pop_front();
    return id;
}

int32_t HeadlessHost::RunModal(HostedWindow& window) {
    window_ = &window;
    window.OnInitDialog();
    return modalResult_.value_or(0);
}

bool HeadlessHost::SavePicture(const std::string& path, std::string* error) {
    if (window_ == nullptr) {
        return false;
    }
    HeadlessSurface picture(window_rect_.Width(), window_rect_.Height());
    window_->PaintExport(picture);
    AddOutline(picture);
    std::string why;
#ifdef _WIN32
    const bool ok = WritePngWic(picture.Pixels(), picture.Width(), picture.Height(), path,
                                kTransparentKey, why);
#else
    const bool ok = WritePng(picture, path, kTransparentKey, why);
#endif
    if (!ok && error != nullptr) {
        *error = why;
    }
    return ok;
}

std::optional<std::string> HeadlessHost::AskText(const std::string& /*title*/,
                                                 const std::string& /*prompt*/) {
    if (textAnswers_.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(textAnswers_.front());
    textAnswers_.pop_front();
    return answer;
}

bool HeadlessHost::GrabHotkey(const Hotkey& hotkey, std::string* error) {
    if (hotkeyTaken_ && *hotkeyTaken_ == hotkey) {
        if (error != nullptr) {
            *error = "another program holds it";
        }
        return false;
    }
    grabbed_ = hotkey;
    return true;
}

void HeadlessHost::ClickTrayIcon() {
    if (trayShown_ && window_ != nullptr) {
        window_->OnShowHide();
    }
}

uint32_t HeadlessHost::ChooseFromTrayMenu(uint32_t id) {
    if (!trayShown_ || window_ == nullptr) {
        return 0;
    }
    const CMenu* menu = window_->TrayMenu();
    if (menu == nullptr || menu->FindItem(id) == nullptr) {
        return 0;
    }
    window_->OnCommand(id);
    return id;
}

void HeadlessHost::PressHotkey() {
    if (grabbed_ && window_ != nullptr) {
        window_->OnShowHide();
    }
}
