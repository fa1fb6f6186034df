// Menu pictures: the title logo, the framework logo of the loading screen, the
// menu backdrop pattern, the pause-menu icons, the option and editor buttons,
// the pack-grid cells and the main-menu buttons.
#include <cmath>
#include <vector>

#include "datagen.h"
#include "pixelfont.h"

namespace {

// Used for the phase of the five-pointed star shapes and for the wave icon's sine.
const float kPi = 3.14159265f;

// Ink mask of a text drawn at `scale`, with `pad` pixels free on every side.
struct Mask {
    // One byte per pixel, row-major. at() returns false outside the mask, so the dilation and
    // bevel tests treat everything past the border as empty.
    int w, h;
    std::vector<uint8_t> m;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && m[(size_t)y * w + x]; }
};

// The mask is the text's width plus pad on both sides, and 9 rows per scale unit plus pad. At
// scale 20 with pad 20 that is 180 + 40 = 220 rows. Any pixel with non-zero alpha after drawing
// counts as ink.
Mask textMask(const char* s, int scale, int pad) {
    int w = textWidth(s, scale) + 2 * pad, h = 9 * scale + 2 * pad;
    Image tmp(w, h);
    Canvas cv(tmp);
    drawText(cv, pad, pad, s, rgb(255, 255, 255), scale);
    Mask mk{w, h, std::vector<uint8_t>((size_t)w * h)};
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) mk.m[(size_t)y * w + x] = tmp.get(x, y).a > 0;
    return mk;
}

// Grows the ink by a disc of radius r: an empty pixel is set if any ink lies within Euclidean
// distance r. It reads only from a and writes to b, so pixels set in this pass do not spread
// further in the same pass. With r = 0 nothing changes.
Mask dilate(const Mask& a, int r) {
    Mask b = a;
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++) {
            if (a.at(x, y)) continue;
            bool hit = false;
            for (int j = -r; j <= r && !hit; j++)
                for (int i = -r; i <= r && !hit; i++)
                    if (i * i + j * j <= r * r && a.at(x + i, y + j)) hit = true;
            b.m[(size_t)y * a.w + x] = hit;
        }
    return b;
}

// Chunky block lettering: each font pixel a bevelled block, a vertical colour
// ramp, a thick dark outline and a soft drop shadow.
void blockTitle(Canvas& cv, int cx, int top, const char* s, int scale, Rgba c0, Rgba c1, Rgba outline) {
    const int pad = scale;
    // pad = scale leaves room for the growth. At scale 20 the strokes grow by 4 and the outline by
    // 6 more, and 10 < 20, so the outline is not clipped at the mask border.
    Mask ink = dilate(textMask(s, scale, pad), std::max(1, scale / 5));   // fuller strokes
    Mask out = dilate(ink, std::max(2, scale / 3));
    // dilate keeps the mask size, so ink and out share this origin. x0 centres the mask on cx, and
    // subtracting pad puts the first text row at top.
    int x0 = cx - ink.w / 2, y0 = top - pad;
    // Layer order is shadow, outline, face. The shadow and outline are blended, and the face is
    // written with put, so it replaces what lies beneath. The offset is 10 px at scale 20 and 6 at
    // scale 12.
    int sh = std::max(3, scale / 2);
    for (int y = 0; y < out.h; y++)
        for (int x = 0; x < out.w; x++)
            if (out.at(x, y)) cv.blend(x0 + x + sh, y0 + y + sh, rgb(0, 0, 0, 110));
    for (int y = 0; y < out.h; y++)
        for (int x = 0; x < out.w; x++)
            if (out.at(x, y)) cv.blend(x0 + x, y0 + y, outline);
    // The bevel band is scale/6 px wide, so 3 at scale 20. A stroke thinner than two bands is lit
    // on both sides, because the lit test is checked first.
    int b = std::max(1, scale / 6);
    for (int y = 0; y < ink.h; y++)
        for (int x = 0; x < ink.w; x++) {
            if (!ink.at(x, y)) continue;
            // t runs from 0 at the first text row to 1 seven scale units lower. It is clamped, so
            // rows added by the dilation below the glyphs keep c1.
            float t = (y - pad) / (float)(7 * scale);
            Rgba c = mix(c0, c1, std::min(1.f, std::max(0.f, t)));
            // bevel: lit where the stroke meets space above or to the left
            if (!ink.at(x, y - b) || !ink.at(x - b, y))
                c = shade(c, 1.35f);
            else if (!ink.at(x, y + b) || !ink.at(x + b, y))
                c = shade(c, 0.7f);
            cv.put(x0 + x, y0 + y, c);
        }
}

