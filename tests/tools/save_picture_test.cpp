// "Save Picture..." writes what the overlay shows as a PNG, the same file
// plenwick-render makes of the settings the overlay then stores.
#include <gtest/gtest.h>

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
    o.host.SetCursorScreenPos(o.ToScreen(Point{218, 5}));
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
