#include "platform/qt/qt_keys.h"

#include <Qt>

namespace {

struct KeyRow {
    int qtKey;
    Key key;
};

// Keypad keys come with the keypad modifier and map as their main-keyboard
// twins; "=" is the unshifted plus key.
constexpr KeyRow kKeys[] = {
    {Qt::Key_Return, Key::Return}, {Qt::Key_Enter, Key::Return},    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},     {Qt::Key_Up, Key::Up},
    {Qt::Key_Down, Key::Down},     {Qt::Key_Plus, Key::Plus},       {Qt::Key_Equal, Key::Plus},
    {Qt::Key_Minus, Key::Minus},   {Qt::Key_Control, Key::Control},
};

}  // namespace

Key KeyOfQt(int qtKey) {
    for (const KeyRow& row : kKeys) {
        if (row.qtKey == qtKey) {
            return row.key;
        }
    }
    return Key::Other;
}
