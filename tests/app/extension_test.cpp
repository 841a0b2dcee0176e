// The extension file as the window keeps it: the spirals' turn.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/menu_tables.h"
#include "host/extension_file.h"
#include "support/temp_folder.h"
#include "support/user.h"

namespace {

// Copies the pixels out of the surface, so a picture taken earlier stays as it was while later
// commands repaint. Comparing two such vectors compares their length too, so a change in the
// picture's area also shows.
std::vector<uint32_t> Picture(Overlay& o) {
    HeadlessSurface& s = o.host.Surface();
    return std::vector<uint32_t>(s.Pixels(), s.Pixels() + s.Width() * s.Height());
}

// The two turns are alternatives in the lines menu: choosing one takes the check mark from the
// other. The same numbers serve to find the items and to send the commands.
constexpr uint32_t kClockwise = 713;
constexpr uint32_t kCounterClockwise = 714;

}  // namespace

TEST(Extension, TurnIsKeptInItsOwnFileBesideTheOriginal) {
    Overlay o;
    o.Store(o.MainPath(), DefaultRecord(), {Spiral90}, Rect{100, 100, 530, 430});
    const std::string extension = o.SettingsFolder() + "/plenwick.toml";
    // A table that belongs to no setting of this test: the write that the command causes must
    // carry it over along with the new key.
    WriteText(extension, "[later]\nname = \"kept\"\n");
    // A pointer rather than a reference, because the second start below hands out the dialog anew
    // and the variable must follow it.
    CPlenwickDlg* dlg = &o.Start();
    // Read after the start, so the comparison below covers just what the turn command does to the
    // main file.
    const std::string mainBefore = ReadText(o.MainPath());
    const std::vector<uint32_t> clockwise = Picture(o);

    EXPECT_TRUE(dlg->linesVarMenu.FindItem(kClockwise)->checked);
    dlg->OnCommand(kCounterClockwise);
    EXPECT_TRUE(dlg->linesVarMenu.FindItem(kCounterClockwise)->checked);
    EXPECT_FALSE(dlg->linesVarMenu.FindItem(kClockwise)->checked);
    ExtensionFile written;
    ASSERT_TRUE(written.Load(extension, nullptr));
    EXPECT_EQ(written.GetString("guides", "spiral_turn"), "counter-clockwise");
    EXPECT_EQ(written.GetString("later", "name"), "kept") << "unknown keys survive";
    EXPECT_EQ(ReadText(o.MainPath()), mainBefore) << "the original file is not touched";
    const std::vector<uint32_t> counterClockwise = Picture(o);
    EXPECT_NE(counterClockwise, clockwise) << "the spiral turned the other way";

    // The next start reads it back.
    dlg = &o.Start();
    // The main file did not change when the turn was chosen, so the turn can only have come back
    // from the extension file.
    EXPECT_TRUE(dlg->linesVarMenu.FindItem(kCounterClockwise)->checked);
    EXPECT_EQ(Picture(o), counterClockwise);
    EXPECT_TRUE(o.host.Messages().empty());
}

TEST(Extension, ADamagedFileIsReportedOnceKeptAsideAndReplacedByDefaults) {
    Overlay o;
    o.Store(o.MainPath(), DefaultRecord(), {Spiral90}, Rect{100, 100, 530, 430});
    const std::string extension = o.SettingsFolder() + "/plenwick.toml";
    // The first header lacks its closing bracket, so the text does not parse. The second line
    // looks well formed and asks for the turn that is not the default, so a clockwise check mark
    // at the start shows that nothing was taken from the file.
    const std::string damaged = "[guides\nspiral_turn = \"counter-clockwise\"\n";
    WriteText(extension, damaged);
    // Read before the start, unlike in the test above: handling the damaged file at start must
    // leave the main file alone as well.
    const std::string mainBefore = ReadText(o.MainPath());
    CPlenwickDlg& dlg = o.Start();
    ASSERT_EQ(o.host.Messages().size(), 1u);
    EXPECT_NE(o.host.Messages()[0].find("plenwick.toml"), std::string::npos);
    EXPECT_TRUE(dlg.linesVarMenu.FindItem(kClockwise)->checked) << "the default";
    EXPECT_EQ(ReadText(extension + ".damaged"), damaged) << "kept for the user";
    // The damaged text has been moved, not copied, and the start puts no new file in its place.
    // The file appears again with the next change of a setting, which the command below makes.
    EXPECT_FALSE(std::filesystem::exists(extension));
    EXPECT_EQ(ReadText(o.MainPath()), mainBefore);
    EXPECT_EQ(dlg.guideKinds, GuideKindList{Spiral90}) << "the original settings still apply";

    dlg.OnCommand(kCounterClockwise);
    EXPECT_NE(ReadText(extension).find("counter-clockwise"), std::string::npos);
    // Still the one message from the start: writing a new file reports nothing further.
    EXPECT_EQ(o.host.Messages().size(), 1u);
}

