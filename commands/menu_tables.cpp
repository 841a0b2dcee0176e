/*
 * Holds the menus and commands as constant data, so that building a menu and acting on a choice
 * use the same identifiers. The entry arrays give the items in display order, and kMenuTables
 * joins them to their menus in the order they must be built. kGroups maps ranges of identifiers to
 * a menu, a base for the value, the radio ranges and either a handler or a fixed outcome. The
 * builder reads both tables, while the dispatcher and the handlers reach a row through the lookup
 * functions at the end. An item therefore needs an entry here and an identifier covered by a
 * group.
 */
#include "commands/menu_tables.h"

#include <array>
#include <iterator>

#include "commands/command_handlers.h"
#include "settings/guide_kinds.h"
#include "settings/value_tables.h"

namespace {

// The submenu field is only a filler here; it is read for Popup entries alone.
constexpr MenuEntry Item(uint32_t id, const char* caption) {
    return MenuEntry{EntryKind::Command, id, caption, MenuId::Popup};
}
// The identifier stays 0, since opening a submenu is not a command.
constexpr MenuEntry Popup(MenuId submenu, const char* caption) {
    return MenuEntry{EntryKind::Popup, 0, caption, submenu};
}
constexpr MenuEntry kSeparator{EntryKind::Separator, 0, nullptr, MenuId::Popup};

// Items named after a value table take their caption from it.
constexpr uint32_t kColorBase = 530;
// The scheme number is both the offset of the identifier and the row of the caption: scheme 8
// gives 538 with the caption of kColorSchemes[8].
constexpr MenuEntry Color(int32_t scheme) {
    return Item(kColorBase + static_cast<uint32_t>(scheme), kColorSchemes[scheme].caption);
}
// The identifier comes from the row and is not computed, because original and newer kinds have
// different bases.
constexpr MenuEntry Guide(GuideKind kind) {
    return Item(kGuideKindRows[kind].commandId, kGuideKindRows[kind].caption);
}
constexpr uint32_t kAspectBase = kAspectCommands;
// Shares its index with RatioLines but reads the other caption column: index 6 is 566 here and 646
// there.
constexpr MenuEntry Aspect(int32_t index) {
    return Item(kAspectBase + static_cast<uint32_t>(index), kRatioCaptions[index].widthHeight);
}
constexpr uint32_t kRatioLinesBase = 640;
constexpr MenuEntry RatioLines(int32_t index) {
    return Item(kRatioLinesBase + static_cast<uint32_t>(index), kRatioCaptions[index].ratioLines);
}

// The group row names 701 as yesId, so Dot is style 1 and Line style 0.
constexpr MenuEntry kGridVar[] = {Item(700, "Line"), Item(701, "Dot")};
// After the original pair, the spirals' turn (kept in the extension file).
constexpr uint32_t kClockwise = kSpiralTurnCommands;
// Must directly follow kClockwise, as the pair forms one range that serves as both identifiers and
// radio range.
constexpr uint32_t kCounterClockwise = kSpiralTurnCommands + 1;
// Two independent choices share this menu. Their groups have separate radio ranges, so marking one
// pair leaves the mark of the other.
constexpr MenuEntry kLinesVar[] = {Item(693, "X*Ratio"), Item(694, "X/(1+Ratio)"), kSeparator,
                                   Item(kClockwise, "Clockwise"),
                                   Item(kCounterClockwise, "Counter-clockwise")};
// Outside comes first and stands for true: the group row names 690 as yesId and 691 as noId, so
// the value is not the offset from 690.
constexpr MenuEntry kBorder[] = {Item(690, "Outside"), Item(691, "Inside")};
// Corner numbers 0 to 3 in this order; the stored zero point is the offset from 620.
constexpr MenuEntry kZeroPoint[] = {Item(620, "Top Left"), Item(621, "Top Right"),
                                    Item(622, "Bottom Left"), Item(623, "Bottom Right")};
// The offset from 600 is the stored grid choice, so the gaps at 605 and 607..609 must stay: 610 is
// choice 10, "10 px". A menu of consecutive identifiers would change the meaning of saved choices.
constexpr MenuEntry kGrid[] = {
    Popup(MenuId::GridVar, "Grid Var"),
    kSeparator,
    Item(600, "Hide"),
    kSeparator,
    Item(601, "5 %"),
    Item(602, "10 %"),
    Item(603, "20 %"),
    Item(604, "25 %"),
    Item(606, "50 %"),
    kSeparator,
    Item(610, "10 px"),
    Item(611, "15 px"),
    Item(612, "20 px"),
    Item(613, "25 px"),
    Item(614, "30 px"),
    Item(615, "50 px"),
    Item(616, "100 px"),
};
// 591 and 592 share one group, so both open the product page. The other three have a row each.
constexpr MenuEntry kHelp[] = {Item(590, "Help Topics"),
                               Item(591, "Check for Update"),
                               Item(592, "Home Page"),
                               Item(593, "Contact Form"),
                               kSeparator,
                               Item(594, "About...")};
// The offset from 580 is the level: "Not" is 0 and "70%" is 7.
constexpr MenuEntry kTransparent[] = {
    Item(580, "Not"), kSeparator,       Item(581, "10%"), Item(582, "20%"), Item(583, "30%"),
    Item(584, "40%"), Item(585, "50%"), Item(586, "60%"), Item(587, "70%"),
};
// Indexes 0 and 3 are left out here, though Width/Height offers both. The numbers are table
// indexes, so they may be reordered for display but not renumbered.
constexpr MenuEntry kRatioLines[] = {
    RatioLines(1),  RatioLines(2),  kSeparator,     RatioLines(4),  RatioLines(5),  RatioLines(6),
    RatioLines(7),  RatioLines(8),  RatioLines(9),  RatioLines(10), kSeparator,     RatioLines(11),
    RatioLines(12), RatioLines(13), RatioLines(14), RatioLines(15), RatioLines(16), RatioLines(17),
};
// The original items in their order, then one per kind from 18 on.
constexpr MenuEntry kOriginalLines[] = {
    Popup(MenuId::LinesVar, "Lines Var"),
    kSeparator,
    Item(559, "Hide all"),
    kSeparator,
    Guide(CrossCenter),
    Guide(CrossDiagonal),
    Guide(ThreeByThreeSimple),
    kSeparator,
    Guide(TwoLines),
    Guide(ThreeByThree),
    Guide(HorizontalLines),
    Guide(VerticalLines),
    Guide(CenterHLines),
    Guide(CenterVLines),
    Guide(Spiral90),
    Guide(Spiral180),
    Guide(Spiral360),
    Guide(CircleCenter),
    Guide(CircleZeroPoint),
    Guide(EllipseCenter),
    Guide(EllipseZeroPoint),
    Guide(Angles),
};
constexpr size_t kOriginalLineCount = std::size(kOriginalLines);
// Kinds past the original 18. Raising kAllGuideKindCount lengthens the menu and the identifier
// range of the newer group together, but the new kind also needs a row in kGuideKindRows.
constexpr size_t kNewGuideCount = static_cast<size_t>(kAllGuideKindCount - kGuideKindCount);
// Joins the two lists at compile time, since a plain array cannot be initialised from another one
// plus generated items.
constexpr std::array<MenuEntry, kOriginalLineCount + kNewGuideCount> LinesMenu() {
    std::array<MenuEntry, kOriginalLineCount + kNewGuideCount> entries{};
    for (size_t i = 0; i < kOriginalLineCount; ++i) {
        entries[i] = kOriginalLines[i];
    }
    for (size_t i = 0; i < kNewGuideCount; ++i) {
        // The first turn gives kind kGuideKindCount + 0, so newer guides stand in the order of
        // their numbers after "Angles".
        entries[kOriginalLineCount + i] = Guide(static_cast<GuideKind>(kGuideKindCount + i));
    }
    return entries;
}
// A named constant, so the span in kMenuTables refers to storage that lasts as long as the
// program.
constexpr auto kLines = LinesMenu();
// Covers indexes 0 to 19 completely. 0 is the free size, 18 follows the ratio lines and 19 is the
// custom ratio, whose caption PrepareCustomAspectItem replaces.
constexpr MenuEntry kWidthHeight[] = {
    Aspect(0),  Aspect(19), kSeparator, Aspect(18), kSeparator, Aspect(1),  Aspect(2),  kSeparator,
    Aspect(3),  Aspect(4),  Aspect(5),  Aspect(6),  Aspect(7),  Aspect(8),  Aspect(9),  Aspect(10),
    kSeparator, Aspect(11), Aspect(12), Aspect(13), Aspect(14), Aspect(15), Aspect(16), Aspect(17),
};
// Display order differs from the scheme order.
// After the schemes, the outline kept in the extension file.
constexpr uint32_t kContrastOutline = kContrastOutlineCommand;
constexpr uint32_t kCustomColour = kCustomColourCommand;
// The last two items are not schemes and have groups of their own. The schemes' radio range,
// 530..540, does not include them unless their identifiers fall there, so a colour choice leaves
// their marks alone.
constexpr MenuEntry kColor[] = {Color(0),
                                Color(1),
                                Color(8),
                                Color(4),
                                Color(2),
                                Color(7),
                                Color(3),
                                Color(6),
                                Color(5),
                                Color(9),
                                kSeparator,
                                Item(kContrastOutline, "Contrast Outline"),
                                Item(kCustomColour, "Custom...")};
// Close must stay the last entry: BuildTrayMenu splits the menu before its last item to put the
// tray's own items in between.
constexpr MenuEntry kPopup[] = {
    Item(kOnTopCommand, "On Top"),
    kSeparator,
    Popup(MenuId::Lines, "Lines"),
    Popup(MenuId::Grid, "Grid"),
    kSeparator,
    Popup(MenuId::RatioLines, "Ratio Lines"),
    Popup(MenuId::WidthHeight, "Width/Height"),
    kSeparator,
    Popup(MenuId::ZeroPoint, "Zero Point"),
    kSeparator,
    Popup(MenuId::Color, "Color"),
    Popup(MenuId::Transparent, "Transparent"),
    Popup(MenuId::Border, "Border"),
    kSeparator,
    Popup(MenuId::Help, "Help"),
    Item(720, "Save Picture..."),
    Popup(MenuId::Presets, "Presets"),
    Popup(MenuId::Fit, "Fit"),
    Item(kLockCommand, "Lock"),
    kSeparator,
    Item(515, "Close"),
};

// The window appends the saved presets and their Delete submenu.
constexpr uint32_t kSavePreset = 740;
constexpr uint32_t kApplyPreset = kApplyPresetCommands;
constexpr uint32_t kDeletePreset = kDeletePresetCommands;
// Only the fixed item. BuildPresetsMenu appends the separator, the names and the Delete submenu
// after it.
constexpr MenuEntry kPresets[] = {Item(kSavePreset, "Save As...")};
// The offset is the value the dispatcher returns with the Fit outcome: 0 for the window beneath, 1
// for the picture beneath, 2 for the screen.
constexpr MenuEntry kFit[] = {Item(kFitCommands, "Window Beneath"),
                              Item(kFitCommands + 1, "Picture Beneath"),
                              Item(kFitCommands + 2, "Screen")};
constexpr uint32_t kShowHide = 850;
// The separator comes after Show/Hide because Close is appended next. BuildTrayMenu treats every
// entry that is not a separator as a command, so a submenu cannot be listed here.
constexpr MenuEntry kTray[] = {Item(kShowHide, "Show/Hide"), kSeparator};

// The order is the build order, and a submenu must stand before its parent: GridVar before Grid,
// LinesVar before Lines, and Popup after everything it holds.
constexpr MenuTable kMenuTables[] = {
    {MenuId::GridVar, kGridVar},
    {MenuId::LinesVar, kLinesVar},
    {MenuId::Border, kBorder},
    {MenuId::ZeroPoint, kZeroPoint},
    {MenuId::Grid, kGrid},
    {MenuId::Help, kHelp},
    {MenuId::Transparent, kTransparent},
    {MenuId::RatioLines, kRatioLines},
    {MenuId::Lines, std::span<const MenuEntry>(kLines)},
    {MenuId::WidthHeight, kWidthHeight},
    {MenuId::Color, kColor},
    {MenuId::Presets, kPresets},
    {MenuId::Fit, kFit},
    {MenuId::Popup, kPopup},
};

// Both ends are included. The base is chosen so that identifier minus base is the kind itself: the
// first identifier, base + 18, stands for kind 18.
constexpr IdRange kFirstNewGuide{kNewGuideCommandBase + kGuideKindCount,
                                 kNewGuideCommandBase + kAllGuideKindCount - 1};

// Radio ranges as the window has always passed them; several reach past
// their group, which touches nothing since only the group's menu is searched.
// clang-format off
constexpr CommandGroup kGroups[] = {
    {.ids = {510, 510}, .menu = MenuId::Popup, .valueBase = 510, .handler = ToggleOnTop},
    {.ids = {515, 515}, .menu = MenuId::Popup, .valueBase = 515,
     .outcome = CommandOutcome::Close},
    {.ids = {720, 720}, .menu = MenuId::Popup, .valueBase = 720,
     .outcome = CommandOutcome::SavePicture},
    {.ids = {kSavePreset, kSavePreset}, .menu = MenuId::Presets, .valueBase = kSavePreset,
     .outcome = CommandOutcome::SavePreset},
    {.ids = {kApplyPreset, kApplyPreset + kMaxPresetItems - 1}, .menu = MenuId::Presets,
     .valueBase = kApplyPreset, .outcome = CommandOutcome::ApplyPreset},
    {.ids = {kDeletePreset, kDeletePreset + kMaxPresetItems - 1}, .menu = MenuId::Presets,
     .valueBase = kDeletePreset, .outcome = CommandOutcome::DeletePreset},
    {.ids = {kShowHide, kShowHide}, .menu = MenuId::Popup, .valueBase = kShowHide,
     .outcome = CommandOutcome::ShowHide},
    {.ids = {kLockCommand, kLockCommand}, .menu = MenuId::Popup, .valueBase = kLockCommand,
     .outcome = CommandOutcome::ToggleLock},
    {.ids = {kFitCommands, kFitCommands + 2}, .menu = MenuId::Fit, .valueBase = kFitCommands,
     .outcome = CommandOutcome::Fit},
    {.ids = {kCustomColour, kCustomColour}, .menu = MenuId::Color, .valueBase = kCustomColour,
     .outcome = CommandOutcome::ChooseColour},
    {.ids = {kContrastOutline, kContrastOutline}, .menu = MenuId::Color,
     .valueBase = kContrastOutline, .handler = ToggleContrastOutline},
    {.ids = {530, 539}, .menu = MenuId::Color, .valueBase = kColorBase,
     .buildRadio = {530, 540}, .commandRadio = {530, 540},
     .handler = ChooseValue<&GridSettings::colorScheme, CommandOutcome::ColorsChanged>,
     .stored = StoredValue<&GridSettings::colorScheme>},
    {.ids = {540, 558}, .menu = MenuId::Lines, .valueBase = kGuideCommandBase,
     .handler = ToggleGuide, .guides = true},
    {.ids = {559, 559}, .menu = MenuId::Lines, .valueBase = 559, .handler = HideAllGuides},
    {.ids = {560, 579}, .menu = MenuId::WidthHeight, .valueBase = kAspectBase,
     .buildRadio = {560, 580}, .commandRadio = {560, 580}, .handler = ChooseAspect,
     .stored = StoredValue<&GridSettings::aspectIndex>},
    {.ids = {580, 589}, .menu = MenuId::Transparent, .valueBase = 580,
     .buildRadio = {580, 590}, .commandRadio = {580, 589},
     .handler = ChooseValue<&GridSettings::transparency, CommandOutcome::LayeringChanged>,
     .stored = StoredValue<&GridSettings::transparency>},
    {.ids = {590, 590}, .menu = MenuId::Help, .valueBase = 590, .handler = OpenHelpPage},
    {.ids = {591, 592}, .menu = MenuId::Help, .valueBase = 591, .handler = OpenProductPage},
    {.ids = {593, 593}, .menu = MenuId::Help, .valueBase = 593, .handler = OpenContactPage},
    {.ids = {594, 594}, .menu = MenuId::Help, .valueBase = 594,
     .outcome = CommandOutcome::ShowAbout},
    {.ids = {600, 619}, .menu = MenuId::Grid, .valueBase = 600,
     .buildRadio = {600, 620}, .commandRadio = {600, 620},
     .handler = ChooseValue<&GridSettings::gridChoice, CommandOutcome::Repaint>,
     .stored = StoredValue<&GridSettings::gridChoice>},
    {.ids = {620, 629}, .menu = MenuId::ZeroPoint, .valueBase = 620,
     .buildRadio = {620, 630}, .commandRadio = {620, 629},
     .handler = ChooseValue<&GridSettings::zeroPoint, CommandOutcome::Repaint>,
     .stored = StoredValue<&GridSettings::zeroPoint>},
    {.ids = {640, 659}, .menu = MenuId::RatioLines, .valueBase = kRatioLinesBase,
     .buildRadio = {640, 660}, .commandRadio = {640, 659}, .handler = ChooseRatioLines,
     .stored = StoredValue<&GridSettings::ratioIndex>},
    {.ids = {690, 691}, .menu = MenuId::Border, .valueBase = 690, .yesId = 690, .noId = 691,
     .buildRadio = {690, 691}, .commandRadio = {690, 692},
     .handler = ChooseValue<&GridSettings::borderOutside, CommandOutcome::Repaint>,
     .stored = StoredValue<&GridSettings::borderOutside>},
    {.ids = {693, 694}, .menu = MenuId::LinesVar, .valueBase = 693, .yesId = 693, .noId = 694,
     .buildRadio = {693, 694}, .commandRadio = {693, 694},
     .handler = ChooseValue<&GridSettings::ratioMultiply, CommandOutcome::Repaint>,
     .stored = StoredValue<&GridSettings::ratioMultiply>},
    // "Line" and "Dot" sit in Grid Var, which alone holds these identifiers
    // within Grid; marking them in either menu is the same.
    {.ids = {700, 702}, .menu = MenuId::GridVar, .valueBase = 700, .yesId = 701,
     .buildRadio = {700, 701}, .commandRadio = {700, 702},
     .handler = ChooseValue<&GridSettings::gridStyle, CommandOutcome::Repaint>,
     .stored = StoredValue<&GridSettings::gridStyle>},
    {.ids = {kClockwise, kCounterClockwise}, .menu = MenuId::LinesVar, .valueBase = kClockwise,
     .yesId = kCounterClockwise, .noId = kClockwise,
     .commandRadio = {kClockwise, kCounterClockwise}, .handler = ChooseSpiralTurn},
    {.ids = kFirstNewGuide, .menu = MenuId::Lines, .valueBase = kNewGuideCommandBase,
     .handler = ToggleGuide, .guides = true},
};
// clang-format on

}  // namespace

