// Prints the size and colour statistics of a PNG file, for the end-to-end
// tests: "<width> <height> <mean red> <mean green> <mean blue> <non-black %>
// <min alpha>".
#include <lodepng.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: pngstat FILE.png\n");
        return 2;
    }
    std::vector<unsigned char> px;
    unsigned w = 0, h = 0;
    if (lodepng::decode(px, w, h, argv[1]) != 0 || w == 0 || h == 0) {
        fprintf(stderr, "pngstat: cannot decode %s\n", argv[1]);
        return 1;
    }
    double sum[3] = {0, 0, 0};
    size_t lit = 0;
    int minAlpha = 255;
    for (size_t i = 0; i < static_cast<size_t>(w) * h; i++) {
        const unsigned char* p = &px[i * 4];
        for (int c = 0; c < 3; c++) sum[c] += p[c];
        if (p[0] > 16 || p[1] > 16 || p[2] > 16) lit++;
        if (p[3] < minAlpha) minAlpha = p[3];
    }
    double n = static_cast<double>(w) * h;
    printf("%u %u %.1f %.1f %.1f %.1f %d\n", w, h, sum[0] / n, sum[1] / n, sum[2] / n, 100.0 * lit / n, minAlpha);
    return 0;
}
