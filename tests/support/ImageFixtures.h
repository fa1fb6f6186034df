// PNG fixtures made in the tests: pictures written with LodePNG into a
// temporary folder, and PNG files read back.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Rgba {
    unsigned char r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
void PrintTo(const Rgba& c, std::ostream* os);

// Writes a w x h RGBA PNG whose pixel (x, y) is pixel(x, y); true on success.
bool WritePng(const std::string& path, unsigned w, unsigned h,
              const std::function<Rgba(unsigned x, unsigned y)>& pixel);
// A w x h picture of one colour.
bool WriteFlatPng(const std::string& path, unsigned w, unsigned h, Rgba colour);

// Reads a PNG as RGBA; false when it cannot be decoded.
bool ReadPng(const std::string& path, unsigned& w, unsigned& h, std::vector<unsigned char>& rgba);

// Texel (x, y) of an image slot (or of its blurred copy).
Rgba SlotTexel(int slot, int x, int y);
Rgba BlurTexel(int slot, int x, int y);

// Bytes of a PNG whose header claims w x h but that holds no picture data:
// a file that would ask for a huge allocation.
std::vector<unsigned char> PngHeaderClaiming(unsigned w, unsigned h);