// For pixels inside a corner square, dx and dy give the distance to the arc centre. Coverage r +
// 0.5 − d softens one pixel of edge. With r = 5, the pixel at (x+1, y+2) has dx 4, dy 3 and d 5,
// so it gets cov 0.5. The pixel at (x, y+2) gives d ≈ 5.83, negative coverage, and is skipped.
// Pixels outside the corner squares are fully covered.
void roundRect(Canvas& cv, int x, int y, int w, int h, int r, Rgba c) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            int dx = 0, dy = 0;
            if (i < x + r)
                dx = x + r - i;
            else if (i >= x + w - r)
                dx = i - (x + w - r - 1);
            if (j < y + r)
                dy = y + r - j;
            else if (j >= y + h - r)
                dy = j - (y + h - r - 1);
            float d = std::sqrt((float)(dx * dx + dy * dy));
            float cov = std::min(1.f, std::max(0.f, r + 0.5f - d));
            if (dx == 0 || dy == 0) cov = 1;
            if (cov > 0) cv.blend(i, j, withAlpha(c, (int)(c.a * cov)));
        }
}

// Three layers, each blended: a dark rim, the body inset by one pixel, and a translucent light
// band over the upper half. A 64 px button uses corner radii 10, 9 and 8; a 32 px one uses 5, 4
// and 3.
void button(Canvas& cv, int size, Rgba base) {
    roundRect(cv, 1, 1, size - 2, size - 2, size / 6, shade(base, 0.45f));
    roundRect(cv, 2, 2, size - 4, size - 4, size / 6 - 1, base);
    roundRect(cv, 3, 3, size - 6, (size - 6) / 2, size / 6 - 2, withAlpha(shade(base, 1.25f), 120));
}

// ----------------------------------------------------------------- pictograms

void triangleRight(Canvas& cv, float cx, float cy, float r, Rgba c) {
    for (int y = (int)(cy - r); y <= (int)(cy + r); y++)
        for (int x = (int)(cx - r); x <= (int)(cx + r); x++) {
            // u is measured from a base edge at cx − 0.6r, with the tip 1.5r further, at cx +
            // 0.9r. The half-height v narrows linearly from about 0.99r at the base to 0 at the
            // tip, so the tip stays within the loop's x range.
            float u = (x + 0.5f - (cx - r * 0.6f)), v = std::fabs(y + 0.5f - cy);
            if (u >= 0 && u <= r * 1.5f && v <= (r * 1.5f - u) * 0.66f) cv.blend(x, y, c);
        }
}

// A pixel is a tooth where cos(a·teeth) > 0.2, giving `teeth` evenly spaced teeth of radius r over
// a body of 0.78r. The ring starts at 0.35r, and the centre is painted only if hole has non-zero
// alpha. The box is padded by 2 px.
void gear(Canvas& cv, float cx, float cy, float r, int teeth, Rgba c, Rgba hole) {
    for (int y = (int)(cy - r - 2); y <= (int)(cy + r + 2); y++)
        for (int x = (int)(cx - r - 2); x <= (int)(cx + r + 2); x++) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            float tooth = std::cos(a * teeth) > 0.2f ? r : r * 0.78f;
            if (d <= tooth && d >= r * 0.35f)
                cv.blend(x, y, c);
            else if (d < r * 0.35f && hole.a)
                cv.blend(x, y, hole);
        }
}

// Uses a fixed 32 px layout offset by (ox, oy). The cone widens by one pixel per column over 5
// columns. The two wave arcs share the centre (13, 16) but are drawn only from column 16
// rightward, so only their right halves appear.
void speaker(Canvas& cv, int ox, int oy, Rgba c) {
    cv.fill(ox + 5, oy + 13, 4, 6, c);
    for (int i = 0; i < 5; i++) cv.vline(ox + 9 + i, oy + 13 - i, oy + 18 + i, c);
    for (int y = 0; y < 32; y++)
        for (int x = 16; x < 30; x++) {
            float dx = x + 0.5f - 13, dy = y + 0.5f - 16;
            float d = std::sqrt(dx * dx + dy * dy);
            if ((d >= 5 && d <= 6.6f) || (d >= 9.5f && d <= 11.1f)) cv.put(ox + x, oy + y, c);
        }
}

// The head's vlines grow one pixel in half-height per column, starting from the tip at cx − len/2.
// With cx 40, len 18 and thick 5, the tip is at x 31, the head reaches x 41 with half-height 10,
// and the shaft covers x 36..48.
void arrowLeft(Canvas& cv, int cx, int cy, int len, int thick, Rgba c) {
    cv.fill(cx - len / 2 + thick, cy - thick / 2, len - thick, thick, c);
    for (int i = 0; i <= thick * 2; i++) cv.vline(cx - len / 2 + i, cy - i, cy + i, c);
}

}   // namespace

// ------------------------------------------------------------------ logo

