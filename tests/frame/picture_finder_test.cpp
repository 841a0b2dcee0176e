/*
 * Builds artificial screen captures and checks that FindPicture returns the exact rectangle of the
 * picture in them, or nothing. A Paint gives a colour for each position; Make covers a Scene with
 * a surround, and Place puts a picture on it at a known rectangle. The scene's view and a seed
 * point then go to FindPicture, and Text turns result and expectation into comparable strings.
 * Noise and sizes come from a fixed hash instead of a random generator, so a failing case number
 * can be run again. The last test also hands over the overlay's own pixels, to be left out.
 */
#include "frame/picture_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Packs red, green and blue as 0xRRGGBB with a zero top byte. Channels are clamped because paints
// may overshoot: the gradient's red would reach 40 + 224 + 112 = 376 in the far corner of a 900 x
// 300 capture, and without the clamp it would spill into the byte above.
uint32_t Rgb(int r, int g, int b) {
    const auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return c(r) << 16 | c(g) << 8 | c(b);
}

// A small deterministic hash, for noise and textures.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t salt) {
    // Unsigned arithmetic wraps by definition, so the result is the same on each platform. The
    // shifts mix high bits into the low ones, which the callers' remainders depend on. Different
    // salts give unrelated patterns for the same position.
    uint32_t h = x * 374761393u + y * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

using Paint = std::function<uint32_t(int32_t x, int32_t y)>;

// Surrounds.
Paint Flat(uint32_t colour) {
    return [colour](int32_t, int32_t) { return colour; };
}
Paint Noisy(int level, int amplitude) {
    return [=](int32_t x, int32_t y) {
        // For an amplitude of 2 the remainder by 5 is 0 to 4, giving n from -2 to 2. The cast to
        // int has to come before the subtraction, which would wrap in unsigned arithmetic. One n
        // serves all three channels, so the noise stays grey.
        const int n = static_cast<int>(Hash(x, y, 7) % (2 * amplitude + 1)) - amplitude;
        return Rgb(level + n, level + n, level + n);
    };
}
// About one level every pixel, down the capture and a little across.
Paint Gradient() {
    return [](int32_t x, int32_t y) {
        // Integer division makes steps: red rises 0, 0, 1, 2, 3 over rows 0 to 4. From row 370
        // down, all three channels have reached 255 and the surround is plain white.
        return Rgb(40 + y * 3 / 4 + x / 8, 50 + y * 3 / 4, 70 + y / 2);
    };
}

// Photographs: a texture that changes from pixel to pixel.
Paint Photo() {
    return [](int32_t x, int32_t y) {
        const uint32_t h = Hash(x, y, 3);
        // Each channel takes other bits of the hash, so they vary apart from each other. Red stays
        // within 90 to 209 and green within 60 to 199; blue also carries a slow wave across x and
        // runs from 0 to 139.
        return Rgb(90 + static_cast<int>(h % 120), 60 + static_cast<int>((h >> 8) % 140),
                   40 + static_cast<int>(40 * std::sin(x * 0.05) + (h >> 16) % 60));
    };
}
// A photograph whose top third is a bright sky (a soft gradient, no
// texture): its own edge there is as flat as the surround.
Paint SkyTop(int32_t top, int32_t height) {
    // The photo is copied into the returned function, which outlives this call. Positions are
    // those of the capture, so top must be the top of the rectangle the picture is placed in, or
    // the sky would end at the wrong row.
    const Paint photo = Photo();
    return [=](int32_t x, int32_t y) {
        if (y - top < height / 3) {
            // On a white page blue differs by only 5 here, while red differs by 60 to 70 in a
            // picture 255 high, so the edge shows in red and green.
            return Rgb(185 + (y - top) / 8, 215 + (y - top) / 10, 250);
        }
        return photo(x, y);
    };
}
// A photograph whose bottom third is deep shadow.
Paint ShadowBottom(int32_t top, int32_t height) {
    const Paint photo = Photo();
    return [=](int32_t x, int32_t y) {
        if (y - top >= height * 2 / 3) {
            // Red is 24 to 26 with green and blue lower still, so on black this edge is a step of
            // at most 26 levels.
            return Rgb(24 + static_cast<int>(Hash(x, y, 9) % 3), 20, 18);
        }
        return photo(x, y);
    };
}

