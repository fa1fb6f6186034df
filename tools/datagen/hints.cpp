// "tute": 32x32 tutorial hint pictures, drawn four times larger in play.
// Each is a dark card with key caps and a word or two; the game blinks
// between two frames (A/B), so the pairs it uses differ only in which key is
// lit. Each tutorial place has its own picture: walking, climbing and
// jumping, the spheres and the exit, the jump gaps of the second level, and
// for grab: pushing and pulling, hanging from grips, letting go and climbing
// a column of floors. Keys are the default bindings: arrows or WASD move, Z or
// Space grabs, X jumps right, C jumps left, V gives up.
//
// The pictures the tutorial levels show never hide the way: each card covers
// only the band of its frame that stays clear of the hero's path and on
// screen where the game puts it (the band is noted at each frame), and the
// two side pictures beside the screen centre are see-through.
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
const Rgba kGold = rgb(236, 196, 60);
const Rgba kGoldShadow = rgb(150, 110, 40);
// The side pictures stand beside the screen centre at the player's height
// whatever the level holds there, so they are drawn see-through.
const float kSidePictureOpacity = 0.4f;

// A card over rows y0..y1 of the frame, the full width, corners cut, with a
// light rim along its top and bottom.
void band(Canvas& c, int y0, int y1) {
    for (int y = y0; y <= y1; y++)
        for (int x = 0; x < 32; x++) {
            bool corner = (x == 0 || x == 31) && (y == y0 || y == y1);
            if (corner) continue;
            c.put(x, y, y == y0 || y == y1 ? kCardEdge : kCard);
        }
}

void card(Canvas& c) {
    band(c, 0, 31);
    for (int y = 1; y < 31; y++) {
        c.put(0, y, kCardEdge);
        c.put(31, y, kCardEdge);
    }
}

enum Arrow { None, Up, Down, Left, Right };

// A 5x5 arrow with its top-left at (x, y).
void arrowGlyph(Canvas& c, int x, int y, Arrow a, Rgba ink) {
    static const char* up[5] = {"..#..", ".###.", "#####", "..#..", "..#.."};
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 5; i++) {
            if (up[j][i] != '#') continue;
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
            c.put(x + px, y + py, ink);
        }
}

// A key cap `size` texels square (9 with a letter of the house font, 7 with
// a tiny letter), with a letter or an arrow; `lit` shows it pressed.
void capFace(Canvas& c, int x, int y, int size, bool lit) {
    Rgba face = lit ? kCapLit : kCap;
    c.fill(x, y, size, size, face);
    c.hline(x, x + size - 1, y + size - 1, shade(face, 0.55f));
    c.vline(x + size - 1, y, y + size - 1, shade(face, 0.7f));
    c.hline(x, x + size - 2, y, shade(face, 1.2f));
}

void cap(Canvas& c, int x, int y, const char* label, Arrow a, bool lit) {
    capFace(c, x, y, 9, lit);
    if (a != None)
        arrowGlyph(c, x + 2, y + 2, a, kCapInk);
    else if (label)
        drawText(c, x + 2, y + 1, label, kCapInk, 1);
}

void smallCap(Canvas& c, int x, int y, const char* label, Arrow a, bool lit) {
    capFace(c, x, y, 7, lit);
    if (a != None)
        arrowGlyph(c, x + 1, y + 1, a, kCapInk);
    else if (label)
        drawTinyText(c, x + 2, y + 1, label, kCapInk);
}

// The four arrow keys in their usual cluster (28 wide, 19 high).
void arrowKeys(Canvas& c, int x, int y, bool upLit, bool sidesLit, bool downLit) {
    cap(c, x + 10, y, nullptr, Up, upLit);
    cap(c, x, y + 10, nullptr, Left, sidesLit);
    cap(c, x + 10, y + 10, nullptr, Down, downLit);
    cap(c, x + 20, y + 10, nullptr, Right, sidesLit);
}

void word(Canvas& c, int y, const char* s, Rgba col = kText) { drawTextCentred(c, 16, y, s, col, 1); }

