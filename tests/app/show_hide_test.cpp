// Hiding and showing the overlay from anywhere: the tray icon, its menu and
// the system-wide key.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/menu_tables.h"
#include "support/user.h"

namespace {

// Hides, shows and locks the overlay through the tray icon, the system-wide keys and a second
// start of the program, using the headless host to play the desktop. Hiding leaves the stored
// settings alone, while locking makes the window click-through and is kept for the next session.
// Tests with an unusual desktop or key write plenwick.toml and set the host's limits before Start,
// because the keys are grabbed there and any trouble is reported there. The tests then check the
// grabbed keys, the window's state and the number and wording of messages.
constexpr uint32_t kShowHide = 850;
constexpr uint32_t kClose = 515;
constexpr uint32_t kThirds = 540;

}  // namespace

TEST(ShowHide, TrayClickAndKeyHideAndShowInPlaceWithTheSettingsUntouched) {
    User u(Rect{300, 200, 900, 640});
    EXPECT_TRUE(u.o.host.TrayIconShown());
    // The first two flags are Ctrl and Alt and the fourth is Super, as in the Super+F9 case
    // further down.
    EXPECT_EQ(u.o.host.GrabbedHotkey(), (Hotkey{true, true, false, false, "G"}))
        << "Ctrl+Alt+G unless the extension file says otherwise";
    const std::string main = ReadText(u.o.MainPath());
    const Rect window = u.Window();

    // Clicks and key presses are mixed on purpose: each must undo what the other did, so both have
    // to work on one shared state.
    u.o.host.ClickTrayIcon();
    EXPECT_TRUE(u.o.host.Hidden());
    u.o.host.PressHotkey();
    EXPECT_FALSE(u.o.host.Hidden());
    u.o.host.PressHotkey();
    EXPECT_TRUE(u.o.host.Hidden());
    u.o.host.ClickTrayIcon();
    EXPECT_FALSE(u.o.host.Hidden());
    // Waits past the three-second save delay, so an unwanted save caused by hiding would have
    // reached the file by now.
    u.o.host.AdvanceClock(5000);
    EXPECT_EQ(u.Window(), window);
    EXPECT_EQ(ReadText(u.o.MainPath()), main);
    EXPECT_TRUE(u.o.host.Messages().empty());
}

TEST(ShowHide, HidingInADragEndsTheDrag) {
    User u(Rect{300, 200, 900, 640});
    u.Press(Point{300, 5});  // the top edge's handle: a move
    ASSERT_TRUE(u.o.host.HasCapture());
    // The key arrives with the button still down. Hiding must give up the capture and end the
    // drag, or the pointer move below would carry the window along.
    u.o.host.PressHotkey();
    EXPECT_FALSE(u.o.host.HasCapture());
    EXPECT_FALSE(u.dlg->dragging);
    const Rect window = u.Window();
    u.PointAt(Point{100, 100});
    EXPECT_EQ(u.Window(), window);
}

TEST(ShowHide, TheTrayMenuIsTheOverlaysMenuWithShowHideBeforeItsOneClose) {
    User u(Rect{300, 200, 900, 640});
    const CMenu* tray = u.dlg->TrayMenu();
    ASSERT_NE(tray, nullptr);
    const auto& own = u.dlg->popupMenu.Items();
    const auto& items = tray->Items();
    // Two entries are added, Show/Hide and a separator, both in front of Close. If the overlay's
    // menu had 10 entries, the tray's would have 12: Close moves from index 9 to 11, and Show/Hide
    // takes index 9.
    ASSERT_EQ(items.size(), own.size() + 2);
    const size_t close = own.size() - 1;
    for (size_t i = 0; i < close; ++i) {
        EXPECT_EQ(items[i].text, own[i].text);
        // The submenus are the same ones and not look-alikes, so a mark set in one menu shows in
        // the other.
        EXPECT_EQ(items[i].submenu, own[i].submenu);
    }
    EXPECT_EQ(items[close].text, "Show/Hide");
    EXPECT_EQ(items[close + 1].kind, MenuItemKind::Separator);
    EXPECT_EQ(items.back().text, "Close");
    EXPECT_EQ(items.back().id, kClose);
    // Quit is counted along with Close, so a second exit under the other name would fail here.
    EXPECT_EQ(std::count_if(
                  items.begin(), items.end(),
                  [](const MenuItem& item) { return item.text == "Close" || item.text == "Quit"; }),
              1)
        << "one way out";

    // Its commands are the overlay's own, marks included.
    EXPECT_EQ(u.o.host.ChooseFromTrayMenu(kThirds), kThirds);
    EXPECT_TRUE(u.dlg->TrayMenu()->FindItem(kThirds)->checked);
    u.o.host.ChooseFromTrayMenu(kShowHide);
    EXPECT_TRUE(u.o.host.Hidden());
    u.o.host.ChooseFromTrayMenu(kShowHide);
    EXPECT_FALSE(u.o.host.Hidden());

    // The clock has not moved since the guide was chosen, so the saved guide read below comes from
    // closing and not from the delayed save.
    u.o.host.ChooseFromTrayMenu(kClose);
    ASSERT_TRUE(u.o.host.ModalResult().has_value());
    GridSettings saved;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(u.o.MainPath(), saved, kinds));
    EXPECT_EQ(kinds, GuideKindList{ThreeByThreeSimple}) << "Close from the tray saves";
}

