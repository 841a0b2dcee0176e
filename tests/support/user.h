// Drives the overlay as a user does: the pointer on the virtual screen,
// presses, drags, the wheel, keys and menu choices.
#pragma once

#include "support/overlay_fixture.h"

struct User {
    Overlay o;
    CPlenwickDlg* dlg = nullptr;

    // Starts the overlay with a window rectangle and changes to the defaults.
    explicit User(Rect window, GridSettings s = DefaultRecord(), GuideKindList kinds = {}) {
        o.Store(o.MainPath(), s, kinds, window);
        dlg = &o.Start();
    }

    Rect Window() { return o.host.GetWindowRect(); }
    Rect Frame() {
        const Rect w = Window();
        return Rect{0, 0, w.Width() - 30, w.Height() - 30};
    }
    Point ToClient(Point screen) {
        const Rect w = Window();
        return Point{screen.x - w.left, screen.y - w.top};
    }

    void PointAt(Point screen) { o.host.MovePointer(screen); }
    void Press(Point client) { o.host.PressLeft(o.ToScreen(client)); }
    void Release() { o.host.ReleaseLeft(); }

    // Presses at a client point, moves the pointer by (dx, dy) in `steps`
    // equal moves and releases after `holdMs`.
    void Drag(Point client, int32_t dx, int32_t dy, int32_t steps = 5, uint32_t holdMs = 300) {
        Press(client);
        const Point start = o.host.Pointer();
        o.host.AdvanceClock(holdMs / 2);
        for (int32_t i = 1; i <= steps; ++i) {
            PointAt(Point{start.x + dx * i / steps, start.y + dy * i / steps});
        }
        o.host.AdvanceClock(holdMs - holdMs / 2);
        Release();
    }
    void Type(Key key) { o.host.PressKey(key); }
    void Choose(uint32_t command) { dlg->OnCmdMsg(command); }
};
