// "bg-1".."bg-14": 16x16 tiles, 16 per row, 144 frames (256x144). Frame n of
// 1..53 is tile type n; the frames above are the states play shows. Walls,
// floors, ladders and tunnels take the theme's materials; the pieces of play
// (spikes, keys, gates, crates, mines, springs...) look the same in every
// theme so they are known at a glance.
#include <algorithm>
#include <cmath>

#include "datagen.h"
#include "themes.h"

namespace {

const Rgba kOutline = rgb(24, 20, 28);
// Steel shades shared by the play pieces (spikes, grips, nozzles, launchers, rollers), so those
// pieces look alike in every theme.
const Rgba kSteel = rgb(176, 184, 196);
const Rgba kSteelDark = rgb(92, 98, 112);
const Rgba kSteelLight = rgb(232, 238, 246);

// ---------------------------------------------------------------- helpers

// Draws a 16x16 picture built by `draw` into the cell turned by quarter turns
// (clockwise) and optionally mirrored left-right.
template <typename F>
void drawTurned(Canvas& dst, int quarter, bool mirror, F draw) {
    // The picture is drawn into its own 16x16 image first. Each destination pixel then fetches its
    // source pixel by undoing the turn `quarter` times, so quarter 1 sends source (0,0) to the
    // top-right corner. The mirror is applied to the source x, and fully transparent pixels are
    // left alone.
    Image tmp(16, 16);
    Canvas t(tmp);
    draw(t);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            int sx = x, sy = y;
            for (int q = 0; q < quarter; q++) {   // inverse rotation
                int nx = sy, ny = 15 - sx;
                sx = nx;
                sy = ny;
            }
            if (mirror) sx = 15 - sx;
            Rgba c = tmp.get(sx, sy);
            if (c.a) dst.blend(x, y, c);
        }
}

// The lit edges go down first and the dark edges overwrite them, so the top-right and bottom-left
// corners end up dark.
void bevel(Canvas& cv, int x, int y, int w, int h, Rgba base, float light = 1.3f, float dark = 0.6f) {
    cv.fill(x, y, w, h, base);
    cv.hline(x, x + w - 1, y, shade(base, light));
    cv.vline(x, y, y + h - 1, shade(base, light));
    cv.hline(x, x + w - 1, y + h - 1, shade(base, dark));
    cv.vline(x + w - 1, y, y + h - 1, shade(base, dark));
}

float grain(int x, int y, int seed) { return hashNoise(x, y, seed); }

// ---------------------------------------------------------------- walls

void wallFill(Canvas& cv, const Theme& th, int seed) {
    Rgba w = th.wall, m = th.mortar;
    switch (th.style) {
        case Brick:
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++) {
                    // Bricks are 8x4, with every other row shifted by 4. Column 7 and row 3 of
                    // each brick are mortar, row 0 is lit, and column 6 and row 2 are shaded. For
                    // example, (5,5) is in row 1, so bx = (5+4)%8 = 1 and by = 1, which is plain
                    // wall.
                    int row = y / 4, off = (row & 1) ? 4 : 0;
                    int bx = (x + off) % 8, by = y % 4;
                    Rgba c = w;
                    if (by == 3 || bx == 7)
                        c = m;
                    else if (by == 0)
                        c = shade(w, 1.15f);
                    else if (bx == 6 || by == 2)
                        c = shade(w, 0.9f);
                    // The grain is scaled by 0.12 and lowered by 0.06, so a grain of 0.5 leaves
                    // the colour unchanged.
                    float n = grain(x, y, seed) * 0.12f - 0.06f;
                    cv.put(x, y, shade(c, 1 + n));
                }
            break;
        case Blocks:
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++) {
                    // Four 8x8 blocks with a lit top and left edge and a dark bottom and right
                    // edge. The two corners where a lit edge meets a dark one go back to the plain
                    // wall colour.
                    int bx = x % 8, by = y % 8;
                    Rgba c = w;
                    if (bx == 0 || by == 0) c = shade(w, 1.2f);
                    if (bx == 7 || by == 7) c = shade(w, 0.7f);
                    if ((bx == 7 && by == 0) || (bx == 0 && by == 7)) c = w;
                    // Noise is sampled at half resolution, and the seed changes per block so each
                    // block's speckle differs.
                    float n = grain(x / 2, y / 2, seed + (x / 8) + 3 * (y / 8)) * 0.16f - 0.08f;
                    cv.put(x, y, shade(c, 1 + n));
                }
            cv.put(3, 4, shade(w, 0.8f));
            cv.put(12, 11, shade(w, 0.8f));
            cv.put(11, 3, shade(w, 0.85f));
            break;
        case Planks:
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++) {
                    int py = y % 4;
                    // Planks are 4 rows high, and the butt seam alternates between x 4 and x 11
                    // from one row to the next. The sine adds a wavy grain.
                    int seam = ((y / 4) & 1) ? 11 : 4;
                    Rgba c = w;
                    if (py == 3 || x == seam)
                        c = m;
                    else if (py == 0)
                        c = shade(w, 1.15f);
                    float g = std::sin((x + (y / 4) * 5) * 0.9f) * 0.06f + grain(x, y / 2, seed) * 0.08f;
                    cv.put(x, y, shade(c, 1 + g - 0.04f));
                }
            for (int r = 0; r < 4; r++) {
                int seam = (r & 1) ? 11 : 4;
                // Nail heads two pixels either side of each row's seam, in that row's second line.
                cv.put(seam - 2, r * 4 + 1, shade(w, 0.55f));
                cv.put(seam + 2, r * 4 + 1, shade(w, 0.55f));
            }
            break;
        case Plates:
            bevel(cv, 0, 0, 16, 16, w, 1.3f, 0.55f);
            for (int y = 1; y < 15; y++)
                for (int x = 1; x < 15; x++)
                    cv.put(x, y, shade(w, 1 + (grain(x, y, seed) * 0.06f - 0.03f) + (y < 8 ? 0.03f : -0.03f)));
            for (int k = 0; k < 4; k++) {
                // Bits 0 and 1 of k pick the rivet corner: (3,3), (12,3), (3,12) and (12,12).
                int rx = (k & 1) ? 12 : 3, ry = (k & 2) ? 12 : 3;
                cv.put(rx, ry, shade(w, 1.5f));
                cv.put(rx + 1, ry + 1, shade(w, 0.5f));
                cv.put(rx + 1, ry, shade(w, 1.1f));
                cv.put(rx, ry + 1, shade(w, 0.8f));
            }
            cv.hline(5, 10, 8, shade(w, 0.8f));
            break;
        case Rock:
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++) {
                    // Two noise layers blended 70/30, then used as a shade factor of 0.75 plus
                    // half the blend.
                    float n = tileNoise(x / 4.f, y / 4.f, 4, seed) * 0.7f +
                              tileNoise(x / 2.f, y / 2.f, 8, seed + 1) * 0.3f;
                    Rgba c = shade(w, 0.75f + n * 0.5f);
                    float cr = tileNoise(x / 3.f + 7, y / 3.f, 16 / 3 + 1, seed + 2);
                    (void)cr;
                    cv.put(x, y, c);
                }
            {
                // a few cracks, glowing in the lava theme
                Rgba crack = th.glow.r > 200 && th.glow.g < 160 ? th.glow : m;
                cv.line(2, 3, 5, 6, crack);
                cv.line(5, 6, 4, 9, crack);
                cv.line(10, 10, 13, 12, crack);
                cv.line(11, 1, 12, 3, m);
                cv.put(8, 14, m);
            }
            break;
        case Ice:
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++) {
                    float n = tileNoise(x / 5.f, y / 5.f, 3, seed) * 0.2f;
                    Rgba c = shade(w, 0.92f + n);
                    // Diagonal highlight bands where (x+y) mod 11 is 0 or 1, for example (5,6) and
                    // (5,7).
                    if ((x + y) % 11 == 0 || (x + y) % 11 == 1) c = shade(w, 1.25f);
                    cv.put(x, y, c);
                }
            cv.hline(0, 15, 15, shade(w, 0.8f));
            cv.vline(15, 0, 15, shade(w, 0.85f));
            break;
        case Crystal:
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++) {
                    int fx = x / 8, fy = y / 8;
                    int lx = x % 8, ly = y % 8;
                    // Each 8x8 quarter is split along a diagonal whose direction alternates like a
                    // checkerboard. The lit face is 1.15, the dark face 0.8, and the ridge 1.45.
                    // In the top-left quarter, pixels with lx+ly < 7 are lit and lx+ly == 7 is the
                    // ridge.
                    bool upper = ((fx + fy) & 1) ? (lx > ly) : (lx + ly < 7);
                    float s = upper ? 1.15f : 0.8f;
                    if (((fx + fy) & 1) ? (lx == ly) : (lx + ly == 7)) s = 1.45f;
                    cv.put(x, y, shade(w, s + grain(x, y, seed) * 0.06f));
                }
            break;
        case Circuit:
            cv.fill(0, 0, 16, 16, w);
            cv.frame(0, 0, 16, 16, shade(w, 0.7f));
            cv.hline(0, 15, 0, shade(w, 1.3f));
            // If the glow colour's alpha is 0, this first trace falls back to mortar.
            cv.hline(2, 7, 4, th.glow.a ? shade(th.glow, 0.55f) : m);
            cv.vline(7, 4, 11, shade(th.glow, 0.55f));
            cv.hline(7, 13, 11, shade(th.glow, 0.55f));
            cv.put(2, 4, th.glow);
            cv.put(13, 11, th.glow);
            cv.fill(10, 3, 3, 3, shade(w, 0.6f));
            cv.put(11, 4, th.glow);
            break;
    }
}

