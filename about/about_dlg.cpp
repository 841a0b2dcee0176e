/*
 * Describes the About box as data and wires up its two links. AboutTemplate supplies the layout in
 * dialog units, and DialogUnitsToPixels turns one box of it into pixels. When the dialog starts,
 * OnInitDialog attaches both link controls and only then gives them their addresses and tooltips.
 */
#include "about/about_dlg.h"

#include "settings/web_links.h"

const DialogTemplate& AboutTemplate() {
    // Built once, on the first call; callers share it.
    static const DialogTemplate kTemplate{
        "About Plenwick",
        "MS Shell Dlg",
        8,
        Rect{0, 0, 203, 86},
        {
            {-1, DialogItemKind::Icon, "", Rect{8, 10, 28, 30}},
            {-1, DialogItemKind::Text, "Plenwick 1.2.1", Rect{39, 10, 158, 18}},
            {-1, DialogItemKind::Text, "(C) 2026 the Plenwick team", Rect{39, 20, 158, 28}},
            {kIdOkButton, DialogItemKind::DefaultButton, "OK", Rect{146, 67, 196, 81}},
            {-1, DialogItemKind::Text, "Home Page:", Rect{39, 37, 79, 45}},
            {-1, DialogItemKind::Text, "Contact Form:", Rect{39, 47, 86, 55}},
            {kIdcHomePageLink, DialogItemKind::Link, "plenwick.example", Rect{91, 37, 164, 45}},
            {kIdcContactLink, DialogItemKind::Link, "click here", Rect{91, 47, 121, 55}},
        }};
    return kTemplate;
}

Rect DialogUnitsToPixels(const Rect& box, int32_t baseUnitX, int32_t baseUnitY) {
    // MulDiv rounding, as dialog managers convert.
    const auto x = [&](int32_t v) {
        return static_cast<int32_t>((static_cast<int64_t>(v) * baseUnitX * 2 + 4) / 8);
    };
    const auto y = [&](int32_t v) {
        return static_cast<int32_t>((static_cast<int64_t>(v) * baseUnitY * 2 + 8) / 16);
    };
    // Position and size convert separately, as a dialog template stores them.
    const int32_t left = x(box.left);
    const int32_t top = y(box.top);
    // With baseUnitX 6, a box from 39 to 86 gets left 59 and width 71, so its right is 130;
    // converting 86 directly would give 129.
    return Rect{left, top, left + x(box.Width()), top + y(box.Height())};
}

void CAboutDlg::DoDataExchange() {
    homePageLink.PreSubclassWindow();
    contactLink.PreSubclassWindow();
}

bool CAboutDlg::OnInitDialog() {
    // Must come first: attaching clears each link's url and creates the tooltip that
    // SetToolTipText adds to.
    DoDataExchange();
    homePageLink.SetURL(WebPage(kProductPagePath));
    homePageLink.SetToolTipText("Go to home page");
    contactLink.SetURL(WebPage(kContactPagePath));
    contactLink.SetToolTipText("Contact Form");
    return true;
}