Image makeLogo() {
    Image im(1024, 1024);
    Canvas cv(im);
    // a soft glow band behind the title, transparent outside rows 256..767
    for (int y = 300; y < 740; y++)
        for (int x = 40; x < 984; x++) {
            // An elliptical falloff centred on (512, 470) with half-axes 470 and 190. Alpha is
            // 120·(1−d)², so 120 at the centre and 0 at the rim.
            float dy = (y - 470) / 190.f, dx = (x - 512) / 470.f;
            float d = dx * dx + dy * dy;
            if (d < 1) cv.blend(x, y, rgb(40, 20, 90, (int)(120 * (1 - d) * (1 - d))));
        }
    blockTitle(cv, 512, 330, "TORVANE", 20, rgb(255, 214, 90), rgb(236, 84, 40), rgb(40, 16, 50));
    blockTitle(cv, 512, 560, "2018", 12, rgb(150, 230, 255), rgb(70, 120, 230), rgb(20, 20, 60));
    // the hero and a sphere flank the year
    drawSprite(cv, 10, 250, 548, 12);
    // The sphere is painted at 16×16 from layered soft discs, then each pixel is blown up to a 6×6
    // block at (690, 560). That gives a 96 px pixel-art sphere, with transparent pixels skipped.
    Image orb(16, 16);
    Canvas oc(orb);
    oc.softDisc(8, 8, 7, rgb(255, 220, 80, 90));
    oc.softDisc(8, 8, 5.5f, rgb(210, 120, 20));
    oc.softDisc(7.6f, 7.6f, 4.6f, rgb(255, 190, 50));
    oc.softDisc(7, 7, 3, rgb(255, 230, 120));
    oc.softDisc(6, 6, 1.4f, rgb(255, 255, 240));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            Rgba c = orb.get(x, y);
            if (c.a) cv.blendFill(690 + x * 6, 560 + y * 6, 6, 6, c);
        }
    return im;
}