TEST(ShowHide, AKeyThatCannotBeHadIsReportedOnceAndTheOverlayRuns) {
    const struct {
        const char* name;
        const char* toml;  // the [hotkeys] table, or nothing
        bool taken;
        std::optional<Hotkey> grabbed;
        size_t messages;
    } cases[] = {
        {"taken", nullptr, true, std::nullopt, 1},
        {"not a combination", "show_hide = \"Shift+G\"\n", false, std::nullopt, 1},
        {"none wanted", "show_hide = \"\"\n", false, std::nullopt, 0},
        {"another", "show_hide = \"Super+F9\"\n", true, Hotkey{false, false, false, true, "F9"}, 0},
    };
    for (const auto& c : cases) {
        Overlay o;
        o.Store(o.MainPath(), DefaultRecord(), {}, Rect{300, 200, 900, 640});
        // A null text leaves the extension file unwritten, so that case runs with the default key.
        if (c.toml != nullptr) {
            WriteText(o.SettingsFolder() + "/plenwick.toml", std::string("[hotkeys]\n") + c.toml);
        }
        if (c.taken) {
            // It is the default combination that is taken, whatever key the case asks for. That is
            // why "another" still gets Super+F9 and reports nothing, although its taken flag is
            // set.
            o.host.SetHotkeyTaken(Hotkey{true, true, false, false, "G"});
        }
        o.Start();
        EXPECT_EQ(o.host.GrabbedHotkey(), c.grabbed) << c.name;
        ASSERT_EQ(o.host.Messages().size(), c.messages) << c.name;
        if (c.messages > 0) {
            // The message has to name the file in which the user can choose another key.
            EXPECT_NE(o.host.Messages()[0].find("plenwick.toml"), std::string::npos) << c.name;
        }
        EXPECT_TRUE(o.host.Shown()) << c.name;
    }
}

TEST(ShowHide, ADesktopWithoutKeysIsToldOnceForBothKeys) {
    // The first round leaves both default keys wanted; the second turns the lock key off in the
    // extension file.
    for (const bool lockKey : {true, false}) {
        Overlay o;
        o.Store(o.MainPath(), DefaultRecord(), {}, Rect{300, 200, 900, 640});
        if (!lockKey) {
            WriteText(o.SettingsFolder() + "/plenwick.toml", "[hotkeys]\nlock = \"\"\n");
        }
        o.host.SetHotkeysUnavailable("no keys here");
        o.Start();
        EXPECT_FALSE(o.host.GrabbedHotkey(HotkeyUse::ShowHide));
        EXPECT_FALSE(o.host.GrabbedHotkey(HotkeyUse::Lock));
        // Two keys fail in the first round, but they share one message.
        ASSERT_EQ(o.host.Messages().size(), 1u) << lockKey;
        const std::string& said = o.host.Messages()[0];
        EXPECT_NE(said.find("show_hide \"Ctrl+Alt+G\""), std::string::npos) << said;
        // Compares two truths: the lock key is named exactly when it was wanted, so a key the user
        // turned off is not complained about.
        EXPECT_EQ(said.find("lock \"Ctrl+Alt+L\"") != std::string::npos, lockKey) << said;
        EXPECT_NE(said.find("no keys here"), std::string::npos) << said;
        EXPECT_NE(said.find("starting Plenwick again"), std::string::npos) << said;
        EXPECT_TRUE(o.host.Shown());
    }
    // No key wanted: nothing to say.
    Overlay o;
    o.Store(o.MainPath(), DefaultRecord(), {}, Rect{300, 200, 900, 640});
    WriteText(o.SettingsFolder() + "/plenwick.toml", "[hotkeys]\nlock = \"\"\nshow_hide = \"\"\n");
    // The desktop still offers no keys; silence here comes from neither key being asked for.
    o.host.SetHotkeysUnavailable("no keys here");
    o.Start();
    EXPECT_TRUE(o.host.Messages().empty());
}

