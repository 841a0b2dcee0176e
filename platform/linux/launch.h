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

struct DisplayPlan {
    bool canRun = false;
    // The X display is XWayland's, under a Wayland compositor.
    bool throughXWayland = false;
    // Lines for standard error, each said once.
    std::vector<std::string> notes;
    // Variables the program sets (name, value) and unsets before Qt starts.
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> unset;
};

// The overlay needs X11 (stay-on-top and an input region from the colour
// key); on a Wayland desktop XWayland provides it. Without any display, or
// on Wayland without XWayland, it cannot run.
DisplayPlan PlanDisplay(const Environment& environment);
