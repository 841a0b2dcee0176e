#include "platform/win32/app/win32_keys.h"

#include "platform/win32/windows_api.h"

namespace {

struct KeyRow {
    uint32_t virtualKey;
    Key key;
};

// The keypad's plus and minus and the main keyboard's map alike.
constexpr KeyRow kKeys[] = {
    {VK_RETURN, Key::Return},  {VK_ESCAPE, Key::Escape},   {VK_CONTROL, Key::Control},
    {VK_LEFT, Key::Left},      {VK_UP, Key::Up},           {VK_RIGHT, Key::Right},
    {VK_DOWN, Key::Down},      {VK_ADD, Key::Plus},        {VK_OEM_PLUS, Key::Plus},
    {VK_SUBTRACT, Key::Minus}, {VK_OEM_MINUS, Key::Minus},
};

}  // namespace

Key KeyOfVirtualKey(uint32_t virtualKey) {
    for (const KeyRow& row : kKeys) {
        if (row.virtualKey == virtualKey) {
            return row.key;
        }
    }
    return Key::Other;
}
