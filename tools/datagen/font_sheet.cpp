// The game font "entplain": 96 frames of 32x32, frame n is character 32 + n.
// Text is drawn glyph by glyph centred on the pen, and the pen starts 14 units
// after the string's start, so the run of a character begins at column 2 of
// its cell and is (width - 1) columns long; each glyph's ink is centred in that
// run and never leaves it.
#include <algorithm>

#include "datagen.h"
#include "pixelfont.h"

namespace {

const int kFontWidths[95] = {15, 5,  12, 19, 15, 22, 15, 5,  10, 10, 15, 15, 5,  15, 5,  15,   // space .. /
                             16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 5,  5,  15, 15, 15, 15,   // 0 .. ?
                             25, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 22, 15, 15,   // @ .. O
                             15, 15, 15, 15, 15, 15, 16, 22, 15, 15, 15, 10, 15, 10, 12, 16,   // P .. _
                             5,  15, 15, 15, 15, 15, 15, 15, 15, 5,  10, 15, 5,  25, 15, 15,   // ` .. o
                             15, 15, 15, 15, 15, 15, 15, 22, 15, 15, 15, 11, 5,  12, 25};      // p .. ~

const int kScale = 2;      // font pixels per glyph-grid cell
const int kTop = 9;        // cell row of the glyph grid's top (caps stand on row 22)
const int kRunStart = 2;   // cell column where a character's run begins

}   // namespace

int fontAdvance(int code) {
    if (code < 32 || code > 126) return 0;
    return kFontWidths[code - 32] - 1;
}

Image makeFontSheet() {
    Image sheet(512, 192);
    const Rgba white = rgb(255, 255, 255);
    const Rgba shadow = rgb(0, 0, 0, 170);
    for (int code = 33; code <= 126; code++) {
        Canvas cv = cell(sheet, 32, code - 32);
        const Glyph& g = glyphFor((char)code);
        int adv = fontAdvance(code);
        int inkW = g.width * kScale + 1;   // the shadow adds one column
        int x0 = kRunStart + std::max(0, (adv - inkW) / 2);
        char s[2] = {(char)code, 0};
        drawText(cv, x0 + 1, kTop + 1, s, shadow, kScale);
        drawText(cv, x0, kTop, s, white, kScale);
    }
    return sheet;
}
