/*
 * Checks how cursor pictures are drawn at sides other than 32: each picture's default form is the
 * reference, and the larger ones must repeat its pixels in blocks and keep the hot spot on the
 * same kind of pixel. Sides out of range must be clamped.
 */
#include "resources/cursor_images.h"

#include <gtest/gtest.h>

#include "resources/resource_ids.h"

TEST(CursorImages, LargerCursorsAreTheSamePictureInBlocks) {
    for (const int32_t id : {kIdcMoveCursor, kIdcSizeNwseCursor, kIdcSizeNeswCursor}) {
        const CursorImage base = CursorImageFor(id);
        ASSERT_EQ(base.side, 32);
        ASSERT_EQ(base.rows.size(), 32u);
        const CursorImage twice = CursorImageFor(id, 64);
        ASSERT_EQ(twice.side, 64);
        ASSERT_EQ(twice.rows.size(), 64u);
        for (size_t y = 0; y < 64; ++y) {
            ASSERT_EQ(twice.rows[y].size(), 64u);
            for (size_t x = 0; x < 64; ++x) {
                ASSERT_EQ(twice.rows[y][x], base.rows[y / 2][x / 2])
                    << id << " at " << x << "," << y;
            }
        }
        // The hot spot in its pixel's block, on the same kind of pixel.
        EXPECT_EQ(twice.hotX, 2 * base.hotX + 1) << id;
        EXPECT_EQ(twice.hotY, 2 * base.hotY + 1) << id;
        // 48 is one and a half times 32, so the blocks cannot all be equally wide and only the
        // pixel under the hot spot is compared.
        const CursorImage half = CursorImageFor(id, 48);
        EXPECT_EQ(half.rows[static_cast<size_t>(half.hotY)][static_cast<size_t>(half.hotX)],
                  base.rows[static_cast<size_t>(base.hotY)][static_cast<size_t>(base.hotX)])
            << id;
    }
    // Sides no cursor can have are brought to 1 and 256.
    EXPECT_EQ(CursorImageFor(kIdcMoveCursor, 0).side, 1);
    EXPECT_EQ(CursorImageFor(kIdcMoveCursor, 100000).side, 256);
}