// A second damaged file is kept beside the first, under the next number.
TEST(Extension, AnEarlierDamagedFileIsKeptBesideTheNext) {
    // The three starts share one settings folder, so the files kept aside pile up. Each start
    // moves the broken file away, which frees the name for the next one. The first is kept as
    // ".damaged" and the count then goes on at 2; no ".damaged.1" is expected.
    Overlay o;
    o.Store(o.MainPath(), DefaultRecord(), {}, Rect{100, 100, 530, 430});
    const std::string extension = o.SettingsFolder() + "/plenwick.toml";
    WriteText(extension, "[first\n");
    o.Start();
    WriteText(extension, "[second\n");
    o.Start();
    WriteText(extension, "[third\n");
    o.Start();
    EXPECT_EQ(ReadText(extension + ".damaged"), "[first\n");
    EXPECT_EQ(ReadText(extension + ".damaged.2"), "[second\n");
    EXPECT_EQ(ReadText(extension + ".damaged.3"), "[third\n");
    ASSERT_FALSE(o.host.Messages().empty());
    EXPECT_NE(o.host.Messages().back().find("plenwick.toml.damaged.3"), std::string::npos);
}

// Values of the wrong type, tables that are not tables and scales out of
// range: each is named once at start, the setting is at its default, and
// the user's text stays in the file until that setting is changed from the
// program.
TEST(Extension, WhatIsNotUnderstoodIsNamedAndKeptUntilChanged) {
    // The fragments are spelled as the message prints a value, not as the user typed it: 'yes'
    // comes back in double quotes and [1, 2, 3] as [ 1, 2, 3 ]. A new case must use the printed
    // form. For scales, 4.0001 is already too large, and the word is matched by case, so 'AUTO' is
    // refused.
    const struct {
        const char* text;
        std::vector<const char*> named;
    } cases[] = {
        {"[hotkeys]\nshow_hide = 5\nlock = 12\n[window]\nall_workspaces = 'yes'\n"
         "locked = 'true'\n",
         {"[hotkeys] show_hide = 5", "[hotkeys] lock = 12", "[window] all_workspaces = \"yes\"",
          "[window] locked = \"true\""}},
        {"display = 'big'\nwindow = [1, 2, 3]\n",
         {"display = \"big\" (not a table)", "window = [ 1, 2, 3 ] (not a table)"}},
        {"[[display]]\nscale = 2\n", {"[[display]] (not a table)"}},
        {"[display]\nscale = 0\n", {"[display] scale = 0"}},
        {"[display]\nscale = -1\n", {"[display] scale = -1"}},
        {"[display]\nscale = 4.0001\n", {"[display] scale = 4.0001"}},
        {"[display]\nscale = '2'\n", {"[display] scale = \"2\""}},
        {"[display]\nscale = nan\n", {"[display] scale = nan"}},
        {"[display]\nscale = inf\n", {"[display] scale = inf"}},
        {"[display]\nscale = true\n", {"[display] scale = true"}},
        {"[display]\nscale = [2]\n", {"[display] scale = [ 2 ]"}},
        {"[display]\nscale = 'AUTO'\n", {"[display] scale = \"AUTO\""}},
    };
    for (const auto& c : cases) {
        Overlay o;
        o.Store(o.MainPath(), DefaultRecord(), {Spiral90}, Rect{100, 100, 530, 430});
        const std::string extension = o.SettingsFolder() + "/plenwick.toml";
        WriteText(extension, c.text);
        CPlenwickDlg& dlg = o.Start();
        // One message however many values are refused: the first case has four, and the loop below
        // looks for all of them in the same text.
        ASSERT_EQ(o.host.Messages().size(), 1u) << c.text;
        const std::string said = o.host.Messages()[0];
        for (const char* name : c.named) {
            EXPECT_NE(said.find(name), std::string::npos) << c.text << "\n" << said;
        }
        // These defaults are checked in every case, also where the file says nothing about the
        // setting, so a refused value must not disturb its neighbours either. A scale that holds
        // no value is the default.
        EXPECT_EQ(dlg.extension.showHideHotkey, "Ctrl+Alt+G") << c.text;
        EXPECT_FALSE(dlg.extension.locked) << c.text;
        EXPECT_FALSE(dlg.extension.displayScale.has_value()) << c.text;

        // A change of another setting keeps the user's text.
        dlg.OnCommand(kCounterClockwise);
        // The new turn proves that the file was really written again. Without this check the
        // comparisons below would also pass on a file nobody had touched.
        ExtensionFile written;
        ASSERT_TRUE(written.Load(extension, nullptr)) << c.text;
        EXPECT_EQ(written.GetString("guides", "spiral_turn"), "counter-clockwise") << c.text;
        // The user's text is parsed again from a copy under another name, because the file itself
        // has been rewritten by now. Both sides then go through the same parser and printer, so a
        // difference in quotes or spacing alone does not count.
        ExtensionFile original;
        WriteText(extension + ".original", c.text);
        ASSERT_TRUE(original.Load(extension + ".original", nullptr));
        for (const char* table : {"hotkeys", "window", "display"}) {
            // A name such as display = 'big' has no keys beneath it, so its whole value is
            // compared, asked for with an empty key, and the key loop is skipped.
            if (original.HoldsOtherThanTable(table)) {
                EXPECT_EQ(written.ValueText(table, ""), original.ValueText(table, ""))
                    << c.text << " [" << table << "]";
                continue;
            }
            // Every key is tried in every table and Has drops the pairs the user did not write.
            // For "[display]\nscale = 0" just display and scale are compared.
            for (const char* key : {"show_hide", "lock", "all_workspaces", "locked", "scale"}) {
                if (original.Has(table, key)) {
                    EXPECT_EQ(written.ValueText(table, key), original.ValueText(table, key))
                        << c.text << " [" << table << "] " << key;
                }
            }
        }
    }
    // Changed from the program, the setting is written.
    Overlay o;
    o.Store(o.MainPath(), DefaultRecord(), {}, Rect{100, 100, 530, 430});
    const std::string extension = o.SettingsFolder() + "/plenwick.toml";
    WriteText(extension, "[window]\nlocked = 'true'\n");
    CPlenwickDlg& dlg = o.Start();
    // The string 'true' was refused, so the lock starts off and the command turns it on. The file
    // must then hold a real boolean in place of the string.
    dlg.OnCommand(kLockCommand);
    ExtensionFile written;
    ASSERT_TRUE(written.Load(extension, nullptr));
    EXPECT_EQ(written.GetBool("window", "locked"), true);
}