// The order is part of the contract, as BuildMenus builds in it. The span refers to constant data
// and stays valid.
std::span<const MenuTable> MenuTables() {
    return kMenuTables;
}

// Kept out of MenuTables, because the tray menu is not in the menu set but is put together from
// the finished popup menu.
std::span<const MenuEntry> TrayEntries() {
    return kTray;
}

// For callers that need several rows, such as marking a menu or clearing all guide marks.
std::span<const CommandGroup> CommandGroups() {
    return kGroups;
}

// Searches the ids ranges only, and the first match wins, so ranges must not overlap. 620 belongs
// to the zero point although the grid's radio range also ends there; 645 falls in 640..659 and
// gives ratio index 5. An identifier in a gap gives null.
const CommandGroup* FindCommandGroup(uint32_t id) {
    for (const CommandGroup& g : kGroups) {
        if (g.ids.Contains(id)) {
            return &g;
        }
    }
    return nullptr;
}

// For code that names a known identifier and wants its group without a null check. Without a row
// it falls back to the first group, On Top, so a new named identifier needs its row in kGroups
// first.
const CommandGroup& GroupOf(uint32_t id) {
    const CommandGroup* g = FindCommandGroup(id);
    return g != nullptr ? *g : kGroups[0];  // every named identifier has a row
}
