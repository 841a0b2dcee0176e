#include <gtest/gtest.h>

#include <Qt>

#include "platform/qt/qt_keys.h"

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
    for (const auto& c : cases) {
        EXPECT_EQ(KeyOfQt(c.qtKey), c.key) << "Qt key 0x" << std::hex << c.qtKey;
    }
    // Shift+F10 is the menu key too; Shift changes no other key.
    EXPECT_EQ(KeyOfQt(Qt::Key_F10, true), Key::Menu);
    EXPECT_EQ(KeyOfQt(Qt::Key_Left, true), Key::Left);
}
