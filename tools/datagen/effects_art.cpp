// Light pictures tinted when drawn: the particle sheet, the exit's swirl and
// ring, and the stripes of the level intro card. All are white or grey with
// alpha so the game's tint gives them their colour.
#include <cmath>

#include "datagen.h"

namespace {

const float kPi = 3.14159265f;

// The loops assume a 32x32 cell. The star's radius swings between r*inner and r: the fourth power
// of |cos(a*points/2)| peaks `points` times around the circle. For example, with 4 points, a = 0
// gives edge r and a = π/4 gives r*inner.
void star(Canvas& c, float cx, float cy, float r, int points, float inner, float rot) {
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float a = std::atan2(dy, dx) + rot, d = std::sqrt(dx * dx + dy * dy);
            float k = std::pow(std::fabs(std::cos(a * points / 2.f)), 4.f);
            float edge = r * (inner + (1 - inner) * k);
            // Antialiasing: a pixel whose centre lies exactly on the edge gets coverage 0.5, and
            // one a pixel inside gets full coverage.
            float cov = std::min(1.f, std::max(0.f, edge - d + 0.5f));
            if (cov > 0) c.blend(x, y, rgb(255, 255, 255, (int)(255 * cov)));
        }
    c.softDisc(cx, cy, r * 0.25f, rgb(255, 255, 255));
}

// Alpha falls from `alpha` at the centre to 0 at r as (1-d)^power. With power 2, halfway out gives
// a quarter of alpha.
void glow(Canvas& c, float cx, float cy, float r, float power, int alpha, int grey = 255) {
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy) / r;
            if (d >= 1) continue;
            float a = std::pow(1 - d, power);
            c.blend(x, y, rgb(grey, grey, grey, (int)(alpha * a)));
        }
}

// The radius is scaled per pixel by noise, which gives a ragged outline. Grey runs from 80% at the
// rim to 100% at the centre, and alpha is full wherever d <= 0.6.
void blob(Canvas& c, float cx, float cy, float r, int seed, int grey, int alpha) {
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float n = tileNoise(x / 5.f, y / 5.f, 7, seed) * 0.5f + 0.75f;
            float d = std::sqrt(dx * dx + dy * dy) / (r * n);
            if (d >= 1) continue;
            int g = (int)(grey * (0.8f + 0.2f * (1 - d)));
            c.blend(x, y, rgb(g, g, g, (int)(alpha * std::min(1.f, (1 - d) * 2.5f))));
        }
}

void flame(Canvas& c, int seed, float h) {
    // a teardrop pointing up, hot core
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            float u = (x + 0.5f - 16) / 9.f, v = (y + 0.5f - 18) / (9.f * h);
            // Above the centre (v < 0) the width narrows linearly to the tip, reaching 0.01 at v =
            // -1.1; below the centre it follows a half circle.
            float w = v < 0 ? (1 + v * 0.9f) : std::sqrt(std::max(0.f, 1 - v * v));
            float wobble = tileNoise(x / 4.f, y / 4.f, 8, seed) * 0.35f;
            // The 0.01 floor keeps the division finite at the tip.
            float d = std::fabs(u) / (std::max(0.01f, w) + wobble * 0.4f);
            if (v < -1.1f || v > 1 || d >= 1) continue;
            float core = 1 - d;
            // Grey runs from 190 at the rim to 255 at the core.
            int g = (int)(190 + 65 * core);
            c.blend(x, y, rgb(g, g, g, (int)(255 * std::min(1.f, core * 2.2f))));
        }
}

}   // namespace

