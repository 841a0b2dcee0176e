#include <gtest/gtest.h>

#include "host/extension_file.h"
#include "support/temp_folder.h"

TEST(ExtensionFile, MissingIsEmptyAndARewriteKeepsUnknownKeys) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    ExtensionFile missing;
    std::string error;
    EXPECT_TRUE(missing.Load(path, &error)) << error;
    EXPECT_FALSE(missing.GetString("guides", "spiral_turn"));

    WriteText(path,
              "[guides]\nspiral_turn = \"clockwise\"\nwidth = 5\n\n[later]\nname = \"kept\"\n");
    ExtensionFile file;
    ASSERT_TRUE(file.Load(path, &error)) << error;
    EXPECT_EQ(file.GetString("guides", "spiral_turn"), "clockwise");
    EXPECT_FALSE(file.GetString("guides", "width")) << "not a string";
    file.SetString("guides", "spiral_turn", "counter-clockwise");
    file.SetString("presets", "hotkey", "Ctrl+Alt+G");
    ASSERT_TRUE(file.Save(path, &error)) << error;

    ExtensionFile again;
    ASSERT_TRUE(again.Load(path, &error)) << error;
    EXPECT_EQ(again.GetString("guides", "spiral_turn"), "counter-clockwise");
    EXPECT_EQ(again.GetString("later", "name"), "kept");
    EXPECT_EQ(again.GetString("presets", "hotkey"), "Ctrl+Alt+G");
    EXPECT_NE(ReadText(path).find("width = 5"), std::string::npos) << ReadText(path);
}

TEST(ExtensionFile, DamagedFilesAreRefusedWithTheReason) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not TOML", "[guides\nspiral_turn = \"clockwise\"\n"},
        {"a key twice", "[guides]\nspiral_turn = \"a\"\nspiral_turn = \"b\"\n"},
        {"zero bytes", std::string(64, '\0')},
        {"over 1 MiB", "# " + std::string(1 << 20, 'x') + "\n"},
    };
    for (const auto& c : cases) {
        WriteText(path, c.text);
        ExtensionFile file;
        std::string error;
        EXPECT_FALSE(file.Load(path, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_FALSE(file.GetString("guides", "spiral_turn")) << c.name << ": nothing kept";
    }
}