// Lock: from the menu, the tray or its key, every click and wheel turn
// passes through the whole overlay and no handle is marked; the same key or
// the tray unlocks it, and a restart keeps it.
TEST(Lock, EveryClickPassesUntilUnlockedAndARestartKeepsIt) {
    User u(Rect{300, 200, 900, 640});
    ASSERT_TRUE(u.o.host.GrabbedHotkey(HotkeyUse::Lock).has_value());
    EXPECT_EQ(HotkeyText(*u.o.host.GrabbedHotkey(HotkeyUse::Lock)), "Ctrl+Alt+L");
    // The corner's mark takes the wheel while unlocked.
    u.PointAt(u.o.ToScreen(Point{594, 434}));
    // The pointer rests six pixels in from the bottom-right corner of the 600 x 440 window, and
    // 200 ms there is enough for the handle to be marked.
    u.o.host.AdvanceClock(200);
    EXPECT_EQ(u.dlg->hoverHandle, HandleBottomRight);
    EXPECT_TRUE(u.o.host.TurnWheelWhereItLands(120));
    u.o.host.AdvanceClock(600);

    u.Choose(kLockCommand);
    EXPECT_TRUE(u.o.host.ClickThrough());
    EXPECT_TRUE(u.dlg->popupMenu.FindItem(kLockCommand)->checked);
    EXPECT_TRUE(u.dlg->TrayMenu()->FindItem(kLockCommand)->checked);
    EXPECT_EQ(u.dlg->hoverHandle, HandleNone) << "no mark while locked";
    // Longer than the 200 ms that marked the handle before, so a missing mark is due to the lock
    // and not to a short wait.
    u.o.host.AdvanceClock(300);
    EXPECT_EQ(u.dlg->hoverHandle, HandleNone);
    const Rect locked = u.Window();
    // The result tells whether the overlay took the wheel turn: true above while unlocked, false
    // now.
    EXPECT_FALSE(u.o.host.TurnWheelWhereItLands(120)) << "the wheel reaches the window beneath";
    EXPECT_EQ(u.Window(), locked);

    // The key unlocks, and locks again; the tray unlocks.
    u.o.host.PressHotkey(HotkeyUse::Lock);
    EXPECT_FALSE(u.o.host.ClickThrough());
    u.o.host.PressHotkey(HotkeyUse::Lock);
    EXPECT_TRUE(u.o.host.ClickThrough());
    u.o.host.ChooseFromTrayMenu(kLockCommand);
    EXPECT_FALSE(u.o.host.ClickThrough());
    // No pointer move is sent after unlocking; the mark returns with time alone, as the pointer
    // still rests on the corner.
    u.o.host.AdvanceClock(200);
    EXPECT_EQ(u.dlg->hoverHandle, HandleBottomRight) << "marked again once unlocked";

    // Locked at the end of a session, locked at the next start.
    u.Choose(kLockCommand);
    // Ends the session straight after locking, with no time for a delayed save, so closing itself
    // has to store the lock.
    u.dlg->OnCancel();
    Overlay next;
    // Sharing the first overlay's data folder makes this a restart. The folder belongs to u, which
    // is declared earlier and so outlives next.
    next.host.SetAppDataFolder(u.o.appData.Path());
    next.Start();
    EXPECT_TRUE(next.host.ClickThrough());
    EXPECT_TRUE(next.dlg->popupMenu.FindItem(kLockCommand)->checked);
}