// The seed is fixed, so every wall cell of a theme is identical and the cells tile without seams.
void drawWall(Canvas& cv, const Theme& th) { wallFill(cv, th, 11); }

// Thin floor: a ledge across the top of the cell with brackets below.
void drawFloorLedge(Canvas& cv, Rgba c, int seed, bool icy = false) {
    // The ledge fills rows 0 to 4, with a highlight on top, a shadow on row 4, and grain in
    // between.
    for (int x = 0; x < 16; x++)
        for (int y = 0; y < 5; y++) {
            Rgba p = c;
            if (y == 0)
                p = shade(c, 1.35f);
            else if (y == 4)
                p = shade(c, 0.55f);
            else
                p = shade(c, 1 + grain(x, y, seed) * 0.12f - 0.06f);
            cv.put(x, y, p);
        }
    if (icy) {
        cv.line(2, 1, 4, 3, shade(c, 1.5f));
        cv.line(9, 1, 11, 3, shade(c, 1.5f));
        // icicles
        Rgba ic = withAlpha(shade(c, 1.1f), 220);
        cv.vline(3, 5, 7, ic);
        cv.vline(8, 5, 6, ic);
        cv.vline(13, 5, 8, ic);
        cv.put(13, 9, withAlpha(ic, 120));
    } else {
        // Dark bracket stubs under the ledge near each end.
        cv.put(3, 5, shade(c, 0.45f));
        cv.put(3, 6, shade(c, 0.45f));
        cv.put(12, 5, shade(c, 0.45f));
        cv.put(12, 6, shade(c, 0.45f));
        cv.put(4, 5, shade(c, 0.45f));
        cv.put(11, 5, shade(c, 0.45f));
    }
}

void drawLadder(Canvas& cv, const Theme& th) {
    Rgba l = th.ladder;
    // Two three-pixel rails, lit on the left and dark on the right.
    for (int y = 0; y < 16; y++) {
        cv.put(2, y, shade(l, 1.2f));
        cv.put(3, y, l);
        cv.put(4, y, shade(l, 0.6f));
        cv.put(11, y, shade(l, 1.2f));
        cv.put(12, y, l);
        cv.put(13, y, shade(l, 0.6f));
    }
    // Rungs at rows 2, 6, 10 and 14, each with a dark row just below it. The last dark row is row
    // 15, which stays inside the cell.
    for (int y = 2; y < 16; y += 4) {
        cv.hline(5, 10, y, shade(l, 1.1f));
        cv.hline(5, 10, y + 1, shade(l, 0.55f));
    }
}