// A soft photograph (out of focus, or a painting's soft light): colours
// that change by a level or two a pixel, passing through the surround's own
// grey along parts of its edge.
Paint SoftPhoto() {
    return [](int32_t x, int32_t y) {
        // v stays within 75 either way, so red runs from 53 to 203 around the middle grey of 128.
        // Where v passes zero, no channel is more than 10 from that grey, and an edge there can
        // hardly be told from the surround.
        const double v = 40 * std::sin(x * 0.021 + 0.7) + 35 * std::cos(y * 0.027 + 0.3);
        return Rgb(128 + static_cast<int>(v), 128 + static_cast<int>(v * 0.8),
                   128 + static_cast<int>(v * 0.6 + 10 * std::sin(y * 0.05)));
    };
}

struct Scene {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    // The view points into pixels and owns nothing: the scene must outlive it, and Blur() makes an
    // earlier view invalid by replacing the buffer. Rows are packed without padding.
    PixelView View() const { return PixelView{pixels.data(), width, height, width}; }
    // Each pixel the mean of the 3 x 3 around it: a slightly blurred
    // capture, as a scaled-down picture shows.
    void Blur() {
        // The means go to a second buffer; written in place, pixels already blurred would feed
        // into their neighbours.
        std::vector<uint32_t> out(pixels.size());
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                int sum[3] = {0, 0, 0};
                int n = 0;
                for (int32_t dy = -1; dy <= 1; ++dy) {
                    for (int32_t dx = -1; dx <= 1; ++dx) {
                        // At the border the nearest pixel is repeated instead of skipped, so n is
                        // 9 everywhere. On a straight edge between 128 and 200 the pixel outside
                        // becomes 152 and the one inside 176: the blur reaches one pixel to either
                        // side.
                        const int32_t sx = std::clamp(x + dx, 0, width - 1);
                        const int32_t sy = std::clamp(y + dy, 0, height - 1);
                        const uint32_t p = pixels[static_cast<size_t>(sy) * width + sx];
                        sum[0] += (p >> 16) & 0xFF;
                        sum[1] += (p >> 8) & 0xFF;
                        sum[2] += p & 0xFF;
                        ++n;
                    }
                }
                out[static_cast<size_t>(y) * width + x] = Rgb(sum[0] / n, sum[1] / n, sum[2] / n);
            }
        }
        pixels = std::move(out);
    }
    // The right and bottom are exclusive and nothing is clipped, so r must lie inside the scene.
    // The paint receives capture positions, not positions within r, so overlapping fills with one
    // paint join without a seam.
    void Fill(const Paint& paint, const Rect& r) {
        for (int32_t y = r.top; y < r.bottom; ++y) {
            for (int32_t x = r.left; x < r.right; ++x) {
                pixels[static_cast<size_t>(y) * width + x] = paint(x, y);
            }
        }
    }
};

