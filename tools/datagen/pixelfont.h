// The house bitmap font: 95 printable glyphs on a grid 9 rows high (rows 0..6
// above the baseline, 7..8 descenders), each glyph as wide as it needs.
#pragma once
#include "image.h"

struct Glyph {
    int width;             // columns
    const char* rows[9];   // '#' is ink
};

const Glyph& glyphFor(char c);             // codes 32..126; anything else gives the space
int textWidth(const char* s, int scale);   // pixels, one column of spacing per glyph
// Draws text with its top-left at (x, y); returns the width drawn.
int drawText(Canvas& cv, int x, int y, const char* s, Rgba c, int scale = 1);
// Same, centred on x.
int drawTextCentred(Canvas& cv, int cx, int y, const char* s, Rgba c, int scale = 1);
// Text with a one-pixel (times scale) dark outline for use on busy pictures.
void drawTextOutlined(Canvas& cv, int cx, int y, const char* s, Rgba c, Rgba outline, int scale = 1);

// The tiny 3x5 digit set used for frame numbers on the contact sheets.
void drawTinyNumber(Canvas& cv, int x, int y, int n, Rgba c);

// Tiny capitals five rows high (most 3 columns wide, M, N and W wider), for
// labels on key caps and words on small cards; other characters give a gap.
int tinyTextWidth(const char* s);
int drawTinyText(Canvas& cv, int x, int y, const char* s, Rgba c);
int drawTinyTextCentred(Canvas& cv, int cx, int y, const char* s, Rgba c);
