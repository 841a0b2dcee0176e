#include "commands/menu_tables.h"

#include "settings/value_tables.h"

namespace {

constexpr MenuEntry Item(uint32_t id, const char* caption) {
    return MenuEntry{EntryKind::Command, id, caption, MenuId::Popup};
}
constexpr MenuEntry Popup(MenuId submenu, const char* caption) {
    return MenuEntry{EntryKind::Popup, 0, caption, submenu};
}
constexpr MenuEntry kSeparator{EntryKind::Separator, 0, nullptr, MenuId::Popup};

// Items named after a value table take their caption from it.
constexpr uint32_t kColorBase = 530;
constexpr MenuEntry Color(int32_t scheme) {
    return Item(kColorBase + static_cast<uint32_t>(scheme), kColorSchemes[scheme].caption);
}
constexpr uint32_t kGuideBase = 540;
constexpr MenuEntry Guide(GuideKind kind) {
    return Item(kGuideBase + static_cast<uint32_t>(kind), kGuideKindCaptions[kind]);
}
// The kinds from 18 on: items from 710, above every identifier of the
// original menu.
constexpr uint32_t kCompositionGuideIds = 710;
constexpr MenuEntry CompositionGuide(GuideKind kind) {
    return Item(kCompositionGuideIds + static_cast<uint32_t>(kind - kGuideKindCount),
                kCompositionGuideCaptions[kind - kGuideKindCount]);
}
constexpr uint32_t kAspectBase = 560;
constexpr MenuEntry Aspect(int32_t index) {
    return Item(kAspectBase + static_cast<uint32_t>(index), kRatioCaptions[index].widthHeight);
}
constexpr uint32_t kRatioLinesBase = 640;
constexpr MenuEntry RatioLines(int32_t index) {
    return Item(kRatioLinesBase + static_cast<uint32_t>(index), kRatioCaptions[index].ratioLines);
}

constexpr MenuEntry kGridVar[] = {Item(700, "Line"), Item(701, "Dot")};
// After the original pair, the spirals' turn (kept in the extension file).
constexpr uint32_t kClockwise = 713;
constexpr uint32_t kCounterClockwise = 714;
constexpr MenuEntry kLinesVar[] = {Item(693, "X*Ratio"), Item(694, "X/(1+Ratio)"), kSeparator,
                                   Item(kClockwise, "Clockwise"),
                                   Item(kCounterClockwise, "Counter-clockwise")};
constexpr MenuEntry kBorder[] = {Item(690, "Outside"), Item(691, "Inside")};
constexpr MenuEntry kZeroPoint[] = {Item(620, "Top Left"), Item(621, "Top Right"),
                                    Item(622, "Bottom Left"), Item(623, "Bottom Right")};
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
constexpr MenuEntry kHelp[] = {Item(590, "Help Topics"),
                               Item(591, "Check for Update"),
                               Item(592, "Home Page"),
                               Item(593, "Contact Form"),
                               kSeparator,
                               Item(594, "About...")};
constexpr MenuEntry kTransparent[] = {
    Item(580, "Not"), kSeparator,       Item(581, "10%"), Item(582, "20%"), Item(583, "30%"),
    Item(584, "40%"), Item(585, "50%"), Item(586, "60%"), Item(587, "70%"),
};
constexpr MenuEntry kRatioLines[] = {
    RatioLines(1),  RatioLines(2),  kSeparator,     RatioLines(4),  RatioLines(5),  RatioLines(6),
    RatioLines(7),  RatioLines(8),  RatioLines(9),  RatioLines(10), kSeparator,     RatioLines(11),
    RatioLines(12), RatioLines(13), RatioLines(14), RatioLines(15), RatioLines(16), RatioLines(17),
};
constexpr MenuEntry kLines[] = {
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
    CompositionGuide(HarmoniousTriangles),
    CompositionGuide(DiagonalMethod),
    CompositionGuide(HarmonicArmature),
};
constexpr MenuEntry kWidthHeight[] = {
    Aspect(0),  Aspect(19), kSeparator, Aspect(18), kSeparator, Aspect(1),  Aspect(2),  kSeparator,
    Aspect(3),  Aspect(4),  Aspect(5),  Aspect(6),  Aspect(7),  Aspect(8),  Aspect(9),  Aspect(10),
    kSeparator, Aspect(11), Aspect(12), Aspect(13), Aspect(14), Aspect(15), Aspect(16), Aspect(17),
};
// Display order differs from the scheme order.
// After the schemes, the outline kept in the extension file.
constexpr uint32_t kContrastOutline = 730;
constexpr uint32_t kCustomColour = 731;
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
constexpr MenuEntry kPopup[] = {
    Item(510, "On Top"),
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
    kSeparator,
    Item(515, "Close"),
};

// The window appends the saved presets and their Delete submenu.
constexpr uint32_t kSavePreset = 740;
constexpr uint32_t kApplyPreset = 741;
constexpr uint32_t kDeletePreset = 800;
constexpr MenuEntry kPresets[] = {Item(kSavePreset, "Save As...")};
constexpr uint32_t kShowHide = 850;
constexpr uint32_t kQuit = 851;
constexpr MenuEntry kTray[] = {kSeparator, Item(kShowHide, "Show/Hide"), Item(kQuit, "Quit")};

constexpr MenuTable kMenuTables[] = {
    {MenuId::GridVar, kGridVar},
    {MenuId::LinesVar, kLinesVar},
    {MenuId::Border, kBorder},
    {MenuId::ZeroPoint, kZeroPoint},
    {MenuId::Grid, kGrid},
    {MenuId::Help, kHelp},
    {MenuId::Transparent, kTransparent},
    {MenuId::RatioLines, kRatioLines},
    {MenuId::Lines, kLines},
    {MenuId::WidthHeight, kWidthHeight},
    {MenuId::Color, kColor},
    {MenuId::Presets, kPresets},
    {MenuId::Popup, kPopup},
};

constexpr IdRange kNone{1, 0};

// Radio ranges as the window has always passed them; several reach past
// their group, which touches nothing since only the group's menu is searched.
constexpr CommandGroup kGroups[] = {
    // ids       action                          menu                  base  yes  no
    {{510, 510}, CommandAction::ToggleOnTop, MenuId::Popup, 510, 0, 0, kNone, kNone},
    {{515, 515}, CommandAction::Close, MenuId::Popup, 515, 0, 0, kNone, kNone},
    {{720, 720}, CommandAction::SavePicture, MenuId::Popup, 720, 0, 0, kNone, kNone},
    {{kSavePreset, kSavePreset},
     CommandAction::SavePreset,
     MenuId::Presets,
     kSavePreset,
     0,
     0,
     kNone,
     kNone},
    {{kApplyPreset, kApplyPreset + kMaxPresetItems - 1},
     CommandAction::ApplyPreset,
     MenuId::Presets,
     kApplyPreset,
     0,
     0,
     kNone,
     kNone},
    {{kDeletePreset, kDeletePreset + kMaxPresetItems - 1},
     CommandAction::DeletePreset,
     MenuId::Presets,
     kDeletePreset,
     0,
     0,
     kNone,
     kNone},
    {{kShowHide, kShowHide}, CommandAction::ShowHide, MenuId::Popup, kShowHide, 0, 0, kNone, kNone},
    {{kQuit, kQuit}, CommandAction::Quit, MenuId::Popup, kQuit, 0, 0, kNone, kNone},
    {{kCustomColour, kCustomColour},
     CommandAction::CustomColour,
     MenuId::Color,
     kCustomColour,
     0,
     0,
     kNone,
     kNone},
    {{kContrastOutline, kContrastOutline},
     CommandAction::ContrastOutline,
     MenuId::Color,
     kContrastOutline,
     0,
     0,
     kNone,
     kNone},
    {{530, 539},
     CommandAction::ColorScheme,
     MenuId::Color,
     kColorBase,
     0,
     0,
     {530, 540},
     {530, 540}},
    {{540, 558}, CommandAction::ToggleGuide, MenuId::Lines, kGuideBase, 0, 0, kNone, kNone},
    {{559, 559}, CommandAction::HideAllGuides, MenuId::Lines, 559, 0, 0, kNone, kNone},
    {{560, 579},
     CommandAction::AspectIndex,
     MenuId::WidthHeight,
     kAspectBase,
     0,
     0,
     {560, 580},
     {560, 580}},
    {{580, 589},
     CommandAction::Transparency,
     MenuId::Transparent,
     580,
     0,
     0,
     {580, 590},
     {580, 589}},
    {{590, 590}, CommandAction::HelpPage, MenuId::Help, 590, 0, 0, kNone, kNone},
    {{591, 592}, CommandAction::ProductPage, MenuId::Help, 591, 0, 0, kNone, kNone},
    {{593, 593}, CommandAction::ContactPage, MenuId::Help, 593, 0, 0, kNone, kNone},
    {{594, 594}, CommandAction::About, MenuId::Help, 594, 0, 0, kNone, kNone},
    {{600, 619}, CommandAction::GridChoice, MenuId::Grid, 600, 0, 0, {600, 620}, {600, 620}},
    {{620, 629}, CommandAction::ZeroPoint, MenuId::ZeroPoint, 620, 0, 0, {620, 630}, {620, 629}},
    {{640, 659},
     CommandAction::RatioIndex,
     MenuId::RatioLines,
     kRatioLinesBase,
     0,
     0,
     {640, 660},
     {640, 659}},
    {{690, 691},
     CommandAction::BorderOutside,
     MenuId::Border,
     690,
     690,
     691,
     {690, 691},
     {690, 692}},
    {{693, 694},
     CommandAction::RatioMultiply,
     MenuId::LinesVar,
     693,
     693,
     694,
     {693, 694},
     {693, 694}},
    // "Line" and "Dot" sit in Grid Var, which alone holds these identifiers
    // within Grid; marking them in either menu is the same.
    {{700, 702}, CommandAction::GridStyle, MenuId::GridVar, 700, 701, 0, {700, 701}, {700, 702}},
    {{kClockwise, kCounterClockwise},
     CommandAction::SpiralTurn,
     MenuId::LinesVar,
     kClockwise,
     kCounterClockwise,
     kClockwise,
     kNone,
     {kClockwise, kCounterClockwise}},
    {{kCompositionGuideIds, kCompositionGuideIds + kAllGuideKindCount - kGuideKindCount - 1},
     CommandAction::ToggleGuide,
     MenuId::Lines,
     kCompositionGuideIds - kGuideKindCount,
     0,
     0,
     kNone,
     kNone},
};

}  // namespace

std::span<const MenuTable> MenuTables() {
    return kMenuTables;
}

std::span<const MenuEntry> TrayEntries() {
    return kTray;
}

std::span<const CommandGroup> CommandGroups() {
    return kGroups;
}

const CommandGroup* FindCommandGroup(uint32_t id) {
    for (const CommandGroup& g : kGroups) {
        if (g.ids.Contains(id)) {
            return &g;
        }
    }
    return nullptr;
}

const CommandGroup& GroupOf(CommandAction action) {
    for (const CommandGroup& g : kGroups) {
        if (g.action == action) {
            return g;
        }
    }
    return kGroups[0];  // every action has a row
}