// Layered discs run from a faint outer glow to a highlight offset up and left. Each disc paints
// over the ones before it, so the order matters.
void drawSphere(Canvas& cv) {
    cv.softDisc(8, 8, 7, rgb(255, 220, 80, 70));
    cv.softDisc(8, 8, 5.5f, rgb(210, 120, 20));
    cv.softDisc(7.6f, 7.6f, 4.6f, rgb(255, 190, 50));
    cv.softDisc(7, 7, 3, rgb(255, 230, 120));
    cv.softDisc(6, 6, 1.4f, rgb(255, 255, 240));
}

// Spikes standing on the bottom of the cell, points up: four steel cones
// with a lit left face, a shaded right face and red-stained tips.
void drawSpikesUp(Canvas& cv) {
    const int tip = 4, base = 13;
    for (int s = 0; s < 4; s++) {
        float cx = s * 4 + 2.0f;
        for (int y = tip; y <= base; y++) {
            // Each cone is 4 pixels wide and centred at s*4+2. Its half-width grows from 0.5 at
            // row 4 to 2.1 at row 13, so the tip row covers two pixels and the bottom row covers
            // all four.
            float hw = 0.5f + 1.6f * (y - tip) / (float)(base - tip);
            for (int x = s * 4; x < s * 4 + 4; x++) {
                float d = x + 0.5f - cx;
                if (std::fabs(d) > hw) continue;
                Rgba c = d < 0 ? kSteelLight : kSteel;
                // Pixels within 0.7 of the cone edge are dark. The two tip rows are then painted
                // red over any shade.
                if (std::fabs(d) > hw - 0.7f) c = kSteelDark;
                if (y <= tip + 1) c = rgb(214, 52, 52);
                cv.put(x, y, c);
            }
        }
    }
    // A base strip covers rows 14 and 15 under all four cones.
    cv.fill(0, 14, 16, 2, kSteelDark);
    cv.hline(0, 15, 14, kSteel);
}

// A grip: a hand-hold bar under the top edge of the cell.
void drawGripFree(Canvas& cv) {
    Rgba c = rgb(236, 196, 60), d = rgb(150, 104, 24);
    // Posts run from the top edge down to the bar on row 3, with its shadow on row 4, and steel
    // mounts sit on row 0.
    cv.vline(3, 0, 3, d);
    cv.vline(12, 0, 3, d);
    cv.hline(2, 13, 3, c);
    cv.hline(2, 13, 4, d);
    cv.hline(1, 3, 0, kSteelDark);
    cv.hline(11, 14, 0, kSteelDark);
    for (int x = 4; x < 12; x += 2) cv.put(x, 3, shade(c, 1.3f));
}

// A grip fixed to a wall on the left: a bracket and a hoop to hold.
void drawGripWallLeft(Canvas& cv) {
    Rgba c = rgb(236, 196, 60), d = rgb(150, 104, 24);
    // A steel plate on the wall edge, with arms at rows 2 and 6 leading to a hoop at x 6 and 7.
    cv.fill(0, 1, 2, 7, kSteelDark);
    cv.hline(2, 6, 2, d);
    cv.hline(2, 6, 6, d);
    cv.vline(6, 2, 6, c);
    cv.vline(7, 2, 6, d);
    cv.put(6, 4, shade(c, 1.3f));
}

void drawPopUp(Canvas& cv, const Theme& th) {
    Rgba c = shade(th.wall, 1.2f);
    // A faint wash of the wall colour with a dashed border.
    cv.blendFill(1, 1, 14, 14, withAlpha(th.wall, 60));
    for (int i = 0; i < 16; i++) {
        // Two pixels on, two off: positions 0, 1, 4, 5, 8, 9, 12 and 13 are drawn on every edge.
        if ((i / 2) % 2 == 0) {
            cv.put(i, 0, c);
            cv.put(i, 15, c);
            cv.put(0, i, c);
            cv.put(15, i, c);
        }
    }
    // up arrows: it rises into a wall once left
    Rgba a = withAlpha(shade(c, 1.3f), 220);
    for (int k = 0; k < 2; k++) {
        // Two arrowheads at rows 4 and 9, each three rows tall.
        int y = 4 + k * 5;
        cv.put(8, y, a);
        cv.hline(7, 8, y + 1, a);
        cv.put(7, y, a);
        cv.hline(6, 9, y + 1, a);
        cv.hline(5, 10, y + 2, a);
    }
}

void drawExit(Canvas& cv) {
    Rgba frame = rgb(120, 110, 100), frameL = rgb(180, 170, 156), dark = rgb(16, 12, 34);
    for (int y = 1; y < 16; y++)
        for (int x = 2; x < 14; x++) {
            float dx = x + 0.5f - 8, dy = y + 0.5f - 7;
            // The arch is full width from row 7 down, with a circle of radius 6 centred at (8,7)
            // above that. The opening is 8 wide below row 7 and a radius-4 circle above it.
            bool arch = y >= 7 || dx * dx + dy * dy <= 36;
            bool inner = (y >= 7 && x >= 4 && x < 12) || (dx * dx + dy * dy <= 16 && y < 7);
            if (!arch) continue;
            // The mix weight runs from 0 on row 15 to 0.7 on row 1. The left half of the frame
            // uses the lighter stone.
            cv.put(x, y, inner ? mix(dark, rgb(60, 40, 120), (15 - y) / 20.f) : (x < 8 ? frameL : frame));
        }
    cv.hline(1, 14, 15, rgb(90, 80, 72));
    cv.put(6, 9, rgb(200, 200, 255));
    cv.put(9, 6, rgb(160, 160, 255));
    cv.put(8, 12, rgb(255, 255, 255));
    cv.put(10, 10, rgb(120, 140, 255));
    cv.put(8, 2, rgb(110, 255, 140));
}

void drawCrate(Canvas& cv) {
    // Three nested frames, then a diagonal brace from (3,3) to (12,12) with a dark pixel to its
    // right.
    Rgba w = rgb(190, 132, 68), d = rgb(110, 70, 32), l = rgb(232, 184, 112);
    cv.fill(0, 0, 16, 16, w);
    cv.frame(0, 0, 16, 16, d);
    cv.frame(1, 1, 14, 14, l);
    cv.frame(2, 2, 12, 12, d);
    for (int i = 3; i < 13; i++) {
        cv.put(i, i, l);
        cv.put(i + 1 < 13 ? i + 1 : i, i, d);
    }
    for (int i = 3; i < 13; i++)
        for (int j = 3; j < 13; j++)
            if (i != j && i != j + 1) cv.put(i, j, shade(w, 1 + grain(i, j / 3, 5) * 0.1f - 0.05f));
    cv.put(1, 1, kSteel);
    cv.put(14, 1, kSteel);
    cv.put(1, 14, kSteel);
    cv.put(14, 14, kSteel);
}

