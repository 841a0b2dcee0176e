// "Save Picture..." writes what the overlay shows as a PNG, the same file
// plenwick-render makes of the settings the overlay then stores.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/overlay_fixture.h"

namespace {

constexpr uint32_t kSavePicture = 720;

}  // namespace

TEST(SavePicture, WritesThePictureAsPlenwickRenderDoes) {
    Overlay o;
    GridSettings s = DefaultRecord();
    s.gridChoice = 12;
    s.gridStyle = 1;
    s.zeroPoint = BottomRight;
    o.Store(o.MainPath(), s, {Spiral180, HarmonicArmature, ThreeByThree}, Rect{100, 100, 537, 411});
    CPlenwickDlg& dlg = o.Start();
    // A hover mark on screen does not go into the picture.
    o.host.MovePointer(o.ToScreen(Point{218, 5}));
    o.host.AdvanceClock(100);
    ASSERT_EQ(dlg.hoverHandle, HandleTop);
    const std::string mainBefore = ReadText(o.MainPath());

    const std::string saved = o.appData.Path() + "/layer.png";
    o.host.SetSavePictureName(saved);
    dlg.OnCommand(kSavePicture);
    EXPECT_TRUE(o.host.Messages().empty());
    EXPECT_EQ(ReadText(o.MainPath()), mainBefore) << "the settings files are not touched";

    const std::string rendered = o.appData.Path() + "/render.png";
    const std::string command =
        "'" PLENWICK_RENDER_PATH "' '" + o.MainPath() + "' '" + rendered + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string picture = ReadText(saved);
    ASSERT_FALSE(picture.empty());
    EXPECT_TRUE(picture == ReadText(rendered)) << "the same PNG, byte for byte";

    // Cancelled: nothing written, nothing said.
    o.host.SetSavePictureName(std::nullopt);
    dlg.OnCommand(kSavePicture);
    EXPECT_TRUE(o.host.Messages().empty());
    // A folder that does not exist: said once, the overlay goes on.
    o.host.SetSavePictureName(o.appData.Path() + "/missing/layer.png");
    dlg.OnCommand(kSavePicture);
    ASSERT_EQ(o.host.Messages().size(), 1u);
    EXPECT_NE(o.host.Messages()[0].find("not saved"), std::string::npos);
}

// Every extension setting that changes a picture (the outline, the custom
// line colour, the spiral turn) goes into the saved picture exactly as
// plenwick-render paints it from the settings and the extension file
// beside them.
TEST(SavePicture, WithTheExtensionSettingsEqualsPlenwickRender) {
    Overlay o;
    GridSettings s = DefaultRecord();
    s.gridChoice = 4;
    s.zeroPoint = TopRight;
    o.Store(o.MainPath(), s, {Spiral90, Spiral360, ThreeByThree, CircleCenter},
            Rect{200, 150, 741, 512});
    WriteText(o.SettingsFolder() + "/plenwick.toml",
              "[guides]\nspiral_turn = \"counter-clockwise\"\n"
              "[colors]\ncontrast_outline = true\ncustom_line = \"#1e90ff\"\n"
              "[hotkeys]\nshow_hide = \"Ctrl+Alt+P\"\n");
    CPlenwickDlg& dlg = o.Start();
    ASSERT_TRUE(dlg.extension.contrastOutline);
    ASSERT_TRUE(dlg.extension.spiralsCounterClockwise);
    ASSERT_EQ(dlg.extension.customLineColour, Rgb(0x1e, 0x90, 0xff));

    const std::string saved = o.appData.Path() + "/layer.png";
    o.host.SetSavePictureName(saved);
    dlg.OnCommand(kSavePicture);
    ASSERT_TRUE(o.host.Messages().empty()) << o.host.Messages()[0];

    const auto render = [&](const std::string& out, const std::string& extra) {
        const std::string command = "'" PLENWICK_RENDER_PATH "' '" + o.MainPath() + "' '" + out +
                                    "' " + extra + " >/dev/null 2>&1";
        return std::system(command.c_str());
    };
    const std::string rendered = o.appData.Path() + "/render.png";
    ASSERT_EQ(render(rendered, ""), 0);
    EXPECT_TRUE(ReadText(saved) == ReadText(rendered)) << "the same PNG, byte for byte";
    // The extension settings are in it: without them the picture differs.
    const std::string empty = o.appData.Path() + "/empty.toml";
    WriteText(empty, "");
    const std::string plain = o.appData.Path() + "/plain.png";
    ASSERT_EQ(render(plain, "--extension '" + empty + "'"), 0);
    EXPECT_FALSE(ReadText(plain) == ReadText(rendered));
}

// A disk that fills during the save: an existing picture stays whole, a new
// one is not left behind empty or cut short.
TEST(SavePicture, AFullDiskKeepsTheOldPictureAndLeavesNoPart) {
    for (const bool existing : {true, false}) {
        Overlay o;
        CPlenwickDlg& dlg = o.Start();
        const std::string path = o.appData.Path() + "/layer.png";
        const std::string old(8192, 'p');
        if (existing) {
            WriteText(path, old);
        }
        o.host.SetSavePictureName(path);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{512, 512};  // far less than the picture
            setrlimit(RLIMIT_FSIZE, &limit);
            dlg.OnCommand(kSavePicture);
            _exit(o.host.Messages().size() == 1 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << existing << ": the failure is said";
        if (existing) {
            EXPECT_EQ(ReadText(path), old);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        for (const auto& entry : std::filesystem::directory_iterator(o.appData.Path())) {
            EXPECT_EQ(entry.path().filename().string().find(".plenwick-"), std::string::npos)
                << entry.path();
        }
    }
}
