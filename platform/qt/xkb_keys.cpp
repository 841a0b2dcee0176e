/*
 * Translates a keyboard symbol into the core's key: the menu key is tested first, then a fixed
 * table is searched, and a symbol found in neither gives Key::Other.
 */
#include "platform/qt/xkb_keys.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

// Several symbols may share a key, but a symbol needs only one row, as the first match wins. A
// keypad key can send two symbols: the 4 key gives KP_4 or KP_Left depending on Num Lock.
struct KeyRow {
    uint32_t keysym;
    Key key;
};

// The keypad's keys map as their main-keyboard twins; "=" is the unshifted
// plus key; a letter comes as its small or capital symbol.
constexpr KeyRow kKeys[] = {
    {XKB_KEY_Return, Key::Return},
    {XKB_KEY_KP_Enter, Key::Return},
    {XKB_KEY_Escape, Key::Escape},
    {XKB_KEY_Left, Key::Left},
    {XKB_KEY_KP_Left, Key::Left},
    {XKB_KEY_Right, Key::Right},
    {XKB_KEY_KP_Right, Key::Right},
    {XKB_KEY_Up, Key::Up},
    {XKB_KEY_KP_Up, Key::Up},
    {XKB_KEY_Down, Key::Down},
    {XKB_KEY_KP_Down, Key::Down},
    {XKB_KEY_plus, Key::Plus},
    {XKB_KEY_KP_Add, Key::Plus},
    {XKB_KEY_equal, Key::Plus},
    {XKB_KEY_minus, Key::Minus},
    {XKB_KEY_KP_Subtract, Key::Minus},
    {XKB_KEY_Control_L, Key::Control},
    {XKB_KEY_Control_R, Key::Control},
    {XKB_KEY_1, Key::Digit1},
    {XKB_KEY_KP_1, Key::Digit1},
    {XKB_KEY_2, Key::Digit2},
    {XKB_KEY_KP_2, Key::Digit2},
    {XKB_KEY_3, Key::Digit3},
    {XKB_KEY_KP_3, Key::Digit3},
    {XKB_KEY_4, Key::Digit4},
    {XKB_KEY_KP_4, Key::Digit4},
    {XKB_KEY_5, Key::Digit5},
    {XKB_KEY_KP_5, Key::Digit5},
    {XKB_KEY_6, Key::Digit6},
    {XKB_KEY_KP_6, Key::Digit6},
    {XKB_KEY_7, Key::Digit7},
    {XKB_KEY_KP_7, Key::Digit7},
    {XKB_KEY_8, Key::Digit8},
    {XKB_KEY_KP_8, Key::Digit8},
    {XKB_KEY_9, Key::Digit9},
    {XKB_KEY_KP_9, Key::Digit9},
    {XKB_KEY_f, Key::F},
    {XKB_KEY_F, Key::F},
};

}  // namespace

Key KeyOfKeysym(uint32_t keysym, bool shift) {
    // F10 depends on Shift, which a row cannot express; without Shift it has no row and ends as
    // Key::Other.
    if (keysym == XKB_KEY_Menu || (keysym == XKB_KEY_F10 && shift)) {
        return Key::Menu;
    }
    for (const KeyRow& row : kKeys) {
        if (row.keysym == keysym) {
            return row.key;
        }
    }
    return Key::Other;
}