Image makeFrameworkLogo() {
    Image im(800, 800);
    Canvas cv(im);
    // Three blended rounded layers: a translucent dark border, the body, and a translucent lighter
    // upper band.
    roundRect(cv, 40, 40, 720, 720, 90, rgb(18, 10, 40, 235));
    roundRect(cv, 56, 56, 688, 688, 78, rgb(44, 26, 92));
    roundRect(cv, 64, 64, 672, 330, 70, rgb(70, 44, 140, 120));
    // emblem: a bold V inside a square frame, like a picture in its frame
    auto segDist = [](float px, float py, float ax, float ay, float bx, float by) {
        float dx = bx - ax, dy = by - ay;
        float t = std::max(0.f, std::min(1.f, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
        float qx = ax + t * dx - px, qy = ay + t * dy - py;
        return std::sqrt(qx * qx + qy * qy);
    };
    for (int y = 110; y < 480; y++)
        for (int x = 200; x < 600; x++) {
            float fx = x + 0.5f, fy = y + 0.5f;
            // frame: a square ring with rounded corners
            float qx = std::max(std::fabs(fx - 400) - 150, 0.f), qy = std::max(std::fabs(fy - 290) - 150, 0.f);
            // Signed distance to a square of half-size 150 centred on (400, 290): positive
            // outside, negative inside. |box| < 14 selects a ring 28 px wide along its edge.
            float box = std::sqrt(qx * qx + qy * qy) +
                        std::min(std::max(std::fabs(fx - 400) - 150, std::fabs(fy - 290) - 150), 0.f);
            if (box > -14 && box < 14 && !(fy > 150 && fy < 430 && std::fabs(fx - 400) < 110 && fy < 250))
                cv.put(x, y, rgb(120, 220, 210));
            // The V is made of two segments meeting at (400, 400), stroked 34 px out from each,
            // with the outer 6 px darkened as an edge. It is drawn after the frame at each pixel,
            // so it covers it where they cross. The colour ramps from white at y 180 to teal at y
            // 400.
            float d = std::min(segDist(fx, fy, 300, 180, 400, 400), segDist(fx, fy, 500, 180, 400, 400));
            if (d < 34) {
                float t = (fy - 180) / 220.f;
                Rgba c = mix(rgb(255, 255, 255), rgb(150, 240, 220), std::max(0.f, std::min(1.f, t)));
                if (d > 28) c = shade(c, 0.75f);
                cv.put(x, y, c);
            }
        }
    blockTitle(cv, 400, 530, "VorlFrame", 10, rgb(255, 255, 255), rgb(180, 200, 255), rgb(20, 10, 40));
    drawTextCentred(cv, 400, 660, "GAME FRAMEWORK", rgb(170, 160, 220), 4);
    return im;
}

Image makeMenuBack() {
    Image im(512, 512);
    Canvas cv(im);
    // 512 holds eight 64 px squares each way in a checker of two greys. Each square has a lighter
    // 3 px top and left edge, a darker 3 px bottom and right edge, and a radius-10 dot on the
    // darker squares.
    for (int y = 0; y < 512; y++)
        for (int x = 0; x < 512; x++) {
            int cx = x % 64, cy = y % 64;
            bool alt = ((x / 64) + (y / 64)) & 1;
            float v = alt ? 0.86f : 0.7f;
            if (cx < 3 || cy < 3) v += 0.1f;
            if (cx > 60 || cy > 60) v -= 0.12f;
            float dx = cx - 31.5f, dy = cy - 31.5f;
            if (!alt && dx * dx + dy * dy < 100) v += 0.1f;
            // Noise with period 16 sampled at x/32 repeats every 512 px, the picture's own size,
            // so the backdrop tiles without a seam.
            float n = tileNoise(x / 32.f, y / 32.f, 16, 4) * 0.08f;
            int g = (int)(255 * std::min(1.f, v + n));
            cv.put(x, y, rgb(g, g, g));
        }
    return im;
}

Image makeIcons() {
    // 192 px is three 64 px cells across and down, room for frames 0..8.
    Image im(192, 192);
    // 0 resume
    {
        Canvas c = cell(im, 64, 0);
        c.softDisc(32, 32, 29, rgb(20, 70, 30));
        c.softDisc(32, 32, 27, rgb(70, 190, 90));
        c.softDisc(32, 26, 20, rgb(120, 230, 140, 90));
        triangleRight(c, 34, 32, 14, rgb(255, 255, 255));
    }
    // 1 quit: a door with an arrow leaving it
    {
        Canvas c = cell(im, 64, 1);
        c.softDisc(32, 32, 29, rgb(80, 20, 20));
        c.softDisc(32, 32, 27, rgb(210, 70, 60));
        c.softDisc(32, 26, 20, rgb(240, 130, 110, 90));
        // The door is a white slab with a dark inset that reaches the slab's bottom edge, leaving
        // a white frame open at the foot. A small white knob sits at (30, 32).
        c.fill(18, 16, 18, 32, rgb(255, 255, 255));
        c.fill(21, 19, 12, 29, rgb(150, 40, 36));
        c.fill(30, 32, 2, 3, rgb(255, 255, 255));
        arrowLeft(c, 40, 32, 18, 5, rgb(255, 255, 255));
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++) {
                Rgba p = c.get(x, y);
                if (x >= 31 && x < 50 && y >= 24 && y < 41 && p.r == 255 && p.g == 255) {
                    c.put(63 - x + 18, y, p);   // flip the arrow to point out of the door
                }
            }
        // This clears x 32..51, y 23..41 to the disc colour and draws the outgoing arrow anew: a
        // 10×5 shaft from x 34, then a head from half-height 7 at x 44 to a point at x 51.
        c.fill(32, 23, 20, 19, rgb(210, 70, 60));
        c.fill(34, 30, 10, 5, rgb(255, 255, 255));
        for (int i = 0; i < 8; i++) c.vline(44 + i, 32 - (7 - i), 32 + (7 - i), rgb(255, 255, 255));
    }
    // 2 retry
    {
        Canvas c = cell(im, 64, 2);
        c.softDisc(32, 32, 29, rgb(20, 40, 80));
        c.softDisc(32, 32, 27, rgb(70, 120, 210));
        c.ring(32, 32, 12, 18, rgb(255, 255, 255));
        // Painting the disc colour over the ring's upper right opens a gap. The triangle of vlines
        // then puts an arrowhead at the gap's left end, narrowing rightward from rows 14..28 to a
        // point at x 39.
        c.fill(32, 10, 14, 12, rgb(70, 120, 210));
        for (int i = 0; i < 8; i++) c.vline(32 + i, 14 + i, 28 - i, rgb(255, 255, 255));
    }
    // 3 options picture: a big gear; 4 the overlay gear that turns the other way
    {
        Canvas c = cell(im, 64, 3);
        c.softDisc(32, 32, 29, rgb(30, 30, 50));
        c.softDisc(32, 32, 27, rgb(110, 110, 150));
        // The hole colour has zero alpha, so gear leaves its centre untouched and the grey disc
        // shows through.
        gear(c, 32, 32, 22, 10, rgb(230, 232, 245), rgb(0, 0, 0, 0));
    }
    {
        Canvas c = cell(im, 64, 4);
        // Has no disc behind it, so this small gear can be laid over frame 3.
        gear(c, 32, 32, 11, 6, rgb(250, 200, 70), rgb(0, 0, 0, 0));
        c.softDisc(32, 32, 3, rgb(120, 80, 20));
    }
    // 5 help, 6 star, 7 home
    {
        Canvas c = cell(im, 64, 5);
        c.softDisc(32, 32, 27, rgb(150, 90, 200));
        drawTextCentred(c, 33, 14, "?", rgb(255, 255, 255), 5);
    }
    {
        Canvas c = cell(im, 64, 6);
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++) {
                float dx = x + 0.5f - 32, dy = y + 0.5f - 33;
                float a = std::atan2(dy, dx), d = std::sqrt(dx * dx + dy * dy);
                // |cos(2.5a + π/4)| peaks five times around the circle, so the outline bulges from
                // 13 px out to 26 px at five points.
                float r = 13 + 13 * std::pow(std::fabs(std::cos(a * 2.5f + kPi / 4)), 3.f);
                if (d < r) c.put(x, y, rgb(255, 214, 70));
            }
    }
    {
        Canvas c = cell(im, 64, 7);
        c.softDisc(32, 32, 27, rgb(60, 160, 170));
        // The roof is 16 rows whose half-width grows by one per row. The door is cut back out of
        // the body in the disc colour.
        for (int i = 0; i < 16; i++) c.hline(32 - i, 32 + i, 14 + i, rgb(255, 255, 255));
        c.fill(22, 30, 20, 16, rgb(255, 255, 255));
        c.fill(29, 36, 6, 10, rgb(60, 160, 170));
    }
    // 8 backdrop tile: repeats seamlessly every 64 pixels
    {
        Canvas c = cell(im, 64, 8);
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++) {
                // dx and dy are distances to the nearest cell corner, since x = 0 and x = 64 both
                // give 0. Each corner carries a quarter of a diamond with |dx|+|dy| in 26..29, and
                // neighbouring tiles complete it.
                int dx = std::abs(((x + 32) % 64) - 32), dy = std::abs(((y + 32) % 64) - 32);
                int man = dx + dy;
                int a = 0;
                if (man >= 26 && man <= 29) a = 200;   // diamond outline round the corners
                int cx = std::abs(x - 32), cy = std::abs(y - 32);
                if (cx + cy <= 5) a = 230;   // dot in the middle
                // The centre cross arms reach 10 px and keep at least alpha 120, without lowering
                // the brighter centre dot.
                if ((cx == 0 && cy <= 10) || (cy == 0 && cx <= 10)) a = std::max(a, 120);
                if (a) c.put(x, y, rgb(255, 255, 255, a));
            }
    }
    return im;
}