void drawBridge(Canvas& cv, bool present) {
    Rgba plank = rgb(206, 160, 96), dark = rgb(120, 84, 44), rope = rgb(226, 206, 150);
    // A missing bridge leaves only faint dots where the rope and planks would be.
    if (!present) {
        Rgba g = rgb(230, 210, 160, 70);
        for (int x = 0; x < 16; x += 2) cv.put(x, 1, g);
        for (int x = 1; x < 16; x += 4) cv.put(x, 4, g);
        return;
    }
    cv.hline(0, 15, 0, rope);
    // Four 3-wide planks, with a rope knot in each gap.
    for (int p = 0; p < 4; p++) {
        int x0 = p * 4;
        cv.fill(x0, 1, 3, 3, plank);
        cv.hline(x0, x0 + 2, 1, shade(plank, 1.2f));
        cv.hline(x0, x0 + 2, 3, dark);
        cv.put(x0 + 3, 2, shade(rope, 0.7f));
    }
    cv.hline(0, 15, 4, withAlpha(rope, 160));
}

void drawCrumbling(Canvas& cv, const Theme& th, int stage) {
    Rgba c = mix(th.floor, rgb(200, 170, 120), 0.35f);
    // The ledge is drawn in a scratch image so its finished pixels can be moved down by segment.
    Image tmp(16, 16);
    Canvas t(tmp);
    drawFloorLedge(t, c, 21);
    Rgba crack = shade(c, 0.4f);
    t.line(4, 0, 5, 3, crack);
    t.line(10, 1, 9, 4, crack);
    t.line(13, 0, 14, 2, crack);
    if (stage >= 1) {
        t.line(2, 1, 3, 4, crack);
        t.line(7, 0, 7, 4, crack);
    }
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            Rgba p = tmp.get(x, y);
            if (!p.a) continue;
            int seg = x / 4;
            int drop = 0;
            // Segments are 4 pixels wide, and odd ones drop one pixel more. At stage 2 the even
            // segments drop 1 and the odd ones 2. At stage 3 they drop 2 and 3, and segments 1 and
            // 3 also lose their top two rows.
            if (stage >= 2) drop = (seg & 1) + stage - 1;
            if (stage >= 3 && (seg == 1 || seg == 3) && y < 2) continue;
            cv.put(x, y + drop, p);
        }
    // Falling debris that moves lower with each stage: at stage 3 it sits at (5,10) and (11,12).
    if (stage >= 1) {
        cv.put(5, 7 + stage, withAlpha(c, 200));
        cv.put(11, 6 + stage * 2, withAlpha(c, 180));
    }
}

void drawTunnel(Canvas& cv, const Theme& th) {
    Rgba back = shade(th.wall, 0.35f);
    cv.fill(0, 0, 16, 16, back);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) cv.put(x, y, shade(back, 0.9f + grain(x / 2, y / 2, 33) * 0.2f));
    cv.hline(0, 15, 0, shade(th.wall, 0.8f));
    cv.hline(0, 15, 1, shade(th.wall, 0.55f));
    cv.hline(0, 15, 14, shade(th.wall, 0.55f));
    cv.hline(0, 15, 15, shade(th.wall, 0.8f));
}

// The door and switch share this blue, so they read as a pair.
const Rgba kDoor = rgb(64, 168, 200);

void drawDoor(Canvas& cv, bool closed) {
    Rgba d = kDoor, dd = shade(kDoor, 0.5f), dl = shade(kDoor, 1.4f);
    if (closed) {
        cv.fill(1, 0, 14, 16, dd);
        // Lit bars at x 2, 5, 8 and 11 on a dark panel, with cross-bars at rows 3 and 12.
        for (int x = 2; x < 14; x += 3) {
            cv.vline(x, 0, 15, d);
            cv.vline(x + 1, 0, 15, dl);
        }
        cv.hline(1, 14, 3, d);
        cv.hline(1, 14, 12, d);
        cv.vline(0, 0, 15, kSteelDark);
        cv.vline(15, 0, 15, kSteelDark);
    } else {
        // An open door shows only faint jambs, a dotted outline and stubs at the top.
        Rgba g = withAlpha(d, 110);
        for (int y = 0; y < 16; y += 2) {
            cv.put(0, y, g);
            cv.put(15, y, g);
        }
        cv.vline(0, 0, 15, withAlpha(kSteelDark, 200));
        cv.vline(15, 0, 15, withAlpha(kSteelDark, 200));
        cv.fill(1, 0, 2, 2, withAlpha(d, 180));
        cv.fill(13, 0, 2, 2, withAlpha(d, 180));
    }
}

void drawSwitch(Canvas& cv, bool closed) {
    cv.fill(3, 12, 10, 4, shade(kDoor, 0.55f));
    cv.hline(3, 12, 12, kDoor);
    // The lever pivots at (8,12), its tip leans right when closed and left when open, and the knob
    // turns green or red.
    int tipx = closed ? 12 : 3;
    cv.line(8, 12, tipx, 5, kSteelLight);
    cv.line(7, 12, tipx - 1, 5, kSteel);
    cv.softDisc(tipx + 0.0f, 4.5f, 2.2f, closed ? rgb(90, 220, 90) : rgb(230, 70, 60));
    cv.put(tipx - 1, 4, rgb(255, 255, 255, 200));
}