// Where the damaged file cannot be moved aside (here a folder of that name
// is in the way, which no permission lets a rename replace), the message
// says so, and no later change writes over the user's file.
TEST(Extension, ADamagedFileThatCannotBeMovedAsideIsLeftAsItIs) {
    Overlay o;
    o.Store(o.MainPath(), DefaultRecord(), {Spiral90}, Rect{100, 100, 530, 430});
    const std::string extension = o.SettingsFolder() + "/plenwick.toml";
    const std::string damaged = "[guides\nspiral_turn = \"counter-clockwise\"\n";
    WriteText(extension, damaged);
    // Every name it could be kept as is taken.
    std::filesystem::create_directories(extension + ".damaged/in-the-way");
    // A file cannot be renamed over a folder even when that folder is empty, so these need nothing
    // inside them. The numbers begin at 2 because the first name carries none.
    for (int n = 2; n <= 9; ++n) {
        std::filesystem::create_directories(extension + ".damaged." + std::to_string(n));
    }
    CPlenwickDlg& dlg = o.Start();
    ASSERT_EQ(o.host.Messages().size(), 1u);
    // The message must not claim that a copy was kept when the move failed.
    EXPECT_EQ(o.host.Messages()[0].find("was kept as"), std::string::npos) << o.host.Messages()[0];
    EXPECT_NE(o.host.Messages()[0].find("could not be moved aside"), std::string::npos)
        << o.host.Messages()[0];
    dlg.OnCommand(kCounterClockwise);
    EXPECT_EQ(ReadText(extension), damaged) << "the next change does not write over it";
}

TEST(Extension, ContrastOutlineAroundEveryDrawnPixelAndExactlyTodayWithoutIt) {
    Overlay o;
    GridSettings s = DefaultRecord();
    s.gridChoice = 0;
    // The window is 330 pixels a side and the band takes 15 on each side, which leaves a frame of
    // 300. Its first third lies at 15 + 100 = 115 and the second at 215. Row 150 is between them,
    // so it crosses just the upright lines, and the point 150, 150 is clear of both directions.
    // Another window size moves all the points probed below.
    o.Store(o.MainPath(), s, {ThreeByThreeSimple}, Rect{100, 100, 430, 430});
    CPlenwickDlg& dlg = o.Start();
    const std::string mainBefore = ReadText(o.MainPath());
    const std::vector<uint32_t> plain = Picture(o);
    HeadlessSurface& surface = o.host.Surface();
    // What GetPixel gives for a see-through pixel. It differs from the black of the outline, so
    // the two can be told apart.
    const Colorref key = Rgb(1, 254, 1);
    const Colorref line = Rgb(240, 0, 0);
    // The thirds line at x = 115 runs down the frame; 114 and 116 are
    // see-through beside it.
    ASSERT_EQ(surface.GetPixel(115, 150), line);
    ASSERT_EQ(surface.GetPixel(114, 150), key);

    constexpr uint32_t kContrastOutline = 730;
    dlg.OnCommand(kContrastOutline);
    EXPECT_TRUE(dlg.colorMenu.FindItem(kContrastOutline)->checked);
    EXPECT_EQ(surface.GetPixel(115, 150), line) << "the line keeps its colour";
    EXPECT_EQ(surface.GetPixel(114, 150), Rgb(0, 0, 0)) << "black beside the default red";
    EXPECT_EQ(surface.GetPixel(116, 150), Rgb(0, 0, 0));
    EXPECT_EQ(surface.GetPixel(150, 150), key) << "away from any line: see-through";
    ExtensionFile written;
    ASSERT_TRUE(written.Load(o.SettingsFolder() + "/plenwick.toml", nullptr));
    EXPECT_EQ(written.GetBool("colors", "contrast_outline"), true);

    // The same command again switches the outline off.
    dlg.OnCommand(kContrastOutline);
    EXPECT_EQ(Picture(o), plain) << "off: every pixel as without the feature";
    EXPECT_EQ(ReadText(o.MainPath()), mainBefore) << "the original file is not touched";
}

