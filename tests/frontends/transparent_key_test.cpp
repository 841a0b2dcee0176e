// The composited window's pixels: key pixels fully transparent whatever
// their top byte, every other pixel opaque in its exact colour, for runs of
// every length and start (the four-pixel steps and the rest).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/present/transparent_key.h"

TEST(TransparentKey, KeyPixelsVanishAndAllOthersTurnOpaque) {
    constexpr uint32_t kKey = 0x01FE01;
    std::mt19937 random(11);
    std::vector<uint32_t> from(64);
    for (auto& p : from) {
        switch (random() % 4) {
            case 0:  // the key, with any top byte
                p = kKey | (random() << 24);
                break;
            case 1:  // one bit away from the key
                p = (kKey ^ (1u << (random() % 24))) | 0xFF000000u;
                break;
            default:
                p = random();
        }
    }
    for (size_t start = 0; start < 5; ++start) {
        for (size_t count = 0; count + start <= from.size(); ++count) {
            std::vector<uint32_t> to(from.size(), 0xDEADBEEFu);
            present::KeyToTransparent(from.data() + start, to.data() + start, count,
                                      kKey | 0xAB000000u);
            for (size_t i = 0; i < to.size(); ++i) {
                if (i < start || i >= start + count) {
                    ASSERT_EQ(to[i], 0xDEADBEEFu) << "written outside, start " << start;
                    continue;
                }
                const uint32_t colour = from[i] & 0x00FFFFFFu;
                ASSERT_EQ(to[i], colour == kKey ? 0u : (0xFF000000u | colour))
                    << "pixel " << i << " of " << start << "+" << count;
            }
        }
    }
}
