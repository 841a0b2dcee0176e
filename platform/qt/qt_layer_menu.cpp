// The menu of the overlay on a layer surface: drawn by the program
// (DrawnMenu), each open panel in a popup beside the surface, run by the
// pointer and the keys until a command is chosen or it is dismissed.
#include <QEventLoop>
#include <cstdio>
#include <map>

#include <xkbcommon/xkbcommon-keysyms.h>
#include "platform/qt/qt_layer_host.h"
#include "platform/raster/drawn_menu.h"

// One showing of the menu. It lives on TrackPopupMenu's stack and the input handlers reach it
// through menu_, so it is valid only until that call returns.
struct QtLayerHost::MenuRun {
    MenuRun(const CMenu& model, double scale) : menu(model, scale) {}
    DrawnMenu menu;
    Rect anchor;                      // the first popup's, in the surface's pixels
    // Entry i belongs to popup i; comparing it with the open panels tells which popups can stay.
    std::vector<const CMenu*> shown;  // each popup's panel
    RasterSurface canvas{1, 1};
    QEventLoop loop;
    bool ended = false;
    uint32_t chosen = 0;
};

uint32_t QtLayerHost::TrackPopupMenu(const CMenu& model, Point screen) {
    // Without a surface on show there is nothing to hang popups on, and menu_ has room for one
    // run. The caller gets 0, as for a dismissed menu.
    if (!placed_ || hidden_ || menu_ != nullptr) {
        return 0;
    }
    // At the scale of the output the surface, and so its popups, lie on.
    MenuRun run(model, layer_->Scale120() / 120.0);
    const Point origin = layer_->Origin().value_or(Point{rect_.left, rect_.top});
    // Popups are placed relative to the surface, so its origin is taken off: screen point (500,
    // 300) with origin (480, 290) gives the one-pixel anchor {20, 10, 21, 11}.
    run.anchor = Rect{screen.x - origin.x, screen.y - origin.y, screen.x - origin.x + 1,
                      screen.y - origin.y + 1};
    menu_ = &run;
    ShowMenuPanels();
    // If the first popup failed, the run has already ended. A quit() before exec() does not stop
    // the loop, so entering it here would wait for input to a menu nobody sees.
    if (!run.ended) {
        run.loop.exec();
    }
    layer_->ClosePopups(0);
    menu_ = nullptr;
    return run.chosen;
}

void QtLayerHost::ShowMenuPanels() {
    MenuRun& run = *menu_;
    const std::vector<DrawnMenu::Panel>& panels = run.menu.Panels();
    // Counts the leading panels that are unchanged. With A, B, C shown and A, D now open, this
    // gives 1: B and C close, A is repainted and D is opened.
    size_t same = 0;
    while (same < run.shown.size() && same < panels.size() &&
           run.shown[same] == panels[same].menu) {
        ++same;
    }
    layer_->ClosePopups(same);
    run.shown.resize(same);
    for (size_t i = 0; i < panels.size(); ++i) {
        // One canvas serves every panel, so each picture must be handed over before the next
        // Paint.
        run.menu.Paint(i, run.canvas);
        const PresentedPicture picture{run.canvas.Pixels(), run.canvas.Width(), run.canvas.Height(),
                                       0};
        if (i < same) {
            layer_->UpdatePopup(static_cast<int>(i), picture);
            continue;
        }
        // A submenu hangs from the hovered row of the panel before it, so that panel's hover must
        // be a valid row index here.
        const Rect anchor =
            i == 0 ? run.anchor : panels[i - 1].rows[static_cast<size_t>(panels[i - 1].hover)];
        std::string error;
        if (layer_->OpenPopup(static_cast<int>(i) - 1, anchor, picture, &error) < 0) {
            std::fprintf(stderr, "plenwick: the menu cannot be shown: %s\n", error.c_str());
            EndMenu(0);
            return;
        }
        run.shown.push_back(panels[i].menu);
    }
}

void QtLayerHost::EndMenu(uint32_t chosen) {
    // The first ending stands: a dismissal that arrives after a choice cannot replace it with 0,
    // and one without a menu does nothing.
    if (menu_ == nullptr || menu_->ended) {
        return;
    }
    menu_->ended = true;
    menu_->chosen = chosen;
    menu_->loop.quit();
}

void QtLayerHost::OnMenuPointer(const LayerPointer& event) {
    MenuRun& run = *menu_;
    if (event.popup < 0) {
        // A press on the overlay's own surface is a click elsewhere.
        if (event.kind == LayerPointer::Press) {
            EndMenu(0);
        }
        return;
    }
    const auto panel = static_cast<size_t>(event.popup);
    DrawnMenu::Outcome out;
    // Moving updates the hover; a row is acted on when the button is let go, so press, drag and
    // release also chooses.
    if (event.kind == LayerPointer::Enter || event.kind == LayerPointer::Motion) {
        out = run.menu.PointerAt(panel, event.at);
    } else if (event.kind == LayerPointer::Release) {
        out = run.menu.Click(panel, event.at);
    }
    if (out.ended) {
        EndMenu(out.chosen);
    } else if (out.changed) {
        ShowMenuPanels();
    }
}

void QtLayerHost::OnMenuKey(const LayerKey& key) {
    using K = DrawnMenu::MenuKey;
    // Space and the keypad's Enter choose as Return does. Keys outside this table are ignored
    // while the menu runs.
    static const std::map<uint32_t, K> keys = {
        {XKB_KEY_Up, K::Up},        {XKB_KEY_Down, K::Down},     {XKB_KEY_Left, K::Left},
        {XKB_KEY_Right, K::Right},  {XKB_KEY_Return, K::Enter},  {XKB_KEY_KP_Enter, K::Enter},
        {XKB_KEY_space, K::Enter},  {XKB_KEY_Escape, K::Escape}, {XKB_KEY_KP_Up, K::Up},
        {XKB_KEY_KP_Down, K::Down}, {XKB_KEY_KP_Left, K::Left},  {XKB_KEY_KP_Right, K::Right},
    };
    const auto it = keys.find(key.keysym);
    if (it == keys.end()) {
        return;
    }
    const DrawnMenu::Outcome out = menu_->menu.Key(it->second);
    if (out.ended) {
        EndMenu(out.chosen);
    } else if (out.changed) {
        ShowMenuPanels();
    }
}

void QtLayerHost::OnPopupsDismissed() {
    EndMenu(0);
}
