#include "platform/linux/launch.h"

#ifndef PLENWICK_VERSION
#define PLENWICK_VERSION "unknown"
#endif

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

std::string HelpText() {
    return UsageLine() +
           "\n\n"
           "Plenwick floats a see-through frame over the screen with a pixel or percent grid,\n"
           "composition guides and the frame's size. Drag a corner to resize, an edge handle\n"
           "to move; a right click on a handle opens every command.\n\n"
           "  -h, --help     print this help and exit\n"
           "  -v, --version  print the version and exit\n\n"
           "Settings: $XDG_CONFIG_HOME/Plenwick/gridData.pwk (or ~/.config/Plenwick), with the\n"
           "backup gridData2.pwk beside it. Starting Plenwick while it runs raises the running\n"
           "overlay. It needs an X11 display; on a Wayland desktop it runs through XWayland.\n";
}

std::string VersionText() {
    return std::string("plenwick ") + PLENWICK_VERSION;
}

DisplayPlan PlanDisplay(const Environment& environment) {
    DisplayPlan plan;
    const auto value = [&](const char* name) {
        const auto v = environment(name);
        return v && !v->empty() ? v : std::nullopt;
    };
    const auto x11 = value("DISPLAY");
    const auto wayland = value("WAYLAND_DISPLAY");
    if (!x11) {
        plan.notes.push_back(
            wayland ? "plenwick: this Wayland session offers no XWayland (DISPLAY is not set); "
                      "the overlay needs an X11 display for a stay-on-top, click-through window"
                    : "plenwick: no display (DISPLAY is not set); the overlay needs an X11 "
                      "display, or XWayland on a Wayland desktop");
        return plan;
    }
    plan.canRun = true;
    plan.throughXWayland = wayland.has_value();
    if (wayland) {
        plan.notes.push_back(
            "plenwick: Wayland session: running through XWayland (DISPLAY=" + *x11 +
            "), since no Wayland protocol gives a client a stay-on-top window "
            "with an input region");
    }
    const auto platform = value("QT_QPA_PLATFORM");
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
