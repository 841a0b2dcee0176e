// Presets as the user meets them: saved under a name from the Presets menu,
// listed there, applied whole (by the menu or Ctrl+1 to Ctrl+9), deleted.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/menu_tables.h"
#include "settings/presets.h"
#include "support/user.h"

namespace {

// Saves, applies and deletes presets through menu commands and keys, then compares the outcome
// with what was captured before. State is compared whole: as the encoded record with the window's
// rectangle, as the painted pixels, and as the files on disk. Command numbers stand for places in
// the sorted preset list, so the preset a command reaches depends on which files are listed at
// that moment.
constexpr uint32_t kSaveAs = 740;
// Presets count up from here in name order: 741 applies the first and 742 the second.
constexpr uint32_t kFirstPreset = 741;
constexpr uint32_t kFirstDelete = 800;
constexpr uint32_t kGridOff = 600;
constexpr uint32_t kSchemeBlue = 533;
constexpr uint32_t kThirds = 540;
constexpr uint32_t kTransparent50 = 585;

// Copies the pixels out, so a picture taken earlier stays as it was when the overlay paints again.
std::vector<uint32_t> Picture(Overlay& o) {
    HeadlessSurface& s = o.host.Surface();
    return std::vector<uint32_t>(s.Pixels(), s.Pixels() + s.Width() * s.Height());
}

std::vector<std::string> Captions(const CMenu& menu) {
    std::vector<std::string> captions;
    for (const MenuItem& item : menu.Items()) {
        // Separators are written as a dash, so that one list of strings checks the grouping as
        // well as the entries.
        captions.push_back(item.kind == MenuItemKind::Separator ? "-" : item.text);
    }
    return captions;
}

struct PresetUser : User {
    PresetUser() : User(Rect{200, 150, 830, 630}, DefaultRecord(), {Spiral90}) {}
    std::string Folder() const { return o.SettingsFolder() + "/presets"; }
    void SaveAs(const std::string& name) {
        // The answer has to be queued before the command, because the name is asked for while the
        // command runs. With nothing queued the question counts as cancelled.
        o.host.QueueTextAnswer(name);
        Choose(kSaveAs);
    }
    // Chosen from the menu as it is shown: the list is read afresh.
    void ChooseShown(uint32_t command) {
        // Queued first, since releasing the right button opens the menu and takes the choice at
        // once. The point lies ten pixels in from the bottom-right corner and is turned into
        // screen coordinates for the host.
        o.host.QueueMenuChoice(command);
        const Rect w = Window();
        const Point band{w.Width() - 10, w.Height() - 10};
        o.host.ReleaseRight(o.ToScreen(band));
    }
    // Encodes the live settings and guides with the host's current rectangle, so the result can be
    // compared byte for byte with a settings file.
    std::vector<uint8_t> Now() {
        return SettingsBytes(dlg->settings, dlg->guideKinds, o.host.GetWindowRect());
    }
};

}  // namespace

