// What the Linux program does before it opens a window: its command line
// and the display it runs on. Pure decisions, so that they can be tested
// without a display.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class LaunchAction { Run, Help, Version, Bad };

// The program takes no options that change what it does: the settings file
// is its only configuration.
LaunchAction ParseArguments(const std::vector<std::string>& arguments);

std::string HelpText();
// Why arguments are refused, naming the first one that is wrong, for
// standard error before the usage line.
std::string RefusalText(const std::vector<std::string>& arguments);
std::string VersionText();
std::string UsageLine();

// The environment as the program finds it: a variable's value, or nothing.
using Environment = std::function<std::optional<std::string>(const std::string&)>;

enum class Backend { X11, Wayland };

struct DisplayPlan {
    bool canRun = false;
    // The overlay as an X11 window (on an X server, or XWayland's), or as
    // the program's own layer surface on a Wayland compositor.
    Backend backend = Backend::X11;
    // The X display is XWayland's, under a Wayland compositor.
    bool throughXWayland = false;
    // Lines for standard error, each said once.
    std::vector<std::string> notes;
    // Variables the program sets (name, value) and unsets before Qt starts.
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> unset;
};

// Whether the Wayland compositor of WAYLAND_DISPLAY offers the layer shell:
// nothing when it does, else why not.
using LayerShellProbe = std::function<std::optional<std::string>()>;

// On a Wayland desktop whose compositor offers the layer shell the overlay
// is a layer surface; elsewhere it needs X11 (stay-on-top and an input
// region from the colour key), on a Wayland desktop through XWayland.
// PLENWICK_BACKEND=x11 or wayland forces one. Without any display, or on
// Wayland without the layer shell and without XWayland, it cannot run.
// The probe is asked only where a Wayland compositor would be used.
DisplayPlan PlanDisplay(const Environment& environment, const LayerShellProbe& probe);