// ------------------------------------------------------------ option buttons

namespace {

// Draws the 32 px button into frame f and returns its canvas for the pictogram.
Canvas optionFrame(Image& im, int f, Rgba base) {
    Canvas c = cell(im, 32, f);
    button(c, 32, base);
    return c;
}

const Rgba kOptBlue = rgb(54, 84, 150);
const Rgba kOptGreen = rgb(50, 140, 80);
const Rgba kOptRed = rgb(170, 60, 60);
const Rgba kWhite = rgb(255, 255, 255);

}   // namespace

Image makeOptionIcons() {
    // 256×160 gives 8×5 cells of 32 px; frames 0..32 are used.
    Image im(256, 160);
    // Canvas has no default constructor, so c starts as a view of the whole picture and is
    // reassigned for each frame.
    Canvas c(im);
    // 0 back
    c = optionFrame(im, 0, kOptBlue);
    arrowLeft(c, 16, 16, 18, 4, kWhite);
    // 1 effect volume: speaker with waves
    c = optionFrame(im, 1, kOptBlue);
    speaker(c, 0, 0, kWhite);
    // 2 music volume: a note
    c = optionFrame(im, 2, kOptBlue);
    c.softDisc(11, 22, 4, kWhite);
    c.softDisc(21, 20, 4, kWhite);
    c.fill(14, 7, 2, 15, kWhite);
    c.fill(24, 5, 2, 15, kWhite);
    c.fill(14, 6, 12, 3, kWhite);
    // 3 full screen and overscan: a screen with corner arrows
    c = optionFrame(im, 3, kOptBlue);
    c.frame(6, 8, 20, 14, kWhite);
    c.fill(13, 22, 6, 2, kWhite);
    c.fill(10, 24, 12, 2, kWhite);
    // Two small L-shaped corner marks: one at the top left, one mirrored at the bottom right.
    for (int i = 0; i < 4; i++) {
        c.put(9 + i, 11, kWhite);
        c.put(9, 11 + i, kWhite);
        c.put(22 - i, 18, kWhite);
        c.put(22, 18 - i, kWhite);
    }
    // 4, 5 spare: sliders
    for (int f = 4; f <= 5; f++) {
        c = optionFrame(im, f, kOptBlue);
        c.fill(6, 15, 20, 2, kWhite);
        // The slider knob sits left of centre in frame 4 and right of centre in frame 5.
        c.fill(f == 4 ? 10 : 18, 10, 4, 12, kWhite);
    }
    // 6 statistics: bar chart
    c = optionFrame(im, 6, kOptBlue);
    c.fill(7, 17, 4, 8, kWhite);
    c.fill(14, 11, 4, 14, kWhite);
    c.fill(21, 7, 4, 18, kWhite);
    c.hline(5, 26, 25, kWhite);
    // 7 controller
    c = optionFrame(im, 7, kOptBlue);
    roundRect(c, 4, 10, 24, 13, 5, kWhite);
    // The cross and the two dots are cut into the white pad in the base, red and green colours.
    c.fill(8, 15, 6, 2, kOptBlue);
    c.fill(10, 13, 2, 6, kOptBlue);
    c.fill(20, 13, 2, 2, kOptRed);
    c.fill(23, 16, 2, 2, kOptGreen);
    // 8 invert Y: up and down arrows
    c = optionFrame(im, 8, kOptBlue);
    // Up arrowhead tip at (10, 6) and down arrowhead tip at (21, 25), each widening to half-width
    // 5, with 3 px shafts below and above.
    for (int i = 0; i < 6; i++) {
        c.hline(10 - i, 10 + i, 6 + i, kWhite);
        c.hline(21 - i, 21 + i, 25 - i, kWhite);
    }
    c.fill(9, 11, 3, 14, kWhite);
    c.fill(20, 7, 3, 14, kWhite);
    // 9 spare: tick
    c = optionFrame(im, 9, kOptGreen);
    for (int i = 0; i < 5; i++) c.fill(8 + i, 14 + i, 3, 3, kWhite);
    for (int i = 0; i < 10; i++) c.fill(12 + i, 17 - i, 3, 3, kWhite);
    // 10 online name: a name tag with a head
    c = optionFrame(im, 10, kOptBlue);
    c.softDisc(16, 11, 5, kWhite);
    roundRect(c, 7, 17, 18, 9, 4, kWhite);
    c.hline(11, 20, 21, kOptBlue);
    // 11 motion reduction: a slow wave
    c = optionFrame(im, 11, kOptBlue);
    for (int x = 5; x < 27; x++) {
        // One full sine period over the 22 columns from x 5, amplitude 6 about row 16, each column
        // 3 px tall.
        int y = 16 + (int)std::lround(std::sin((x - 5) / 22.f * 2 * kPi) * 6);
        c.fill(x, y - 1, 1, 3, kWhite);
    }
    // 12 spare: cross
    c = optionFrame(im, 12, kOptRed);
    for (int i = 0; i < 14; i++) {
        c.fill(8 + i, 8 + i, 3, 3, kWhite);
        c.fill(21 - i, 8 + i, 3, 3, kWhite);
    }
    // 13 palette backdrop: plain white tile (drawn faintly)
    {
        // No button is drawn under this frame, only the white rounded tile.
        Canvas b = cell(im, 32, 13);
        roundRect(b, 1, 1, 30, 30, 5, kWhite);
    }
    // 14 save, 15 save with unsaved changes (marked)
    for (int f = 14; f <= 15; f++) {
        // Frame 15 has an orange base and a red-and-yellow dot in the top-right corner; otherwise
        // it matches frame 14.
        c = optionFrame(im, f, f == 15 ? rgb(190, 110, 40) : kOptBlue);
        c.fill(7, 6, 18, 20, kWhite);
        c.fill(10, 6, 12, 7, rgb(60, 60, 80));
        c.fill(18, 7, 3, 5, kWhite);
        c.fill(10, 17, 12, 7, rgb(200, 200, 210));
        if (f == 15) {
            c.softDisc(25, 7, 4.5f, rgb(255, 220, 60));
            c.softDisc(25, 7, 2.5f, rgb(230, 60, 40));
        }
    }
    // 16 test play
    c = optionFrame(im, 16, kOptGreen);
    triangleRight(c, 16, 16, 10, kWhite);
    // 17 next theme: a paint palette
    c = optionFrame(im, 17, rgb(120, 80, 150));
    c.softDisc(16, 16, 11, rgb(236, 210, 160));
    c.softDisc(20, 20, 3, rgb(120, 80, 150));
    c.softDisc(11, 11, 2.2f, rgb(230, 60, 50));
    c.softDisc(17, 9, 2.2f, rgb(60, 190, 80));
    c.softDisc(23, 12, 2.2f, rgb(60, 110, 230));
    c.softDisc(10, 18, 2.2f, rgb(250, 210, 50));
    // 18..21 next level, showing the level number
    for (int l = 0; l < 4; l++) {
        c = optionFrame(im, 18 + l, kOptBlue);
        // The digit is '1' + l with a terminating zero. Of the four pips below it, pip l is lit.
        char s[2] = {(char)('1' + l), 0};
        drawTextCentred(c, 16, 7, s, kWhite, 2);
        for (int k = 0; k < 4; k++) c.fill(7 + k * 5, 25, 3, 2, k == l ? rgb(255, 220, 80) : rgb(120, 140, 190));
    }
    // 22 random layout: a die
    c = optionFrame(im, 22, rgb(120, 80, 150));
    roundRect(c, 7, 7, 18, 18, 4, kWhite);
    for (int k = 0; k < 5; k++) {
        // The five pip positions of a die's five face.
        static const int p[5][2] = {{11, 11}, {20, 11}, {15, 15}, {11, 20}, {20, 20}};
        c.fill(p[k][0], p[k][1], 2, 2, rgb(40, 30, 60));
    }
    // 23 tools: a hammer
    c = optionFrame(im, 23, rgb(110, 110, 120));
    for (int i = 0; i < 14; i++) c.fill(9 + i, 22 - i, 3, 3, rgb(200, 150, 90));
    c.fill(16, 5, 12, 7, kWhite);
    c.fill(16, 5, 12, 2, rgb(200, 200, 210));
    // 24..28 palette pages 1..5
    for (int p = 0; p < 5; p++) {
        c = optionFrame(im, 24 + p, rgb(70, 110, 120));
        c.fill(6, 6, 8, 8, rgb(200, 230, 230));
        c.fill(18, 6, 8, 8, rgb(200, 230, 230));
        c.fill(6, 18, 8, 8, rgb(200, 230, 230));
        char s[2] = {(char)('1' + p), 0};
        drawText(c, 19, 17, s, kWhite, 1);
    }
    // 29 spare: info
    c = optionFrame(im, 29, kOptBlue);
    drawTextCentred(c, 16, 9, "i", kWhite, 2);
    // 30 author: a quill
    c = optionFrame(im, 30, kOptBlue);
    for (int i = 0; i < 16; i++) c.fill(8 + i, 24 - i, 2 + (i > 8 ? 2 : 0), 2, kWhite);
    c.hline(6, 14, 26, kWhite);
    // 31 leave: a door and an arrow
    c = optionFrame(im, 31, kOptRed);
    c.frame(6, 6, 11, 20, kWhite);
    c.fill(13, 15, 2, 2, kWhite);
    c.fill(17, 15, 8, 3, kWhite);
    // The head narrows over columns 25..21 from half-height 4; each column gets one extra row at
    // the bottom.
    for (int i = 0; i < 5; i++) c.vline(25 - i, 16 - (4 - i), 16 + (4 - i) + 1, kWhite);
    // 32 leave marker: a frame round the selected object with a small arrow
    {
        // No button: a 2 px red border, a filled 10 px square in the bottom-right corner, and a
        // small white arrow in it pointing right to x 30.
        Canvas b = cell(im, 32, 32);
        for (int i = 0; i < 32; i++) {
            for (int k = 0; k < 2; k++) {
                b.put(i, k, kOptRed);
                b.put(i, 31 - k, kOptRed);
                b.put(k, i, kOptRed);
                b.put(31 - k, i, kOptRed);
            }
        }
        b.fill(22, 22, 10, 10, kOptRed);
        for (int i = 0; i < 4; i++) b.vline(30 - i, 26 - i, 27 + i, kWhite);
        b.fill(23, 26, 5, 2, kWhite);
    }
    return im;
}

