// Preset names become file names: which are taken, how they are listed.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/hotkey.h"
#include "settings/presets.h"
#include "support/temp_folder.h"

// PresetNameProblem gives a reason or nothing, so a name is taken when there is no value. Windows
// keeps device names such as CON, NUL, COM1 and LPT1 for itself in either case and with an
// extension too, so con.backup is refused; com10 is not one of them. A name must also show
// something: a lone direction mark is refused, but one before a letter is not.
TEST(PresetNames, OnlyOnePlainFileNameOnEverySystemIsTaken) {
    const struct {
        std::string name;
        bool taken;
    } cases[] = {
        {"Portrait", true},
        {"Instagram 4x5", true},
        {"Fotos für Anna", true},
        {"Red & Blue", true},
        {"con.backup", false},
        {"", false},
        {"a/b", false},
        {"..", false},
        {".hidden", false},
        {"a\\b", false},
        {"4:5", false},
        {"what?", false},
        {"trailing.", false},
        {"trailing ", false},
        {"tab\there", false},
        {"CON", false},
        {"lpt1", false},
        {"com10", true},
        {"COM0", false},
        {"LPT0.pwk", false},
        {"CONIN$", false},
        {"conout$", false},
        {"NUL .txt", false},
        {"com\xC2\xB9", false},                // COM with superscript one
        {"\xE2\x80\x8F", false},               // only a right-to-left mark
        {"\xE2\x80\x8B \xE3\x80\x80", false},  // zero-width and ideographic spaces
        {"\xE2\x80\x8F"
         "A",
         true},                              // a mark before a letter shows the letter
        {"\xE6\x97\xA5\xE6\x9C\xAC", true},  // letters beyond Latin
        {"\xC3\x28", false},                 // a broken two-byte sequence
        {"\xE0\x80\xAF", false},             // an overlong slash
        {"\xED\xA0\x80", false},             // a surrogate
        {std::string(64, 'x'), true},
        {std::string(65, 'x'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!PresetNameProblem(c.name).has_value(), c.taken) << '"' << c.name << '"';
    }
    // Trimming takes spaces and tabs off both ends. A name of spaces alone becomes empty, which
    // the check above refuses.
    EXPECT_EQ(TrimPresetName("  Portrait \t"), "Portrait");
    EXPECT_EQ(TrimPresetName("   "), "");
}

TEST(PresetNames, ListedAreThePresetFilesOfTheFolderInNameOrder) {
    TempFolder folder;
    // Letters in order whatever their case; Windows keeps one of two names
    // that differ in case only, so there are none such here.
    for (const char* file : {"beta.pwk", "Alpha.pwk", "Charlie.pwk", "Gamma.PWK", "notes.txt",
                             ".hidden.pwk", "10 wide.pwk", "2 tall.pwk"}) {
        WriteText(folder.Path() + "/" + file, "x");
    }
    std::filesystem::create_directories(folder.Path() + "/folder.pwk");
    // Digits compare as characters, so "10 wide" comes before "2 tall". Gamma.PWK is left out
    // because the extension must match in case, and folder.pwk because it is a folder.
    EXPECT_EQ(ListPresets(folder.Path()),
              (std::vector<std::string>{"10 wide", "2 tall", "Alpha", "beta", "Charlie"}));
    EXPECT_TRUE(ListPresets(folder.Path() + "/missing").empty());
    EXPECT_EQ(PresetPath("/p", "Portrait"), "/p/Portrait.pwk");
    // A is 0x41 and a is 0x61, so Alpha comes first when only the case differs, and the order
    // stays strict for sorting.
    EXPECT_TRUE(PresetNameLess("Alpha", "alpha")) << "ties by bytes: never equal";
    EXPECT_FALSE(PresetNameLess("alpha", "Alpha"));
}

TEST(Hotkeys, CombinationsAreReadAsWrittenAndRefusedWhenTheyWouldTakeTyping) {
    // The four flags are Ctrl, Alt, Shift and Super in that order; Control and Win are other
    // spellings of the first and last. Shift alone is not enough, since Shift+G types a letter,
    // and F0 and F13 fall outside the function keys taken.
    const struct {
        const char* text;
        std::optional<Hotkey> parsed;
    } cases[] = {
        {"Ctrl+Alt+G", Hotkey{true, true, false, false, "G"}},
        {"ctrl + shift + f12", Hotkey{true, false, true, false, "F12"}},
        {"Super+1", Hotkey{false, false, false, true, "1"}},
        {"Control+Win+h", Hotkey{true, false, false, true, "H"}},
        {"Shift+G", std::nullopt},
        {"G", std::nullopt},
        {"Ctrl+Ctrl+G", std::nullopt},
        {"Ctrl+Hyper+G", std::nullopt},
        {"Ctrl+F13", std::nullopt},
        {"Ctrl+F0", std::nullopt},
        {"Ctrl+", std::nullopt},
        {"Ctrl+Alt+Space", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto parsed = ParseHotkey(c.text, &error);
        EXPECT_EQ(parsed, c.parsed) << c.text;
        EXPECT_EQ(error.empty(), parsed.has_value()) << c.text;
        if (parsed) {
            // The text made from a hotkey must read back as the same hotkey, whatever spelling the
            // hotkey first came from.
            EXPECT_EQ(ParseHotkey(HotkeyText(*parsed), nullptr), parsed) << c.text;
        }
    }
}
