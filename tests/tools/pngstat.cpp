// Prints the size and colour statistics of a PNG file, for the end-to-end
// tests: "<width> <height> <mean red> <mean green> <mean blue> <non-black %>
// <min alpha>". Given a rectangle (left, top, width, height in pixels) after
// the file name, the colour statistics are of that part of the picture only.
#include <lodepng.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        fprintf(stderr, "usage: pngstat FILE.png [LEFT TOP WIDTH HEIGHT]\n");
        return 2;
    }
    std::vector<unsigned char> px;
    unsigned w = 0, h = 0;
    if (lodepng::decode(px, w, h, argv[1]) != 0 || w == 0 || h == 0) {
        fprintf(stderr, "pngstat: cannot decode %s\n", argv[1]);
        return 1;
    }
    // The part measured, held within the picture.
    long x0 = 0, y0 = 0, x1 = w, y1 = h;
    if (argc == 6) {
        x0 = atol(argv[2]);
        y0 = atol(argv[3]);
        x1 = x0 + atol(argv[4]);
        y1 = y0 + atol(argv[5]);
        if (x0 < 0) x0 = 0;
        if (y0 < 0) y0 = 0;
        if (x1 > static_cast<long>(w)) x1 = w;
        if (y1 > static_cast<long>(h)) y1 = h;
        if (x1 <= x0 || y1 <= y0) {
            fprintf(stderr, "pngstat: the rectangle lies outside the picture\n");
            return 1;
        }
    }
    double sum[3] = {0, 0, 0};
    size_t lit = 0;
    int minAlpha = 255;
    for (long y = y0; y < y1; y++) {
        for (long x = x0; x < x1; x++) {
            const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            for (int c = 0; c < 3; c++) sum[c] += p[c];
            if (p[0] > 16 || p[1] > 16 || p[2] > 16) lit++;
            if (p[3] < minAlpha) minAlpha = p[3];
        }
    }
    double n = static_cast<double>(x1 - x0) * (y1 - y0);
    printf("%u %u %.1f %.1f %.1f %.1f %d\n", w, h, sum[0] / n, sum[1] / n, sum[2] / n, 100.0 * lit / n, minAlpha);
    return 0;
}