// ------------------------------------------------------------- pack cells

namespace {

// Four pips at x 14, 24, 34 and 44 on row 52.5. Each sits on a darker disc, and the first `done`
// use the lit colour.
void pips(Canvas& c, int done, Rgba on, Rgba off) {
    for (int k = 0; k < 4; k++) {
        int x = 14 + k * 10;
        c.softDisc(x + 0.5f, 52.5f, 3.5f, shade(off, 0.5f));
        c.softDisc(x + 0.5f, 52.5f, 2.8f, k < done ? on : off);
    }
}

void padlock(Canvas& c) {
    // The shackle ring is drawn first, so the body covers its lower half.
    c.ring(32, 24, 6, 9, rgb(200, 200, 210));
    c.fill(21, 25, 22, 17, rgb(220, 200, 120));
    c.frame(21, 25, 22, 17, rgb(140, 120, 50));
    c.fill(31, 30, 3, 7, rgb(60, 50, 20));
}

}   // namespace

Image makePackCells() {
    Image im(192, 192);
    for (int f = 0; f <= 5; f++) {
        Canvas c = cell(im, 64, f);
        // Frame 0 is grey and locked. Frames 1..4 are blue with 0..3 pips lit. Frame 5 is gold
        // with all four lit and a small star.
        Rgba base = f == 0 ? rgb(80, 80, 96) : f == 5 ? rgb(220, 170, 50) : rgb(60, 110, 190);
        button(c, 64, base);
        if (f == 0) {
            padlock(c);
        } else {
            pips(c, f == 5 ? 4 : f - 1, rgb(255, 230, 90), rgb(40, 60, 110));
            if (f == 5) {
                for (int y = 0; y < 64; y++)
                    for (int x = 0; x < 64; x++) {
                        float dx = x + 0.5f - 32, dy = y + 0.5f - 10;
                        float a = std::atan2(dy, dx), d = std::sqrt(dx * dx + dy * dy);
                        // The same five-pointed formula as the star icon, scaled to radii 3..7
                        // around (32, 10).
                        float r = 3 + 4 * std::pow(std::fabs(std::cos(a * 2.5f + kPi / 4)), 3.f);
                        if (d < r) c.put(x, y, rgb(255, 255, 230));
                    }
            }
        }
    }
    // 6, 7, 8: the preview frame, left end, middle, right end (dark text on it)
    for (int f = 6; f <= 8; f++) {
        Canvas c = cell(im, 64, f);
        Rgba edge = rgb(90, 70, 50), paper = rgb(240, 228, 200), hi = rgb(255, 248, 230);
        for (int y = 4; y < 60; y++)
            for (int x = 0; x < 64; x++) {
                bool leftEnd = f == 6, rightEnd = f == 8;
                // ex is the distance from the outer end of an end piece. The middle piece uses 99,
                // so it is never rounded.
                int ex = leftEnd ? x : rightEnd ? 63 - x : 99;
                if (ex < 12) {
                    // Rows outside 16..47 near an end get a rounded corner of radius 12. Beyond
                    // distance 12 is transparent, and 10..12 is edge colour. At x 0, y 4 the
                    // squared distance is 288, so the pixel is skipped; at x 0, y 20 it is 144, so
                    // the pixel becomes edge.
                    float dx = 12 - ex, dy = std::max(0, std::max(16 - y, y - 47));
                    if (dx * dx + dy * dy > 144) continue;
                    if (dx * dx + dy * dy > 100) {
                        c.put(x, y, edge);
                        continue;
                    }
                }
                Rgba p = paper;
                // Rows 4..5 and 58..59 are edge colour, row 6 is a highlight, and row 57 a shadow;
                // rows between are paper.
                if (y < 6 || y > 57)
                    p = edge;
                else if (y == 6)
                    p = hi;
                else if (y == 57)
                    p = shade(paper, 0.8f);
                c.put(x, y, p);
            }
    }
    return im;
}

