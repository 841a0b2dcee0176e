/*
 * Table tests for three translations: Qt key codes to Key, XKB keysyms to Key, and a parsed hotkey
 * to the text of a portal trigger. The first two end in the same Key values and share one rule for
 * Shift, so a change to either mapping usually has to be matched in the other.
 */
#include <gtest/gtest.h>

#include <Qt>

#include <xkbcommon/xkbcommon-keysyms.h>

#include "platform/qt/portal_trigger.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/xkb_keys.h"

TEST(QtKeys, EachKeyTheOverlayReads) {
    const struct {
        int qtKey;
        Key key;
    } cases[] = {
        {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},
        {Qt::Key_Up, Key::Up},
        {Qt::Key_Down, Key::Down},
        {Qt::Key_Plus, Key::Plus},
        {Qt::Key_Equal, Key::Plus},  // the plus key without Shift
        {Qt::Key_Minus, Key::Minus},
        {Qt::Key_Return, Key::Return},
        {Qt::Key_Enter, Key::Return},  // the keypad's
        {Qt::Key_Escape, Key::Escape},
        {Qt::Key_Control, Key::Control},
        {Qt::Key_A, Key::Other},
        {Qt::Key_F4, Key::Other},
        {Qt::Key_Underscore, Key::Other},
        {Qt::Key_1, Key::Digit1},
        {Qt::Key_9, Key::Digit9},
        {Qt::Key_0, Key::Other},
        {Qt::Key_Menu, Key::Menu},
        {Qt::Key_F, Key::F},
        {Qt::Key_F10, Key::Other},
    };
    // The call without a second argument stands for Shift not held, which is why F10 gives Other
    // in this table and Menu in the check after it.
    for (const auto& c : cases) {
        EXPECT_EQ(KeyOfQt(c.qtKey), c.key) << "Qt key 0x" << std::hex << c.qtKey;
    }
    // Shift+F10 is the menu key too; Shift changes no other key.
    EXPECT_EQ(KeyOfQt(Qt::Key_F10, true), Key::Menu);
    EXPECT_EQ(KeyOfQt(Qt::Key_Left, true), Key::Left);
}

// A keysym names the symbol produced, not the key pressed, so f and F need a row each for one Key,
// and exclam is Other even where it shares a key with 1. The keypad's keys have keysyms of their
// own.
TEST(XkbKeys, EachKeyTheOverlayReadsFromAWaylandKeymap) {
    const struct {
        uint32_t keysym;
        Key key;
    } cases[] = {
        {XKB_KEY_Left, Key::Left},
        {XKB_KEY_KP_Left, Key::Left},
        {XKB_KEY_Down, Key::Down},
        {XKB_KEY_plus, Key::Plus},
        {XKB_KEY_equal, Key::Plus},
        {XKB_KEY_KP_Add, Key::Plus},
        {XKB_KEY_minus, Key::Minus},
        {XKB_KEY_Return, Key::Return},
        {XKB_KEY_KP_Enter, Key::Return},
        {XKB_KEY_Escape, Key::Escape},
        {XKB_KEY_Control_R, Key::Control},
        {XKB_KEY_1, Key::Digit1},
        {XKB_KEY_KP_9, Key::Digit9},
        {XKB_KEY_0, Key::Other},
        {XKB_KEY_exclam, Key::Other},
        {XKB_KEY_f, Key::F},
        {XKB_KEY_F, Key::F},
        {XKB_KEY_g, Key::Other},
        {XKB_KEY_Menu, Key::Menu},
        {XKB_KEY_F10, Key::Other},
        {XKB_KEY_F4, Key::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyOfKeysym(c.keysym), c.key) << "keysym 0x" << std::hex << c.keysym;
    }
    EXPECT_EQ(KeyOfKeysym(XKB_KEY_F10, true), Key::Menu);
    EXPECT_EQ(KeyOfKeysym(XKB_KEY_Up, true), Key::Up);
}

// The modifiers come out in a fixed order whatever order they were typed in: Super+Shift+F9 gives
// SHIFT before LOGO. The key is spelled as its keysym is, so G becomes g while F9 keeps its
// capital.
TEST(PortalTrigger, TheModifiersThenTheKeysymsName) {
    EXPECT_EQ(PortalTrigger(*ParseHotkey("Ctrl+Alt+G", nullptr)), "CTRL+ALT+g");
    EXPECT_EQ(PortalTrigger(*ParseHotkey("Super+Shift+F9", nullptr)), "SHIFT+LOGO+F9");
    EXPECT_EQ(PortalTrigger(*ParseHotkey("Alt+7", nullptr)), "ALT+7");
}
