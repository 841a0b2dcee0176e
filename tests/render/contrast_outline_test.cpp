/*
 * Checks the outline put around drawn pixels and the colour chosen for it. The first test spells
 * small pictures as rows of characters, turns them into pixels, lets AddContrastOutline change the
 * buffer in place and compares the result with the expected picture. The second pins
 * ContrastColour to black or white and holds each pair to a contrast ratio of at least 4.5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/contrast_outline.h"

namespace {

// A picture as rows of characters: '.' see-through, 'a' and 'b' drawn
// pixels of two colours, 'o' the outline.
std::vector<uint32_t> Pixels(const std::vector<std::string>& rows) {
    std::vector<uint32_t> out;
    for (const auto& r : rows) {
        for (char c : r) {
            out.push_back(c == '.'   ? 0xFF01FE01u
                          : c == 'a' ? 0xFFF00000u
                          : c == 'b' ? 0xFFFFFFFFu
                                     : 0xFF000000u);
        }
    }
    return out;
}

}  // namespace

TEST(ContrastOutline, EveryNeighbourOfADrawnPixelAndNothingElse) {
    const struct {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
    } cases[] = {
        {"a pixel in the middle",
         {".....", ".....", "..a..", ".....", "....."},
         {".....", ".ooo.", ".oao.", ".ooo.", "....."}},
        {"a corner pixel", {"a...", "....", "...."}, {"ao..", "oo..", "...."}},
        {"a line along the edge, two colours", {"abab", "....", "...."}, {"abab", "oooo", "...."}},
        {"a gap of one between two lines: the outline does not spread",
         {"a...", "....", "...a"},
         {"ao..", "oooo", "..oa"}},
        {"nothing drawn", {"...", "..."}, {"...", "..."}},
        {"a one-pixel picture", {"."}, {"."}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> p = Pixels(c.before);
        // The key is passed without the 0xFF top byte that the see-through pixels carry, so the
        // expected pictures hold only if that byte is left out of the match. The width comes from
        // the first row, so all rows of a case must be equally long.
        AddContrastOutline(p.data(), static_cast<int32_t>(c.before[0].size()),
                           static_cast<int32_t>(c.before.size()), 0x0001FE01u, 0xFF000000u);
        EXPECT_EQ(p, Pixels(c.after)) << c.name;
    }
}

TEST(ContrastOutline, TheContrastingColourAndItsRatio) {
    const struct {
        Colorref line;
        Colorref outline;
    } cases[] = {
        {Rgb(240, 0, 0), Rgb(0, 0, 0)},        // the default red
        {Rgb(255, 255, 0), Rgb(0, 0, 0)},      // yellow
        {Rgb(0, 0, 160), Rgb(255, 255, 255)},  // dark blue
        {Rgb(128, 128, 128), Rgb(0, 0, 0)},    // middle gray
        {Rgb(0, 0, 0), Rgb(255, 255, 255)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContrastColour(c.line), c.outline) << c.line;
        EXPECT_GE(ContrastRatio(c.line, ContrastColour(c.line)), 4.5) << c.line;
    }
    EXPECT_NEAR(ContrastRatio(Rgb(0, 0, 0), Rgb(255, 255, 255)), 21.0, 1e-9);
    // White on the default red stays just under 4.5, which is why the first case above expects
    // black.
    EXPECT_NEAR(ContrastRatio(Rgb(240, 0, 0), Rgb(255, 255, 255)), 4.47, 0.01);
}