// A jump's arc, 10 wide and 6 high, with its head at the far end.
void jumpArc(Canvas& c, int x, int y, bool right) {
    static const int pts[7][2] = {{0, 6}, {1, 4}, {2, 2}, {4, 1}, {6, 1}, {8, 2}, {9, 4}};
    for (auto& p : pts) c.put(right ? x + p[0] : x + 9 - p[0], y + p[1], kCapLit);
    int hx = right ? x + 9 : x, hy = y + 5;
    c.put(hx, hy, kCapLit);
    c.put(hx + (right ? -1 : 1), hy, kCapLit);
    c.put(hx, hy - 1, kCapLit);
}

void orb(Canvas& c, float cx, float cy, float r) {
    c.softDisc(cx, cy, r, rgb(210, 120, 20));
    c.softDisc(cx - 0.4f, cy - 0.4f, r - 1, rgb(255, 200, 60));
    c.put((int)cx - 1, (int)cy - 1, rgb(255, 255, 230));
}

// A small chevron pointing left or right, 3 high.
void chevron(Canvas& c, int x, int y, bool right) {
    c.put(right ? x : x + 1, y, kCapLit);
    c.put(right ? x + 1 : x, y + 1, kCapLit);
    c.put(right ? x : x + 1, y + 2, kCapLit);
}

// Every texel's opacity scaled by f.
void fade(Canvas& c, float f) {
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            Rgba p = c.get(x, y);
            c.put(x, y, withAlpha(p, (int)(p.a * f)));
        }
}

// Frames 0, 1 and 4 follow the player two cells to his left and one up, and
// frame 5 two to his right: the card keeps to rows 3..22, above his head.
void arrowsAndWord(Canvas& c, bool sidesLit, bool upLit, const char* s, Rgba col) {
    band(c, 3, 22);
    cap(c, 2, 5, nullptr, Left, sidesLit);
    cap(c, 12, 5, nullptr, Up, upLit);
    cap(c, 22, 5, nullptr, Right, sidesLit);
    word(c, 15, s, col);
}

void jumpRightFollowing(Canvas& c) {
    band(c, 3, 22);
    word(c, 5, "JUMP");
    cap(c, 4, 13, "X", None, true);
    jumpArc(c, 17, 14, true);
}

// Frames 13 and 14 stand at the top of the field: rows 12..26 are on screen
// there and above the walkway under them.
void getAll(Canvas& c) {
    band(c, 12, 26);
    orb(c, 7.5f, 17, 3.5f);
    orb(c, 16, 17, 3.5f);
    orb(c, 24.5f, 17, 3.5f);
    drawTinyTextCentred(c, 16, 21, "GET ALL", kCapLit);
}

void exitDoor(Canvas& c) {
    band(c, 12, 26);
    c.fill(2, 14, 7, 11, rgb(120, 110, 100));
    c.fill(3, 16, 5, 9, rgb(40, 30, 100));
    c.put(3, 15, rgb(120, 110, 100));
    c.put(6, 19, kText);
    drawText(c, 10, 16, "EXIT", kCapLit, 1);
}

// Frames 18, 19 and 20 stand over the gaps of the second level: the card
// keeps to rows 0..14, above the arc of the jump beneath it.
void jumpGap(Canvas& c, int f) {
    band(c, 0, 14);
    word(c, 1, "JUMP");
    switch (f) {
        case 18:
            smallCap(c, 3, 8, "C", None, false);
            drawTinyTextCentred(c, 16, 9, "OR", kText);
            smallCap(c, 22, 8, "X", None, false);
            break;
        case 19:
            jumpArc(c, 6, 8, false);
            smallCap(c, 21, 8, "C", None, true);
            break;
        default:
            smallCap(c, 4, 8, "X", None, true);
            jumpArc(c, 16, 8, true);
            break;
    }
}

// Frames 15 and 16 stand over the first room of grab's first level: rows
// 0..26, above the floor the blocks are pushed along and a block stood on.
void pushPull(Canvas& c, bool push) {
    band(c, 0, 26);
    smallCap(c, 5, 2, "Z", None, true);
    drawTinyText(c, 14, 3, "+", kText);
    smallCap(c, 19, 2, nullptr, push ? Right : Left, true);
    c.fill(19, 11, 8, 7, rgb(190, 132, 68));
    c.frame(19, 11, 8, 7, rgb(110, 70, 32));
    c.line(19, 11, 26, 17, rgb(110, 70, 32));
    drawSprite(c, push ? 36 : 32, 10, 10, 1);
    word(c, 19, push ? "PUSH" : "PULL", kCapLit);
}