TEST(Presets, SavedUnderANameAndAppliedWholeTheOldPictureAndFilesComeBack) {
    PresetUser u;
    const std::vector<uint32_t> picture = Picture(u.o);
    const Rect window = u.Window();
    const std::vector<uint8_t> record = u.Now();
    const std::string mainBefore = ReadText(u.o.MainPath());

    u.SaveAs("  Portrait ");
    const std::string file = u.Folder() + "/Portrait.pwk";
    ASSERT_TRUE(std::filesystem::exists(file)) << "the name is taken without its spaces";
    const std::string saved = ReadText(file);
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.end()), record)
        << "a preset is a main file of the moment";
    EXPECT_EQ(ReadText(u.o.MainPath()), mainBefore) << "saving a preset leaves the main file";
    EXPECT_EQ(Captions(u.dlg->presetsMenu),
              (std::vector<std::string>{"Save As...", "-", "Portrait", "-", "Delete"}));

    // Everything changes: grid, guides, colours, transparency, place, size.
    u.Choose(kGridOff);
    u.Choose(kThirds);
    u.Choose(kSchemeBlue);
    u.Choose(kTransparent50);
    u.Type(Key::Right);
    u.o.host.TurnWheel(120);
    // These checks make sure the changes really took effect; without them the comparisons after
    // applying could pass with nothing restored.
    ASSERT_NE(u.Window(), window);
    ASSERT_NE(Picture(u.o), picture);
    // Five seconds is longer than the three-second save delay, so the main file now holds the
    // changed state and differs from the preset.
    u.o.host.AdvanceClock(5000);
    ASSERT_NE(ReadText(u.o.MainPath()), mainBefore);

    u.Choose(kFirstPreset);
    EXPECT_EQ(u.Window(), window);
    EXPECT_EQ(Picture(u.o), picture);
    // An alpha of 255 is opaque, so the transparency chosen above is gone too.
    EXPECT_EQ(u.o.host.LayerAlpha(), 255);
    EXPECT_TRUE(
        u.dlg->gridMenu.FindItem(kGridOff + static_cast<uint32_t>(DefaultRecord().gridChoice))
            ->checked)
        << "the marks follow the applied record";
    EXPECT_FALSE(u.dlg->linesMenu.FindItem(kThirds)->checked);
    EXPECT_EQ(u.Now(), record);
    // Applying counts as a change like any other: the main file follows only after the delay, and
    // then matches the preset byte for byte.
    u.o.host.AdvanceClock(5000);
    EXPECT_EQ(ReadText(u.o.MainPath()), saved) << "the main file holds the preset's record";
    EXPECT_EQ(ReadText(file), saved) << "applying leaves the preset as it was";
    EXPECT_TRUE(u.o.host.Messages().empty());
}

// A window dragged to a size with a held ratio comes back to the pixel: the
// drag takes the height from the width, a re-fit the width from the height,
// and at the golden ratio these two part by up to two pixels.
TEST(Presets, APresetRestoresTheWindowItStored) {
    // Several drag widths are tried because rounding at this ratio differs from size to size; 0
    // covers a press with no movement.
    for (const int32_t dx : {0, 7, 200, 613}) {
        PresetUser u;
        u.Choose(kAspectCommands + 1);  // Width/Height > 1.618
        const Rect w = u.Window();
        u.Drag(Point{w.Width() - 3, w.Height() - 3}, dx, 0);
        const Rect saved = u.Window();
        u.SaveAs("Golden");
        // One key changes the size and the other the place, so applying has to bring back both.
        u.Type(Key::Minus);
        u.Type(Key::Left);
        ASSERT_NE(u.Window(), saved);
        // Applying three times shows up drift: a re-fit that lost one pixel each time would be off
        // by three at the end.
        for (int cycle = 0; cycle < 3; ++cycle) {
            u.Choose(kFirstPreset);
            EXPECT_EQ(u.Window(), saved) << dx << ", cycle " << cycle;
        }
    }
}

TEST(Presets, ControlAndADigitApplyThePresetsInNameOrder) {
    PresetUser u;
    u.Choose(kThirds);
    u.SaveAs("b thirds");
    u.Choose(kThirds);
    u.Choose(kGridOff);
    // Saved second but listed first, so the digits follow the names and not the order of saving.
    u.SaveAs("A bare");
    const std::vector<uint8_t> bare = u.Now();
    u.Choose(kSchemeBlue);

    u.Type(Key::Digit2);
    EXPECT_NE(u.Now(), bare) << "a digit without Ctrl does nothing";
    // Control stays down for the rest of the test, so the digits 2, 1 and 9 below are all pressed
    // with it.
    u.o.host.SetKeyDown(Key::Control, true);
    u.Type(Key::Digit2);
    EXPECT_NE(std::find(u.dlg->guideKinds.begin(), u.dlg->guideKinds.end(), ThreeByThreeSimple),
              u.dlg->guideKinds.end())
        << "the second in name order is \"b thirds\"";
    u.Type(Key::Digit1);
    EXPECT_EQ(u.Now(), bare);
    u.Type(Key::Digit9);
    EXPECT_EQ(u.Now(), bare) << "no ninth preset: nothing changes";
}

