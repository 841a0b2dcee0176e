// The spirals turned counter-clockwise are the clockwise ones mirrored
// across the diagonal through the zero-point corner: in a square window
// every vertex of one is the other's with x and y swapped (for the top-left
// and bottom-right zero points, whose diagonal is x = y) or mirrored across
// the other diagonal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "guide_support.h"

namespace {

struct Vertex {
    int x, y;
    bool move;
};

std::vector<Vertex> Vertices(const std::vector<std::string>& calls) {
    std::vector<Vertex> out;
    for (const auto& c : calls) {
        Vertex v{};
        if (std::sscanf(c.c_str(), "MoveTo(%d,%d)", &v.x, &v.y) == 2) {
            v.move = true;
            out.push_back(v);
        } else if (std::sscanf(c.c_str(), "LineTo(%d,%d)", &v.x, &v.y) == 2) {
            out.push_back(v);
        }
    }
    return out;
}

}  // namespace

TEST(SpiralTurn, CounterClockwiseMirrorsAcrossTheZeroPointsDiagonal) {
    const int32_t size = 331;  // a square client area, odd
    for (const int32_t zero : {TopLeft, TopRight, BottomLeft, BottomRight}) {
        for (const int32_t kind : {Spiral90, Spiral180, Spiral360}) {
            GuideRun run(size, size, 1.618034, zero);
            const auto clockwise = Vertices(run.Calls(kind));
            run.spiralsCounterClockwise = true;
            const auto counter = Vertices(run.Calls(kind));
            ASSERT_EQ(clockwise.size(), counter.size());
            // The centre cross comes first and is the same; then the spiral.
            ASSERT_GT(clockwise.size(), 10u);
            const bool mainDiagonal = zero == TopLeft || zero == BottomRight;
            for (size_t i = 4; i < clockwise.size(); ++i) {
                const Vertex& a = clockwise[i];
                const Vertex& b = counter[i];
                const int mx = mainDiagonal ? a.y : size - 1 - a.y;
                const int my = mainDiagonal ? a.x : size - 1 - a.x;
                // Across the main diagonal exactly; across the other one the
                // truncation toward the centre may land a pixel off.
                const int slack = mainDiagonal ? 0 : 1;
                EXPECT_LE(std::abs(b.x - mx), slack) << "zero " << zero << " kind " << kind;
                EXPECT_LE(std::abs(b.y - my), slack) << "zero " << zero << " kind " << kind;
            }
        }
    }
}
