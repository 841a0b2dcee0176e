#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "support/overlay_fixture.h"

TEST(Lifecycle, FirstStartWithNeitherFile) {
    Overlay o;
    CPlenwickDlg& dlg = o.Start();
    EXPECT_TRUE(std::filesystem::is_directory(o.SettingsFolder()));
    EXPECT_TRUE(std::filesystem::exists(o.BackupPath())) << "backup once the window is shown";
    EXPECT_FALSE(std::filesystem::exists(o.MainPath())) << "main file only after close";
    EXPECT_TRUE(o.host.Shown());
    EXPECT_EQ(o.host.GetWindowRect(), (Rect{660, 355, 1260, 725}));
    EXPECT_TRUE(dlg.guideKinds.empty());
    EXPECT_EQ(dlg.lineColor, Rgb(240, 0, 0));
    EXPECT_EQ(o.host.PaintCount(), 1);
    EXPECT_TRUE(o.host.TimerRunning(2));
    EXPECT_EQ(o.host.BigIcon(), kIdrMainFrame);
    ASSERT_EQ(o.host.SystemMenu().size(), 1u);
    EXPECT_EQ(o.host.SystemMenu()[0].first, 16u);
    EXPECT_EQ(o.host.SystemMenu()[0].second, "&About Plenwick...");

    // The backup holds the restored record with the placed rectangle.
    GridSettings backup;
    GuideKindList kinds = {1};
    ASSERT_TRUE(LoadSettings(o.BackupPath(), backup, kinds));
    EXPECT_EQ(backup.windowLeft, 660);
    EXPECT_EQ(backup.windowHeight, 370);
    EXPECT_TRUE(kinds.empty());
    EXPECT_EQ(backup.gridStepX, 25) << "the first paint derived the grid fields";

    dlg.OnOK();
    EXPECT_TRUE(std::filesystem::exists(o.MainPath()));
    EXPECT_EQ(o.host.ModalResult(), kIdOk);
}

TEST(Lifecycle, CutShortMainFileFallsBackToBackup) {
    Overlay o;
    GridSettings stored = DefaultRecord();
    stored.colorScheme = 6;
    o.Store(o.BackupPath(), stored, {12, 3}, Rect{100, 100, 500, 400});
    o.Store(o.MainPath(), DefaultRecord(), {1}, Rect{0, 0, 300, 300});
    auto mainBytes = ReadBytes(o.MainPath());
    mainBytes.resize(mainBytes.size() - 2);
    WriteBytes(o.MainPath(), mainBytes);

    CPlenwickDlg& dlg = o.Start();
    EXPECT_EQ(dlg.settings.colorScheme, 6);
    EXPECT_EQ(dlg.guideKinds, (GuideKindList{12, 3}));
    EXPECT_EQ(o.host.GetWindowRect(), (Rect{100, 100, 500, 400}));
    EXPECT_EQ(ReadBytes(o.MainPath()), mainBytes) << "main file rewritten only at the end";

    // The backup was rewritten at once with those settings.
    GridSettings backup;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(o.BackupPath(), backup, kinds));
    EXPECT_EQ(backup.colorScheme, 6);
    EXPECT_EQ(kinds, (GuideKindList{12, 3}));

    dlg.OnOK();
    GridSettings main;
    ASSERT_TRUE(LoadSettings(o.MainPath(), main, kinds));
    EXPECT_EQ(main.colorScheme, 6);
}

TEST(Lifecycle, CloseRequestStoresWhatCloseStores) {
    std::vector<uint8_t> stored[2];
    for (int run = 0; run < 2; ++run) {
        Overlay o;
        o.Store(o.MainPath(), DefaultRecord(), {5, 0}, Rect{200, 150, 700, 550});
        CPlenwickDlg& dlg = o.Start();
        o.host.MoveWindow(Rect{220, 170, 720, 570});
        if (run == 0) {
            dlg.OnOK();
            EXPECT_EQ(o.host.ModalResult(), kIdOk);
        } else {
            dlg.OnClose();
            EXPECT_EQ(o.host.ModalResult(), kIdCancel);
        }
        stored[run] = ReadBytes(o.MainPath());
        GridSettings s;
        GuideKindList kinds;
        ASSERT_TRUE(LoadSettings(o.MainPath(), s, kinds));
        EXPECT_EQ(s.windowLeft, 220) << "the window's rectangle at the save";
        EXPECT_EQ(kinds, (GuideKindList{5, 0}));
    }
    EXPECT_EQ(stored[0], stored[1]);
}

TEST(Lifecycle, AboutEntryOpensTheAboutBox) {
    Overlay o;
    CPlenwickDlg& dlg = o.Start();
    dlg.OnSysCommand(16, 0);
    dlg.OnSysCommand(16 | 0x3, 0);  // the low four bits are ignored
    dlg.OnSysCommand(0xF060, 0);    // other system commands: default processing
    EXPECT_EQ(o.host.AboutBoxCount(), 2);
    EXPECT_FALSE(o.host.ModalResult().has_value());
}

TEST(Lifecycle, NoAppDataFolderMeansDefaultsAndNoFiles) {
    HeadlessHost host;
    host.SetAppDataFolder(std::nullopt);
    CPlenwickDlg dlg(host);
    host.RunModal(dlg);
    EXPECT_EQ(host.GetWindowRect(), (Rect{660, 355, 1260, 725}));
    EXPECT_FALSE(dlg.SaveSettings(kMainSettingsFile));
}