Image makeMenuButtons() {
    // 192×128 gives 3×2 cells of 64 px, one per main-menu button.
    Image im(192, 128);
    struct B {
        Rgba base;
        const char* label;
    };
    const B bs[6] = {{rgb(210, 130, 40), "PACKS"},  {rgb(60, 150, 90), "MY OWN"},  {rgb(60, 110, 200), "ONLINE"},
                     {rgb(150, 80, 170), "1 JUMP"}, {rgb(150, 80, 170), "2 JUMP"}, {rgb(190, 70, 70), "EDIT"}};
    for (int f = 0; f < 6; f++) {
        Canvas c = cell(im, 64, f);
        button(c, 64, bs[f].base);
        Rgba w = rgb(255, 255, 255);
        switch (f) {
            case 0:   // a stack of level boxes
                for (int k = 0; k < 3; k++) {
                    // The boxes shrink by 6 px and shift 3 px per level, so all three stay centred
                    // on x 32. Each is a little darker than the one below.
                    c.fill(18 + k * 3, 30 - k * 7, 28 - k * 6, 7, shade(bs[0].base, 1.5f - k * 0.1f));
                    c.frame(18 + k * 3, 30 - k * 7, 28 - k * 6, 7, shade(bs[0].base, 0.5f));
                }
                break;
            case 1:   // own packs: a pencil on a sheet
                c.fill(18, 10, 24, 28, w);
                for (int i = 0; i < 14; i++) c.fill(30 + i / 2 - 2, 34 - i * 2, 4, 2, rgb(250, 200, 60));
                c.hline(22, 36, 16, rgb(150, 150, 160));
                c.hline(22, 32, 22, rgb(150, 150, 160));
                break;
            case 2:   // downloaded: a globe with a down arrow
                c.ring(32, 24, 11, 13, w);
                c.vline(32, 11, 37, w);
                c.hline(19, 45, 24, w);
                c.ring(32, 24, 5, 6, withAlpha(w, 160));
                c.fill(44, 28, 4, 8, rgb(255, 230, 90));
                // The down arrow's head narrows from columns 40..51 on row 36 to 45..46 on row 41,
                // under a 4 px shaft.
                for (int i = 0; i < 6; i++) c.hline(40 + i, 51 - i, 36 + i, rgb(255, 230, 90));
                break;
            case 3:   // one jump button jumps the way you face
            case 4:   // separate left and right jump buttons
                drawSprite(c, 66, 24, 12, 2);
                if (f == 3) {
                    for (int i = 0; i < 5; i++) c.fill(44 + i, 18 - i, 3, 2, rgb(255, 230, 90));
                } else {
                    // Frame 4 adds a mirrored streak on the left of the figure, for the separate
                    // left and right jump buttons.
                    for (int i = 0; i < 5; i++) {
                        c.fill(44 + i, 18 - i, 3, 2, rgb(255, 230, 90));
                        c.fill(17 - i, 18 - i, 3, 2, rgb(255, 230, 90));
                    }
                }
                break;
            case 5:   // editor: grid and brush
                for (int k = 0; k < 4; k++) {
                    c.hline(16, 47, 10 + k * 8, withAlpha(w, 150));
                    c.vline(16 + k * 10, 10, 34, withAlpha(w, 150));
                }
                c.fill(17, 19, 9, 7, rgb(140, 140, 160));
                c.fill(37, 27, 10, 7, rgb(140, 140, 160));
                for (int i = 0; i < 10; i++) c.fill(36 - i, 12 + i * 2, 3, 2, rgb(250, 210, 80));
                break;
        }
        // The label is outlined in a darkened copy of the button's own base colour.
        drawTextOutlined(c, 32, 44, bs[f].label, w, shade(bs[f].base, 0.4f), 1);
    }
    return im;
}