// A 12x12 grid of 32-pixel frames. The row picks the particle kind and the column varies it, and
// seed is the frame number, so each frame's noise differs but is the same on every run.
Image makeParticles() {
    Image im(384, 384);
    for (int row = 0; row < 12; row++)
        for (int col = 0; col < 12; col++) {
            Canvas c = cell(im, 32, row * 12 + col);
            int seed = row * 12 + col;
            float jitter = hashNoise(col, row, 3);
            switch (row) {
                case 0:   // stars
                    // Columns 0-5 get 4 points and 6-11 get 5. The radius cycles 7, 9, 11, 13, and
                    // the rotation grows by 0.3 rad per column.
                    star(c, 16, 16, 7 + (col % 4) * 2.f, col < 6 ? 4 : 5, 0.18f, col * 0.3f);
                    glow(c, 16, 16, 12, 2, 90);
                    break;
                case 1:   // sphere pickup: orbs and rings
                    if (col < 6) {
                        glow(c, 16, 16, 13, 1.5f, 140);
                        c.softDisc(16, 16, 4 + col * 0.6f, rgb(255, 255, 255));
                    } else {
                        // Column 6 draws a band from radius 5 to 7, and each later column moves it
                        // out by 1, up to 10-12 at column 11.
                        c.ring(16, 16, 5 + (col - 6), 7 + (col - 6), rgb(255, 255, 255, 230));
                        glow(c, 16, 16, 14, 2, 70);
                    }
                    break;
                case 2:   // exit burst: sparks and streaks
                    if (col % 2 == 0) {
                        // Even columns alternate the rotation between 0 and π/4, so column 0 gets
                        // 0, column 2 gets π/4, column 4 gets 0 again.
                        star(c, 16, 16, 9, 4, 0.1f, kPi / 4 * (col / 2 % 2));
                    } else {
                        // The horizontal streak is 19 pixels long, from alpha 255 at the centre to
                        // 39 at its ends; the vertical one fades 200, 150, 100, 50.
                        for (int k = -9; k <= 9; k++) c.blend(16 + k, 16, rgb(255, 255, 255, 255 - std::abs(k) * 24));
                        for (int k = -3; k <= 3; k++) c.blend(16, 16 + k, rgb(255, 255, 255, 200 - std::abs(k) * 50));
                        glow(c, 16, 16, 8, 2, 160);
                    }
                    break;
                case 3:   // glints
                    glow(c, 16, 16, 6 + col % 5, 1.2f, 230);
                    break;
                case 4:
                case 5:   // flames
                    flame(c, seed, 0.8f + jitter * 0.5f);
                    break;
                case 6:
                case 7:   // smoke puffs
                    blob(c, 16, 16, 9 + col % 4, seed, 170, 170);
                    break;
                case 8:
                case 9:   // explosion: fireballs
                    blob(c, 16, 16, 12, seed, 255, 255);
                    glow(c, 15, 15, 8, 1, 200);
                    break;
                case 10:
                case 11:   // dust, debris and sparks
                    if (col < 6) {
                        int n = 3 + col % 3;
                        for (int k = 0; k < n; k++) {
                            // Three to five squares at positions offset by hashNoise times 12.
                            // Each gets a brighter top row at 606.
                            int x = 10 + (int)(hashNoise(k, seed, 8) * 12), y = 10 + (int)(hashNoise(seed, k, 9) * 12);
                            int s = 2 + (int)(hashNoise(k, k, seed) * 3);
                            c.fill(x, y, s, s, rgb(220, 220, 220));
                            c.fill(x, y, s, 1, rgb(255, 255, 255));
                        }
                    } else {
                        c.softDisc(16, 16, 2.5f, rgb(255, 255, 255));
                        for (int k = -6; k <= 6; k++)
                            c.blend(16 + k, 16 + k / 3, rgb(255, 255, 255, 230 - std::abs(k) * 30));
                        glow(c, 16, 16, 7, 2, 150);
                    }
                    break;
            }
        }
    return im;
}

// cos(3a) makes three arms, and d*0.22 twists them with distance. The fade is zero at the centre,
// ramping over the first 4 pixels, and zero again at radius 31.
Image makeSwirl() {
    Image im(64, 64);
    Canvas c(im);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 31) continue;
            float a = std::atan2(dy, dx);
            float arm = std::cos(3 * a + d * 0.22f);
            float fade = (1 - d / 31) * std::min(1.f, d / 4);
            float v = std::max(0.f, arm) * fade;
            if (v > 0.01f) c.blend(x, y, rgb(255, 255, 255, (int)(255 * std::min(1.f, v * 1.6f))));
        }
    return im;
}

// Two Gaussian bands: a main one at radius 24 and a 0.4 one at 18. At d = 24 the value is almost
// exactly 1, giving alpha 255; nothing is drawn beyond 31.5.
Image makeRing() {
    Image im(64, 64);
    Canvas c(im);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
            float d = std::sqrt(dx * dx + dy * dy);
            float v = std::exp(-(d - 24) * (d - 24) / 10.f) + 0.4f * std::exp(-(d - 18) * (d - 18) / 3.f);
            if (d > 31.5f) v = 0;
            if (v > 0.01f) c.blend(x, y, rgb(255, 255, 255, (int)(255 * std::min(1.f, v))));
        }
    return im;
}

// Two 60x60 frames side by side: frame 0 draws rows 6-23 and frame 1 rows 36-53. put overwrites
// rather than blends, the 3-pixel diagonal stripes alternate alpha 200 and 120, and the first and
// last rows of each band are solid.
Image makeStripes() {
    Image im(120, 60);
    for (int f = 0; f < 2; f++) {
        Canvas c = cell(im, 60, f);
        int y0 = f == 0 ? 6 : 36, y1 = f == 0 ? 24 : 54;
        for (int y = y0; y < y1; y++)
            for (int x = 0; x < 60; x++) {
                int a = ((x + y) / 3) % 2 ? 200 : 120;
                if (y == y0 || y == y1 - 1) a = 255;
                c.put(x, y, rgb(255, 255, 255, a));
            }
    }
    return im;
}
