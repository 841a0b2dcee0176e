/*
 * Covers what is settled before the overlay starts: reading the command line, the help and refusal
 * texts, and planning which display backend to use. PlanDisplay takes the environment as a
 * function and a probe for the compositor's layer shell, so each situation can be staged without a
 * real display. The resulting plan says whether the program can run, on which backend, which
 * variables to set or unset for Qt, and which notes explain it.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/linux/launch.h"

namespace {

// Keeps its own copy of the map, so it can be built from a temporary. A name that is not in the
// map reads as unset, which is not the same as being set to an empty value.
Environment With(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

// A compositor without the layer shell, and one with it.
const LayerShellProbe kNoLayerShell = [] {
    return std::optional<std::string>("the compositor offers no layer shell");
};
// No value means the layer shell is there; otherwise the string tells why it can't be used.
const LayerShellProbe kLayerShell = [] { return std::optional<std::string>(); };

// Looks for a part of a note, so the tests pin the telling words and not the whole sentence.
bool Says(const DisplayPlan& plan, const std::string& part) {
    for (const auto& note : plan.notes) {
        if (note.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

// An option has to match in full and stand alone: --helpx is not --help, and two valid options
// together are refused as well. An empty argument still counts as an argument and is bad, unlike
// an empty list, which runs the program.
TEST(Launch, ArgumentsPrintOrRefuseButNeverConfigure) {
    const struct {
        std::vector<std::string> arguments;
        LaunchAction action;
    } cases[] = {
        {{}, LaunchAction::Run},
        {{"--help"}, LaunchAction::Help},
        {{"-h"}, LaunchAction::Help},
        {{"--version"}, LaunchAction::Version},
        {{"-v"}, LaunchAction::Version},
        {{"--helpx"}, LaunchAction::Bad},
        {{"--help", "--version"}, LaunchAction::Bad},
        {{"settings.pwk"}, LaunchAction::Bad},
        {{""}, LaunchAction::Bad},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseArguments(c.arguments), c.action)
            << (c.arguments.empty() ? "(none)" : c.arguments[0]);
    }
    EXPECT_NE(VersionText().find(PLENWICK_TEST_VERSION), std::string::npos);
    // rfind from position 0 can match only at the very start, so this checks that the help opens
    // with the usage line.
    EXPECT_EQ(HelpText().rfind(UsageLine(), 0), 0u);
}

// An unknown option is named before the rule of one option at a time applies: after --help, --bar
// is reported as unknown, while --version, being known, is reported as one too many. Words without
// leading dashes are called arguments, not options.
TEST(Launch, ARefusalNamesTheArgument) {
    const struct {
        std::vector<std::string> arguments;
        const char* said;
    } cases[] = {
        {{"--foo"}, "plenwick: unknown option '--foo'"},
        {{"--helpx"}, "plenwick: unknown option '--helpx'"},
        {{"settings.pwk"}, "plenwick: unexpected argument 'settings.pwk'"},
        {{""}, "plenwick: unexpected argument ''"},
        {{"--help", "--bar"}, "plenwick: unknown option '--bar'"},
        {{"--help", "--version"}, "plenwick: one option at a time: '--version' after '--help'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RefusalText(c.arguments), c.said);
    }
}

// The help names every way in and every file, with plenwick.toml's keys.
TEST(Launch, TheHelpTellsEveryWayInAndEveryFile) {
    const std::string help = HelpText();
    for (const char* part : {"Drag a corner",
                             "wheel",
                             "Ctrl+1 to Ctrl+9",
                             "Shift+F",
                             "Shift+F10",
                             "Ctrl+Alt+G",
                             "Ctrl+Alt+L",
                             "Save Picture...",
                             "Presets",
                             "Fit",
                             "Lock",
                             "unlocked\n  by starting Plenwick again",
                             "click a corner handle's mark",
                             "notification area",
                             "gridData.pwk",
                             "gridData2.pwk",
                             "plenwick.toml",
                             "contrast_outline",
                             "custom_line",
                             "spiral_turn",
                             "show_hide",
                             "lock = ",
                             "all_workspaces",
                             "locked",
                             "scale",
                             "presets/",
                             "plenwick.lock"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

TEST(Launch, DisplayPlanNamesWhatItNeedsAndWhatItOverrides) {
    const DisplayPlan none = PlanDisplay(With({}), kNoLayerShell);
    EXPECT_FALSE(none.canRun);
    ASSERT_EQ(none.notes.size(), 1u);
    EXPECT_TRUE(Says(none, "DISPLAY is not set"));

    const DisplayPlan waylandOnly =
        PlanDisplay(With({{"WAYLAND_DISPLAY", "wayland-0"}}), kNoLayerShell);
    // A compositor alone is not enough: without the layer shell the program has to go through
    // XWayland, and that needs DISPLAY.
    EXPECT_FALSE(waylandOnly.canRun);
    ASSERT_EQ(waylandOnly.notes.size(), 1u);
    EXPECT_TRUE(Says(waylandOnly, "no XWayland"));

    const DisplayPlan x11 = PlanDisplay(With({{"DISPLAY", ":0"}}), kNoLayerShell);
    EXPECT_TRUE(x11.canRun);
    EXPECT_TRUE(x11.notes.empty()) << "a plain X11 start says nothing";
    EXPECT_FALSE(x11.throughXWayland);

    const DisplayPlan wayland = PlanDisplay(With({{"DISPLAY", ":1"},
                                                  {"WAYLAND_DISPLAY", "wayland-0"},
                                                  {"QT_QPA_PLATFORM", "wayland"},
                                                  {"QT_SCALE_FACTOR", "2"}}),
                                            kNoLayerShell);
    EXPECT_TRUE(wayland.canRun);
    EXPECT_TRUE(wayland.throughXWayland);
    // Three phrases are looked for in these two notes, so the missing layer shell shares a note
    // with one of the others.
    EXPECT_EQ(wayland.notes.size(), 2u);
    EXPECT_TRUE(Says(wayland, "through XWayland (DISPLAY=:1)"));
    EXPECT_TRUE(Says(wayland, "QT_QPA_PLATFORM=wayland overridden"));
    // Qt's scale variables size the chrome; Qt itself must not scale.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        // Both names are expected though only QT_SCALE_FACTOR was set, so a variable is listed
        // even when the environment doesn't have it.
        EXPECT_NE(std::find(wayland.unset.begin(), wayland.unset.end(), name), wayland.unset.end())
            << name;
    }
    const auto platform = std::find(wayland.set.begin(), wayland.set.end(),
                                    std::pair<std::string, std::string>{"QT_QPA_PLATFORM", "xcb"});
    EXPECT_NE(platform, wayland.set.end());

    EXPECT_TRUE(Says(wayland, "no layer shell"));
    // xcb asked for already, an empty value: nothing to say.
    const DisplayPlan xcb =
        PlanDisplay(With({{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", ""}}),
                    kNoLayerShell);
    EXPECT_TRUE(xcb.notes.empty());
}

// Without PLENWICK_BACKEND the layer surface wins where it is offered, and X11 through XWayland is
// the fallback. A named backend is taken at its word: asking for wayland without a layer shell
// fails even though DISPLAY is set, and an unknown value fails too instead of falling back.
TEST(Launch, DisplayPlanTakesTheLayerSurfaceWhereTheCompositorOffersIt) {
    struct Case {
        std::map<std::string, std::string> environment;
        bool layerShell;
        bool canRun;
        Backend backend;
        const char* said;
    };
    const std::map<std::string, std::string> both = {{"DISPLAY", ":1"},
                                                     {"WAYLAND_DISPLAY", "wayland-1"}};
    auto with = [&](const char* backend) {
        auto e = both;
        e["PLENWICK_BACKEND"] = backend;
        return e;
    };
    const Case cases[] = {
        {both, true, true, Backend::Wayland, "layer surface"},
        {both, false, true, Backend::X11, "through XWayland"},
        {{{"WAYLAND_DISPLAY", "wayland-1"}}, true, true, Backend::Wayland, "layer surface"},
        {{{"WAYLAND_DISPLAY", "wayland-1"}}, false, false, Backend::X11, "no XWayland"},
        {with("x11"), true, true, Backend::X11, "PLENWICK_BACKEND=x11"},
        {with("wayland"), true, true, Backend::Wayland, "PLENWICK_BACKEND=wayland"},
        {with("wayland"), false, false, Backend::X11, "but the compositor offers no layer"},
        {{{"DISPLAY", ":0"}, {"PLENWICK_BACKEND", "wayland"}},
         true,
         false,
         Backend::X11,
         "WAYLAND_DISPLAY is not set"},
        {with("gtk"), true, false, Backend::X11, "neither x11 nor wayland"},
    };
    for (const Case& c : cases) {
        bool asked = false;
        // The wrapper records whether the plan asked the compositor at all; the answer itself
        // comes from the row.
        const DisplayPlan plan = PlanDisplay(With(c.environment), [&] {
            asked = true;
            return c.layerShell ? kLayerShell() : kNoLayerShell();
        });
        const std::string label = c.said;
        EXPECT_EQ(plan.canRun, c.canRun) << label;
        EXPECT_EQ(plan.backend, c.backend) << label;
        EXPECT_TRUE(Says(plan, c.said)) << label;
        // Qt tries the platforms in such a list from left to right, so xcb is only the second
        // choice.
        if (plan.backend == Backend::Wayland) {
            // Qt's dialogs go to the same compositor, not to XWayland.
            EXPECT_NE(
                std::find(plan.set.begin(), plan.set.end(),
                          std::pair<std::string, std::string>{"QT_QPA_PLATFORM", "wayland;xcb"}),
                plan.set.end())
                << label;
        }
        const auto backend = c.environment.find("PLENWICK_BACKEND");
        // Without WAYLAND_DISPLAY, or with another backend named, the probe's answer could not
        // change the plan, so it must not be run.
        if (c.environment.count("WAYLAND_DISPLAY") == 0 ||
            (backend != c.environment.end() && backend->second != "wayland")) {
            EXPECT_FALSE(asked) << label << ": no compositor to ask";
        }
    }
}
