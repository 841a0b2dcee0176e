/*
 * Stands in for a window system without showing anything: a test scripts pointer, keys, clock,
 * screens and dialog answers, and this code turns them into calls on the attached window. Calls in
 * the other direction are recorded in plain fields and mostly counted by name through Note, so a
 * test can inspect them afterwards. Input reaches a window only once Attach or RunModal has set
 * window_, and painting also waits for SetWindowPos. Whether the pointer hits the window depends
 * on the last painted surface, the layer key, the band width and the capture together. Time moves
 * only in AdvanceClock.
 */
#include "platform/headless/headless_host.h"

void HeadlessHost::SetKeyDown(Key key, bool down) {
    if (down) {
        keysDown_.insert(key);
    } else {
        keysDown_.erase(key);
    }
}

void HeadlessHost::SetWindowPos(bool topmost, const Rect& rect) {
    Note("SetWindowPos");
    topmost_ = topmost;
    window_rect_ = rect;
    // Repaint draws nothing until this is set, so redraws asked for earlier are counted but paint
    // no picture.
    shown_ = true;
}

void HeadlessHost::SetLayeredAttributes(Colorref key, uint8_t alpha) {
    Note("SetLayeredAttributes");
    layered_ = true;
    layerKey_ = key;
    layerAlpha_ = alpha;
}

OverlayHosts HeadlessHost::Hosts() {
    // One object serves as all four interfaces, so it must outlive the overlay that holds these
    // references. The folder is copied: a later SetAppDataFolder does not change hosts already
    // handed out.
    return OverlayHosts{*this, *this, *this, *this, appData_};
}

void HeadlessHost::RedrawWindow() {
    Note("RedrawWindow");
    Repaint();
}

void HeadlessHost::RedrawRect(const Rect& /*client*/) {
    Note("RedrawRect");
    Repaint();  // all of it: a test compares whole pictures
}

void HeadlessHost::Repaint() {
    if (window_ == nullptr || !shown_) {
        return;
    }
    surface_.Resize(window_rect_.Width(), window_rect_.Height());
    window_->PaintWindow(surface_);
    ++paintCount_;
}

PointerEvent HeadlessHost::EventAt(Point screen) const {
    // With the window's top-left at (100, 50), the screen point (130, 60) becomes the client point
    // (30, 10).
    return PointerEvent{Point{screen.x - window_rect_.left, screen.y - window_rect_.top}, screen};
}

bool HeadlessHost::TakesPointerAt(Point screen) {
    const Point client{screen.x - window_rect_.left, screen.y - window_rect_.top};
    const Rect window{0, 0, window_rect_.Width(), window_rect_.Height()};
    // The band is the window less its inside, shrunk by band_ on each side: in a 200 x 200 window
    // with a band of 15, client (5, 100) is in it and (100, 100) is not.
    const bool inBand = window.Contains(client) && !window.Inflated(-band_).Contains(client);
    // The surface takes the window's size only in Repaint, so after a move or resize it can be
    // smaller than the window; the size checks keep GetPixel within it.
    const bool painted = inBand && client.x < surface_.Width() && client.y < surface_.Height() &&
                         surface_.GetPixel(client.x, client.y) != layerKey_;
    return !clickThrough_ && (capture_ || painted);
}

void HeadlessHost::MovePointer(Point screen) {
    cursor_ = screen;
    if (window_ == nullptr) {
        return;
    }
    const bool over = TakesPointerAt(screen);
    if (over) {
        window_->OnMouseMove(EventAt(screen));
    } else {
        // Leaving is told once, on the move that crosses out, while OnPointerSeen follows on every
        // move outside.
        if (pointerOver_) {
            window_->OnMouseLeave();
        }
        if (offers_.pointerAnywhere) {
            window_->OnPointerSeen(screen);
        }
    }
    pointerOver_ = over;
}

void HeadlessHost::PressLeft(Point screen) {
    cursor_ = screen;
    if (window_ != nullptr) {
        window_->OnLButtonDown(EventAt(screen));
    }
}

void HeadlessHost::ReleaseLeft() {
    if (window_ != nullptr) {
        window_->OnLButtonUp(EventAt(cursor_));
    }
}

void HeadlessHost::ReleaseRight(Point screen) {
    cursor_ = screen;
    if (window_ != nullptr) {
        window_->OnRButtonUp(EventAt(screen));
    }
}

void HeadlessHost::TurnWheel(int16_t zDelta) {
    if (window_ != nullptr) {
        window_->OnMouseWheel(EventAt(cursor_), zDelta);
    }
}

bool HeadlessHost::TurnWheelWhereItLands(int16_t zDelta) {
    if (!TakesPointerAt(cursor_)) {
        return false;
    }
    TurnWheel(zDelta);
    return true;
}

void HeadlessHost::PressKey(Key key, bool shift) {
    // Control comes from the keys held through SetKeyDown, Shift from the argument; the pressed
    // key itself is not added to the held ones.
    if (window_ != nullptr) {
        window_->OnKeyDown(KeyEvent{key, keysDown_.count(Key::Control) != 0, shift});
    }
}

std::optional<Rect> HeadlessHost::WindowBeneath(Point point) {
    Note("WindowBeneath");
    for (const Rect& window : windowsBeneath_) {
        if (window.Contains(point)) {
            return window;
        }
    }
    return std::nullopt;
}

