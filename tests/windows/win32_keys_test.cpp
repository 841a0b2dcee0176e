/*
 * Feeds KeyOfVirtualKey a table of Windows virtual-key codes and compares each answer with the Key
 * the overlay should see.
 */
#include <gtest/gtest.h>

#include "platform/win32/app/win32_keys.h"
#include "platform/win32/windows_api.h"

TEST(Win32Keys, EachKeyTheOverlayReads) {
    // Two codes may share a key, as VK_ADD and VK_OEM_PLUS do; codes without one, '0' among them,
    // must give Key::Other.
    const struct {
        uint32_t virtualKey;
        Key key;
    } cases[] = {
        {VK_LEFT, Key::Left},      {VK_RIGHT, Key::Right},     {VK_UP, Key::Up},
        {VK_DOWN, Key::Down},      {VK_ADD, Key::Plus},        {VK_OEM_PLUS, Key::Plus},
        {VK_SUBTRACT, Key::Minus}, {VK_OEM_MINUS, Key::Minus}, {VK_RETURN, Key::Return},
        {VK_ESCAPE, Key::Escape},  {VK_CONTROL, Key::Control}, {'A', Key::Other},
        {VK_F4, Key::Other},       {'1', Key::Digit1},         {'9', Key::Digit9},
        {VK_NUMPAD4, Key::Digit4}, {'0', Key::Other},          {'F', Key::F},
        {VK_APPS, Key::Menu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyOfVirtualKey(c.virtualKey), c.key) << "virtual key " << c.virtualKey;
    }
}
