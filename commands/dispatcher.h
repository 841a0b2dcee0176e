// The command dispatcher: a chosen identifier changes one setting or the
// guide list and moves the check marks, as the command groups say; what
// only the window can do (repaint, re-fit, re-layer, open a page) comes
// back as the outcome.
#pragma once

#include <cstdint>
#include <string>

#include "commands/menu_tables.h"
#include "settings/extension_settings.h"
#include "settings/grid_settings.h"

// The state commands change.
struct CommandState {
    GridSettings& settings;
    GuideKindList& guideKinds;
    const MenuSet& menus;
    // The extension file's settings; commands that change them do nothing
    // without.
    ExtensionSettings* extension = nullptr;
};

struct CommandOutcome {
    enum Kind {
        Nothing,          // also for identifiers that reach no group
        Repaint,          // what is shown changed
        ColorsChanged,    // take the colours of settings.colorScheme, then repaint
        Refit,            // re-fit the frame to settings.aspectRatio (step 0)
        TopmostChanged,   // carry settings.onTop to the window
        LayeringChanged,  // carry settings.transparency to the window
        OpenWebPage,      // open `url`
        ShowAbout,
        Close,
        ExtensionChanged,  // store the extension file, then repaint
        SavePicture,       // ask where, then write the picture as a PNG
        ChooseColour,      // ask for the line colour in the platform's chooser
        SavePreset,        // ask for a name, then store the settings under it
        ApplyPreset,       // apply preset number `value` of the list
        DeletePreset,      // delete preset number `value` of the list
        ShowHide,          // hide the overlay, or show it again
    };
    Kind kind = Nothing;
    std::string url;
    int32_t value = 0;
};

CommandOutcome ApplyCommand(uint32_t id, CommandState& state);