// A locked overlay always has a way back: where its key is taken, set for
// show/hide as well, or cannot reach every program, the user is told it is
// locked and how to unlock it; a second start unlocks it and says so.
TEST(Lock, ALockedOverlayWithoutAWorkingKeyIsToldAndASecondStartUnlocksIt) {
    // Each case makes the lock key unusable or limited in a different way and lists fragments the
    // message must contain. Without a tray the expected text ends in a full stop after "start
    // Plenwick again", because no tray icon follows as a further way out.
    const struct {
        const char* name;
        const char* toml;
        std::optional<Hotkey> taken;
        bool reachAll;
        bool tray;
        std::vector<const char*> said;  // in the one message at start
    } cases[] = {
        {"the key taken",
         "",
         Hotkey{true, true, false, false, "L"},
         true,
         true,
         {"\"Ctrl+Alt+L\" cannot lock and unlock", "locked now", "start Plenwick again",
          "tray icon"}},
        {"the key taken, no tray",
         "",
         Hotkey{true, true, false, false, "L"},
         true,
         false,
         {"locked now", "start Plenwick again."}},
        {"one key for both",
         "[hotkeys]\nshow_hide = \"Ctrl+Alt+L\"\n",
         std::nullopt,
         true,
         true,
         {"set both as show_hide and as lock", "locked now", "start Plenwick again"}},
        {"no key",
         "[hotkeys]\nlock = \"\"\n",
         std::nullopt,
         true,
         true,
         {"no lock key", "locked now", "start Plenwick again"}},
        {"keys that reach X11 programs only",
         "",
         std::nullopt,
         false,
         true,
         {"only while an X11 program has the keyboard", "locked now", "start Plenwick again"}},
    };
    for (const auto& c : cases) {
        Overlay o;
        o.Store(o.MainPath(), DefaultRecord(), {}, Rect{300, 200, 900, 640});
        // The overlay starts locked from its file, so the warning is due at start and not at a
        // later toggle.
        WriteText(o.SettingsFolder() + "/plenwick.toml",
                  std::string("[window]\nlocked = true\n") + c.toml);
        o.host.SetHotkeyTaken(c.taken);
        // Set before Start, since the message given there depends on what the desktop can do.
        o.host.SetCapabilities(HostCapabilities{.tray = c.tray, .keysEverywhere = c.reachAll});
        CPlenwickDlg& dlg = o.Start();
        ASSERT_TRUE(o.host.ClickThrough()) << c.name;
        // The trouble with the key and the news that the overlay is locked come together in one
        // message.
        ASSERT_EQ(o.host.Messages().size(), 1u) << c.name;
        const std::string said = o.host.Messages()[0];
        for (const char* part : c.said) {
            EXPECT_NE(said.find(part), std::string::npos) << c.name << ": " << said;
        }
        // Another program may be blamed only where the key really was taken.
        if (!c.taken) {
            EXPECT_EQ(said.find("another program"), std::string::npos) << c.name << ": " << said;
        }
        // The tray is offered as a way out exactly when there is one.
        EXPECT_EQ(said.find("tray icon") != std::string::npos, c.tray) << c.name << ": " << said;

        // A second start: unlocked, and said.
        EXPECT_EQ(dlg.OnStartedAgain(), "unlocked") << c.name;
        EXPECT_FALSE(o.host.ClickThrough()) << c.name;
        // The flag in the extension settings has to change along with the window, as it is what
        // carries the lock from one session to the next.
        EXPECT_FALSE(dlg.extension.locked) << c.name;
        ASSERT_EQ(o.host.Messages().size(), 2u) << c.name;
        EXPECT_NE(o.host.Messages()[1].find("starting Plenwick again unlocked it"),
                  std::string::npos)
            << c.name;
    }
}

TEST(Lock, ASecondStartShowsAHiddenOverlayAndLeavesAnUnlockedOneAsItIs) {
    User u(Rect{300, 200, 900, 640});
    // Shown and unlocked already, so a second start has nothing to do and returns an empty text.
    EXPECT_EQ(u.dlg->OnStartedAgain(), "");
    u.o.host.PressHotkey(HotkeyUse::ShowHide);
    ASSERT_TRUE(u.o.host.Hidden());
    u.Choose(kLockCommand);
    // One second start undoes both states, and the returned text names them in the order shown,
    // then unlocked.
    EXPECT_EQ(u.dlg->OnStartedAgain(), "shown, unlocked");
    EXPECT_FALSE(u.o.host.Hidden());
    EXPECT_FALSE(u.o.host.ClickThrough());
}
