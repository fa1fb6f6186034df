// Small RGBA picture type and the drawing primitives every picture family uses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

Rgba rgb(int r, int g, int b, int a = 255);
Rgba mix(Rgba a, Rgba b, float t);   // t = 0 gives a, 1 gives b
Rgba shade(Rgba c, float f);         // f < 1 darker, > 1 lighter
Rgba withAlpha(Rgba c, int a);

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;   // row-major RGBA
    Image() = default;
    Image(int width, int height);
    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);
};

// A drawing view onto an image: an origin and a clip rectangle. Sheet cells
// are canvases whose origin is the cell's top-left corner.
struct Canvas {
    Image* im;
    int ox, oy, cw, ch;
    Canvas(Image& image);
    Canvas(Image& image, int x, int y, int w, int h);
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < cw && y < ch; }
    Rgba get(int x, int y) const;
    void put(int x, int y, Rgba c);     // replace
    void blend(int x, int y, Rgba c);   // source-over
    void fill(int x, int y, int w, int h, Rgba c);
    void blendFill(int x, int y, int w, int h, Rgba c);
    void frame(int x, int y, int w, int h, Rgba c);
    void hline(int x0, int x1, int y, Rgba c);
    void vline(int x, int y0, int y1, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    void disc(float cx, float cy, float r, Rgba c);       // hard edge
    void softDisc(float cx, float cy, float r, Rgba c);   // anti-aliased edge
    void ring(float cx, float cy, float r0, float r1, Rgba c);
    void clear(Rgba c = Rgba());
    // Pixel map: one character per pixel, '.' or ' ' transparent, others looked
    // up in the key/colour lists; scale > 1 draws blocks.
    void pattern(int x, int y, const char* const* rows, int nrows, const char* keys, const Rgba* cols, int scale = 1,
                 bool mirror = false);
};

Canvas cell(Image& sheet, int cellSize, int frame);

// Writes an RGBA PNG; pixels that the loader would key out are nudged so the
// art never vanishes by accident. Returns false on failure.
bool savePng(const Image& im, const std::string& path);

// Deterministic hash noise in 0..1.
float hashNoise(int x, int y, int seed);
// Smooth value noise that repeats every `period` pixels in x and y.
float tileNoise(float x, float y, int period, int seed);