// Plunger: a button on a base with a row of four lights; the rod stands up
// when ready and is pressed down while it runs, with one light per quarter.
void drawPlunger(Canvas& cv, bool quick, int quarter /* -1 ready, 0..3 running */) {
    Rgba c = quick ? rgb(240, 140, 40) : rgb(80, 120, 230);
    Rgba base = rgb(70, 70, 84);
    cv.fill(1, 11, 14, 5, base);
    cv.hline(1, 14, 11, rgb(120, 120, 136));
    // The number of lights lit is quarter+1, so a ready plunger shows none and quarter 3 shows all
    // four.
    int lit = quarter < 0 ? 0 : quarter + 1;
    for (int k = 0; k < 4; k++) {
        Rgba l = k < lit ? shade(c, 1.5f) : rgb(40, 40, 48);
        cv.put(3 + k * 3, 14, l);
        cv.put(4 + k * 3, 14, l);
    }
    // The rod height is 7 when ready and 7, 5, 3, 1 through quarters 0 to 3. The cap's top is 11
    // minus that, so it sinks from row 4 to row 10.
    int h = quarter < 0 ? 7 : 1 + (3 - quarter) * 2;   // rod height above the base
    h = quarter < 0 ? 7 : h;
    int top = 11 - h;
    // The rod runs from just below the cap to the base, and its height is clamped at 0 when h is
    // 1.
    cv.fill(7, top + 2, 2, h - 2 > 0 ? h - 2 : 0, kSteel);
    cv.fill(4, top, 8, 3, c);
    cv.hline(4, 11, top, shade(c, 1.4f));
    cv.hline(4, 11, top + 2, shade(c, 0.6f));
    if (quick) {   // a quick plunger wears a lightning notch
        cv.put(7, top + 1, rgb(255, 255, 200));
        cv.put(8, top + 1, rgb(255, 255, 200));
    } else {
        cv.put(6, top + 1, rgb(220, 230, 255));
        cv.put(9, top + 1, rgb(220, 230, 255));
    }
}

// Slide rail going down to the right (mirrored for the left slide).
void drawSlideRight(Canvas& cv) {
    Rgba c = rgb(220, 120, 200), d = rgb(130, 60, 120), l = rgb(255, 200, 245);
    // A band four pixels thick along the diagonal: a lit edge on it, two body rows below, and a
    // dark underside. Rows past 15 are cut off.
    for (int i = 0; i < 16; i++) {
        cv.put(i, i, l);
        if (i + 1 < 16) cv.put(i, i + 1, c);
        if (i + 2 < 16) cv.put(i, i + 2, c);
        if (i + 3 < 16) cv.put(i, i + 3, d);
    }
    // arrow down the slope
    Rgba a = rgb(255, 255, 255, 230);
    cv.put(9, 5, a);
    cv.put(10, 6, a);
    cv.put(11, 7, a);
    cv.put(11, 6, a);
    cv.put(11, 5, a);
    cv.put(10, 7, a);
    cv.put(9, 7, a);
}

// Travellator belt carrying right; `shift` 0..3 moves the chevrons along.
void drawTravellator(Canvas& cv, int shift, bool left) {
    Rgba belt = rgb(60, 62, 72), beltL = rgb(96, 98, 112), chev = rgb(250, 200, 60);
    cv.fill(0, 0, 16, 8, belt);
    cv.hline(0, 15, 0, beltL);
    cv.hline(0, 15, 7, shade(belt, 0.5f));
    for (int x = 0; x < 16; x++) {
        // Chevrons repeat every 4 columns. Adding 4 before the second modulus keeps p non-negative
        // when x - shift is negative, so x 0 with shift 1 gives p 3.
        int p = ((left ? x + shift : x - shift) % 4 + 4) % 4;
        if (left) {
            if (p == 0) {
                cv.put(x, 3, chev);
                cv.put(x, 4, chev);
            }
            if (p == 1) {
                cv.put(x, 2, chev);
                cv.put(x, 5, chev);
            }
        } else {
            // Outer rows at p 0 and inner rows at p 1 make the chevrons point right, and a growing
            // shift moves them right. The left branch swaps the two and moves them left.
            if (p == 1) {
                cv.put(x, 3, chev);
                cv.put(x, 4, chev);
            }
            if (p == 0) {
                cv.put(x, 2, chev);
                cv.put(x, 5, chev);
            }
        }
    }
    for (int k = 0; k < 2; k++) {
        int cx = k ? 13 : 2;
        cv.softDisc(cx + 0.5f, 11.5f, 3.2f, kSteelDark);
        cv.softDisc(cx + 0.5f, 11.5f, 1.6f, kSteel);
    }
    cv.fill(2, 8, 12, 2, shade(belt, 0.7f));
    // The spoke dot on each roller steps through (0,0), (1,0), (0,-1) and (1,-1) as s goes 0 to 3.
    // For the left belt s runs backwards, so the rollers turn the other way.
    int s = left ? (4 - shift) % 4 : shift;
    cv.put(2 + (s & 1), 11 - (s >> 1), kSteelLight);
    cv.put(13 + (s & 1), 11 - (s >> 1), kSteelLight);
}

// Spring: a coil under a pad; `ext` 0 at rest, up to 4 fully sprung.
void drawSpring(Canvas& cv, bool high, int ext) {
    Rgba pad = high ? rgb(230, 60, 60) : rgb(60, 200, 90);
    Rgba coil = kSteel;
    cv.fill(2, 14, 12, 2, kSteelDark);
    // High springs rest at 7 and grow 2 per step, while low springs rest at 5 and grow 3. For
    // example, a low spring at ext 2 has h 11 and its pad top at row 3.
    int restH = high ? 7 : 5;
    int h = restH + ext * (high ? 2 : 3);
    int top = 14 - h;
    for (int y = top + 2; y < 14; y++) {
        // The coil repeats every three rows: a full rung, then edge pixels at 4 and 11, then at 5
        // and 10.
        int ph = (y - top) % 3;
        if (ph == 0)
            cv.hline(4, 11, y, coil);
        else if (ph == 1) {
            cv.put(4, y, kSteelDark);
            cv.put(11, y, kSteelLight);
        } else {
            cv.put(5, y, kSteelDark);
            cv.put(10, y, kSteelLight);
        }
    }
    cv.fill(2, top, 12, 2, pad);
    cv.hline(2, 13, top, shade(pad, 1.4f));
    if (high) {
        cv.put(7, top + 1, rgb(255, 255, 255));
        cv.put(8, top + 1, rgb(255, 255, 255));
    }
}

