#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "host/app_data_folder.h"
#include "resources/resource_ids.h"
#include "settings/settings_codec.h"
#include "support/overlay_fixture.h"
#include "support/user.h"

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

// A window a window manager made smaller than the program would, or a ratio
// no frame can have: the file still loads whole, raised to the smallest
// window and with its ratios derived again, and the next start finds it.
TEST(Lifecycle, AWindowBelowTheSmallestIsRaisedKeepingEverythingElse) {
    const double nan = std::nan("");
    const struct {
        const char* name;
        Rect stored;
        double aspectRatio;
        Rect expected;
    } cases[] = {
        {"120 x 300", Rect{100, 100, 220, 400}, 1.5, Rect{100, 100, 230, 400}},
        {"300 x 120", Rect{100, 100, 400, 220}, 1.5, Rect{100, 100, 400, 230}},
        {"a negative ratio", Rect{100, 100, 500, 400}, -2.0, Rect{100, 100, 500, 400}},
        {"a ratio not a number", Rect{100, 100, 500, 400}, nan, Rect{100, 100, 500, 400}},
    };
    for (const auto& c : cases) {
        Overlay o;
        GridSettings stored = DefaultRecord();
        stored.colorScheme = 6;
        stored.gridChoice = 2;
        stored.aspectLocked = true;
        stored.aspectRatio = c.aspectRatio;
        stored.ratioValue = c.aspectRatio;
        stored.customAspect = c.aspectRatio;
        o.Store(o.MainPath(), stored, {12, 3}, c.stored);
        CPlenwickDlg& dlg = o.Start();
        EXPECT_EQ(dlg.settings.colorScheme, 6) << c.name;
        EXPECT_EQ(dlg.settings.gridChoice, 2) << c.name;
        EXPECT_EQ(dlg.guideKinds, (GuideKindList{12, 3})) << c.name;
        EXPECT_EQ(o.host.GetWindowRect(), c.expected) << c.name;
        for (const double r :
             {dlg.settings.aspectRatio, dlg.settings.ratioValue, dlg.settings.customAspect}) {
            EXPECT_TRUE(std::isfinite(r) && r > 0) << c.name << ": " << r;
        }
        // The ratio held is kept by the wheel, which never leaves the smallest frame.
        o.host.TurnWheel(-120);
        EXPECT_GE(o.host.GetWindowRect().Width(), kMinWindowSide) << c.name;
        EXPECT_GE(o.host.GetWindowRect().Height(), kMinWindowSide) << c.name;
    }

    // A window manager sizes the window to 100 x 80; what is stored is the
    // smallest window, and the next start takes the file with its changes.
    Overlay o;
    CPlenwickDlg& dlg = o.Start();
    dlg.OnCommand(536);  // a colour scheme
    o.host.PlaceWindowFromOutside(Rect{50, 60, 150, 140});
    dlg.OnOK();
    Overlay again;
    std::filesystem::copy(o.SettingsFolder(), again.SettingsFolder(),
                          std::filesystem::copy_options::recursive);
    CPlenwickDlg& next = again.Start();
    EXPECT_EQ(again.host.GetWindowRect(), (Rect{50, 60, 180, 190}));
    EXPECT_EQ(next.settings.colorScheme, dlg.settings.colorScheme);
}

// Main files the program could never have written: each falls back to the
// backup, which is then rewritten at once with the backup's own settings.
TEST(Lifecycle, DamagedMainFileFallsBackToBackup) {
    const auto written = [](int32_t w, int32_t h, const std::string& guideText) {
        GridSettings s = DefaultRecord();
        s.windowWidth = w;
        s.windowHeight = h;
        s.guideKindsText = guideText;
        return EncodeSettings(s);
    };
    std::vector<uint8_t> cutShort = written(300, 300, "");
    cutShort.resize(cutShort.size() - 2);
    const struct {
        const char* name;
        std::vector<uint8_t> main;
    } cases[] = {
        {"cut short", cutShort},
        {"94 zero bytes", std::vector<uint8_t>(94, 0)},
        {"a window of no width", written(0, 300, "")},
        {"a window of negative height", written(300, -5, "")},
        {"guide text over 64 KiB", written(300, 300, std::string(65537, '1'))},
    };
    for (const auto& c : cases) {
        Overlay o;
        GridSettings stored = DefaultRecord();
        stored.colorScheme = 6;
        o.Store(o.BackupPath(), stored, {12, 3}, Rect{100, 100, 500, 400});
        WriteBytes(o.MainPath(), c.main);

        CPlenwickDlg& dlg = o.Start();
        EXPECT_EQ(dlg.settings.colorScheme, 6) << c.name;
        EXPECT_EQ(dlg.guideKinds, (GuideKindList{12, 3})) << c.name;
        EXPECT_EQ(o.host.GetWindowRect(), (Rect{100, 100, 500, 400})) << c.name;
        EXPECT_EQ(ReadBytes(o.MainPath()), c.main) << c.name << ": rewritten only at the end";

        GridSettings backup;
        GuideKindList kinds;
        ASSERT_TRUE(LoadSettings(o.BackupPath(), backup, kinds)) << c.name;
        EXPECT_EQ(backup.colorScheme, 6) << c.name;
        EXPECT_EQ(kinds, (GuideKindList{12, 3})) << c.name;

        dlg.OnOK();
        GridSettings main;
        ASSERT_TRUE(LoadSettings(o.MainPath(), main, kinds)) << c.name;
        EXPECT_EQ(main.colorScheme, 6) << c.name;
    }
}

