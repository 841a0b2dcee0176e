/*
 * Runs the built plenwick-render program through the shell and checks its exit status, its
 * messages and the pixels of the PNG it writes. The tests store settings files in a temporary
 * folder, hand the paths to RenderTool, and decode the result with ReadPng. The temporary folder
 * also serves as the tool's home, which keeps the user's own configuration out of the result.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "support/overlay_fixture.h"

namespace {

// The status stays -1 when the pipe cannot be opened or the shell does not exit normally, so it
// matches neither the 0 nor the 2 the tests expect.
struct ToolRun {
    int status = -1;
    std::string output;
};

// Runs plenwick-render with the arguments, HOME and XDG_CONFIG_HOME pointing
// into `home`.
ToolRun RenderTool(const std::string& home, const std::string& args) {
    // The single quotes keep a path with spaces in one piece; callers quote the paths inside args
    // themselves. Sending standard error to standard output lets the tests search the messages as
    // well.
    const std::string command = "HOME='" + home + "' XDG_CONFIG_HOME='" + home +
                                "/config' '" PLENWICK_RENDER_PATH "' " + args + " 2>&1";
    ToolRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 256> buffer{};
    // Reads to the end before pclose waits, so the tool cannot block on a full pipe. A line longer
    // than the buffer arrives in pieces and is joined here.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Four bytes a pixel, rows packed without padding: in an image 430 wide, pixel (14, 100) starts at
// (100 * 430 + 14) * 4 = 172056. At does not check its range, so the size must be checked first.
struct Rgba {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
    const uint8_t* At(uint32_t x, uint32_t y) const { return &pixels[(y * width + x) * 4]; }
};

// A file that cannot be opened as a PNG gives a 0 x 0 image, which the size checks in the tests
// then report.
Rgba ReadPng(const std::string& path) {
    Rgba image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        return image;
    }
    png.format = PNG_FORMAT_RGBA;
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // A row stride of 0 asks libpng for tightly packed rows, the layout At counts on.
    png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
    image.width = png.width;
    image.height = png.height;
    return image;
}

}  // namespace

TEST(RenderTool, PaintsTheStoredWindow) {
    TempFolder home;
    const std::string settings = home / "in.pwk";
    GridSettings s = DefaultRecord();
    s.gridChoice = 12;
    // The rectangle is 430 x 330 and runs past the right and bottom edges of the 1920 x 1080
    // screen the defaults were made for.
    ASSERT_TRUE(SaveSettings(settings, s, {}, Rect{1800, 1000, 2230, 1330}));

    const ToolRun run = RenderTool(home.Path(), "'" + settings + "' '" + (home / "out.png") + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const Rgba image = ReadPng(home / "out.png");
    ASSERT_EQ(image.width, 430u) << "the stored size is kept, whatever the position";
    ASSERT_EQ(image.height, 330u);
    EXPECT_EQ(image.At(100, 100)[3], 0) << "see-through inside the frame";
    EXPECT_EQ(image.At(14, 100)[3], 255) << "the outline is opaque";
    EXPECT_EQ(image.At(14, 100)[0], 240);
    EXPECT_EQ(image.At(35, 100)[3], 255) << "a grid line 20 px from the zero point";
    // XDG_CONFIG_HOME points at this folder, so a settings file saved there by the tool would have
    // created it.
    EXPECT_FALSE(std::filesystem::exists(home / "config")) << "no settings file written";

    EXPECT_NE(run.output.find("no " + (home / "plenwick.toml")), std::string::npos)
        << "says it found no extension file beside the settings: " << run.output;
    // The same settings are painted again, now with an extension file beside them that the tool
    // has to find without being told.
    WriteText(home / "plenwick.toml", "[colors]\ncontrast_outline = true\n");
    const ToolRun outlined =
        RenderTool(home.Path(), "'" + settings + "' '" + (home / "outlined.png") + "'");
    ASSERT_EQ(outlined.status, 0) << outlined.output;
    EXPECT_NE(outlined.output.find("extension settings from " + (home / "plenwick.toml")),
              std::string::npos)
        << outlined.output;
    EXPECT_EQ(ReadPng(home / "outlined.png").At(15, 100)[3], 255)
        << "the outline beside the frame's line";
    // Removed so that the last run depends on --size alone.
    std::filesystem::remove(home / "plenwick.toml");

    const ToolRun resized =
        RenderTool(home.Path(), "'" + settings + "' '" + (home / "small.png") + "' --size 200x150");
    ASSERT_EQ(resized.status, 0) << resized.output;
    EXPECT_EQ(ReadPng(home / "small.png").width, 200u);
}

// Covers a settings file that is missing, cut short or too large, and wrong arguments. Each must
// end with status 2 and a message that names the cause.
TEST(RenderTool, BadInputGivesAClearMessage) {
    TempFolder home;
    const std::string good = home / "good.pwk";
    ASSERT_TRUE(SaveSettings(good, DefaultRecord(), {}, Rect{0, 0, 600, 370}));
    auto bytes = ReadBytes(good);
    bytes.resize(60);
    WriteBytes(home / "short.pwk", bytes);
    GridSettings huge = DefaultRecord();
    ASSERT_TRUE(SaveSettings(home / "huge.pwk", huge, {}, Rect{0, 0, 100000, 100}));

    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"'" + (home / "missing.pwk") + "' out.png", "missing.pwk: No such file or directory"},
        {"'" + (home / "short.pwk") + "' out.png", "short.pwk: not a settings file"},
        {"'" + (home / "huge.pwk") + "' out.png", "100000 x 100 window"},
        {"'" + good + "' out.png --size 0x10", "--size needs WxH"},
        {"'" + good + "'", "usage"},
        {"'" + good + "' out.png --extension '" + (home / "none.toml") + "'",
         "none.toml: No such file or directory"},
        {"'" + good + "' out.png --extension '" + (home / "bad.toml") + "'", "bad.toml: "},
        {"'" + good + "' out.png --extension", "--extension needs a file"},
    };
    // The table above holds only paths, so this file can be written late, but it must exist before
    // the loop. The unclosed table header makes it invalid TOML, and the row checks just the file
    // name prefix, not the parser's wording.
    WriteText(home / "bad.toml", "[colors\ncontrast_outline = true\n");
    for (const auto& c : cases) {
        const ToolRun run = RenderTool(home.Path(), c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}
