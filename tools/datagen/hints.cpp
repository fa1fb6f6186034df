// "tute": 32x32 tutorial hint pictures, drawn four times larger in play.
// Each is a dark card with key caps and one or two short words; the game
// blinks between two frames (A/B), so the pairs it uses differ only in which
// key is lit. Each tutorial place has its own picture: walking, climbing and
// jumping, the spheres and the exit, the jump gaps of the second level, and
// for grab: pushing and pulling, hanging from grips, letting go and climbing
// a column of floors. Keys are the default bindings: arrows or WASD move, Z or Space
// grabs, X jumps right, C jumps left, V gives up.
#include <cstring>

#include "datagen.h"
#include "pixelfont.h"

namespace {

const Rgba kCard = rgb(18, 14, 40, 200);
const Rgba kCardEdge = rgb(200, 200, 240, 230);
const Rgba kText = rgb(255, 255, 255);
const Rgba kCap = rgb(214, 214, 226);
const Rgba kCapLit = rgb(255, 214, 70);
const Rgba kCapInk = rgb(30, 26, 50);

void card(Canvas& c) {
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            bool corner = (x == 0 || x == 31) && (y == 0 || y == 31);
            if (corner) continue;
            bool edge = x == 0 || y == 0 || x == 31 || y == 31;
            c.put(x, y, edge ? kCardEdge : kCard);
        }
}

enum Arrow { None, Up, Down, Left, Right };

void arrowGlyph(Canvas& c, int x, int y, Arrow a, Rgba ink) {
    // 5x5 arrow centred in a 9x9 cap at (x, y)
    static const char* up[5] = {"..#..", ".###.", "#####", "..#..", "..#.."};
    const char* const* rows = up;
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 5; i++) {
            if (rows[j][i] != '#') continue;
            int px = i, py = j;
            switch (a) {
                case Up: break;
                case Down: py = 4 - j; break;
                case Left:
                    px = j;
                    py = i;
                    break;
                case Right:
                    px = 4 - j;
                    py = i;
                    break;
                default: return;
            }
            c.put(x + 2 + px, y + 2 + py, ink);
        }
}

// A 9x9 key cap with a letter or an arrow; `lit` shows it pressed.
void cap(Canvas& c, int x, int y, const char* label, Arrow a, bool lit) {
    Rgba face = lit ? kCapLit : kCap;
    c.fill(x, y, 9, 9, face);
    c.hline(x, x + 8, y + 8, shade(face, 0.55f));
    c.vline(x + 8, y, y + 8, shade(face, 0.7f));
    c.hline(x, x + 7, y, shade(face, 1.2f));
    if (a != None)
        arrowGlyph(c, x, y, a, kCapInk);
    else if (label)
        drawText(c, x + 2, y + 1, label, kCapInk, 1);
}

// The four arrow keys in their usual cluster (28 wide, 19 high).
void arrowKeys(Canvas& c, int x, int y, bool upLit, bool sidesLit, bool downLit) {
    cap(c, x + 10, y, nullptr, Up, upLit);
    cap(c, x, y + 10, nullptr, Left, sidesLit);
    cap(c, x + 10, y + 10, nullptr, Down, downLit);
    cap(c, x + 20, y + 10, nullptr, Right, sidesLit);
}

void word(Canvas& c, int y, const char* s, Rgba col = kText) { drawTextCentred(c, 16, y, s, col, 1); }

void jumpArc(Canvas& c, int x, int y, bool right) {
    static const int pts[7][2] = {{0, 6}, {1, 4}, {2, 2}, {4, 1}, {6, 1}, {8, 2}, {9, 4}};
    for (auto& p : pts) c.put(right ? x + p[0] : x + 9 - p[0], y + p[1], kCapLit);
    int hx = right ? x + 9 : x, hy = y + 5;
    c.put(hx, hy, kCapLit);
    c.put(hx + (right ? -1 : 1), hy, kCapLit);
    c.put(hx, hy - 1, kCapLit);
}

void orb(Canvas& c, float cx, float cy) {
    c.softDisc(cx, cy, 4, rgb(210, 120, 20));
    c.softDisc(cx - 0.4f, cy - 0.4f, 3, rgb(255, 200, 60));
    c.put((int)cx - 2, (int)cy - 2, rgb(255, 255, 230));
}