// The smallest window the program gives itself is still read.
TEST(Lifecycle, SmallestWindowIsRead) {
    Overlay o;
    o.Store(o.MainPath(), DefaultRecord(), {1}, Rect{100, 100, 230, 230});
    CPlenwickDlg& dlg = o.Start();
    EXPECT_EQ(dlg.guideKinds, GuideKindList{1});
    EXPECT_EQ(o.host.GetWindowRect(), (Rect{100, 100, 230, 230}));
}

TEST(Lifecycle, CloseRequestStoresWhatCloseStores) {
    std::vector<uint8_t> stored[2];
    for (int run = 0; run < 2; ++run) {
        Overlay o;
        o.Store(o.MainPath(), DefaultRecord(), {5, 0}, Rect{200, 150, 700, 550});
        CPlenwickDlg& dlg = o.Start();
        o.host.PlaceWindowFromOutside(Rect{220, 170, 720, 570});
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
    CPlenwickDlg dlg(host.Hosts());
    host.RunModal(dlg);
    EXPECT_EQ(host.GetWindowRect(), (Rect{660, 355, 1260, 725}));
    EXPECT_FALSE(dlg.SaveSettings(kMainSettingsFile));
}

// The main file follows the session a few seconds after the last change, so
// a crash or a power cut loses at most those seconds.
TEST(Lifecycle, MainFileWrittenAWhileAfterTheLastChange) {
    User u(Rect{100, 100, 530, 430});
    const auto stored = ReadBytes(u.o.MainPath());
    u.o.host.AdvanceClock(10000);
    EXPECT_EQ(ReadBytes(u.o.MainPath()), stored) << "nothing changed, nothing written";

    u.Choose(541);  // "3 x 3"
    u.o.host.AdvanceClock(2000);
    EXPECT_EQ(ReadBytes(u.o.MainPath()), stored) << "not yet";
    u.Type(Key::Left);  // a further change starts the wait again
    u.o.host.AdvanceClock(2000);
    EXPECT_EQ(ReadBytes(u.o.MainPath()), stored) << "the wait began again";
    u.o.host.AdvanceClock(1500);
    GridSettings main;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(u.o.MainPath(), main, kinds));
    EXPECT_EQ(kinds, GuideKindList{1});
    EXPECT_EQ(main.windowLeft, 90);
    EXPECT_TRUE(u.o.host.Messages().empty());
}

// A save that fails says so once per session, naming the file and why; the
// overlay keeps running.
// A failed save while the overlay runs is reported once; one at Close is
// reported again and waited on, so that it is read before the program ends.
TEST(Lifecycle, FailedSavesAreReportedOnceAndTheOneAtCloseIsRead) {
    Overlay o;
    o.Store(o.MainPath(), DefaultRecord(), {}, Rect{100, 100, 530, 430});
    CPlenwickDlg& dlg = o.Start();
    ASSERT_TRUE(o.host.Messages().empty());
    std::filesystem::remove(o.MainPath());
    std::filesystem::create_directory(o.MainPath());  // the main file is now a folder
    dlg.OnCmdMsg(541);
    o.host.AdvanceClock(5000);
    dlg.OnCmdMsg(542);
    o.host.AdvanceClock(5000);
    ASSERT_EQ(o.host.Messages().size(), 1u);
    EXPECT_NE(o.host.Messages()[0].find(DisplayPath(o.MainPath())), std::string::npos)
        << o.host.Messages()[0];
    EXPECT_NE(o.host.Messages()[0].find("folder"), std::string::npos) << o.host.Messages()[0];
    EXPECT_FALSE(o.host.ModalResult().has_value()) << "the overlay runs on";
    EXPECT_EQ(o.host.WaitedMessages(), 0);
    dlg.OnOK();
    ASSERT_EQ(o.host.Messages().size(), 2u);
    EXPECT_EQ(o.host.WaitedMessages(), 1);
    EXPECT_NE(o.host.Messages()[1].find("lost"), std::string::npos) << o.host.Messages()[1];

    // A change, then Close before the delayed save: nothing was said yet.
    for (const bool readOnly : {false, true}) {
        Overlay quick;
        quick.Store(quick.MainPath(), DefaultRecord(), {}, Rect{100, 100, 530, 430});
        CPlenwickDlg& d = quick.Start();
        if (readOnly) {
            std::filesystem::permissions(quick.MainPath(), std::filesystem::perms::owner_read);
        } else {
            std::filesystem::remove(quick.MainPath());
            std::filesystem::create_directory(quick.MainPath());
        }
        d.OnCmdMsg(541);
        quick.host.AdvanceClock(1000);
        d.OnCancel();
        if (readOnly && ::access(quick.MainPath().c_str(), W_OK) == 0) {
            continue;  // run as root: the file is writable whatever its mode
        }
        EXPECT_EQ(quick.host.WaitedMessages(), 1) << readOnly;
        ASSERT_EQ(quick.host.Messages().size(), 1u) << readOnly;
        EXPECT_NE(quick.host.Messages()[0].find(DisplayPath(quick.MainPath())), std::string::npos);
    }

    Overlay homeless;
    homeless.host.SetAppDataFolder(std::nullopt);
    homeless.Start();
    EXPECT_EQ(homeless.host.Messages().size(), 1u) << "the backup at start-up has nowhere to go";
}
