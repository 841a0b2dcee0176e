/*
 * Decides what a start of the program does, from its arguments and environment alone, and hands
 * the result back as an action, a text or a plan. ParseArguments picks the action, and RefusalText
 * explains a Bad one. PlanDisplay chooses the backend, asking the probe at most once, and changes
 * nothing itself: the caller has to print the notes and apply the set and unset lists before Qt
 * starts.
 */
#include "platform/linux/launch.h"

#ifndef PLENWICK_VERSION
// A build that defines PLENWICK_VERSION must give it as a quoted string, since VersionText appends
// it to one.
#define PLENWICK_VERSION "unknown"
#endif

// The list must not hold the program's own name, because only an empty list means Run. An option
// counts only when it stands alone, so even "--help --version" is Bad.
LaunchAction ParseArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return LaunchAction::Run;
    }
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        return LaunchAction::Help;
    }
    if (arguments.size() == 1 && (arguments[0] == "--version" || arguments[0] == "-v")) {
        return LaunchAction::Version;
    }
    return LaunchAction::Bad;
}

std::string UsageLine() {
    return "usage: plenwick [--help | --version]";
}

std::string RefusalText(const std::vector<std::string>& arguments) {
    // These spellings must match those in ParseArguments: one added only there would be called
    // unknown here as soon as a second argument follows it.
    const auto known = [](const std::string& a) {
        return a == "--help" || a == "-h" || a == "--version" || a == "-v";
    };
    // The first offending argument decides the message: for "--help -v" it is "-v", as a second
    // option, and for "--help x" it is "x", as unexpected.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (!known(a)) {
            // The parentheses are needed because + binds tighter than ?:. An empty argument is
            // tested before its first character is read and is reported as unexpected.
            return (!a.empty() && a[0] == '-' ? "plenwick: unknown option '"
                                              : "plenwick: unexpected argument '") +
                   a + "'";
        }
        // Earlier arguments were all known options, or the loop would have returned, so
        // arguments[0] can be named as the option that came first.
        if (i > 0) {
            return "plenwick: one option at a time: '" + a + "' after '" + arguments[0] + "'";
        }
    }
    // Reached only for an empty list or a single known option, which ParseArguments does not
    // refuse.
    return "plenwick: bad arguments";
}

// UsageLine returns a std::string, which lets the one long literal be appended to it. Keys, paths
// and defaults are written out by hand here, so a change to any of them elsewhere has to be
// repeated in this text.
std::string HelpText() {
    return UsageLine() +
           "\n\n"
           "Plenwick floats a see-through frame over the screen with a pixel or percent grid,\n"
           "composition guides and the frame's size. The frame's inside passes every click\n"
           "through to the window beneath.\n\n"
           "  -h, --help     print this help and exit\n"
           "  -v, --version  print the version and exit\n"
           "No other option: the settings are changed in the overlay, and kept in files.\n\n"
           "Mouse and wheel\n"
           "  Drag a corner handle to resize, an edge handle (mid-edge) to move. A right click\n"
           "  on a handle's mark, or a quick click on an edge handle, opens the menu. The wheel\n"
           "  on a mark resizes by a step, keeping the proportion.\n"
           "Keys (while the overlay has the keyboard: click a corner handle's mark)\n"
           "  arrows move by 10 pixels (by 1 with Ctrl); + and - resize by 1 pixel;\n"
           "  Ctrl+1 to Ctrl+9 apply the first nine presets; F fits the frame to the window\n"
           "  beneath, Shift+F to the picture shown there; the Menu key or Shift+F10 opens\n"
           "  the menu; Alt+F4 closes.\n"
           "Keys from anywhere\n"
           "  Ctrl+Alt+G hides and shows the overlay; Ctrl+Alt+L locks it (every click and\n"
           "  wheel turn passes through) and unlocks it. A locked overlay is also unlocked\n"
           "  by starting Plenwick again, the way back where the key is held by another\n"
           "  program or does not reach the overlay (a Wayland window has the keyboard).\n"
           "Menu\n"
           "  On Top, Lines (the guides), Grid, Ratio Lines, Width/Height, Zero Point, Color,\n"
           "  Transparent, Border, Help, Save Picture... (the overlay as a PNG with a\n"
           "  transparent inside), Presets (Save As..., apply, Delete), Fit (Window Beneath,\n"
           "  Picture Beneath, Screen), Lock, Close.\n"
           "Tray\n"
           "  A left click on the icon in the notification area hides and shows the overlay;\n"
           "  a right click opens the menu with Show/Hide.\n\n"
           "Files ($XDG_CONFIG_HOME, or ~/.config when it is not set)\n"
           "  $XDG_CONFIG_HOME/Plenwick/gridData.pwk   the settings\n"
           "  $XDG_CONFIG_HOME/Plenwick/gridData2.pwk  their backup, written at every start\n"
           "  $XDG_CONFIG_HOME/Plenwick/plenwick.toml  further settings (TOML), with defaults:\n"
           "      [colors]  contrast_outline = false, custom_line = (none: the scheme's)\n"
           "      [guides]  spiral_turn = 'clockwise'\n"
           "      [hotkeys] show_hide = 'Ctrl+Alt+G', lock = 'Ctrl+Alt+L' ('' for none)\n"
           "      [window]  all_workspaces = true, locked = false\n"
           "      [display] scale = 'auto' (or 1 to 4)\n"
           "  $XDG_CONFIG_HOME/Plenwick/presets/        the presets, one NAME.pwk each\n"
           "  $XDG_RUNTIME_DIR/plenwick.lock            the lock of the running overlay\n\n"
           "Starting Plenwick while it runs shows, unlocks and raises the running overlay and\n"
           "says what it did.\n\n"
           "Display\n"
           "  On a Wayland desktop whose compositor offers the layer shell (sway, KDE Plasma,\n"
           "  Hyprland, ...) the overlay is a layer surface above every window; elsewhere it\n"
           "  is an X11 window, on a Wayland desktop through XWayland (GNOME). At start it\n"
           "  says which it took and why. PLENWICK_BACKEND=x11 or PLENWICK_BACKEND=wayland\n"
           "  forces one.\n\n"
           "See plenwick(1), plenwick-render(1) and plenwick-settings(1).\n";
}