bool HeadlessHost::ReadScreen(const Rect& area, std::vector<uint32_t>& pixels) {
    Note("ReadScreen");
    const int32_t width = desktop_.Width();
    // The picture must have exactly one pixel per desktop point, or the row arithmetic below would
    // run outside it. On failure the caller's vector is left untouched.
    if (screenPicture_.size() != static_cast<size_t>(width) * desktop_.Height() ||
        !desktop_.Contains(area)) {
        return false;
    }
    pixels.clear();
    for (int32_t y = area.top; y < area.bottom; ++y) {
        // Rows count from the desktop's own top: with a top of 0 and a width of 1920, y = 2 starts
        // at index 3840.
        const auto row = screenPicture_.begin() + static_cast<int64_t>(y - desktop_.top) * width;
        pixels.insert(pixels.end(), row + (area.left - desktop_.left),
                      row + (area.right - desktop_.left));
    }
    return true;
}

int32_t HeadlessHost::CallCount() const {
    int32_t all = 0;
    for (const auto& [operation, count] : calls_) {
        all += count;
    }
    return all;
}

int32_t HeadlessHost::CallCount(const std::string& operation) const {
    // A lookup with find, since operator[] would add an entry for an operation never called.
    const auto it = calls_.find(operation);
    return it == calls_.end() ? 0 : it->second;
}

void HeadlessHost::PlaceWindowFromOutside(const Rect& rect) {
    window_rect_ = rect;
    if (window_ != nullptr) {
        window_->OnWindowPlaced(rect);
    }
}

void HeadlessHost::SetTimer(uint32_t id, uint32_t milliseconds) {
    Note("SetTimer");
    // A period of 0 would leave the timer due at the same moment for ever, and AdvanceClock would
    // never finish.
    const uint32_t period = milliseconds == 0 ? 1 : milliseconds;
    timers_[id] = Timer{period, now_ + period};
}

// Fires timers one at a time in order of their due time, searching afresh each round because a
// callback may set or kill timers. With periods of 10 and 25 set at time 0, advancing by 30 fires
// at 10, 20, 25 and 30.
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
        // The clock stands at the due time during the callback, so a timer set there counts from
        // that moment and may still fire within this advance.
        now_ = next->second.due;
        const uint32_t id = next->first;
        // Rescheduled before the callback, which may kill this very timer and so invalidate the
        // iterator; the identifier is copied for the same reason.
        next->second.due += next->second.period;
        if (window_ != nullptr) {
            window_->OnTimer(id);
        }
    }
    now_ = end;
}

bool HeadlessHost::AppendSystemMenuItem(uint32_t id, const std::string& text) {
    Note("AppendSystemMenuItem");
    systemMenu_.emplace_back(id, text);
    return true;
}

uint32_t HeadlessHost::TrackPopupMenu(const CMenu& /*menu*/, Point screen) {
    Note("TrackPopupMenu");
    menuShownAt_.push_back(screen);
    if (menuChoices_.empty()) {
        return 0;
    }
    const uint32_t id = menuChoices_.front();
    menuChoices_.pop_front();
    return id;
}

int32_t HeadlessHost::RunModal(HostedWindow& window) {
    // Set before initialisation so that redraws made during it reach the window. The pointer is
    // kept after the return, so the window must outlive its use by this host.
    window_ = &window;
    window.OnInitDialog();
    return modalResult_.value_or(0);
}

std::optional<std::string> HeadlessHost::AskText(const std::string& /*title*/,
                                                 const std::string& /*prompt*/) {
    Note("AskText");
    if (textAnswers_.empty()) {
        return std::nullopt;
    }
    // A queued nullopt also reads as a cancel, which lets a test cancel one dialog and answer the
    // next.
    std::optional<std::string> answer = std::move(textAnswers_.front());
    textAnswers_.pop_front();
    return answer;
}

bool HeadlessHost::GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) {
    Note("GrabHotkey");
    // A refused grab leaves any combination already held for this use in place.
    if (hotkeyTaken_ && *hotkeyTaken_ == hotkey) {
        if (error != nullptr) {
            *error = "another program holds it";
        }
        return false;
    }
    grabbed_[static_cast<int>(use)] = hotkey;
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
    // Only an item present in the menu as it is now can be chosen; otherwise no command is sent
    // and the answer is 0.
    if (menu == nullptr || menu->FindItem(id) == nullptr) {
        return 0;
    }
    window_->OnCommand(id);
    return id;
}

void HeadlessHost::PressHotkey(HotkeyUse use) {
    if (grabbed_[static_cast<int>(use)] && window_ != nullptr) {
        window_->OnHotkey(use);
    }
}

void HeadlessHost::SetScreenAreas(std::vector<ScreenArea> areas) {
    areas_ = std::move(areas);
    if (window_ != nullptr) {
        window_->OnScreensChanged();
    }
}

CursorHandle HeadlessHost::LoadCursor(int32_t resourceId, int32_t side) {
    Note("LoadCursor");
    // Every load at another side adds an entry, so the map's size gives each a new number: if the
    // first two loads are at side 48, they get 100000 and 100001, even for the same resource.
    const CursorHandle handle =
        side == 32 ? resourceId : 100000 + static_cast<CursorHandle>(cursorSides_.size());
    cursorSides_[handle] = side;
    return handle;
}

int32_t HeadlessHost::CursorSide(CursorHandle cursor) const {
    const auto it = cursorSides_.find(cursor);
    return it == cursorSides_.end() ? 0 : it->second;
}

void HeadlessHost::SetCapabilities(const HostCapabilities& offers) {
    // Stored before the window is told, so a Capabilities call from its handler sees the new
    // offer. Once EndModal has given a result, the window is no longer told.
    offers_ = offers;
    if (window_ != nullptr && modalResult_ == std::nullopt) {
        window_->OnCapabilitiesChanged(offers_);
    }
}