Scene Make(int32_t w, int32_t h, const Paint& surround) {
    Scene s{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    s.Fill(surround, Rect{0, 0, w, h});
    return s;
}

// A picture `r` of `paint`, with a one-pixel line of `line` around it
// inside `r` when given.
void Place(Scene& s, const Rect& r, const Paint& paint, std::optional<uint32_t> line = {}) {
    s.Fill(paint, r);
    // Tests whether a line was given, not its colour, so black (0) is drawn too. The line
    // overwrites the picture's outermost pixels, which keeps r the expected result.
    if (line) {
        s.Fill(Flat(*line), Rect{r.left, r.top, r.right, r.top + 1});
        s.Fill(Flat(*line), Rect{r.left, r.bottom - 1, r.right, r.bottom});
        s.Fill(Flat(*line), Rect{r.left, r.top, r.left + 1, r.bottom});
        s.Fill(Flat(*line), Rect{r.right - 1, r.top, r.right, r.bottom});
    }
}

// Halves are cut off: the 645 x 333 picture at (201,77) has its centre at (523,243).
Point Centre(const Rect& r) {
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A string lets a found rectangle and a missing one be compared alike, and a failure reads as
// "201,77 645x333" against "none".
std::string Text(const std::optional<Rect>& r) {
    if (!r) {
        return "none";
    }
    return std::to_string(r->left) + "," + std::to_string(r->top) + " " +
           std::to_string(r->Width()) + "x" + std::to_string(r->Height());
}

struct Case {
    const char* name;
    // A function rather than a finished scene, so the captures are built one at a time as the loop
    // reaches them. Those that capture by reference use the rectangles declared at the top of the
    // test.
    std::function<Scene()> scene;
    Point seed;
    std::optional<Rect> expected;
};

TEST(PictureFinder, FindsThePictureToThePixelOrSaysThereIsNone) {
    const Rect odd{13, 29, 13 + 197, 29 + 131};
    const Rect wide{201, 77, 201 + 645, 77 + 333};
    const Rect sky{120, 100, 120 + 401, 100 + 255};
    const Case cases[] = {
        {"grey canvas",
         [&] {
             Scene s = Make(900, 600, Flat(Rgb(128, 128, 128)));
             Place(s, wide, Photo());
             return s;
         },
         Centre(wide), wide},
        {"white page, odd size and place",
         [&] {
             Scene s = Make(400, 300, Flat(Rgb(255, 255, 255)));
             Place(s, odd, Photo());
             return s;
         },
         Centre(odd), odd},
        {"black border",
         [&] {
             Scene s = Make(900, 600, Flat(0));
             Place(s, wide, Photo());
             return s;
         },
         Centre(wide), wide},
        {"near-uniform surround (noise of 2 levels)",
         [&] {
             Scene s = Make(900, 600, Noisy(200, 2));
             Place(s, wide, Photo());
             return s;
         },
         Centre(wide), wide},
        {"soft gradient surround",
         [&] {
             // The height is 300 here, which keeps the gradient rising over nearly the whole
             // capture before its channels reach 255.
             Scene s = Make(900, 300, Gradient());
             Place(s, Rect{250, 41, 250 + 333, 41 + 199}, Photo());
             return s;
         },
         Point{400, 140}, Rect{250, 41, 250 + 333, 41 + 199}},
        {"bright sky at the photograph's top edge, on white",
         [&] {
             Scene s = Make(700, 500, Flat(Rgb(255, 255, 255)));
             Place(s, sky, SkyTop(sky.top, sky.Height()));
             return s;
         },
         Centre(sky), sky},
        {"the seed in the sky",
         [&] {
             Scene s = Make(700, 500, Flat(Rgb(255, 255, 255)));
             Place(s, sky, SkyTop(sky.top, sky.Height()));
             return s;
         },
         Point{300, 120}, sky},
        {"deep shadow at the bottom edge, on black",
         [&] {
             Scene s = Make(700, 500, Flat(0));
             Place(s, sky, ShadowBottom(sky.top, sky.Height()));
             return s;
         },
         Centre(sky), sky},
        {"a one-pixel line around the photograph counts as its edge",
         [&] {
             Scene s = Make(900, 600, Flat(Rgb(128, 128, 128)));
             Place(s, wide, Photo(), Rgb(40, 40, 40));
             return s;
         },
         Centre(wide), wide},
        {"the seed on the surround: the largest picture",
         [&] {
             Scene s = Make(900, 600, Flat(Rgb(128, 128, 128)));
             // Much smaller than the other picture, so it must lose when the seed lies on neither.
             Place(s, Rect{20, 20, 120, 120}, Photo());
             Place(s, wide, Photo());
             return s;
         },
         Point{5, 590}, wide},
        {"the seed chooses between two pictures",
         [&] {
             Scene s = Make(900, 600, Flat(Rgb(128, 128, 128)));
             Place(s, Rect{20, 20, 120, 120}, Photo());
             Place(s, wide, Photo());
             return s;
         },
         Point{70, 70}, Rect{20, 20, 120, 120}},
        {"a picture of 64 x 64, the smallest",
         [&] {
             Scene s = Make(300, 300, Flat(Rgb(128, 128, 128)));
             // 165 - 101 and 163 - 99 are both 64, the least size still found; the next row is one
             // pixel narrower and finds nothing, although its height is ample.
             Place(s, Rect{101, 99, 165, 163}, Photo());
             return s;
         },
         Point{130, 130}, Rect{101, 99, 165, 163}},
        {"63 x 200 is too narrow",
         [&] {
             Scene s = Make(300, 300, Flat(Rgb(128, 128, 128)));
             Place(s, Rect{101, 50, 164, 250}, Photo());
             return s;
         },
         Point{130, 130}, std::nullopt},
        {"a flat colour", [&] { return Make(800, 600, Flat(Rgb(30, 60, 90))); }, Point{400, 300},
         std::nullopt},
        {"noise everywhere", [&] { return Make(800, 600, Photo()); }, Point{400, 300},
         std::nullopt},
        {"a photograph that runs off the capture",
         [&] {
             Scene s = Make(800, 600, Flat(Rgb(128, 128, 128)));
             // The right edge of 800 is the capture's own, so no surround is left beyond it to
             // prove where the picture ends.
             Place(s, Rect{300, 200, 800, 500}, Photo());
             return s;
         },
         Point{500, 300}, std::nullopt},
        {"an L is no rectangle",
         [&] {
             Scene s = Make(800, 600, Flat(Rgb(128, 128, 128)));
             // The two arms overlap in a 100 x 100 square that holds the seed. Neither arm nor the
             // box around both is an acceptable answer.
             Place(s, Rect{200, 150, 600, 250}, Photo());
             Place(s, Rect{200, 150, 300, 450}, Photo());
             return s;
         },
         Point{220, 170}, std::nullopt},
        {"a tiny capture", [&] { return Make(16, 16, Photo()); }, Point{8, 8}, std::nullopt},
        // The surround's flood runs into it where its edge is grey; most of
        // the edge differs, and is the edge.
        {"a soft photograph through the surround's grey",
         [&] {
             Scene s = Make(900, 600, Flat(Rgb(128, 128, 128)));
             Place(s, wide, SoftPhoto());
             return s;
         },
         Centre(wide), wide},
        {"a soft photograph, the seed where it is grey",
         [&] {
             Scene s = Make(900, 600, Flat(Rgb(128, 128, 128)));
             Place(s, wide, SoftPhoto());
             return s;
         },
         Point{wide.left + 5, wide.top + 5}, wide},
        {"a soft photograph running off the capture",
         [&] {
             Scene s = Make(800, 600, Flat(Rgb(128, 128, 128)));
             Place(s, Rect{300, 200, 800, 500}, SoftPhoto());
             return s;
         },
         Point{500, 300}, std::nullopt},
        {"a soft L is no rectangle",
         [&] {
             Scene s = Make(800, 600, Flat(Rgb(128, 128, 128)));
             Place(s, Rect{200, 150, 600, 250}, SoftPhoto());
             Place(s, Rect{200, 150, 300, 450}, SoftPhoto());
             return s;
         },
         Point{220, 170}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The scene is kept in a variable because View() points into its pixels.
        const Scene scene = c.scene();
        EXPECT_EQ(Text(FindPicture(scene.View(), c.seed)), Text(c.expected)) << c.name;
    }
}

// Pictures of many sizes at many places, some a pixel or two from the
// capture's edge, on each kind of surround, with each kind of edge.
TEST(PictureFinder, EverySizePlaceSurroundAndEdge) {
    // The remainders by 4, 3 and 5 have no common factor, so the first 60 cases already pair each
    // surround with each photograph, both with and without a line.
    const Paint surrounds[] = {Flat(Rgb(128, 128, 128)), Noisy(200, 2), Gradient(), Flat(0)};
    for (uint32_t i = 0; i < 80; ++i) {
        // Sizes start at 64, the smallest that is found. The right edge is at most 300 + 563 = 863
        // and the bottom at most 150 + 463 = 613, so some of the 900 x 620 surround is left on
        // each side.
        const int32_t w = 64 + static_cast<int32_t>(Hash(i, 1, 1) % 500);
        const int32_t h = 64 + static_cast<int32_t>(Hash(i, 2, 1) % 400);
        const int32_t x = 1 + static_cast<int32_t>(Hash(i, 3, 1) % 300);
        const int32_t y = 1 + static_cast<int32_t>(Hash(i, 4, 1) % 150);
        const Rect r{x, y, x + w, y + h};
        Scene s = Make(900, 620, surrounds[i % 4]);
        const Paint photo = i % 3 == 0 ? SkyTop(y, h) : i % 3 == 1 ? ShadowBottom(y, h) : Photo();
        // The optional is spelled out because a plain number and nullopt have no common type for
        // the conditional.
        Place(s, r, photo, i % 5 == 0 ? std::optional<uint32_t>(Rgb(40, 40, 40)) : std::nullopt);
        EXPECT_EQ(Text(FindPicture(s.View(), Centre(r))), Text(r)) << "case " << i;
    }
}

// The share of the picture's edge pixels, on its least distinct side, that
// differ from a surround of colour `around` by more than a slight step.
double LeastDistinctSide(const Paint& paint, const Rect& r, uint32_t around) {
    // Walks count pixels from (x,y) in steps of (dx,dy) and returns the share that counts as
    // distinct; count must not be zero.
    const auto share = [&](int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t count) {
        int32_t distinct = 0;
        for (int32_t n = 0; n < count; ++n) {
            const uint32_t p = paint(x + n * dx, y + n * dy);
            int32_t most = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                // The channel that differs most decides. Against a grey of 128, a pixel of
                // (150,128,128) is 22 away and counts, while (138,136,130) is 10 away and does
                // not.
                most = std::max(most, std::abs(static_cast<int32_t>((p >> shift) & 0xFF) -
                                               static_cast<int32_t>((around >> shift) & 0xFF)));
            }
            distinct += most > 12 ? 1 : 0;
        }
        return static_cast<double>(distinct) / count;
    };
    // Right and bottom are exclusive, so their last pixels lie at right - 1 and bottom - 1. The
    // minimum is taken because one vague side is enough to make the edge doubtful.
    return std::min(
        {share(r.left, r.top, 0, 1, r.Height()), share(r.right - 1, r.top, 0, 1, r.Height()),
         share(r.left, r.top, 1, 0, r.Width()), share(r.left, r.bottom - 1, 1, 0, r.Width())});
}

// Soft photographs of many sizes and places whose edges pass through the
// surround's colour but differ from it along most of their length, sharp
// and slightly blurred (a scaled-down view): sharp ones to the pixel,
// blurred ones within the pixel the blur shares between picture and
// surround.
TEST(PictureFinder, SoftPhotographsSharpAndBlurred) {
    // Entry by entry the colour of the surround below it; the noisy one varies around 128. The two
    // lists must stay in step, since both are indexed by i % 3.
    const uint32_t greys[] = {Rgb(128, 128, 128), Rgb(128, 128, 128), Rgb(140, 136, 130)};
    const Paint surrounds[] = {Flat(greys[0]), Noisy(128, 2), Flat(greys[2])};
    int32_t tried = 0;
    // i picks the candidate and tried counts those used, so the loop goes on until 24 have passed
    // the filter. A stricter threshold or other hash salts change which cases run.
    for (uint32_t i = 0; tried < 24; ++i) {
        const int32_t w = 90 + static_cast<int32_t>(Hash(i, 1, 5) % 500);
        const int32_t h = 90 + static_cast<int32_t>(Hash(i, 2, 5) % 400);
        const int32_t x = 3 + static_cast<int32_t>(Hash(i, 3, 5) % 300);
        const int32_t y = 3 + static_cast<int32_t>(Hash(i, 4, 5) % 150);
        const Rect r{x, y, x + w, y + h};
        // At least 60 % of each side must stand out from the surround. The paint is asked
        // directly, so a rejected candidate costs no scene.
        if (LeastDistinctSide(SoftPhoto(), r, greys[i % 3]) < 0.6) {
            continue;
        }
        ++tried;
        Scene s = Make(900, 620, surrounds[i % 3]);
        Place(s, r, SoftPhoto());
        const bool blurred = i % 2 == 1;
        if (blurred) {
            s.Blur();
        }
        const auto found = FindPicture(s.View(), Centre(r));
        // Has to stop the test, as the lines below read through the optional.
        ASSERT_TRUE(found.has_value()) << "case " << i << (blurred ? ", blurred" : "");
        // Blurring mixes the pixels on both sides of an edge, so either one may be taken as the
        // edge.
        const int32_t slack = blurred ? 1 : 0;
        EXPECT_LE(std::abs(found->left - r.left), slack) << "case " << i << ": " << Text(found);
        EXPECT_LE(std::abs(found->top - r.top), slack) << "case " << i << ": " << Text(found);
        EXPECT_LE(std::abs(found->right - r.right), slack) << "case " << i << ": " << Text(found);
        EXPECT_LE(std::abs(found->bottom - r.bottom), slack) << "case " << i << ": " << Text(found);
    }
}

// The overlay's own lines lie across the surround and the picture in the
// capture: read past, they change nothing.
TEST(PictureFinder, ReadsPastTheOverlaysOwnPixels) {
    const Rect wide{301, 77, 301 + 645, 77 + 333};
    Scene s = Make(1000, 600, Flat(Rgb(128, 128, 128)));
    Place(s, wide, Photo());
    // The overlay: a 700 x 500 window at (250, 40) whose band and thirds
    // lines are painted, the rest its key colour.
    const uint32_t key = Rgb(1, 254, 1);
    const Rect window{250, 40, 950, 540};
    // Starts as key colour throughout, which marks the places where the overlay shows nothing and
    // the capture is to be believed.
    std::vector<uint32_t> overlay(static_cast<size_t>(window.Width()) * window.Height(), key);
    const auto paint = [&](int32_t x, int32_t y) {
        overlay[static_cast<size_t>(y) * window.Width() + x] = Rgb(240, 0, 0);
        // The same pixel goes into the capture, moved by the window's place: column 14 of the
        // overlay is column 264 there. The two must agree, as the overlay says which captured
        // pixels are not the screen's.
        s.pixels[static_cast<size_t>(y + window.top) * s.width + x + window.left] = Rgb(240, 0, 0);
    };
    for (int32_t y = 0; y < window.Height(); ++y) {
        for (int32_t x = 0; x < window.Width(); ++x) {
            // The lines at 14 and at 15 from the far side stand for the outline. The right one
            // falls on capture column 935, inside the picture that ends at 946.
            const bool band =
                x == 14 || y == 14 || x == window.Width() - 15 || y == window.Height() - 15;
            // These cross the picture too: 700 / 3 = 233 is capture column 483, and 500 / 3 = 166
            // is row 206.
            const bool thirds = x == window.Width() / 3 || y == window.Height() / 3;
            const bool handle = x < 11 && y < 11;
            if (band || thirds || handle) {
                paint(x, y);
            }
        }
    }
    // Holds the overlay's pixels, where its top left corner lies in the capture, and the key that
    // means nothing is painted. It only points at the overlay buffer, which must stay alive during
    // the call.
    const LeftOut leftOut{
        PixelView{overlay.data(), window.Width(), window.Height(), window.Width()},
        Point{window.left, window.top}, key};
    EXPECT_EQ(Text(FindPicture(s.View(), Centre(wide), leftOut)), Text(wide));
    // Read as the screen, the lines would cut the picture.
    EXPECT_NE(Text(FindPicture(s.View(), Centre(wide))), Text(wide));
}

}  // namespace