std::string VersionText() {
    return std::string("plenwick ") + PLENWICK_VERSION;
}

// The plan starts with canRun false, so each early return that has not set it is a refusal, with
// its reason in the notes. Wayland is tried first unless x11 is forced, then X11.
DisplayPlan PlanDisplay(const Environment& environment, const LayerShellProbe& probe) {
    DisplayPlan plan;
    // A variable set to an empty text counts as not set, so DISPLAY="" is no display.
    const auto value = [&](const char* name) {
        const auto v = environment(name);
        return v && !v->empty() ? v : std::nullopt;
    };
    const auto x11 = value("DISPLAY");
    const auto wayland = value("WAYLAND_DISPLAY");
    const auto wish = value("PLENWICK_BACKEND");
    // The match is exact: "X11" in capitals is refused too, rather than ignored.
    if (wish && *wish != "x11" && *wish != "wayland") {
        plan.notes.push_back("plenwick: PLENWICK_BACKEND=" + *wish + " is neither x11 nor wayland");
        return plan;
    }
    // An empty optional compares unequal to "x11", so this branch also covers the case without a
    // wish.
    if (wayland && wish != "x11") {
        // The probe's answer is a reason for refusal, so an empty one means success.
        const std::optional<std::string> refused = probe();
        if (!refused) {
            plan.canRun = true;
            plan.backend = Backend::Wayland;
            plan.notes.push_back("plenwick: Wayland session (WAYLAND_DISPLAY=" + *wayland +
                                 "): the overlay is a layer surface above every window" +
                                 (wish ? " (PLENWICK_BACKEND=wayland)" : ""));
            // Qt runs the dialogs on its own connection to the same
            // compositor (through XWayland where Qt's Wayland plugin is not
            // installed).
            plan.set.emplace_back("QT_QPA_PLATFORM", "wayland;xcb");
            return plan;
        }
        // A forced backend does not fall back: the plan fails here even where DISPLAY is set.
        if (wish == "wayland") {
            plan.notes.push_back("plenwick: PLENWICK_BACKEND=wayland, but " + *refused);
            return plan;
        }
        // Without DISPLAY nothing is said yet, since the check for it below adds its own note and
        // refuses.
        if (x11) {
            plan.notes.push_back("plenwick: Wayland session: running through XWayland (DISPLAY=" +
                                 *x11 + "), since " + *refused);
        }
    } else if (wish == "wayland") {
        // Wayland can be wished for here only with WAYLAND_DISPLAY not set; otherwise the branch
        // above would have taken it.
        plan.notes.push_back("plenwick: PLENWICK_BACKEND=wayland, but WAYLAND_DISPLAY is not set");
        return plan;
    }
    // From here on X11 is the only choice left, directly or through XWayland.
    if (!x11) {
        plan.notes.push_back(
            wayland ? "plenwick: this Wayland session offers no XWayland (DISPLAY is not set); "
                      "the overlay needs an X11 display or a compositor with the layer shell"
                    : "plenwick: no display (DISPLAY is not set); the overlay needs an X11 "
                      "display, or a Wayland desktop");
        return plan;
    }
    plan.canRun = true;
    // Any X display found beside WAYLAND_DISPLAY is taken to be XWayland's, whether the probe
    // refused or x11 was forced.
    plan.throughXWayland = wayland.has_value();
    // The fallback has already written its note above, so this one covers just the forced case and
    // the user reads a single reason.
    if (wayland && wish == "x11") {
        plan.notes.push_back("plenwick: Wayland session: running through XWayland (DISPLAY=" +
                             *x11 + "), as PLENWICK_BACKEND=x11 asks");
    }
    const auto platform = value("QT_QPA_PLATFORM");
    // Only a differing value is worth a note; xcb is set below in either case.
    if (platform && *platform != "xcb") {
        plan.notes.push_back("plenwick: QT_QPA_PLATFORM=" + *platform +
                             " overridden with xcb: the overlay needs X11");
    }
    plan.set.emplace_back("QT_QPA_PLATFORM", "xcb");
    // Every coordinate is a device pixel: no scaling by Qt. The scale
    // variables size the chrome instead (ReadScaleWish reads them first).
    plan.unset.push_back("QT_SCALE_FACTOR");
    plan.unset.push_back("QT_SCREEN_SCALE_FACTORS");
    plan.set.emplace_back("QT_ENABLE_HIGHDPI_SCALING", "0");
    return plan;
}
