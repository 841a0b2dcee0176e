/*
 * Exercises loading, changing and rewriting a TOML settings file that may hold keys the program
 * does not know. The rewriting tests write raw text, load it into one ExtensionFile, set a value,
 * save, and load the result into a second object, so that what is compared comes from the disk and
 * not from memory. Other tests feed text that Load must refuse with a reason. The later ones check
 * the 1 MiB limit on a rewrite, the kind of file that is read, and the spelling of numbers.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/extension_file.h"
#include "support/temp_folder.h"

TEST(ExtensionFile, MissingIsEmptyAndARewriteKeepsUnknownKeys) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    ExtensionFile missing;
    std::string error;
    // A file that does not exist loads as an empty one and is no error, so a first start needs no
    // file.
    EXPECT_TRUE(missing.Load(path, &error)) << error;
    EXPECT_FALSE(missing.GetString("guides", "spiral_turn"));

    WriteText(path,
              "[guides]\nspiral_turn = \"clockwise\"\nwidth = 5\n\n[later]\nname = \"kept\"\n");
    ExtensionFile file;
    ASSERT_TRUE(file.Load(path, &error)) << error;
    EXPECT_EQ(file.GetString("guides", "spiral_turn"), "clockwise");
    // width is a number, so the string getter gives nothing, yet the key must survive the rewrite
    // checked below.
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
    // The oversized text is a single TOML comment of 1,048,579 bytes, 3 more than 1 MiB, so its
    // size is the one reason to refuse it. The other rows break the grammar: an unclosed header, a
    // key defined twice, and zero bytes.
    for (const auto& c : cases) {
        WriteText(path, c.text);
        ExtensionFile file;
        std::string error;
        EXPECT_FALSE(file.Load(path, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_FALSE(file.GetString("guides", "spiral_turn")) << c.name << ": nothing kept";
    }
}

namespace {

std::string Repeat(const std::string& part, size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

// One text of the parts (built by appending: the cross compiler's warning
// about string concatenation misfires on texts this long).
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text.append(part);
    }
    return text;
}

}  // namespace

TEST(ExtensionFile, DeepNestingIsRefusedBeforeTheParserRecursesOnIt) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    // The first four rows go 100,000 levels deep or more, where recursion could exhaust the stack;
    // the others are far shallower but still over the limit. In the last row no single part is
    // deep: 11 levels in the header, 11 in the key, 3 brackets and 11 in the inner key make 36
    // only when added up.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a header 150,000 levels deep", Join({"[a", Repeat(".a", 150000), "]\n"})},
        {"a dotted key", Join({"a", Repeat(".a", 100000), " = 1\n"})},
        {"nested arrays", Join({"x = ", Repeat("[", 100000), Repeat("]", 100000), "\n"})},
        {"nested inline tables", Join({"x = ", Repeat("{a=", 100000), "1", Repeat("}", 100000)})},
        {"a header with quoted parts", Join({"[", Repeat("'a'.", 40), "b]\n"})},
        {"after a string cut off by a backslash",
         Join({"a = \"x\\\n[a", Repeat(".a", 100), "]\n\"\n"})},
        {"levels spread over header, key and value",
         Join({"[", Repeat("a.", 10), "b]\n", Repeat("c.", 10), "d = [[{", Repeat("e.", 10),
               "f = 1}]]\n"})},
    };
    for (const auto& c : cases) {
        WriteText(path, c.text);
        ExtensionFile file;
        std::string error;
        EXPECT_FALSE(file.Load(path, &error)) << c.name;
        // The reason must speak of nesting, which tells this refusal from an ordinary syntax
        // error; the row with the cut-off string is broken TOML in any case.
        EXPECT_NE(error.find("nest"), std::string::npos) << c.name << ": " << error;
    }
    // Nesting a person writes still loads.
    WriteText(path, "[a.b.c]\nd.e = [[1, 2], {f.g = [3]}]\n[[h.i]]\nj = 'k'\n");
    ExtensionFile file;
    std::string error;
    EXPECT_TRUE(file.Load(path, &error)) << error;
}

TEST(ExtensionFile, EveryStringReadsBackAsItWasAfterARewrite) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    const struct {
        const char* name;
        std::string toml;      // as the file holds it
        std::string expected;  // the string's value
    } cases[] = {
        {"quotes of every kind", R"("line one\nit's '''quoted''' and \"\"\"too\"\"\"")",
         "line one\nit's '''quoted''' and \"\"\"too\"\"\""},
        {"backslashes and a tab", R"('C:\path\to	file')", "C:\\path\\to\tfile"},
        {"a control character", R"("bell\u0007")", "bell\x07"},
        {"a multi-line literal", "'''\nfirst\n'second' ''third'''''", "first\n'second' ''third''"},
        {"U+FE7F in a basic string", "\"a\xEF\xB9\xBF b\"", "a\xEF\xB9\xBF b"},
        {"U+FB26 in a literal string with a backslash", "'\xEF\xAC\xA6\\\"'", "\xEF\xAC\xA6\\\""},
        {"U+FEFE in a multi-line literal", "'''x\n\xEF\xBB\xBE'\"'''", "x\n\xEF\xBB\xBE'\""},
    };
    for (const auto& c : cases) {
        // The comment line holds U+FE7F too: such characters are accepted inside comments and
        // complete strings, while the next test has them refused elsewhere.
        WriteText(path, "# \xEF\xB9\xBF in a comment\n[later]\ntext = " + c.toml + "\n");
        ExtensionFile file;
        std::string error;
        ASSERT_TRUE(file.Load(path, &error)) << c.name << ": " << error;
        EXPECT_EQ(file.GetString("later", "text"), c.expected) << c.name;
        file.SetBool("colors", "contrast_outline", true);
        ASSERT_TRUE(file.Save(path, &error)) << c.name << ": " << error;
        ExtensionFile again;
        ASSERT_TRUE(again.Load(path, &error)) << c.name << ": " << error << "\n" << ReadText(path);
        EXPECT_EQ(again.GetString("later", "text"), c.expected) << c.name;
        EXPECT_EQ(again.GetBool("colors", "contrast_outline"), true) << c.name;
    }
}

TEST(ExtensionFile, CharactersTheParserCannotTakeOutsideStringsAreRefused) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    // In turn the character stands alone, after a value, in a header, after a backslash inside a
    // string, and in a string that is never closed. The last two show that an opening quote alone
    // does not make it acceptable.
    for (const std::string& text :
         {std::string("\xEF\xB9\xBF"), std::string("a = 1\xEF\xB8\x80\n"),
          std::string("[t\xEF\xBB\xBE]\n"), std::string("a = \"\\\xEF\xB9\xBF\"\n"),
          std::string("a = \"open \xEF\xB9\xBF\n")}) {
        WriteText(path, text);
        ExtensionFile file;
        std::string error;
        EXPECT_FALSE(file.Load(path, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(ExtensionFile, ARewriteStaysWithinTheReadLimitAndSaysWhatItLeftOut) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    // 0.8 MB that the writer spreads to well over 1 MiB.
    WriteText(path,
              Join({"small = 'kept'\nx=[", Repeat("1,", 400000), "1]\n[colors]\nmine = 2\n"}));
    ExtensionFile file;
    std::string error;
    // The text is about 800,000 bytes and so under the limit of 1,048,576; only its rewritten form
    // is too large.
    ASSERT_TRUE(file.Load(path, &error)) << error;
    file.SetBool("colors", "contrast_outline", true);
    std::string notice;
    ASSERT_TRUE(file.Save(path, &error, &notice)) << error;
    EXPECT_LE(ReadText(path).size(), size_t{1} << 20);
    // The notice names what was dropped; x between the colon and the full stop means that it is
    // the only name there.
    EXPECT_NE(notice.find(": x."), std::string::npos) << notice;

    ExtensionFile again;
    ASSERT_TRUE(again.Load(path, &error)) << error;
    EXPECT_EQ(again.GetBool("colors", "contrast_outline"), true);
    EXPECT_EQ(again.GetString("", "small"), std::nullopt);
    EXPECT_NE(ReadText(path).find("small = \"kept\""), std::string::npos) << "only what must go";
    EXPECT_NE(ReadText(path).find("mine = 2"), std::string::npos);
}

// Many small foreign keys: as many go as the limit asks, however the size
// of each is reckoned.
TEST(ExtensionFile, ManySmallForeignKeysGoUntilTheRewriteFits) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    std::string text;
    for (int i = 0; i < 10000; ++i) {
        // Each line is 90 bytes: 7 for the key, 2 for the equals sign and bracket, 78 for the
        // repeated items and 3 for the end. Ten thousand of them are 900,000 bytes, which the load
        // still accepts.
        text += Join({"k", std::to_string(100000 + i), "=[", Repeat("1,", 39), "1]\n"});
    }
    WriteText(path, text);
    ExtensionFile file;
    std::string error;
    ASSERT_TRUE(file.Load(path, &error)) << error;
    file.SetBool("colors", "contrast_outline", true);
    std::string notice;
    ASSERT_TRUE(file.Save(path, &error, &notice)) << error;
    EXPECT_LE(ReadText(path).size(), size_t{1} << 20);
    EXPECT_NE(notice.find("more."), std::string::npos) << notice;
    ExtensionFile again;
    ASSERT_TRUE(again.Load(path, &error)) << error;
    EXPECT_EQ(again.GetBool("colors", "contrast_outline"), true);
}

#ifndef _WIN32  // FIFOs as POSIX has them
TEST(ExtensionFile, OnlyARegularFileIsRead) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ExtensionFile file;
    std::string error;
    // Opening a FIFO for reading normally waits until someone opens it for writing, so Load has to
    // refuse it without waiting.
    EXPECT_FALSE(file.Load(path, &error)) << "a FIFO would hang the start";
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_FALSE(file.Load(path, &error));
}
#endif

// Numbers of magnitude below 1 inside an array, kept from a file the program
// does not understand, are written back with their values.
TEST(ExtensionFile, SmallNumbersInAnArrayAreWrittenBackWithTheirValues) {
    TempFolder folder;
    const std::string path = folder.Path() + "/plenwick.toml";
    WriteText(path, "[later]\nn = [0, 0.1, -0.05, 1e-300, 0.5, 2.5, 0o7, 0b1]\n");
    ExtensionFile file;
    std::string error;
    ASSERT_TRUE(file.Load(path, &error)) << error;
    file.SetString("guides", "spiral_turn", "clockwise");
    ASSERT_TRUE(file.Save(path, &error)) << error;
    // The array's items as written, whatever the lines between them.
    const std::string text = ReadText(path);
    const size_t open = text.find("n = [");
    ASSERT_NE(open, std::string::npos) << text;
    std::vector<std::string> items;
    std::string item;
    // The scan starts right after the five characters searched for. Items end at a comma, a space
    // or a newline, and runs of these add nothing because empty items are skipped, so an array on
    // one line or on many reads the same.
    for (size_t at = open + 5; at < text.size() && text[at] != ']'; ++at) {
        const char c = text[at];
        if (c == ',' || c == ' ' || c == '\n') {
            if (!item.empty()) {
                items.push_back(item);
            }
            item.clear();
        } else {
            item += c;
        }
    }
    // The last item may run straight into the closing bracket with no separator after it.
    if (!item.empty()) {
        items.push_back(item);
    }
    ASSERT_EQ(items.size(), 8u) << text;
    EXPECT_EQ(items[0], "0");
    // Floats are compared by value, since the writer may spell them differently; the octal and
    // binary integers must keep their base and are compared as text.
    const double floats[] = {0.1, -0.05, 1e-300, 0.5, 2.5};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(std::strtod(items[i + 1].c_str(), nullptr), floats[i]) << items[i + 1];
    }
    EXPECT_EQ(items[6], "0o7");
    EXPECT_EQ(items[7], "0b1");
    ExtensionFile again;
    EXPECT_TRUE(again.Load(path, &error)) << error;
}