TEST(Extension, CustomLineColourOverTheSchemeUntilASchemeIsChosen) {
    Overlay o;
    GridSettings s = DefaultRecord();
    s.gridChoice = 0;
    o.Store(o.MainPath(), s, {ThreeByThreeSimple}, Rect{100, 100, 430, 430});
    CPlenwickDlg* dlg = &o.Start();
    const std::string mainBefore = ReadText(o.MainPath());
    HeadlessSurface& surface = o.host.Surface();
    constexpr uint32_t kCustom = 731;

    // The cancelled choice comes first, while the line still has its default red, so that any
    // change would show.
    o.host.SetChosenColour(std::nullopt);  // cancelled: nothing changes
    dlg->OnCommand(kCustom);
    EXPECT_EQ(surface.GetPixel(115, 150), Rgb(240, 0, 0));
    EXPECT_FALSE(dlg->colorMenu.FindItem(kCustom)->checked);

    o.host.SetChosenColour(Rgb(0, 200, 255));
    dlg->OnCommand(kCustom);
    EXPECT_EQ(surface.GetPixel(115, 150), Rgb(0, 200, 255));
    EXPECT_TRUE(dlg->colorMenu.FindItem(kCustom)->checked);
    ExtensionFile written;
    ASSERT_TRUE(written.Load(o.SettingsFolder() + "/plenwick.toml", nullptr));
    // The text has two hex digits each for red, green and blue: 0, 200 and 255 become 00, c8 and
    // ff.
    EXPECT_EQ(written.GetString("colors", "custom_line"), "#00c8ff");
    EXPECT_EQ(ReadText(o.MainPath()), mainBefore) << "the original file is not touched";

    // Kept for the next start.
    dlg = &o.Start();
    // The surface is fetched from the host again after the restart, not read through the reference
    // taken before it.
    EXPECT_EQ(o.host.Surface().GetPixel(115, 150), Rgb(0, 200, 255));
    EXPECT_TRUE(dlg->colorMenu.FindItem(kCustom)->checked);

    // A scheme from the menu takes its place.
    dlg->OnCommand(533);  // "Red"
    EXPECT_FALSE(dlg->colorMenu.FindItem(kCustom)->checked);
    EXPECT_NE(o.host.Surface().GetPixel(115, 150), Rgb(0, 200, 255));
    ExtensionFile after;
    ASSERT_TRUE(after.Load(o.SettingsFolder() + "/plenwick.toml", nullptr));
    // The key is gone, not just overruled. If it stayed, the next start would read it and lay the
    // custom colour over the chosen scheme again.
    EXPECT_FALSE(after.GetString("colors", "custom_line"));
}

// The overlay asks for every workspace unless the extension file says
// otherwise; the key is written so that it can be found.
TEST(Extension, EveryWorkspaceUnlessTheFileSaysOtherwise) {
    // With true there is no file beforehand, so the value is the default and the write has to add
    // the key. With false the user's own value must take effect and survive the write.
    for (const bool all : {true, false}) {
        Overlay o;
        std::filesystem::create_directories(o.SettingsFolder());
        const std::string path = o.SettingsFolder() + "/plenwick.toml";
        if (!all) {
            WriteText(path, "[window]\nall_workspaces = false\n");
        }
        o.Start();
        EXPECT_EQ(o.host.OnAllWorkspaces(), all);
        // The outline has nothing to do with workspaces; any change that makes the program write
        // the file would serve.
        o.dlg->OnCommand(kContrastOutlineCommand);  // the file is written
        ExtensionFile written;
        ASSERT_TRUE(written.Load(path, nullptr));
        EXPECT_EQ(written.GetBool("window", "all_workspaces"), all);
    }
}
