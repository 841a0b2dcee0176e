/*
 * Translates a Qt key code into the core's key by searching a fixed table, once the menu key, the
 * one result that can depend on Shift, has been ruled out.
 */
#include "platform/qt/qt_keys.h"

#include <Qt>

namespace {

// Two rows may share a `key` (Return and Enter both give Key::Return), but each `qtKey` has one
// row, so row order does not matter.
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
    {Qt::Key_Minus, Key::Minus},   {Qt::Key_Control, Key::Control}, {Qt::Key_1, Key::Digit1},
    {Qt::Key_2, Key::Digit2},      {Qt::Key_3, Key::Digit3},        {Qt::Key_4, Key::Digit4},
    {Qt::Key_5, Key::Digit5},      {Qt::Key_6, Key::Digit6},        {Qt::Key_7, Key::Digit7},
    {Qt::Key_8, Key::Digit8},      {Qt::Key_9, Key::Digit9},        {Qt::Key_F, Key::F},
};

}  // namespace

// F10 has no row in the table: with Shift it gives Key::Menu here, without Shift it falls through
// to Key::Other.
Key KeyOfQt(int qtKey, bool shift) {
    if (qtKey == Qt::Key_Menu || (qtKey == Qt::Key_F10 && shift)) {
        return Key::Menu;
    }
    for (const KeyRow& row : kKeys) {
        if (row.qtKey == qtKey) {
            return row.key;
        }
    }
    return Key::Other;
}
