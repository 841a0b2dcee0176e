/*
 * Maps Windows virtual key codes to the core's keys by searching one constant table from the top.
 * Several codes may share a key, but each code has one row.
 */
#include "platform/win32/app/win32_keys.h"

#include "platform/win32/windows_api.h"

namespace {

// Letters and main digits have their uppercase ASCII code as virtual key, hence the character
// literals in the table.
struct KeyRow {
    uint32_t virtualKey;
    Key key;
};

// The keypad's plus and minus and the main keyboard's map alike.
constexpr KeyRow kKeys[] = {
    {VK_RETURN, Key::Return},
    {VK_ESCAPE, Key::Escape},
    {VK_CONTROL, Key::Control},
    {VK_LEFT, Key::Left},
    {VK_UP, Key::Up},
    {VK_RIGHT, Key::Right},
    {VK_DOWN, Key::Down},
    {VK_ADD, Key::Plus},
    {VK_OEM_PLUS, Key::Plus},
    {VK_SUBTRACT, Key::Minus},
    {VK_OEM_MINUS, Key::Minus},
    {'1', Key::Digit1},
    {'2', Key::Digit2},
    {'3', Key::Digit3},
    {'4', Key::Digit4},
    {'5', Key::Digit5},
    {'6', Key::Digit6},
    {'7', Key::Digit7},
    {'8', Key::Digit8},
    {'9', Key::Digit9},
    {VK_NUMPAD1, Key::Digit1},
    {VK_NUMPAD2, Key::Digit2},
    {VK_NUMPAD3, Key::Digit3},
    {VK_NUMPAD4, Key::Digit4},
    {VK_NUMPAD5, Key::Digit5},
    {VK_NUMPAD6, Key::Digit6},
    {VK_NUMPAD7, Key::Digit7},
    {VK_NUMPAD8, Key::Digit8},
    {VK_NUMPAD9, Key::Digit9},
    {VK_APPS, Key::Menu},
    {'F', Key::F},
};

}  // namespace

// A code without a row gives Key::Other: '1' and VK_NUMPAD1 both give Digit1, while '0' gives
// Other.
Key KeyOfVirtualKey(uint32_t virtualKey) {
    for (const KeyRow& row : kKeys) {
        if (row.virtualKey == virtualKey) {
            return row.key;
        }
    }
    return Key::Other;
}