// Mine: a spiked ball with a light; stage 0 unlit, 1..3 the fuse burning down.
void drawMineBody(Canvas& cv, int stage) {
    // Grey when unlit, then shifting toward red by stage/3.
    Rgba body = stage == 0 ? rgb(56, 56, 64) : mix(rgb(70, 40, 40), rgb(200, 40, 30), stage / 3.f);
    for (int k = 0; k < 8; k++) {
        // Eight spikes at 45 degree steps around an ellipse centred at (8,9) with radii 6.5 and 6.
        float a = k * 3.14159f / 4;
        int x = (int)std::lround(8 + std::cos(a) * 6.5f - 0.5f), y = (int)std::lround(9 + std::sin(a) * 6.f - 0.5f);
        cv.put(x, y, kSteel);
    }
    cv.softDisc(8, 9, 5, body);
    cv.softDisc(6.5f, 7.5f, 1.5f, withAlpha(shade(body, 1.6f), 200));
    // The light's green channel rises 50 per stage, reaching 230 at stage 3.
    Rgba light = stage == 0 ? rgb(120, 30, 30) : rgb(255, 80 + stage * 50, 40);
    cv.fill(7, 9, 2, 2, light);
    // fuse on top
    int len = 4 - stage;
    for (int i = 0; i < len; i++) cv.put(8 + i / 2, 3 - i, rgb(200, 180, 140));
    if (stage > 0) {
        int fx = 8 + len / 2, fy = 3 - len;
        cv.put(fx, fy, rgb(255, 255, 160));
        cv.put(fx + 1, fy, rgb(255, 180, 40));
        cv.put(fx - 1, fy, rgb(255, 180, 40));
        // At stage 1 the spark's top pixel would fall on row -1, so it is clamped to row 0.
        cv.put(fx, fy - 1 < 0 ? 0 : fy - 1, rgb(255, 220, 80));
        if (stage == 3) cv.ring(8, 9, 6.5f, 7.5f, rgb(255, 80, 40, 140));
    }
}

void drawMine(Canvas& cv, int stage, bool pushable) {
    // The crate frame and steel corners go down first, so the mine body is painted over them.
    if (pushable) {
        Rgba w = rgb(190, 132, 68), d = rgb(110, 70, 32);
        cv.frame(0, 0, 16, 16, d);
        cv.frame(1, 1, 14, 14, w);
        cv.hline(1, 14, 1, shade(w, 1.3f));
        cv.fill(0, 0, 3, 3, kSteel);
        cv.fill(13, 0, 3, 3, kSteel);
        cv.fill(0, 13, 3, 3, kSteel);
        cv.fill(13, 13, 3, 3, kSteel);
    }
    drawMineBody(cv, stage);
}

void drawIcedBrick(Canvas& cv) {
    Rgba c = rgb(160, 214, 246);
    // Ice shaded by noise, with a lit top-left edge, a dark bottom-right edge and glint lines.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) cv.put(x, y, shade(c, 0.9f + tileNoise(x / 4.f, y / 4.f, 4, 9) * 0.2f));
    cv.hline(0, 15, 0, rgb(240, 250, 255));
    cv.vline(0, 0, 15, rgb(220, 242, 255));
    cv.hline(0, 15, 15, rgb(90, 140, 200));
    cv.vline(15, 0, 15, rgb(90, 140, 200));
    cv.line(3, 3, 7, 7, rgb(245, 252, 255));
    cv.line(3, 4, 6, 7, rgb(230, 246, 255));
    cv.line(10, 9, 12, 11, rgb(240, 250, 255));
}

// See-saw flap: a one-way flap hinged at the top that lets the player
// through one way only. `dir` +1 lets him pass moving right (it blocks moving
// left: a stop on its left), -1 the other way. Active: swung up level.
void drawSeeSaw(Canvas& cv, int dir, bool active) {
    Rgba wood = rgb(214, 164, 90), dark = rgb(120, 78, 34), light = rgb(246, 206, 140);
    cv.fill(6, 0, 4, 2, kSteelDark);
    cv.put(7, 1, kSteelLight);
    if (active) {
        // When active, the 8-wide flap lies level on the side the player may pass toward.
        int x0 = dir > 0 ? 8 : 0;
        cv.fill(x0, 1, 8, 3, wood);
        cv.hline(x0, x0 + 7, 1, light);
        cv.hline(x0, x0 + 7, 3, dark);
    } else {
        for (int y = 2; y < 16; y++) {
            // Hanging down, the flap leans one pixel per 6 rows toward the passing side, reaching
            // x 9 (or 5) at row 14.
            int x = 7 + (dir > 0 ? (y - 2) / 6 : -(y - 2) / 6);
            cv.put(x - 1, y, light);
            cv.put(x, y, wood);
            cv.put(x + 1, y, dark);
        }
        // the stop that holds it on the blocked side
        int sx = dir > 0 ? 3 : 11;
        cv.fill(sx, 11, 2, 5, rgb(200, 60, 50));
        cv.put(sx, 11, rgb(240, 110, 100));
    }
    // chevrons showing the way through
    Rgba a = rgb(130, 236, 110, active ? 110 : 240);
    for (int k = 0; k < 2; k++) {
        // Each chevron's two strokes meet at (ax±2, 8), so it points the way through. The chevrons
        // fade when active.
        int ax = dir > 0 ? 10 + k * 3 : 5 - k * 3;
        for (int i = 0; i < 3; i++) {
            cv.put(ax + (dir > 0 ? i : -i), 6 + i, a);
            cv.put(ax + (dir > 0 ? i : -i), 10 - i, a);
        }
    }
}

// Teleporter pad with a column of light; `phase` 0..3 animates the rings.
void drawTeleporter(Canvas& cv, int phase, bool inUse) {
    Rgba pad = rgb(80, 76, 110), light = inUse ? rgb(255, 255, 255) : rgb(170, 120, 255);
    for (int y = 2; y < 14; y++) {
        // The column's alpha grows down the cell: rows 2 to 13 go from 40 to 95 when idle, and
        // from 102 to 168 in use.
        int a = inUse ? 90 + y * 6 : 30 + y * 5;
        cv.blendFill(4, y, 8, 1, withAlpha(light, a));
    }
    for (int k = 0; k < 3; k++) {
        // Rings rise 3 rows per phase and wrap every 12. Phase 0 gives rows 13, 9 and 5, and phase
        // 1 gives 10, 6 and 2. A ring on row 13 is covered by the pad drawn after it.
        int y = 13 - ((phase * 3 + k * 4) % 12);
        Rgba r = withAlpha(shade(light, 1.2f), inUse ? 255 : 200);
        cv.hline(3, 12, y, r);
        cv.put(3, y, withAlpha(r, 120));
        cv.put(12, y, withAlpha(r, 120));
    }
    cv.fill(1, 13, 14, 3, pad);
    cv.hline(1, 14, 13, shade(pad, 1.5f));
    cv.hline(3, 12, 14, shade(light, 0.9f));
}

