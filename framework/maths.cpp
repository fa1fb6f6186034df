// Angles, distances and overlap tests. Degrees throughout: 0 points up and
// directions grow clockwise (y grows downward on the canvas).
#include "VorlCore.h"

#include <algorithm>
#include <climits>
#include <cmath>

static const double kDegToRad = 0.0174532925;
// The divisor that turns radians back into degrees (slightly under the exact
// factor, so a right angle reads 90.0015).
static const double kRadToDegDivisor = 0.017453;
// Stored in the contact point when there is none.
static const float kNoPoint = -3717.0f;

float VorlCore::Sin(float deg) { return static_cast<float>(std::sin(deg * kDegToRad)); }

float VorlCore::Cos(float deg) { return static_cast<float>(std::cos(deg * kDegToRad)); }

float VorlCore::Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)) / kRadToDegDivisor);
}

float VorlCore::Atan2(float x1, float y1, float x2, float y2) {
    // Screen direction from point 1 to point 2: x across, y up the screen.
    return Atan2(x2 - x1, y1 - y2);
}

float VorlCore::aTan2(float y, float x) { return Atan2(y, x); }

float VorlCore::aTan2(float x1, float y1, float x2, float y2) { return Atan2(x1, y1, x2, y2); }

float VorlCore::Mod(float a, float b) { return std::fmod(a, b); }

float VorlCore::Abs(float x) { return std::fabs(x); }

int VorlCore::Abs(int x) {
    // The most negative integer has no positive twin; it stops at the largest.
    if (x == INT_MIN) return INT_MAX;
    return x < 0 ? -x : x;
}

float VorlCore::WhichWayDoIGo(float from, float to) { return WhichWayDoIGo(from, to, 0.0f, 359.0f); }

float VorlCore::WhichWayDoIGo(float a, float b, float lo, float hi) {
    // The step from a to b around the cycle lo..hi: forward up to half the
    // cycle, backward (negative) beyond.
    float r = hi - lo + 1.0f;
    float ar = Mod(a, r);
    if (ar < 0) ar += r;
    float br = Mod(b, r);
    if (br < 0) br += r;
    float d = Mod(br - ar, r);
    if (d < 0) d += r;
    if (d <= (hi - lo) / 2.0f) return d;
    return d - r;
}

float VorlCore::Dist(float x1, float y1, float x2, float y2) {
    float dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

float VorlCore::Pyth(float a, float b) { return std::sqrt(a * a + b * b); }

int VorlCore::Collide_Point_Circle(float px, float py, float cx, float cy, float r) {
    LastColPointX = LastColPointY = kNoPoint;
    float dx = px - cx, dy = py - cy;
    return r * r >= dx * dx + dy * dy ? 1 : 0;
}

int VorlCore::Collide_Circle_Circle(float x1, float y1, float r1, float x2, float y2, float r2) {
    LastColPointX = LastColPointY = kNoPoint;
    float dx = x1 - x2, dy = y1 - y2, rr = r1 + r2;
    return rr * rr >= dx * dx + dy * dy ? 1 : 0;
}

int VorlCore::Collide_Line_Line(float x1, float y1, float x2, float y2,
                                float x3, float y3, float x4, float y4) {
    LastColPointX = LastColPointY = kNoPoint;
    float den = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
    if (den == 0.0f) return 0;  // parallel
    float ua = ((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / den;
    float ub = ((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / den;
    if (!(ua >= 0.0f && ua <= 1.0f && ub >= 0.0f && ub <= 1.0f)) return 0;
    LastColPointX = x1 + ua * (x2 - x1);
    LastColPointY = y1 + ua * (y2 - y1);
    return 1;
}

int VorlCore::Collide_Rect_Rect(float x1, float y1, float w1, float h1,
                                float x2, float y2, float w2, float h2) {
    bool acrossX = std::fabs(x1 - x2) <= (w1 + w2) / 2.0f;
    bool acrossY = std::fabs(y1 - y2) <= (h1 + h2) / 2.0f;
    return acrossX && acrossY ? 1 : 0;
}

static bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Whether an edge of rectangle b lies within a's span on both axes.
static bool EdgeInside(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
    float aLeft = ax - aw / 2, aRight = ax + aw / 2, aTop = ay - ah / 2, aBottom = ay + ah / 2;
    bool inX = Within(bx - bw / 2, aLeft, aRight) || Within(bx + bw / 2, aLeft, aRight);
    bool inY = Within(by - bh / 2, aTop, aBottom) || Within(by + bh / 2, aTop, aBottom);
    return inX && inY;
}

int VorlCore::Collide_Rect_Rect_Complex(float x1, float y1, float w1, float h1,
                                        float x2, float y2, float w2, float h2) {
    if (EdgeInside(x1, y1, w1, h1, x2, y2, w2, h2)) return 1;
    if (EdgeInside(x2, y2, w2, h2, x1, y1, w1, h1)) return 1;
    return 0;
}

// One straight run of the spiral: from (px, py) in direction (dx, dy) for
// len cells. Sets hit to the 1-based index at which it reaches the target and
// out to the index of its first cell outside the grid (0 when none).
struct SpiralRun {
    int64_t hit, out;
};

static SpiralRun WalkRun(int64_t px, int64_t py, int dx, int dy, int64_t len,
                         int64_t tx, int64_t ty, int64_t w, int64_t h) {
    SpiralRun run = {0, 0};
    int64_t along = 0;
    bool onLine = dx != 0 ? ty == py : tx == px;
    if (onLine) along = dx != 0 ? (tx - px) * dx : (ty - py) * dy;
    if (along >= 1 && along <= len) run.hit = along;
    int64_t firstOut = dx > 0 ? w - px + 1 : dx < 0 ? px : dy > 0 ? h - py + 1 : py;
    if (firstOut >= 1 && firstOut <= len) run.out = firstOut;
    return run;
}

int VorlCore::SpiralAt(int x, int y, int w, int h) {
    // The walk never reaches a cell outside the grid without stopping there.
    if (x < 1 || y < 1 || x > w || y > h) return 0;
    int64_t cx = (static_cast<int64_t>(w) + 1) / 2, cy = (static_cast<int64_t>(h) + 1) / 2;
    int64_t ax = x - cx, ay = y - cy;
    if (ax < 0) ax = -ax;
    if (ay < 0) ay = -ay;
    int64_t ring = std::max(ax, ay);
    if (ring == 0) return 1;
    // Ring k walks the border of the square of half-size k around the start:
    // one move up from the previous ring's top-left corner, then right 2k-1,
    // down 2k, left 2k and up 2k. The first ring that would leave the grid
    // ends the walk; rings before the target's ring lie inside it when the
    // target's ring starts inside.
    int64_t exitRing = std::min(std::min(cx, cy), std::min(w - cx + 1, h - cy + 1));
    if (ring > exitRing) return 0;
    int64_t px = cx - ring + 1, py = cy - ring + 1;
    int64_t step = 1 + 4 * ring * (ring - 1);
    const int dirs[5][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int64_t lens[5] = {1, 2 * ring - 1, 2 * ring, 2 * ring, 2 * ring};
    for (int s = 0; s < 5; s++) {
        SpiralRun run = WalkRun(px, py, dirs[s][0], dirs[s][1], lens[s], x, y, w, h);
        if (run.hit && (!run.out || run.hit < run.out)) {
            int64_t at = step + run.hit;
            return at > INT_MAX ? INT_MAX : static_cast<int>(at);
        }
        if (run.out) return 0;
        step += lens[s];
        px += dirs[s][0] * lens[s];
        py += dirs[s][1] * lens[s];
    }
    return 0;
}
