/*
 * Provides the RGBA image store, colour helpers, a drawing canvas, PNG output and tiling value
 * noise. An Image holds width*height*4 bytes row by row and ignores reads and writes outside its
 * bounds. A Canvas is a window (ox, oy, cw, ch) into one Image. Every primitive goes through put
 * or blend, which test the point with inside() before offsetting it into the image. put overwrites
 * a texel, blend composites over it, and each shape primitive uses one of the two.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <lodepng.h>

// Rounds to the nearest value by adding 0.5 before truncating, and clamps to 0..255: 254.6 gives
// 255 and -3 gives 0.
static uint8_t clamp8(float v) { return (uint8_t)std::max(0.f, std::min(255.f, v + 0.5f)); }

// Each channel is clamped to 0..255 before narrowing, so rgb(300, -5, 0) gives red 255 and green
// 0.
Rgba rgb(int r, int g, int b, int a) {
    return Rgba{(uint8_t)std::clamp(r, 0, 255), (uint8_t)std::clamp(g, 0, 255), (uint8_t)std::clamp(b, 0, 255),
                (uint8_t)std::clamp(a, 0, 255)};
}

// Linear blend of all four channels. t=0 gives a and t=1 gives b; t outside 0..1 extrapolates,
// with the result clamped.
Rgba mix(Rgba a, Rgba b, float t) {
    return Rgba{clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t),
                clamp8(a.a + (b.a - a.a) * t)};
}

// An f at or below 1 scales the colour toward black. Above 1, f-1 is the share of the way to
// white: shade(c, 1.2) moves each channel 20% toward 255. Alpha is kept.
Rgba shade(Rgba c, float f) {
    if (f <= 1) return Rgba{clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f), c.a};
    float t = f - 1;
    return Rgba{clamp8(c.r + (255 - c.r) * t), clamp8(c.g + (255 - c.g) * t), clamp8(c.b + (255 - c.b) * t), c.a};
}

Rgba withAlpha(Rgba c, int a) {
    c.a = (uint8_t)std::clamp(a, 0, 255);
    return c;
}

// Pixels start as all-zero bytes, which is transparent black.
Image::Image(int width, int height) : w(width), h(height), px((size_t)width * height * 4, 0) {}

Rgba Image::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return Rgba();
    // Row-major, four bytes per texel in r, g, b, a order. The size_t cast keeps y*w from
    // overflowing int.
    const uint8_t* p = &px[((size_t)y * w + x) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = &px[((size_t)y * w + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Covers either the whole image or a window with its origin at (x, y). Canvas coordinates are
// relative to that origin.
Canvas::Canvas(Image& image) : im(&image), ox(0), oy(0), cw(image.w), ch(image.h) {}
Canvas::Canvas(Image& image, int x, int y, int w, int h) : im(&image), ox(x), oy(y), cw(w), ch(h) {}

Canvas cell(Image& sheet, int cellSize, int frame) {
    // Frames run left to right, then top to bottom. On a 256-wide sheet with 32-texel cells, frame
    // 9 sits at column 1, row 1, which is (32, 32).
    int cols = sheet.w / cellSize;
    return Canvas(sheet, (frame % cols) * cellSize, (frame / cols) * cellSize, cellSize, cellSize);
}

Rgba Canvas::get(int x, int y) const {
    if (!inside(x, y)) return Rgba();
    return im->get(ox + x, oy + y);
}

void Canvas::put(int x, int y, Rgba c) {
    if (inside(x, y)) im->set(ox + x, oy + y, c);
}

void Canvas::blend(int x, int y, Rgba c) {
    // Fully transparent sources change nothing, and opaque ones simply overwrite.
    if (!inside(x, y) || c.a == 0) return;
    if (c.a == 255) {
        put(x, y, c);
        return;
    }
    Rgba d = get(x, y);
    // Source-over compositing with straight (non-premultiplied) colour. Output alpha is sa +
    // da(1-sa), and the colour is the alpha-weighted mix divided by it. For example, alpha 128
    // over an opaque texel gives oa 1 and roughly half of each colour.
    float sa = c.a / 255.f, da = d.a / 255.f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    Rgba o;
    o.r = clamp8((c.r * sa + d.r * da * (1 - sa)) / oa);
    o.g = clamp8((c.g * sa + d.g * da * (1 - sa)) / oa);
    o.b = clamp8((c.b * sa + d.b * da * (1 - sa)) / oa);
    o.a = clamp8(oa * 255);
    put(x, y, o);
}

// fill and clear overwrite with put. frame, the lines, the discs, ring and pattern composite with
// blend.
void Canvas::fill(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) put(i, j, c);
}

void Canvas::blendFill(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) blend(i, j, c);
}

void Canvas::frame(int x, int y, int w, int h, Rgba c) {
    hline(x, x + w - 1, y, c);
    hline(x, x + w - 1, y + h - 1, c);
    vline(x, y, y + h - 1, c);
    vline(x + w - 1, y, y + h - 1, c);
}

void Canvas::hline(int x0, int x1, int y, Rgba c) {
    // The endpoints may come in either order, and both are drawn.
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; x++) blend(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, Rgba c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; y++) blend(x, y, c);
}

// Integer Bresenham line that visits both endpoints. err carries the accumulated error, so each
// step moves in x, in y or in both.
void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::disc(float cx, float cy, float r, Rgba c) {
    // The bounding box is padded by one texel on every side. Each texel is tested at its centre
    // (x+0.5, y+0.5).
    int x0 = (int)std::floor(cx - r - 1), x1 = (int)std::ceil(cx + r + 1);
    int y0 = (int)std::floor(cy - r - 1), y1 = (int)std::ceil(cy + r + 1);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) blend(x, y, c);
        }
}

void Canvas::softDisc(float cx, float cy, float r, Rgba c) {
    int x0 = (int)std::floor(cx - r - 1), x1 = (int)std::ceil(cx + r + 1);
    int y0 = (int)std::floor(cy - r - 1), y1 = (int)std::ceil(cy + r + 1);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            // Coverage falls linearly over one texel around the radius: a centre at distance r
            // gets 0.5, r-0.5 or less gets 1, and r+0.5 or more gets 0. The colour's alpha is
            // scaled by this coverage before blending.
            float cov = std::clamp(r - d + 0.5f, 0.f, 1.f);
            if (cov > 0) blend(x, y, withAlpha(c, (int)(c.a * cov + 0.5f)));
        }
}

void Canvas::ring(float cx, float cy, float r0, float r1, Rgba c) {
    int x0 = (int)std::floor(cx - r1 - 1), x1 = (int)std::ceil(cx + r1 + 1);
    int y0 = (int)std::floor(cy - r1 - 1), y1 = (int)std::ceil(cy + r1 + 1);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            // Coverage is the smaller of the outer and inner edge values, so the ring fades on
            // both sides.
            float cov = std::min(std::clamp(r1 - d + 0.5f, 0.f, 1.f), std::clamp(d - r0 + 0.5f, 0.f, 1.f));
            if (cov > 0) blend(x, y, withAlpha(c, (int)(c.a * cov + 0.5f)));
        }
}

void Canvas::clear(Rgba c) { fill(0, 0, cw, ch, c); }

void Canvas::pattern(int x, int y, const char* const* rows, int nrows, const char* keys, const Rgba* cols, int scale,
                     bool mirror) {
    for (int j = 0; j < nrows; j++) {
        int len = (int)std::strlen(rows[j]);
        for (int i = 0; i < len; i++) {
            char ch = rows[j][i];
            if (ch == '.' || ch == ' ') continue;
            const char* k = std::strchr(keys, ch);
            // Characters missing from keys are skipped, as are '.' and space.
            if (!k) continue;
            Rgba c = cols[k - keys];
            // Mirroring flips each row within its own length.
            int px = mirror ? (len - 1 - i) : i;
            for (int b = 0; b < scale; b++)
                for (int a = 0; a < scale; a++) blend(x + px * scale + a, y + j * scale + b, c);
        }
    }
}

bool savePng(const Image& im, const std::string& path) {
    std::vector<uint8_t> data = im.px;
    // Works on a copy, so the image itself is left unchanged.
    for (size_t i = 0; i < data.size(); i += 4) {
        uint8_t& r = data[i];
        uint8_t& g = data[i + 1];
        uint8_t& b = data[i + 2];
        uint8_t a = data[i + 3];
        // Fully transparent texels also get zero colour.
        if (a == 0) {
            r = g = b = 0;
            continue;
        }
        if (r > 250 && g <= 4 && b > 250) g = 8;   // would turn transparent as magenta
        if (r <= 4 && g > 250 && b > 250) r = 8;   // ... or as cyan
    }
    lodepng::State st;
    st.info_raw.colortype = LCT_RGBA;
    st.info_raw.bitdepth = 8;
    st.info_png.color.colortype = LCT_RGBA;
    st.info_png.color.bitdepth = 8;
    // Turns off lodepng's automatic colour-type choice, so the file is written as 8-bit RGBA.
    st.encoder.auto_convert = 0;
    st.encoder.zlibsettings.windowsize = 2048;
    std::vector<unsigned char> png;
    unsigned err = lodepng::encode(png, data, (unsigned)im.w, (unsigned)im.h, st);
    // Returns false if either encoding or writing the file fails.
    if (err) return false;
    return lodepng::save_file(png, path) == 0;
}

float hashNoise(int x, int y, int seed) {
    // Multiplies each coordinate and the seed by a large odd constant, then mixes the bits with
    // xor-shifts. The low 24 bits are scaled to 0..1 inclusive.
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / 16777215.f;
}

float tileNoise(float x, float y, int period, int seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = (int)fx, iy = (int)fy;
    float tx = x - fx, ty = y - fy;
    // The smoothstep 3t²-2t³ gives the interpolation zero slope at the lattice points.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int a, int b) {
        // Lattice coordinates wrap modulo period, negatives included (a=-1 with period 8 gives 7),
        // so the noise repeats every period units.
        a = ((a % period) + period) % period;
        b = ((b % period) + period) % period;
        return hashNoise(a, b, seed);
    };
    // Bilinear blend of the four surrounding lattice values.
    float v0 = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    float v1 = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return v0 + (v1 - v0) * ty;
}