// Flame nozzle facing up (turned for the other ways): a hazard-striped
// block with a nozzle glowing at its mouth.
void drawFlameNozzle(Canvas& cv, const Theme& th) {
    Rgba m = mix(rgb(70, 62, 62), th.wall, 0.25f);
    // A bevelled block fills rows 5 to 15, with the nozzle and its glowing mouth in rows 0 to 5
    // above it.
    bevel(cv, 0, 5, 16, 11, m, 1.4f, 0.55f);
    for (int y = 12; y < 14; y++)
        for (int x = 1; x < 15; x++) cv.put(x, y, ((x + y) / 2) % 2 ? rgb(44, 34, 34) : rgb(236, 184, 44));
    cv.fill(6, 7, 4, 3, rgb(40, 30, 30));
    cv.fill(7, 8, 2, 1, rgb(255, 110, 30));
    cv.fill(4, 2, 8, 4, kSteel);
    cv.hline(4, 11, 2, kSteelLight);
    cv.vline(11, 2, 5, kSteelDark);
    cv.vline(4, 2, 5, kSteelLight);
    cv.fill(5, 0, 6, 2, kSteelDark);
    cv.fill(6, 0, 4, 2, rgb(255, 140, 40));
    cv.put(7, 0, rgb(255, 232, 130));
    cv.put(8, 0, rgb(255, 232, 130));
}

// Dart launcher facing left (mirrored for right).
void drawDartLauncher(Canvas& cv, const Theme& th) {
    Rgba m = mix(kSteelDark, th.wall, 0.3f);
    bevel(cv, 0, 0, 16, 16, m, 1.4f, 0.55f);
    // The bore opens on the left edge, with a dart on row 8 whose tip is white at x 1.
    cv.fill(0, 5, 6, 6, rgb(30, 26, 30));
    cv.hline(0, 5, 5, kSteelDark);
    cv.hline(0, 5, 10, kSteelLight);
    cv.hline(1, 4, 8, rgb(226, 230, 240));
    cv.put(1, 8, rgb(255, 255, 255));
    cv.put(5, 7, rgb(230, 80, 60));
    cv.put(5, 9, rgb(230, 80, 60));
    // A side panel carries a red and a green indicator.
    cv.fill(9, 3, 4, 10, shade(m, 0.7f));
    cv.put(10, 5, rgb(255, 80, 60));
    cv.put(10, 10, rgb(80, 255, 120));
}

// Indexed 0 to 2, and shared by gates and keys so each key matches its gate. The callers pass f-48
// or f-51, which stay in that range.
const Rgba kKeyColours[3] = {rgb(232, 60, 52), rgb(60, 200, 80), rgb(60, 120, 240)};

void drawGate(Canvas& cv, int colour) {
    Rgba c = kKeyColours[colour], d = shade(c, 0.45f), l = shade(c, 1.4f);
    cv.fill(0, 0, 16, 16, d);
    // Lit bars every 4 pixels from x 1, on a dark panel.
    for (int x = 1; x < 16; x += 4) {
        cv.vline(x, 0, 15, c);
        cv.vline(x + 1, 0, 15, l);
    }
    cv.hline(0, 15, 0, l);
    cv.hline(0, 15, 15, shade(c, 0.3f));
    // lock plate with a keyhole
    cv.fill(4, 5, 8, 7, rgb(236, 220, 150));
    cv.frame(4, 5, 8, 7, rgb(150, 120, 50));
    cv.fill(7, 7, 2, 2, rgb(30, 24, 20));
    cv.put(7, 9, rgb(30, 24, 20));
    cv.put(8, 9, rgb(30, 24, 20));
    cv.put(7, 10, rgb(30, 24, 20));
}

void drawKey(Canvas& cv, int colour) {
    Rgba c = kKeyColours[colour], d = shade(c, 0.5f), l = shade(c, 1.5f);
    // A bow at (5,8), a shaft from x 8 to 14, and two teeth below the shaft.
    cv.ring(5, 8, 1.5f, 3.8f, c);
    cv.put(3, 6, l);
    cv.fill(8, 7, 7, 2, c);
    cv.hline(8, 14, 7, l);
    cv.hline(8, 14, 9, d);
    cv.fill(11, 9, 1, 3, c);
    cv.fill(13, 9, 2, 2, c);
    cv.put(13, 11, d);
}

void drawCursor(Canvas& cv) {
    Rgba w = rgb(255, 255, 255), k = rgb(20, 20, 20);
    for (int s = 0; s < 4; s++) {
        // Bits of s pick the corner and the direction its arms run. Each arm is 5 pixels of white
        // with black one pixel inside it.
        int x0 = (s & 1) ? 15 : 0, y0 = (s & 2) ? 15 : 0;
        int dx = (s & 1) ? -1 : 1, dy = (s & 2) ? -1 : 1;
        for (int i = 0; i < 5; i++) {
            cv.put(x0 + dx * i, y0, w);
            cv.put(x0, y0 + dy * i, w);
            cv.put(x0 + dx * i, y0 + dy, k);
            cv.put(x0 + dx, y0 + dy * i, k);
        }
        cv.put(x0 + dx, y0 + dy, w);
    }
}

void drawHudSlot(Canvas& cv) {
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // The four corner pixels stay transparent, which rounds the slot.
            bool corner = (x == 0 || x == 15) && (y == 0 || y == 15);
            if (corner) continue;
            bool edge = x == 0 || y == 0 || x == 15 || y == 15;
            cv.put(x, y, edge ? rgb(200, 200, 220, 220) : rgb(16, 14, 30, 170));
        }
    cv.hline(1, 14, 1, rgb(255, 255, 255, 60));
}