TEST(Presets, ReplacingAsksFirstBadNamesAreRefusedAndDeleteRemovesTheFile) {
    PresetUser u;
    u.SaveAs("Wide");
    const std::string file = u.Folder() + "/Wide.pwk";
    const std::string first = ReadText(file);
    // Alters the record, so that a replaced file can be told from a kept one by its text.
    u.Choose(kThirds);

    u.o.host.SetYesNoAnswer(false);
    u.SaveAs("Wide");
    // One question in all: the first save under this name found no file and asked nothing.
    EXPECT_EQ(u.o.host.QuestionCount(), 1);
    EXPECT_EQ(ReadText(file), first) << "answered no: kept";
    u.o.host.SetYesNoAnswer(true);
    u.SaveAs("Wide");
    EXPECT_NE(ReadText(file), first) << "answered yes: replaced";

    // Taken as a path, "../escape" would land beside the presets folder instead of in it, which
    // the check for escape.pwk below rules out. CON is a device name reserved on Windows.
    for (const char* bad : {"../escape", "a/b", "", "CON"}) {
        u.SaveAs(bad);
    }
    // One message for each of the four refused names.
    EXPECT_EQ(u.o.host.Messages().size(), 4u);
    EXPECT_FALSE(std::filesystem::exists(u.o.SettingsFolder() + "/escape.pwk"));
    EXPECT_EQ(ListPresets(u.Folder()), std::vector<std::string>{"Wide"});
    u.Choose(kSaveAs);  // cancelled: nothing
    EXPECT_EQ(ListPresets(u.Folder()), std::vector<std::string>{"Wide"});

    EXPECT_EQ(u.dlg->presetsDeleteMenu.FindItem(kFirstDelete)->text, "Wide");
    u.Choose(kFirstDelete);
    EXPECT_FALSE(std::filesystem::exists(file));
    // With the last preset gone, the separators and the Delete entry go as well.
    EXPECT_EQ(Captions(u.dlg->presetsMenu), std::vector<std::string>{"Save As..."});
}

TEST(Presets, AMainFileIsAPresetAndADamagedOneChangesNothing) {
    PresetUser u;
    // Nothing has been saved yet in this test, so the folder is made here before files are put
    // into it.
    std::filesystem::create_directories(u.Folder());
    GridSettings other = DefaultRecord();
    other.gridChoice = 0;
    u.o.Store(u.Folder() + "/From main.pwk", other, {CrossDiagonal}, Rect{10, 20, 510, 420});
    WriteText(u.Folder() + "/Broken.pwk", "not a settings file");
    const std::vector<uint8_t> before = u.Now();

    // The files were written behind the overlay's back, so the menu has to be opened for its list
    // to include them.
    u.ChooseShown(kFirstPreset);  // "Broken" comes first
    ASSERT_EQ(u.o.host.Messages().size(), 1u);
    EXPECT_NE(u.o.host.Messages()[0].find("Broken"), std::string::npos);
    EXPECT_EQ(u.Now(), before);

    u.ChooseShown(kFirstPreset + 1);
    EXPECT_EQ(u.Window(), (Rect{10, 20, 510, 420}));
    EXPECT_EQ(u.dlg->guideKinds, GuideKindList{CrossDiagonal});
    EXPECT_EQ(u.dlg->settings.gridChoice, 0);
}

TEST(Presets, ACustomLineColourGivesWayToThePresetsScheme) {
    PresetUser u;
    u.SaveAs("Red");
    // The host hands this colour over when command 731 asks for one, so it is set beforehand.
    u.o.host.SetChosenColour(Rgb(10, 200, 30));
    u.Choose(731);
    ASSERT_EQ(u.dlg->lineColor, Rgb(10, 200, 30));
    u.Choose(kFirstPreset);
    EXPECT_EQ(u.dlg->lineColor, Rgb(240, 0, 0));
    EXPECT_FALSE(u.dlg->extension.customLineColour);
    // The custom colour must leave the extension file too, not just the running overlay.
    EXPECT_EQ(ReadText(u.o.SettingsFolder() + "/plenwick.toml").find("custom_line"),
              std::string::npos);
}
