/*
 * Test helpers for PNG files and image slots. WritePng packs a callback's colours into a buffer of
 * 4 bytes per pixel for LodePNG to encode, and ReadPng copies LodePNG's decoded buffer into a
 * vector. SlotTexel and BlurTexel read bounds-checked texels of the global Image and ImageBlur
 * slots. PngHeaderClaiming builds its PNG bytes by hand and computes each chunk's CRC-32 itself.
 */
#include "ImageFixtures.h"

#include <lodepng.h>

#include <cstdlib>
#include <ostream>

#include "VorlSys.h"

void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

bool WritePng(const std::string& path, unsigned w, unsigned h,
              const std::function<Rgba(unsigned x, unsigned y)>& pixel) {
    // The size is computed in size_t rather than unsigned. Rows are packed with no padding, with x
    // running fastest.
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    for (unsigned y = 0; y < h; y++)
        for (unsigned x = 0; x < w; x++) {
            const Rgba c = pixel(x, y);
            unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return lodepng_encode32_file(path.c_str(), px.data(), w, h) == 0;
}

bool WriteFlatPng(const std::string& path, unsigned w, unsigned h, Rgba colour) {
    return WritePng(path, w, h, [&](unsigned, unsigned) { return colour; });
}

bool ReadPng(const std::string& path, unsigned& w, unsigned& h, std::vector<unsigned char>& rgba) {
    unsigned char* out = nullptr;
    const unsigned err = lodepng_decode32_file(&out, &w, &h, path.c_str());
    if (err) {
        free(out);
        return false;
    }
    rgba.assign(out, out + static_cast<size_t>(w) * h * 4);
    free(out);
    return true;
}

static Rgba TexelOf(const std::vector<unsigned char>& img, int slot, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * iSize[slot] + x) * 4;
    // Coordinates outside the iSize[slot] square, or an index past the end of the data, return the
    // fixed colour {1, 2, 3, 4} instead of a read.
    if (x < 0 || y < 0 || x >= iSize[slot] || y >= iSize[slot] || i + 3 >= img.size()) return Rgba{1, 2, 3, 4};
    return Rgba{img[i], img[i + 1], img[i + 2], img[i + 3]};
}

Rgba SlotTexel(int slot, int x, int y) { return TexelOf(Image[slot], slot, x, y); }
Rgba BlurTexel(int slot, int x, int y) { return TexelOf(ImageBlur[slot], slot, x, y); }

static uint32_t Crc32(const unsigned char* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; i++) {
        c ^= p[i];
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in only then, without a branch.
        for (int k = 0; k < 8; k++) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

static void PutBE(std::vector<unsigned char>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<unsigned char>(x >> s));
}

std::vector<unsigned char> PngHeaderClaiming(unsigned w, unsigned h) {
    std::vector<unsigned char> v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> chunk = {'I', 'H', 'D', 'R'};
    PutBE(chunk, w);
    PutBE(chunk, h);
    chunk.insert(chunk.end(), {8, 6, 0, 0, 0});   // 8-bit RGBA
    // The IHDR length of 13 bytes goes first. The CRC after the chunk covers the type and data but
    // not this length.
    PutBE(v, 13);
    v.insert(v.end(), chunk.begin(), chunk.end());
    PutBE(v, Crc32(chunk.data(), chunk.size()));
    // An empty IEND ends it.
    const unsigned char iend[4] = {'I', 'E', 'N', 'D'};
    PutBE(v, 0);
    v.insert(v.end(), iend, iend + 4);
    PutBE(v, Crc32(iend, 4));
    return v;
}
