/*
 * Translates a key into a move or resize step as plain data, leaving the window itself to the
 * caller.
 */
#include "frame/keys.h"

KeyEffect EffectOfKey(Key key, bool controlDown) {
    // Ctrl matters only to the arrows; plus and minus ignore it.
    const int32_t d = controlDown ? 1 : 10;
    switch (key) {
        case Key::Left:
            return KeyEffect{-d, 0, 0};
        case Key::Right:
            return KeyEffect{d, 0, 0};
        case Key::Up:
            return KeyEffect{0, -d, 0};
        case Key::Down:
            return KeyEffect{0, d, 0};
        case Key::Plus:
            return KeyEffect{0, 0, 1};
        case Key::Minus:
            return KeyEffect{0, 0, -1};
        default:
            return KeyEffect{};  // Return and Escape do not close the overlay
    }
}