void hint(Canvas& c, int f) {
    card(c);
    switch (f) {
        case 0:
            arrowKeys(c, 2, 3, false, false, false);
            word(c, 23, "MOVE");
            break;
        case 1:
            arrowKeys(c, 2, 3, true, false, false);
            word(c, 23, "CLIMB", kCapLit);
            break;
        case 2:
            arrowKeys(c, 2, 3, false, false, true);
            word(c, 23, "DOWN", kCapLit);
            break;
        case 3:
            arrowKeys(c, 2, 3, true, false, true);
            word(c, 23, "LADDR");
            break;
        case 4:
            arrowKeys(c, 2, 3, false, true, false);
            word(c, 23, "WALK", kCapLit);
            break;
        case 5:
            cap(c, 4, 13, "X", None, true);
            jumpArc(c, 17, 10, true);
            word(c, 2, "JUMP");
            word(c, 23, "RIGHT");
            break;
        case 6:
            cap(c, 19, 13, "C", None, true);
            jumpArc(c, 5, 10, false);
            word(c, 2, "JUMP");
            word(c, 23, "LEFT");
            break;
        case 7:
            cap(c, 11, 3, "V", None, true);
            word(c, 14, "HOLD");
            word(c, 23, "GIVE");
            break;
        case 8:
            word(c, 3, "ESC");
            word(c, 13, "TO");
            word(c, 23, "PAUSE");
            break;
        case 9:
            word(c, 3, "SPRNG");
            c.fill(10, 20, 12, 2, rgb(230, 60, 60));
            for (int y = 22; y < 29; y += 2) c.hline(11, 20, y, kCap);
            jumpArc(c, 11, 11, true);
            break;
        case 10:
            word(c, 2, "KEYS");
            c.ring(9, 17, 1.5f, 3.5f, kCapLit);
            c.fill(12, 16, 12, 2, kCapLit);
            c.fill(20, 18, 1, 3, kCapLit);
            c.fill(23, 18, 1, 2, kCapLit);
            word(c, 23, "OPEN");
            break;
        case 11:
            word(c, 3, "MINE");
            c.softDisc(16, 17, 4, rgb(70, 70, 80));
            c.fill(15, 16, 2, 2, rgb(255, 80, 40));
            word(c, 23, "RUN!", kCapLit);
            break;
        case 12: {   // climb a column of floors, holding grab
            cap(c, 3, 3, "Z", None, true);
            cap(c, 3, 13, nullptr, Up, true);
            for (int y = 3; y <= 19; y += 4) {
                c.hline(17, 27, y, rgb(236, 196, 60));
                c.hline(17, 27, y + 1, rgb(150, 110, 40));
            }
            drawSprite(c, 20, 18, 8, 1);
            word(c, 24, "CLIMB", kCapLit);
            break;
        }
        case 13:
            orb(c, 9, 9);
            orb(c, 22, 9);
            word(c, 16, "GET");
            word(c, 24, "ALL");
            break;
        case 14: {   // then make for the exit
            c.fill(11, 3, 10, 12, rgb(120, 110, 100));
            c.fill(13, 5, 6, 10, rgb(40, 30, 100));
            c.put(15, 8, kText);
            word(c, 18, "EXIT", kCapLit);
            break;
        }
        case 15:
        case 16: {   // push and pull a block, holding grab
            bool push = f == 15;
            cap(c, 2, 3, "Z", None, true);
            word(c, 3, "+", kText);
            cap(c, 21, 3, nullptr, push ? Right : Left, true);
            c.fill(20, 15, 9, 8, rgb(190, 132, 68));
            c.frame(20, 15, 9, 8, rgb(110, 70, 32));
            c.line(20, 15, 28, 22, rgb(110, 70, 32));
            drawSprite(c, push ? 36 : 32, 9, 15, 1);
            word(c, 24, push ? "PUSH" : "PULL", kCapLit);
            break;
        }
        case 17:
            cap(c, 11, 3, "V", None, false);
            word(c, 14, "HOLD");
            word(c, 23, "GIVE");
            break;
        // Pack 0, level 1: a gap to jump leftwards (18/19), then rightwards (18/20).
        case 18:
            word(c, 2, "JUMP");
            cap(c, 3, 12, "C", None, false);
            cap(c, 20, 12, "X", None, false);
            word(c, 23, "GAPS");
            break;
        case 19:
            cap(c, 19, 13, "C", None, true);
            jumpArc(c, 5, 10, false);
            word(c, 2, "JUMP");
            word(c, 23, "LEFT", kCapLit);
            break;
        case 20:
            cap(c, 4, 13, "X", None, true);
            jumpArc(c, 17, 10, true);
            word(c, 2, "JUMP");
            word(c, 23, "RIGHT", kCapLit);
            break;
        case 21: {   // hold grab to hang from grips and move hand over hand
            cap(c, 11, 2, "Z", None, true);
            c.hline(4, 27, 14, rgb(236, 196, 60));
            drawSprite(c, 20, 12, 13, 1);
            c.put(4, 18, kCapLit);
            c.put(3, 19, kCapLit);
            c.put(4, 20, kCapLit);
            c.put(27, 18, kCapLit);
            c.put(28, 19, kCapLit);
            c.put(27, 20, kCapLit);
            word(c, 23, "HANG", kCapLit);
            break;
        }
        case 22:
            cap(c, 11, 2, "Z", None, false);
            word(c, 13, "LET");
            word(c, 23, "GO", kCapLit);
            break;
        case 23:
            word(c, 3, "PRESS");
            cap(c, 11, 12, "V", None, false);
            word(c, 23, "", kText);
            break;
        case 24: {   // side picture: how to move
            arrowKeys(c, 2, 2, true, true, true);
            word(c, 23, "WASD");
            break;
        }
        case 25: {   // side picture: grab and the two jumps
            cap(c, 2, 2, "Z", None, false);
            drawText(c, 13, 3, "GRB", kText, 1);
            cap(c, 2, 12, "C", None, false);
            cap(c, 12, 12, "X", None, false);
            jumpArc(c, 22, 12, true);
            word(c, 23, "JUMP");
            break;
        }
        default: break;
    }
}

}   // namespace

Image makeHints() {
    Image im(256, 128);
    for (int f = 0; f < 26; f++) {
        Canvas c = cell(im, 32, f);
        hint(c, f);
    }
    return im;
}