// Frame 21 stands over the grips of grab's second level: rows 1..21, above
// the row the player hangs along.
void hang(Canvas& c) {
    band(c, 1, 21);
    smallCap(c, 1, 3, "Z", None, true);
    drawText(c, 9, 3, "HANG", kCapLit, 1);
    c.hline(3, 28, 12, kGold);
    c.hline(3, 28, 13, kGoldShadow);
    drawSprite(c, 20, 12, 11, 1);
    chevron(c, 6, 15, false);
    chevron(c, 24, 15, true);
}

// Frame 22 is centred on the cell the player lets go in: a strip over rows
// 0..6, above him as he drops.
void letGo(Canvas& c) {
    band(c, 0, 6);
    smallCap(c, 1, 0, "Z", None, false);
    drawTinyText(c, 10, 1, "LET GO", kCapLit);
}

// Frame 12 stands over the floor of grab's last level: rows 0..13, which
// stay on screen while the player keeps to the lower half of the field.
void climbFloors(Canvas& c) {
    band(c, 0, 13);
    smallCap(c, 2, 1, "Z", None, true);
    drawTinyText(c, 10, 2, "+", kText);
    smallCap(c, 14, 1, nullptr, Up, true);
    for (int y = 1; y <= 10; y += 3) {
        c.hline(24, 30, y, kGold);
        c.hline(24, 30, y + 1, kGoldShadow);
    }
    drawTinyText(c, 2, 8, "CLIMB", kCapLit);
}

// The side pictures: rows 0..21, above the player's own row, and see-through.
void sideMove(Canvas& c) {
    band(c, 0, 21);
    smallCap(c, 12, 1, nullptr, Up, true);
    smallCap(c, 4, 9, nullptr, Left, true);
    smallCap(c, 12, 9, nullptr, Down, true);
    smallCap(c, 20, 9, nullptr, Right, true);
    drawTinyTextCentred(c, 16, 16, "WASD", kText);
    fade(c, kSidePictureOpacity);
}

void sideGrabJump(Canvas& c) {
    band(c, 0, 21);
    smallCap(c, 3, 1, "Z", None, true);
    drawTinyText(c, 12, 2, "GRAB", kText);
    smallCap(c, 3, 9, "C", None, true);
    smallCap(c, 11, 9, "X", None, true);
    jumpArc(c, 20, 9, true);
    drawTinyTextCentred(c, 16, 16, "JUMP", kText);
    fade(c, kSidePictureOpacity);
}

void hint(Canvas& c, int f) {
    switch (f) {
        case 0: arrowsAndWord(c, false, false, "MOVE", kText); return;
        case 1: arrowsAndWord(c, false, true, "CLIMB", kCapLit); return;
        case 4: arrowsAndWord(c, true, false, "WALK", kCapLit); return;
        case 5: jumpRightFollowing(c); return;
        case 12: climbFloors(c); return;
        case 13: getAll(c); return;
        case 14: exitDoor(c); return;
        case 15: pushPull(c, true); return;
        case 16: pushPull(c, false); return;
        case 18:
        case 19:
        case 20: jumpGap(c, f); return;
        case 21: hang(c); return;
        case 22: letGo(c); return;
        case 24: sideMove(c); return;
        case 25: sideGrabJump(c); return;
        default: break;
    }
    // Frames no tutorial level shows: whole cards.
    card(c);
    switch (f) {
        case 2:
            arrowKeys(c, 2, 3, false, false, true);
            word(c, 23, "DOWN", kCapLit);
            break;
        case 3:
            arrowKeys(c, 2, 3, true, false, true);
            word(c, 23, "LADDR");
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
        case 17:
            cap(c, 11, 3, "V", None, false);
            word(c, 14, "HOLD");
            word(c, 23, "GIVE");
            break;
        case 23:
            word(c, 3, "PRESS");
            cap(c, 11, 12, "V", None, false);
            break;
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
