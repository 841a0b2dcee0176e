/*
 * Pins the binary settings file byte by byte, and the rules for saving and loading it.
 * DistinctRecord supplies a record, SaveSettings or EncodeSettings turns it into bytes, and the
 * tests compare these by offset or load them back. Damaged and unusual files are made from
 * GoodFile by replacing its last field, the guide text, or by patching bytes. Tests that need a
 * resource limit or an ended process fork a child. The rest covers paths, the text form of the
 * guide list, links and left-over temporary files.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#endif

#include <bit>
#include <csignal>
#include <cstring>

#include "host/file_replace.h"
#include "host/temporary_name.h"
#include "settings/guide_kinds_text.h"
#include "settings/settings_codec.h"
#include "settings/settings_store.h"
#include "support/temp_folder.h"

namespace {

// Joins size bytes, lowest first, into one number: EC FF FF FF gives 0xFFFFFFEC. at() throws when
// the file is too short, which fails the test instead of reading past the end.
uint64_t LittleEndianAt(const std::vector<uint8_t>& bytes, size_t offset, size_t size) {
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        // The cast comes before the shift because a byte would otherwise widen only to int, where
        // a shift by 32 or more is undefined.
        value |= static_cast<uint64_t>(bytes.at(offset + i)) << (8 * i);
    }
    return value;
}

// A record in which every field holds a value of its own.
GridSettings DistinctRecord() {
    GridSettings s;
    // Bools have only two values, so the five that lie side by side in the file alternate and a
    // swap of two neighbours shows.
    s.gridInPixels = true;
    s.aspectLocked = false;
    s.gridShown = true;
    s.onTop = false;
    s.borderOutside = true;
    s.aspectRatio = 1.5;
    s.ratioValue = 1.618034;
    s.customAspect = 1.618;
    s.colorScheme = 9;
    s.aspectIndex = 6;
    s.zeroPoint = 3;
    s.ratioIndex = 17;
    s.gridChoice = 12;
    s.gridStepX = 20;
    s.gridStepY = 21;
    s.transparency = 7;
    s.wheelStep = 5;
    s.ratioMultiply = false;
    s.gridStyle = 1;
    return s;
}

std::vector<uint8_t> SavedBytes(const GridSettings& s, const GuideKindList& kinds, Rect window) {
    TempFolder folder;
    const std::string path = folder / "gridData.pwk";
    EXPECT_TRUE(SaveSettings(path, s, kinds, window));
    return ReadBytes(path);
}

}  // namespace

TEST(SettingsFile, WritesEveryFieldAtItsOffset) {
    const GridSettings s = DistinctRecord();
    // The window fields come from the window's rectangle, not from the record.
    const auto bytes = SavedBytes(s, {}, Rect{-20, 40, 620, 520});
    // 5 bools, 3 doubles of 8 bytes, 15 integers of 4 and 5 single bytes: 5 + 24 + 60 + 5 = 94,
    // with no padding between fields.
    ASSERT_EQ(bytes.size(), 94u);

    struct Field {
        size_t offset;
        size_t size;
        uint64_t value;
    };
    // The rectangle holds left, top, right and bottom, so the width is 620 + 20 = 640 and the
    // height 520 - 40 = 480. Doubles are compared by their bits, so that even a rounding in the
    // last place shows.
    const Field fields[] = {
        {0, 1, 1},  // gridInPixels
        {1, 1, 0},  // aspectLocked
        {2, 1, 1},  // gridShown
        {3, 1, 0},  // onTop
        {4, 1, 1},  // borderOutside
        {5, 8, std::bit_cast<uint64_t>(1.5)},
        {13, 8, std::bit_cast<uint64_t>(1.618034)},
        {21, 8, std::bit_cast<uint64_t>(1.618)},
        {29, 4, 9},
        {33, 4, 6},
        {37, 4, 3},
        {41, 4, 17},
        {45, 4, 0},  // reserved
        {49, 4, 12},
        {53, 4, 20},
        {57, 4, 21},
        {61, 4, 7},
        {65, 4, 0},  // reserved
        {69, 4, 5},
        {73, 4, 0xFFFFFFECu},  // windowLeft -20
        {77, 4, 40},
        {81, 4, 480},  // height before width
        {85, 4, 640},
        {89, 1, 0},  // reserved empty strings
        {90, 1, 0},
        {91, 1, 0},  // ratioMultiply
        {92, 1, 1},  // gridStyle
        {93, 1, 0},  // empty guide list: one 0 byte
    };
    for (const Field& f : fields) {
        EXPECT_EQ(LittleEndianAt(bytes, f.offset, f.size), f.value) << "offset " << f.offset;
    }
}

TEST(SettingsFile, DefaultRecordIsNinetyFourBytes) {
    GridSettings s;
    ApplyDefaults(s, Rect{0, 0, 1920, 1080});
    const auto bytes = SavedBytes(s, {}, Rect{660, 355, 1260, 725});
    ASSERT_EQ(bytes.size(), 94u);
    // The height is 725 - 355 = 370 and the width 1260 - 660 = 600. The checks after these two
    // read the defaults of customAspect, gridChoice and wheelStep.
    EXPECT_EQ(LittleEndianAt(bytes, 81, 4), 370u);
    EXPECT_EQ(LittleEndianAt(bytes, 85, 4), 600u);
    EXPECT_EQ(LittleEndianAt(bytes, 21, 8), std::bit_cast<uint64_t>(1.618));
    EXPECT_EQ(LittleEndianAt(bytes, 49, 4), 4u);
    EXPECT_EQ(LittleEndianAt(bytes, 69, 4), 5u);
}

TEST(SettingsFile, LongGuideTextUsesTwoByteLengthAndReadsBack) {
    TempFolder folder;
    const std::string path = folder / "gridData.pwk";
    GuideKindList kinds(84, 12);
    kinds.push_back(-7);
    std::string expectedText;
    for (size_t i = 0; i < 84; ++i) {
        expectedText += "12,";
    }
    expectedText += "-7,";
    // 84 times 3 characters and 3 more make 255, the first length a single byte cannot give,
    // because 0xFF there announces a longer form.
    ASSERT_EQ(expectedText.size(), 255u);

    ASSERT_TRUE(SaveSettings(path, DistinctRecord(), kinds, Rect{0, 0, 300, 200}));
    const auto bytes = ReadBytes(path);
    // The 94 bytes include the length byte at offset 93, which now holds 0xFF. Two bytes of length
    // come next, so the text starts at 96.
    ASSERT_EQ(bytes.size(), 94u + 255u + 2u);
    EXPECT_EQ(bytes[93], 0xFF);
    EXPECT_EQ(LittleEndianAt(bytes, 94, 2), 255u);
    EXPECT_EQ(std::string(bytes.begin() + 96, bytes.end()), expectedText);

    GridSettings loaded;
    GuideKindList loadedKinds;
    ASSERT_TRUE(LoadSettings(path, loaded, loadedKinds));
    EXPECT_EQ(loaded.guideKindsText, expectedText);
    EXPECT_EQ(loadedKinds, kinds);
}

TEST(SettingsFile, RoundTripKeepsRecordAndList) {
    TempFolder folder;
    const std::string path = folder / "gridData.pwk";
    GridSettings s = DistinctRecord();
    const GuideKindList kinds = {12, 0, 5, 12, -3, 99};
    ASSERT_TRUE(SaveSettings(path, s, kinds, Rect{10, 20, 410, 320}));

    GridSettings loaded;
    GuideKindList loadedKinds;
    ASSERT_TRUE(LoadSettings(path, loaded, loadedKinds));
    // The file took position, size and text from the rectangle and the list, not from s, so s is
    // brought in line before the comparison: 410 - 10 = 400 wide and 320 - 20 = 300 high.
    s.windowLeft = 10;
    s.windowTop = 20;
    s.windowWidth = 400;
    s.windowHeight = 300;
    s.guideKindsText = "12,0,5,12,-3,99,";
    EXPECT_EQ(loaded, s);
    EXPECT_EQ(loadedKinds, kinds);
}

namespace {

// Encodes the record directly, so the guide text comes from the record's own field and not from a
// list.
std::vector<uint8_t> GoodFile() {
    GridSettings s = DistinctRecord();
    s.guideKindsText = "3,0,12,";
    return EncodeSettings(s);
}

// The file up to and without its guide-kind string.
std::vector<uint8_t> FileWithoutGuideText() {
    auto bytes = GoodFile();
    // 93 is the offset of the guide text's length byte. The text is the last field, so a test can
    // append a length form and characters of its own.
    bytes.resize(93);
    return bytes;
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(SettingsFile, FailedLoadsLeaveRecordAndListUntouched) {
    const auto good = GoodFile();
    auto oneShort = good;
    oneShort.pop_back();
    // Read lowest byte first, F0 FF FF 7F is 0x7FFFFFF0, a length of 2,147,483,632 announced in a
    // file of 100 bytes.
    auto oversized = Concat(FileWithoutGuideText(), {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F});
    oversized.resize(100, '1');
    // Nine bytes end four bytes into the first double, which starts at offset 5. The length 2^31
    // is one more than a signed 32-bit integer holds. FF FE FF marks 16-bit text and may stand
    // only once. The 16-bit string announces 2 characters, which need 4 bytes, and has 3. In the
    // last row a two-byte length has only its first byte.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty file", {}},
        {"one byte short", oneShort},
        {"cut inside a double", std::vector<uint8_t>(good.begin(), good.begin() + 9)},
        {"2 GB prefix in a 100-byte file", oversized},
        {"8-byte length of 2^31",
         Concat(FileWithoutGuideText(),
                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0, 0, 0, 0})},
        {"16-bit marker twice",
         Concat(FileWithoutGuideText(), {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0})},
        {"16-bit string missing its second byte",
         Concat(FileWithoutGuideText(), {0xFF, 0xFE, 0xFF, 0x02, '1', 0, ','})},
        {"prefix cut short", Concat(FileWithoutGuideText(), {0xFF, 0x05})},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = folder / "gridData.pwk";
        WriteBytes(path, c.bytes);
        // The guide text and the list start with contents that none of the files hold, so a failed
        // load that had already written either would show.
        GridSettings s = DistinctRecord();
        s.guideKindsText = "untouched";
        GuideKindList kinds = {4, 4};
        const GridSettings before = s;
        EXPECT_FALSE(LoadSettings(path, s, kinds)) << c.name;
        EXPECT_EQ(s, before) << c.name;
        EXPECT_EQ(kinds, (GuideKindList{4, 4})) << c.name;
    }

    TempFolder folder;
    GridSettings s;
    GuideKindList kinds = {1};
    EXPECT_FALSE(LoadSettings(folder / "missing.pwk", s, kinds));
    EXPECT_FALSE(LoadSettings(folder.Path(), s, kinds)) << "a folder is no settings file";
    EXPECT_EQ(kinds, GuideKindList{1});
}

TEST(SettingsFile, AcceptedForms) {
    auto boolTwo = GoodFile();
    boolTwo[3] = 2;   // onTop
    boolTwo[92] = 2;  // gridStyle
    // A length is one byte below 255, or 0xFF and two bytes, or three 0xFF and four bytes, or
    // seven 0xFF and eight bytes. The two-byte value 0xFFFE is no length but the mark of 16-bit
    // text, after which a length follows that counts characters, not bytes: 5 stands for ten bytes
    // here.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        GuideKindList kinds;
    } cases[] = {
        {"extra bytes after the last field", Concat(GoodFile(), {9, 9, 9, 9}), {3, 0, 12}},
        {"bool byte 2", boolTwo, {3, 0, 12}},
        {"16-bit guide text",
         Concat(FileWithoutGuideText(),
                {0xFF, 0xFE, 0xFF, 0x05, '1', 0, '2', 0, ',', 0, '0', 0, ',', 0}),
         {12, 0}},
        {"8-byte length form",
         Concat(FileWithoutGuideText(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0, 0, 0,
                                         0, 0, '5', ',', '6', ','}),
         {5, 6}},
        {"4-byte length form",
         Concat(FileWithoutGuideText(), {0xFF, 0xFF, 0xFF, 2, 0, 0, 0, '9', ','}),
         {9}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = folder / "gridData.pwk";
        WriteBytes(path, c.bytes);
        GridSettings s;
        // Longer than each expected list, so a load that appended or left old items behind would
        // show.
        GuideKindList kinds = {1, 2, 3, 4};
        ASSERT_TRUE(LoadSettings(path, s, kinds)) << c.name;
        EXPECT_EQ(kinds, c.kinds) << c.name;
        EXPECT_EQ(s.colorScheme, 9) << c.name;
    }
    TempFolder folder;
    WriteBytes(folder / "f", boolTwo);
    GridSettings s;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(folder / "f", s, kinds));
    // A byte of 2 counts as true. gridStyle is a number in the record but is read like a bool, so
    // 2 becomes 1.
    EXPECT_TRUE(s.onTop);
    EXPECT_EQ(s.gridStyle, 1);
}

TEST(SettingsFile, ReservedStringsAreSkipped) {
    auto bytes = GoodFile();
    bytes.erase(bytes.begin() + 89, bytes.begin() + 91);
    // Two strings take the place of the empty ones: length 3 with abc, then 0xFF and the two-byte
    // length 00 01, which is 256. Its 256 characters go in at 89 + 7, right after these seven
    // bytes.
    const std::vector<uint8_t> strings = {3, 'a', 'b', 'c', 0xFF, 0x00, 0x01};
    bytes.insert(bytes.begin() + 89, strings.begin(), strings.end());
    bytes.insert(bytes.begin() + 89 + 7, 256, 'x');
    TempFolder folder;
    WriteBytes(folder / "f", bytes);
    GridSettings s;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(folder / "f", s, kinds));
    EXPECT_EQ(kinds, (GuideKindList{3, 0, 12}));
    EXPECT_FALSE(s.ratioMultiply);
}

#ifndef _WIN32  // cut short by a file-size limit in a child process
TEST(SettingsFile, InterruptedSaveLeavesPreviousFileWhole) {
    TempFolder folder;
    const std::string path = folder / "gridData.pwk";
    const GuideKindList oldKinds = {1, 2, 3};
    ASSERT_TRUE(SaveSettings(path, DistinctRecord(), oldKinds, Rect{0, 0, 500, 400}));
    const auto before = ReadBytes(path);

    // A child process whose file size limit stops the write after half the
    // bytes, as a full disk would.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Passing the file size limit raises SIGXFSZ, which would end the child; with the signal
        // ignored the write fails with an error that SaveSettings can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(before.size() / 2),
                     static_cast<rlim_t>(before.size() / 2)};
        setrlimit(RLIMIT_FSIZE, &limit);
        GridSettings changed = DistinctRecord();
        changed.colorScheme = 1;
        const bool saved = SaveSettings(path, changed, {9, 9, 9, 9, 9, 9, 9}, Rect{1, 1, 201, 201});
        // _exit skips destructors and exit handlers, so the child neither runs the clean-up of
        // objects it shares with the parent nor reports test results. Status 0 means that the save
        // failed, as it should.
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-off save must report failure";

    EXPECT_EQ(ReadBytes(path), before);
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "no temporary file is left behind";
}
#endif

TEST(SettingsFile, SaveRefusesReadOnlyFile) {
    TempFolder folder;
    const std::string path = folder / "gridData.pwk";
    ASSERT_TRUE(SaveSettings(path, DistinctRecord(), {}, Rect{0, 0, 500, 400}));
    const auto before = ReadBytes(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    if (access(path.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this user may write a read-only file (root)";
    }
    // Renaming a new file over the old one would ask only for a writable folder, so the refusal
    // has to come from looking at the file's own permissions.
    EXPECT_FALSE(SaveSettings(path, DistinctRecord(), {5}, Rect{0, 0, 300, 300}));
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(SettingsFile, SaveRefusesMissingFolder) {
    TempFolder folder;
    // A save does not create folders; CreateSettingsFolder has to come first.
    EXPECT_FALSE(SaveSettings(folder / "missing/gridData.pwk", DistinctRecord(), {}, Rect{}));
}

TEST(SettingsPaths, AppDataPathJoinsExactly) {
    EXPECT_EQ(AppDataPath(std::string("/home/u/.config"), kMainSettingsFile),
              "/home/u/.config/Plenwick/gridData.pwk");
    EXPECT_EQ(AppDataPath(std::string("/c"), kBackupSettingsFile), "/c/Plenwick/gridData2.pwk");
    // Without a base folder, or with an empty one, there is no path at all instead of one that
    // starts at the root.
    EXPECT_FALSE(AppDataPath(std::nullopt, kMainSettingsFile).has_value());
    EXPECT_FALSE(AppDataPath(std::string(), kMainSettingsFile).has_value());
    EXPECT_FALSE(CreateSettingsFolder(std::nullopt));

    TempFolder folder;
    const std::string nested = folder / "config";
    // Neither config nor the folder inside it exists yet, so both levels have to be created.
    ASSERT_TRUE(CreateSettingsFolder(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested + "/Plenwick"));
    EXPECT_TRUE(CreateSettingsFolder(nested)) << "an existing folder is fine";
}

TEST(ParseGuideKindsTest, Cases) {
    // A comma ends a number, so the last 12 in "3,0,12" is dropped and nothing between two commas
    // counts as 0. Reading stops at the first character that is no digit: x9 gives 0 and 12abc
    // gives 12. Values wrap to 32 bits, so 4294967297, which is 2^32 + 1, gives 1.
    const struct {
        const char* text;
        GuideKindList expected;
    } cases[] = {
        {"3,0,12,", {3, 0, 12}},
        {"3,0,12", {3, 0}},
        {"", {}},
        {",", {0}},
        {"7,,2,", {7, 0, 2}},
        {"-4,x9,12abc,", {-4, 0, 12}},
        {"4294967297,", {1}},
        {"99,-0,", {99, 0}},
    };
    for (const auto& c : cases) {
        // Parsing replaces the list: the 42 must be gone even when the text is empty.
        GuideKindList kinds = {42};
        ParseGuideKinds(c.text, kinds);
        EXPECT_EQ(kinds, c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(FormatGuideKinds({12, 0, 5}), "12,0,5,");
    EXPECT_EQ(FormatGuideKinds({}), "");
    // The lowest 32-bit value is written as a difference because 2147483648 itself does not fit in
    // an int.
    EXPECT_EQ(FormatGuideKinds({-2147483647 - 1}), "-2147483648,");
}

#ifndef _WIN32  // under an address-space limit in a child process
TEST(SettingsFile, OversizedPrefixFailsWithoutAllocating) {
    TempFolder folder;
    const std::string path = folder / "gridData.pwk";
    auto bytes = Concat(FileWithoutGuideText(), {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F});
    bytes.resize(100, '1');
    WriteBytes(path, bytes);

    // Under an address-space limit far below the prefix's 2 GB, allocating
    // that length would throw and end the child abnormally.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{};
        // The current limits are read first so that the hard limit stays as it is; only the soft
        // one is changed, to 1 GiB.
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = 1024ull * 1024 * 1024;
        setrlimit(RLIMIT_AS, &limit);
        GridSettings s;
        GuideKindList kinds;
        _exit(LoadSettings(path, s, kinds) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

#ifndef _WIN32  // symbolic links and process ids as POSIX has them
// Dotfile managers keep settings as links: a save replaces the link's final
// target, atomically, and keeps the link; a dangling link gets its target.
TEST(SettingsFile, SaveThroughALinkKeepsTheLink) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "dotfiles");
    const std::string target = folder / "dotfiles/gridData.pwk";
    const std::string link = folder / "gridData.pwk";
    ASSERT_TRUE(SaveSettings(target, DistinctRecord(), {}, Rect{0, 0, 500, 400}));
    // A relative link target counts from the folder of the link, not from the working directory,
    // so the save has to resolve it that way.
    std::filesystem::create_symlink("dotfiles/gridData.pwk", link);
    ASSERT_TRUE(SaveSettings(link, DistinctRecord(), {7}, Rect{0, 0, 300, 300}));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    GridSettings s;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(target, s, kinds));
    EXPECT_EQ(kinds, GuideKindList{7});
    EXPECT_EQ(s.windowWidth, 300);

    const std::string dangling = folder / "dangling.pwk";
    std::filesystem::create_symlink("dotfiles/new.pwk", dangling);
    ASSERT_TRUE(SaveSettings(dangling, DistinctRecord(), {2}, Rect{0, 0, 300, 300}));
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "dotfiles/new.pwk"));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(folder / "dotfiles")) {
        ++entries;
    }
    EXPECT_EQ(entries, 2u) << "no temporary file is left behind";
}

// Temporary files of saves cut off in processes that have ended go; those of
// running processes stay, and so does every file without the whole mark,
// whatever number it holds.
TEST(SettingsFile, StaleTemporariesAreRemovedAndNothingElse) {
    TempFolder folder;
    pid_t ended = fork();
    if (ended == 0) {
        _exit(0);
    }
    // Until it is waited for, an ended child keeps its process id and would still look present.
    waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const std::string stale[] = {
        folder / (".gridData.pwk.plenwick-" + dead + "-AbC123.tmp"),
        folder / (".plenwick.toml.plenwick-" + dead + "-x1y2z3.tmp"),
    };
    // Each name misses one condition. The first belongs to the parent process, which is running;
    // the next three lack the mark. The others have five characters instead of six before .tmp,
    // more text after .tmp, no file name before the mark, and no leading dot.
    const std::string kept[] = {
        folder / (".gridData.pwk.plenwick-" + std::to_string(getppid()) + "-XyZ789.tmp"),
        folder / ("gridData.pwk." + dead + ".AbC123"),
        folder / "gridData.pwk.20241215.backup",
        folder / "gridData2.pwk.99999.mycopy",
        folder / (".gridData.pwk.plenwick-" + dead + "-AbC12.tmp"),
        folder / (".gridData.pwk.plenwick-" + dead + "-AbC123.tmp.mine"),
        folder / (".plenwick-" + dead + "-AbC123.tmp"),
        folder / ("gridData.pwk.plenwick-" + dead + "-AbC123.tmp"),
    };
    for (const std::string& name : stale) {
        WriteBytes(name, {1});
    }
    for (const std::string& name : kept) {
        WriteBytes(name, {1});
    }
    // A main file that links elsewhere is saved beside its target.
    TempFolder dotfiles;
    WriteBytes(dotfiles / "gridData.pwk", {1});
    std::filesystem::create_symlink(dotfiles / "gridData.pwk", folder / "gridData.pwk");
    const std::string staleThere = dotfiles / (".gridData.pwk.plenwick-" + dead + "-q1w2e3.tmp");
    const std::string keptThere = dotfiles / "gridData.pwk.20241215.backup";
    WriteBytes(staleThere, {1});
    WriteBytes(keptThere, {1});
    // Only the first folder is passed in; the second is reached through the link that gridData.pwk
    // is there.
    RemoveStaleTemporaries(folder.Path());
    EXPECT_FALSE(std::filesystem::exists(staleThere));
    EXPECT_TRUE(std::filesystem::exists(keptThere));
    EXPECT_TRUE(std::filesystem::exists(dotfiles / "gridData.pwk"));
    for (const std::string& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    }
}

// A save names its temporary file with the whole mark.
TEST(SettingsFile, ASaveCutOffLeavesAFileTheNextStartRecognises) {
    TempFolder folder;
    const std::string name = TemporaryNamePrefix("gridData.pwk", 42) + "a1B2c3.tmp";
    EXPECT_EQ(name, ".gridData.pwk.plenwick-42-a1B2c3.tmp");
    // The process number that went into the prefix must come back out of the whole name, since it
    // decides whether the file's owner is still running.
    EXPECT_EQ(TemporaryOwner(name), 42u);
}
#endif
