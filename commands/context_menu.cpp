// The popup menu and its eleven submenus with their initial marks.
#include "app/plenwick_dlg.h"
#include "commands/command_ids.h"

namespace {

// A command or a separator. Submenus are not entries, since they are appended as CMenu objects.
struct Entry {
    uint32_t id;  // 0: separator
    const char* text;
};

// Appends in list order. An identifier of 0 selects the separator before the text is looked at, so
// no real command may use 0.
void AppendAll(CMenu& menu, std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
        if (e.id == 0) {
            menu.AppendSeparator();
        } else {
            menu.AppendMenu(kMfString, e.id, e.text);
        }
    }
}

// The null text is never read, because the identifier is 0.
constexpr Entry kSeparator{0, nullptr};

}  // namespace

// Fills the dialog's menu members from its settings and guide list. The order runs from the inside
// out: a submenu is created, filled and marked before the menu that holds it takes it in, so
// popupMenu comes last. For single choices the marked identifier is the group's first identifier
// plus the stored number, which ties the literals here to the numbering of the settings; changing
// an identifier without the stored value would mark the wrong item.
void CPlenwickDlg::BuildContextMenu() {
    const GridSettings& s = settings;

    gridVarMenu.CreatePopupMenu();
    AppendAll(gridVarMenu, {{700, "Line"}, {701, "Dot"}});
    // Style 0 marks 700, Line, and style 1 marks 701, Dot.
    gridVarMenu.CheckMenuRadioItem(700, 701, 700 + s.gridStyle);

    linesVarMenu.CreatePopupMenu();
    AppendAll(linesVarMenu, {{693, "X*Ratio"}, {694, "X/(1+Ratio)"}});
    // True marks the first item of the pair, so the flag cannot simply be added to 693; the border
    // below works the same way.
    linesVarMenu.CheckMenuRadioItem(693, 694, s.ratioMultiply ? 693 : 694);

    borderMenu.CreatePopupMenu();
    AppendAll(borderMenu, {{690, "Outside"}, {691, "Inside"}});
    borderMenu.CheckMenuRadioItem(690, 691, s.borderOutside ? 690 : 691);

    zeroPointMenu.CreatePopupMenu();
    AppendAll(zeroPointMenu,
              {{620, "Top Left"}, {621, "Top Right"}, {622, "Bottom Left"}, {623, "Bottom Right"}});
    // The corner counts from 0 in the order of the items: 3 gives 623, Bottom Right. The range
    // runs on to 630, past the last item.
    zeroPointMenu.CheckMenuRadioItem(620, 630, 620u + static_cast<uint32_t>(s.zeroPoint));

    gridMenu.CreatePopupMenu();
    // gridVarMenu is already filled and marked at this point.
    gridMenu.AppendMenu(kMfPopup, gridVarMenu, "Grid Var");
    AppendAll(gridMenu, {kSeparator,
                         {600, "Hide"},
                         kSeparator,
                         {601, "5 %"},
                         {602, "10 %"},
                         {603, "20 %"},
                         {604, "25 %"},
                         {606, "50 %"},
                         kSeparator,
                         {610, "10 px"},
                         {611, "15 px"},
                         {612, "20 px"},
                         {613, "25 px"},
                         {614, "30 px"},
                         {615, "50 px"},
                         {616, "100 px"}});
    // A choice of 10 gives 610, "10 px", and 2 gives 602, "10 %". The gaps at 605 and 607..609
    // keep the percent and pixel choices at their stored numbers, so a new item must not close
    // them up.
    gridMenu.CheckMenuRadioItem(600, 620, 600u + static_cast<uint32_t>(s.gridChoice));

    helpMenu.CreatePopupMenu();
    AppendAll(helpMenu, {{590, "Help Topics"},
                         {591, "Check for Update"},
                         {592, "Home Page"},
                         {593, "Contact Form"},
                         kSeparator,
                         {594, "About..."}});

    transparentMenu.CreatePopupMenu();
    AppendAll(transparentMenu, {{580, "Not"},
                                kSeparator,
                                {581, "10%"},
                                {582, "20%"},
                                {583, "30%"},
                                {584, "40%"},
                                {585, "50%"},
                                {586, "60%"},
                                {587, "70%"}});
    // The level counts tens of percent: 3 gives 583, "30%", and 0 gives "Not".
    transparentMenu.CheckMenuRadioItem(580, 590, 580u + static_cast<uint32_t>(s.transparency));

    ratioLinesMenu.CreatePopupMenu();
    // Index 3 would be 643, which has no item here, though Width/Height offers the same index as
    // 563, "1:1".
    AppendAll(ratioLinesMenu, {{641, "1.618"},
                               {642, "0.618"},
                               kSeparator,
                               {644, "2"},
                               {645, "3"},
                               {646, "3/2"},
                               {647, "4/3"},
                               {648, "5/3"},
                               {649, "5/4"},
                               {650, "sqrt(2)"},
                               kSeparator,
                               {651, "1/2"},
                               {652, "1/3"},
                               {653, "2/3"},
                               {654, "3/4"},
                               {655, "3/5"},
                               {656, "4/5"},
                               {657, "1/sqrt(2)"}});
    // Index 6 gives 646, "3/2".
    ratioLinesMenu.CheckMenuRadioItem(640, 660, 640u + static_cast<uint32_t>(s.ratioIndex));

    linesMenu.CreatePopupMenu();
    linesMenu.AppendMenu(kMfPopup, linesVarMenu, "Lines Var");
    AppendAll(linesMenu, {kSeparator,
                          {559, "Hide all"},
                          kSeparator,
                          {552, "Cross Center"},
                          {553, "Cross Dialgonal"},
                          {540, "3 x 3 Simple"},
                          kSeparator,
                          {554, "Two Lines"},
                          {541, "3 x 3"},
                          {549, "Horisontal Lines"},
                          {550, "Vertical Lines"},
                          {556, "Center H Lines"},
                          {557, "Center V Lines"},
                          {542, "Spiral 90"},
                          {543, "Spiral 180"},
                          {544, "Spiral 360"},
                          {545, "Circle Center"},
                          {546, "Circle Zero Point"},
                          {547, "Ellipse Center"},
                          {548, "Ellipse Zero Point"},
                          {551, "Angles"}});
    // Guides are switched on independently, so they get check marks one by one and not a radio
    // mark. Kind 12 gives 552, "Cross Center"; kind 15 would give 555, which no item carries.
    for (int32_t kind : guideKinds) {
        linesMenu.CheckMenuItem(kCmdGuideFirst + static_cast<uint32_t>(kind), kMfChecked);
    }
    UpdateLayout();

    widthHeightMenu.CreatePopupMenu();
    // Identifiers follow the ratio index, not the place in the menu: the custom ratio "x.xxx" is
    // index 19 but stands second.
    AppendAll(widthHeightMenu,
              {{560, "Free Size"}, {579, "x.xxx"}, kSeparator,   {578, "Ratio Lines"}, kSeparator,
               {561, "1.618 "},    {562, "0.618"}, kSeparator,   {563, "1:1"},         {564, "2:1"},
               {565, "3:1"},       {566, "3:2"},   {567, "4:3"}, {568, "5:3"},         {569, "5:4"},
               {570, "sqrt(2)"},   kSeparator,     {571, "1:2"}, {572, "1:3"},         {573, "2:3"},
               {574, "3:4"},       {575, "3:5"},   {576, "4:5"}, {577, "1/sqrt(2)"}});
    // Index 0 gives 560, Free Size, and 18 gives 578, Ratio Lines.
    widthHeightMenu.CheckMenuRadioItem(560, 580, 560u + static_cast<uint32_t>(s.aspectIndex));

    // The items are listed out of numeric order, yet each identifier still holds its scheme
    // number. Scheme 8 is 538, Orange, although it is the third item.
    colorMenu.CreatePopupMenu();
    AppendAll(colorMenu, {{530, "Gray"},
                          {531, "Yellow"},
                          {538, "Orange"},
                          {534, "Red"},
                          {532, "Green"},
                          {537, "Green Yellow"},
                          {533, "Sea"},
                          {536, "Aqua"},
                          {535, "Fuchsia"},
                          {539, "Pink"}});
    colorMenu.CheckMenuRadioItem(530, 540, 530u + static_cast<uint32_t>(s.colorScheme));

    // All submenus are complete by now, so the top menu can take them in.
    popupMenu.CreatePopupMenu();
    // Appended without a mark, although settings.onTop may be set; nothing in this method marks
    // it.
    popupMenu.AppendMenu(kMfString, kCmdOnTop, "On Top");
    popupMenu.AppendSeparator();
    popupMenu.AppendMenu(kMfPopup, linesMenu, "Lines");
    popupMenu.AppendMenu(kMfPopup, gridMenu, "Grid");
    popupMenu.AppendSeparator();
    popupMenu.AppendMenu(kMfPopup, ratioLinesMenu, "Ratio Lines");
    popupMenu.AppendMenu(kMfPopup, widthHeightMenu, "Width/Height");
    popupMenu.AppendSeparator();
    popupMenu.AppendMenu(kMfPopup, zeroPointMenu, "Zero Point");
    popupMenu.AppendSeparator();
    popupMenu.AppendMenu(kMfPopup, colorMenu, "Color");
    popupMenu.AppendMenu(kMfPopup, transparentMenu, "Transparent");
    popupMenu.AppendMenu(kMfPopup, borderMenu, "Border");
    popupMenu.AppendSeparator();
    popupMenu.AppendMenu(kMfPopup, helpMenu, "Help");
    popupMenu.AppendSeparator();
    popupMenu.AppendMenu(kMfString, kCmdClose, "Close");
}