void drawTile(Canvas& cv, const Theme& th, int f) {
    // Frames with no case (33–35, 45–47, 54–83, 95, 108, 116–119, 129–131, 136–143) stay blank.
    switch (f) {
        case 1: drawFloorLedge(cv, th.floor, 7); break;
        case 2: drawWall(cv, th); break;
        case 3: drawLadder(cv, th); break;
        case 4: drawSphere(cv); break;
        case 5: drawSpikesUp(cv); break;
        case 6: drawGripFree(cv); break;
        case 7: drawPopUp(cv, th); break;
        case 8:
            // The strip is painted first, so anything the sprite call draws lies over it.
            cv.fill(2, 15, 12, 1, rgb(120, 230, 120));
            drawSprite(cv, 0, 0, 0, 2);
            break;
        case 9: drawExit(cv); break;
        case 10: drawCrate(cv); break;
        case 11: drawBridge(cv, true); break;
        case 12: drawCrumbling(cv, th, 0); break;
        case 13: drawTunnel(cv, th); break;
        case 14: drawDoor(cv, true); break;
        case 15: drawDoor(cv, false); break;
        case 16: drawSwitch(cv, false); break;
        case 17: drawSwitch(cv, true); break;
        case 18: drawPlunger(cv, false, -1); break;
        case 19: drawPlunger(cv, true, -1); break;
        // A mirrored right slide serves as the left slide.
        case 20: drawTurned(cv, 0, true, [](Canvas& t) { drawSlideRight(t); }); break;
        case 21: drawSlideRight(cv); break;
        case 22: drawTravellator(cv, 0, false); break;
        case 23: drawTravellator(cv, 0, true); break;
        case 24: drawSpring(cv, true, 0); break;
        case 25: drawSpring(cv, false, 0); break;
        case 26: drawMine(cv, 0, false); break;
        case 27: drawMine(cv, 0, true); break;
        case 28: drawFloorLedge(cv, rgb(170, 220, 250), 3, true); break;
        case 29: drawIcedBrick(cv); break;
        case 30: drawSeeSaw(cv, 1, false); break;
        case 31: drawSeeSaw(cv, -1, false); break;
        case 32: drawTeleporter(cv, 0, false); break;
        case 36: drawTurned(cv, 3, false, [&](Canvas& t) { drawFlameNozzle(t, th); }); break;   // left
        case 37: drawTurned(cv, 1, false, [&](Canvas& t) { drawFlameNozzle(t, th); }); break;   // right
        case 38: drawFlameNozzle(cv, th); break;                                                // up
        case 39: drawTurned(cv, 2, false, [&](Canvas& t) { drawFlameNozzle(t, th); }); break;   // down
        case 40: drawDartLauncher(cv, th); break;
        case 41: drawTurned(cv, 0, true, [&](Canvas& t) { drawDartLauncher(t, th); }); break;
        case 42: drawSprite(cv, 208, 0, 0, 2); break;
        case 43: drawSprite(cv, 212, 0, 0, 2); break;
        case 44: drawSprite(cv, 216, 0, 0, 2); break;
        case 48:
        case 49:
        case 50: drawGate(cv, f - 48); break;
        case 51:
        case 52:
        case 53: drawKey(cv, f - 51); break;
        case 84:
        case 85:
        case 86:
        case 87: drawPlunger(cv, false, f - 84); break;
        case 88:
        case 89:
        case 90:
        case 91: drawPlunger(cv, true, f - 88); break;
        case 92:
        case 93:
        // Frames 92 to 94 are crumbling stages 1 to 3, and frame 12 is stage 0.
        case 94: drawCrumbling(cv, th, f - 91); break;
        case 96:
        case 97:
        case 98:
        // Frames 96 to 99 give ext 4 down to 1, and frames 100 and 101 give the low spring's ext 2
        // and 1.
        case 99: drawSpring(cv, true, 4 - (f - 96)); break;
        case 100:
        case 101: drawSpring(cv, false, 2 - (f - 100)); break;
        case 102:
        case 103:
        // Frames 102 to 104 and 105 to 107 are fuse stages 1 to 3, with frame 26 and 27 as their
        // unlit stage 0.
        case 104: drawMine(cv, f - 101, false); break;
        case 105:
        case 106:
        case 107: drawMine(cv, f - 104, true); break;
        case 109: drawBridge(cv, false); break;
        case 110:
        case 111:
        // Frames 110 to 112 and 113 to 115 are shifts 1 to 3 after the shift-0 frames 22 and 23.
        case 112: drawTravellator(cv, f - 109, false); break;
        case 113:
        case 114:
        case 115: drawTravellator(cv, f - 112, true); break;
        case 120: drawTurned(cv, 1, false, [](Canvas& t) { drawSpikesUp(t); }); break;   // on a left wall, points right
        case 121: drawTurned(cv, 2, false, [](Canvas& t) { drawSpikesUp(t); }); break;   // ceiling, points down
        case 122: drawTurned(cv, 3, false, [](Canvas& t) { drawSpikesUp(t); }); break;   // right wall, points left
        case 123: drawGripWallLeft(cv); break;
        // Mirroring the left-wall grip gives the one for a right wall.
        case 124: drawTurned(cv, 0, true, [](Canvas& t) { drawGripWallLeft(t); }); break;
        case 125:
            // The ledge is drawn after the ladder, so it covers the top rows of the rails.
            drawLadder(cv, th);
            drawFloorLedge(cv, th.floor, 7);
            break;
        case 126: drawCursor(cv); break;
        case 127: drawHudSlot(cv); break;
        case 128: drawSeeSaw(cv, 1, true); break;
        case 132: drawTeleporter(cv, 0, true); break;
        case 133:
        case 134:
        // Frames 133 to 135 are idle ring phases 1 to 3 after phase 0 in frame 32.
        case 135: drawTeleporter(cv, f - 132, false); break;
        default: break;
    }
}

}   // namespace

Image makeTileSheet(int theme) {
    const Theme& th = themeFor(theme);
    // 256/16 gives 16 cells per row, and 144/16 gives 9 rows. Frame 0 is never drawn.
    Image sheet(256, 144);
    for (int f = 1; f < 144; f++) {
        Canvas cv = cell(sheet, 16, f);
        drawTile(cv, th, f);
    }
    return sheet;
}
