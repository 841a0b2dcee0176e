// CAboutDlg: the About box on dialog template 100 with its two links.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "about/link_control.h"
#include "common/geometry.h"

inline constexpr int32_t kIdcHomePageLink = 1019;
inline constexpr int32_t kIdcContactLink = 1020;
inline constexpr int32_t kIdOkButton = 1;

enum class DialogItemKind { Icon, Text, DefaultButton, Link };

struct DialogItem {
    int32_t id;
    DialogItemKind kind;
    std::string text;
    Rect box;  // dialog units: x, y, x + width, y + height
};

struct DialogTemplate {
    std::string caption;
    std::string fontFace;
    int32_t fontPoints;
    Rect box;  // dialog units
    std::vector<DialogItem> items;
};

// Template 100 of the About box.
const DialogTemplate& AboutTemplate();

// Dialog units to pixels by the dialog font's base units: the average
// character width and the character height in pixels.
Rect DialogUnitsToPixels(const Rect& box, int32_t baseUnitX, int32_t baseUnitY);

class CAboutDlg {
  public:
    CAboutDlg(LinkWindow& homePageWindow, LinkWindow& contactWindow)
        : homePageLink(homePageWindow), contactLink(contactWindow) {}

    // DoDataExchange: binds the two link controls, which attaches them.
    void DoDataExchange();
    // Binds the links, then gives them their addresses and tooltips.
    bool OnInitDialog();

    CSimpleLink homePageLink;
    CSimpleLink contactLink;
};
