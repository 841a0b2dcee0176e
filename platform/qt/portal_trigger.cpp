#include "platform/qt/portal_trigger.h"

#include <cctype>

std::string PortalTrigger(const Hotkey& hotkey) {
    std::string trigger;
    const auto add = [&trigger](bool held, const char* name) {
        if (held) {
            trigger += name;
            trigger += '+';
        }
    };
    add(hotkey.control, "CTRL");
    add(hotkey.alt, "ALT");
    add(hotkey.shift, "SHIFT");
    add(hotkey.super, "LOGO");
    // A letter's keysym is its small letter; digits and F keys keep theirs.
    std::string key = hotkey.key;
    if (key.size() == 1) {
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    }
    return trigger + key;
}
