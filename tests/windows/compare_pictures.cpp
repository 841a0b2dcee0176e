// compare-pictures A.png B.png
//
// Compares two pictures of the same size pixel by pixel and prints
// "<differing> <farthest>": how many pixels differ, and for those the
// farthest distance (in pixels, at most 9) from a differing pixel to the
// nearest pixel of the same colour in the other picture. Exit status 2 when
// a picture cannot be read or the sizes differ.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // RGBA as read, one word a pixel
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool Read(const char* path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0) {
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(static_cast<size_t>(image.width) * image.height);
    return png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0;
}

// Distance to the nearest pixel of `colour` in `picture` around (x, y).
int Nearest(const Picture& picture, int x, int y, uint32_t colour) {
    constexpr int kFar = 9;
    for (int d = 0; d < kFar; ++d) {
        for (int dy = -d; dy <= d; ++dy) {
            for (int dx = -d; dx <= d; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != d) {
                    continue;
                }
                const int px = x + dx;
                const int py = y + dy;
                if (px >= 0 && py >= 0 && px < picture.width && py < picture.height &&
                    picture.At(px, py) == colour) {
                    return d;
                }
            }
        }
    }
    return kFar;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare-pictures A.png B.png\n");
        return 2;
    }
    Picture a;
    Picture b;
    if (!Read(argv[1], a) || !Read(argv[2], b)) {
        std::fprintf(stderr, "compare-pictures: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    if (a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "compare-pictures: %dx%d against %dx%d\n", a.width, a.height, b.width,
                     b.height);
        return 2;
    }
    long differing = 0;
    int farthest = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                ++differing;
                farthest = std::max(
                    {farthest, Nearest(b, x, y, a.At(x, y)), Nearest(a, x, y, b.At(x, y))});
            }
        }
    }
    std::printf("%ld %d\n", differing, farthest);
    return 0;
}
