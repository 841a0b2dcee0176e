// plenwick: the overlay on Linux (Qt 6; an X11 window, or a layer surface on
// a Wayland compositor).
#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/plenwick_app.h"
#include "frame/frame_layout.h"
#include "host/app_data_folder.h"
#include "platform/linux/display_scale.h"
#include "platform/linux/launch.h"
#include "platform/linux/runtime_folder.h"
#include "platform/qt/interface_scale.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_layer_host.h"
#include "platform/qt/qt_screen_reader.h"
#include "platform/qt/qt_screens.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/stop_signals.h"
#include "platform/x11/display_check.h"
#include "platform/x11/x11_presenter.h"

namespace {

// What the running host stores when the program ends under it. Qt ends the
// program with exit() when its display connection breaks (the server
// ended, the window was killed); what was not yet saved is saved on the
// way out.
std::function<void()> connectionLost;

void SaveOnExit() {
    if (connectionLost) {
        connectionLost();
    }
}

// Runs the overlay on `host` (QtHost or QtLayerHost) until it closes.
template <typename Host>
int RunOverlay(Host& host, SingleInstance& instance, QApplication& application,
               std::function<QWidget*()> overlayWidget, ScreenReader& screen, KeySource keys) {
    instance.OnRaiseRequest([&host] { return host.RaiseWindow(); });
    // A signal or the end of the desktop session stores the settings first.
    StopOnSignals(&application, [&host] { host.RequestClose(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest,
                     [&host](QSessionManager&) { host.EndSession(); });
    QtDialogs dialogs(std::move(overlayWidget));
    QtDesktop desktop(host.WindowSlot(), keys);
    if (desktop.KeysThroughPortal()) {
        host.SetKeysEverywhere(true);
    }
    connectionLost = [&host] { host.ConnectionLost(); };
    std::atexit(SaveOnExit);
    CPlenwickApp app;
    app.InitInstance(OverlayHosts{host, dialogs, desktop, screen, UserAppDataFolder()});
    connectionLost = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    switch (ParseArguments(arguments)) {
        case LaunchAction::Help:
            std::fputs(HelpText().c_str(), stdout);
            return 0;
        case LaunchAction::Version:
            std::printf("%s\n", VersionText().c_str());
            return 0;
        case LaunchAction::Bad:
            std::fprintf(stderr, "%s\n%s\n", RefusalText(arguments).c_str(), UsageLine().c_str());
            return 2;
        case LaunchAction::Run:
            break;
    }
    const Environment environment = [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // The layer surface's connection, made where the plan asks whether the
    // compositor offers the layer shell, and kept for the overlay.
    std::unique_ptr<WaylandLayer> layer;
    const DisplayPlan plan = PlanDisplay(environment, [&layer]() -> std::optional<std::string> {
        std::string why;
        layer = WaylandLayer::Connect(&why);
        if (layer) {
            return std::nullopt;
        }
        return "the compositor offers no layer shell (" + why + ")";
    });
    for (const auto& note : plan.notes) {
        std::fprintf(stderr, "%s\n", note.c_str());
    }
    if (!plan.canRun) {
        return 1;
    }
    // Read before the plan unsets the variables Qt would scale by.
    const ScaleWish scaleWish = ReadScaleWish(environment);
    for (const auto& [name, value] : plan.set) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    for (const auto& name : plan.unset) {
        unsetenv(name.c_str());
    }
    // A session without a runtime folder (su) gets a private one of the
    // program's own, for its lock; Qt then has one too and says nothing.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        std::string note;
        const char* temporary = std::getenv("TMPDIR");
        if (const auto folder = PrivateRuntimeFolder(
                temporary != nullptr && *temporary != '\0' ? temporary : "/tmp", &note)) {
            setenv("XDG_RUNTIME_DIR", folder->c_str(), 1);
        }
        if (!note.empty()) {
            std::fprintf(stderr, "%s\n", note.c_str());
        }
    }
    if (plan.backend == Backend::X11 && !DisplayAnswers()) {
        std::fprintf(stderr, "plenwick: the X display %s does not answer\n",
                     std::getenv("DISPLAY"));
        return 1;
    }

    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    FollowInterfaceScale(scaleWish);
    SingleInstance instance;
    if (!instance.Claim()) {
        if (const auto done = instance.RaiseRunning()) {
            std::fprintf(stderr, "plenwick: already running; its overlay was %s\n", done->c_str());
            return 0;
        }
        std::fprintf(stderr, "plenwick: another copy holds the lock but does not answer\n");
        return 1;
    }
    if (plan.backend == Backend::Wayland) {
        QtLayerHost host(std::move(layer));
        return RunOverlay(
            host, instance, application, [] { return static_cast<QWidget*>(nullptr); }, host,
            KeySource::Portal);
    }
    layer.reset();
    // The X11 presenter: the program runs on an X server (XWayland under a
    // Wayland compositor).
    const PresenterMaker presenter = [&plan](PresentedWindow& window,
                                             std::function<unsigned long()> nativeWindow) {
        return std::make_unique<X11Presenter>(X11Display(), window, std::move(nativeWindow), kBand,
                                              plan.throughXWayland);
    };
    QtHost host(scaleWish, presenter, plan.throughXWayland);
    QtScreenReader screen(
        [&host] { return host.Widget() != nullptr ? host.Widget()->winId() : 0; });
    return RunOverlay(
        host, instance, application, [&host] { return host.Widget(); }, screen,
        plan.throughXWayland ? KeySource::PortalElseX11 : KeySource::X11);
}
