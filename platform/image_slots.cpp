// The texels and frame layout of the 105 image slots, and their blurred
// copies.
#include "VorlSys.h"

#include <algorithm>

std::vector<unsigned char> Image[kImageSlots];
std::vector<unsigned char> ImageBlur[kImageSlots];
int32_t iFramesW[kImageSlots];
float iFramesWz[kImageSlots];
int32_t iSize[kImageSlots];
uint32_t ImageVersion[kImageSlots];
uint32_t ImageBlurVersion[kImageSlots];
int32_t MaxTextureEdge = 4096;

void TouchImage(int slot) {
    if (slot < 0 || slot >= kImageSlots) return;
    ImageVersion[slot] += 1;
    if (ImageVersion[slot] == 0) ImageVersion[slot] = 1;   // 0 means "never made"
}

// A small box blur (radius 2, two passes) of the slot's texels, alpha
// included, so a blurred sprite softens at its edges too.
void MakeBlurCopy(int slot) {
    if (slot < 0 || slot >= kImageSlots) return;
    const int e = iSize[slot];
    const std::vector<unsigned char>& src = Image[slot];
    if (e <= 0 || src.size() < static_cast<size_t>(e) * e * 4) return;
    if (ImageBlurVersion[slot] == ImageVersion[slot] && ImageBlur[slot].size() == src.size()) return;
    const int r = 2;
    std::vector<unsigned char> tmp(src.size());
    std::vector<unsigned char>& dst = ImageBlur[slot];
    dst.assign(src.size(), 0);
    for (int y = 0; y < e; y++)
        for (int x = 0; x < e; x++)
            for (int c = 0; c < 4; c++) {
                int sum = 0, n = 0;
                for (int k = std::max(0, x - r); k <= std::min(e - 1, x + r); k++, n++)
                    sum += src[(static_cast<size_t>(y) * e + k) * 4 + c];
                tmp[(static_cast<size_t>(y) * e + x) * 4 + c] = static_cast<unsigned char>(sum / n);
            }
    for (int y = 0; y < e; y++)
        for (int x = 0; x < e; x++)
            for (int c = 0; c < 4; c++) {
                int sum = 0, n = 0;
                for (int k = std::max(0, y - r); k <= std::min(e - 1, y + r); k++, n++)
                    sum += tmp[(static_cast<size_t>(k) * e + x) * 4 + c];
                dst[(static_cast<size_t>(y) * e + x) * 4 + c] = static_cast<unsigned char>(sum / n);
            }
    ImageBlurVersion[slot] = ImageVersion[slot];
}
