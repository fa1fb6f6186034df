// "back_bg-1".."back_bg-14": one 128x128 picture per theme, tiled behind the
// level at half opacity. Every pattern repeats exactly every 128 pixels (or a
// divisor of it) so the tiling shows no seams, and the contrast stays low so
// tiles in front read clearly.
#include <cmath>

#include "datagen.h"
#include "themes.h"

namespace {

const float kPi = 3.14159265f;

float pattern(int p, int x, int y) {
    switch (p) {
        case 0: {   // large soft bricks, 32x16
            int row = y / 16, off = (row & 1) ? 16 : 0;
            int bx = (x + off) % 32, by = y % 16;
            if (by == 15 || bx == 31) return 0.f;
            if (by == 0 || bx == 0) return 0.75f;
            return 0.5f;
        }
        case 1: {   // slow waves
            float v = std::sin((x / 128.f) * 2 * kPi * 2 + std::sin((y / 128.f) * 2 * kPi) * 1.5f);
            float w = std::sin((y / 128.f) * 2 * kPi * 4 + std::cos((x / 128.f) * 2 * kPi) * 2.f);
            return 0.5f + 0.25f * v + 0.2f * w;
        }
        case 2: {   // rolling hills in bands
            float hgt = 24 + 10 * std::sin((x / 128.f) * 2 * kPi) + 5 * std::sin((x / 128.f) * 2 * kPi * 3);
            int band = y % 64;
            float hgt2 = 40 + 8 * std::sin((x / 128.f) * 2 * kPi * 2 + 1.3f);
            return (band > hgt ? 0.45f : 0.2f) + (band > hgt2 ? 0.35f : 0.f);
        }
        case 3: {   // panel grid
            int gx = x % 32, gy = y % 32;
            if (gx == 0 || gy == 0) return 0.8f;
            if (gx == 31 || gy == 31) return 0.1f;
            if ((gx == 4 || gx == 27) && (gy == 4 || gy == 27)) return 0.9f;
            return 0.45f;
        }
        case 4: {   // diagonal boards
            int d = (x + y) % 32;
            return d < 2 ? 0.1f : (d < 4 ? 0.7f : 0.45f + 0.1f * std::sin((x / 128.f) * 2 * kPi * 8));
        }
        case 5: {   // scattered stars / dots
            float v = 0.3f;
            float h = hashNoise(x, y, 77);
            if (h > 0.993f)
                v = 1.f;
            else if (h > 0.98f)
                v = 0.6f;
            return v;
        }
        default: {   // fish scales
            int cx = x % 16, cy = y % 16;
            int row = y / 16;
            if (row & 1) cx = (x + 8) % 16;
            float dx = cx - 8.f, dy = cy - 0.f;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 9.5f || d < 7.5f) return 0.4f + 0.2f * (cy / 16.f);
            return 0.8f;
        }
    }
}

}   // namespace

Image makeBackLayer(int theme) {
    const Theme& th = themeFor(theme);
    Image im(128, 128);
    Canvas cv(im);
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++) {
            float p = pattern(th.backPattern, x, y);
            float n = tileNoise(x / 16.f, y / 16.f, 8, theme) * 0.5f +
                      tileNoise(x / 4.f, y / 4.f, 32, theme + 50) * 0.2f;
            float t = p * 0.75f + n * 0.35f;
            cv.put(x, y, mix(th.back0, th.back1, t));
        }
    return im;
}
