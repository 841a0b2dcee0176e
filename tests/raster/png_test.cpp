/*
 * Writes a 7 by 5 surface with one ink pixel, reads the file back through libpng and expects alpha
 * 0 wherever the key colour was; a path in a missing folder must fail with a message.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>

#include "platform/raster/png_writer.h"
#include "raster_support.h"
#include "support/temp_folder.h"

TEST(PngWriter, KeyPixelsBecomeTransparent) {
    TempFolder folder;
    const std::string path = folder / "out.png";
    RasterSurface s = BlankSurface(7, 5);
    s.SetPixel(3, 2, kInk);
    std::string error;
    ASSERT_TRUE(WritePng(s, path, kBackground, error)) << error;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on it: 7 * 5 * 4 = 140 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
    EXPECT_EQ(image.width, 7u);
    EXPECT_EQ(image.height, 5u);
    for (uint32_t y = 0; y < 5; ++y) {
        for (uint32_t x = 0; x < 7; ++x) {
            // Rows are packed without padding: pixel (3, 2) starts at byte (2 * 7 + 3) * 4 = 68.
            const uint8_t* p = &rgba[(y * 7 + x) * 4];
            if (x == 3 && y == 2) {
                EXPECT_EQ(p[0], 240);
                EXPECT_EQ(p[3], 255);
            } else {
                EXPECT_EQ(p[3], 0) << x << "," << y;
            }
        }
    }

    EXPECT_FALSE(WritePng(s, folder / "missing/out.png", std::nullopt, error));
    EXPECT_FALSE(error.empty());
}
