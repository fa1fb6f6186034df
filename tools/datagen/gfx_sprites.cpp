// "gfx": 8x8 sprites, 16 per row. The player is posed with a tiny rig (head,
// torso, two arms, two legs drawn as pixel lines) so every pose shares one
// build; the enemies, darts and outfit icons are pixel maps.
#include <cstring>

#include "datagen.h"

namespace {

// Player palette shared by the rigged poses and the crushed and killed maps. The two Back colours
// are darker shades: they go on the far arm and leg of a side view, and kShirtBack also appears in
// the crushed map.
const Rgba kHair = rgb(96, 54, 30);
const Rgba kSkin = rgb(248, 200, 156);
const Rgba kEye = rgb(36, 22, 40);
const Rgba kShirt = rgb(222, 66, 52);
const Rgba kShirtBack = rgb(156, 40, 40);
const Rgba kTrousers = rgb(60, 98, 196);
const Rgba kTrousersBack = rgb(38, 62, 136);
const Rgba kBoot = rgb(70, 44, 30);

// Side gives a profile head with one eye on the right and darker far limbs. Back shows only hair.
// Front shows two eyes and draws both limbs in the near colours.
enum View { Side, Back, Front };

// Every point is a texel coordinate in the 8x8 cell. The far arm runs from the shoulder to its
// hand and the near arm from one texel right of the shoulder. Likewise the far leg starts at the
// hip and the near leg one texel right of it.
struct Pose {
    int hx, hy;   // head top-left (3x3 head)
    View view;
    int tx, ty, tw, th;       // torso (shirt) rectangle
    int sx, sy;               // shoulder
    int bhx, bhy, fhx, fhy;   // back hand, front hand
    int hipx, hipy;           // hip (trousers start)
    int bfx, bfy, ffx, ffy;   // back foot, front foot
};

// Draws the line in the body colour, then overwrites its last texel with the end colour. A limb
// therefore always ends in a hand or a boot, even when start and end are the same texel.
void limb(Canvas& cv, int x0, int y0, int x1, int y1, Rgba body, Rgba end) {
    cv.line(x0, y0, x1, y1, body);
    cv.put(x1, y1, end);
}

void drawHead(Canvas& cv, int x, int y, View v) {
    if (v == Back) {
        cv.fill(x, y, 3, 3, kHair);
        // Back view: all hair, with the lower-left texel darkened to 80%.
        cv.put(x, y + 2, shade(kHair, 0.8f));
        return;
    }
    cv.fill(x, y, 3, 3, kSkin);
    // Front and side heads have hair across the top row. The side view adds hair at the left of
    // the middle row and an eye at the right, so the face looks to the right.
    cv.hline(x, x + 2, y, kHair);
    if (v == Side) {
        cv.put(x, y + 1, kHair);
        cv.put(x + 2, y + 1, kEye);
    } else {
        cv.put(x, y + 1, kEye);
        cv.put(x + 2, y + 1, kEye);
    }
}

// armsFirst: both arms go behind the head (hanging, arms raised).
void drawPose(Canvas& cv, const Pose& p, bool armsFirst = false) {
    // Only a side view darkens the far limbs; front and back views use the near colours for both.
    Rgba backArm = p.view == Side ? kShirtBack : kShirt;
    Rgba backLeg = p.view == Side ? kTrousersBack : kTrousers;
    // back limbs first
    limb(cv, p.hipx, p.hipy, p.bfx, p.bfy, backLeg, kBoot);
    limb(cv, p.sx, p.sy, p.bhx, p.bhy, backArm, kSkin);
    // With armsFirst the near arm is also drawn before the torso and head, which then cover it
    // where it crosses them. Otherwise it is drawn at the very end, over everything else.
    if (armsFirst) limb(cv, p.sx + 1, p.sy, p.fhx, p.fhy, kShirt, kSkin);
    cv.fill(p.tx, p.ty, p.tw, p.th, kShirt);
    // These overwrite the far leg's first texel at hipx, so the hip row shows the near trouser
    // colour even in a side view.
    cv.put(p.hipx, p.hipy, kTrousers);
    cv.put(p.hipx + 1, p.hipy, kTrousers);
    limb(cv, p.hipx + 1, p.hipy, p.ffx, p.ffy, kTrousers, kBoot);
    // In a side view, a foot on the bottom row gets a second boot texel to its right as a toe. In
    // stand(), the front foot (4,7) gets a toe at (5,7). The back foot (3,7) would put its toe on
    // (4,7), which is the front foot, so the next check skips it.
    if (p.view == Side && p.ffy == 7) cv.put(p.ffx + 1, p.ffy, kBoot);   // toe
    if (p.view == Side && p.bfy == 7 && p.bfx + 1 != p.ffx) cv.put(p.bfx + 1, p.bfy, kBoot);
    // The head goes after the legs and torso. Unless armsFirst is set, it also goes before the
    // near arm, so a raised near arm is drawn over the face.
    drawHead(cv, p.hx, p.hy, p.view);
    if (!armsFirst) limb(cv, p.sx + 1, p.sy, p.fhx, p.fhy, kShirt, kSkin);
}

// x positions: head 3..5, torso 3..4, hip row 5.
Pose stand() { return Pose{3, 0, Side, 3, 3, 2, 2, 3, 3, 2, 5, 5, 5, 3, 5, 3, 7, 4, 7}; }

// Four walk frames built from stand(); only hands and feet change, and frame 1 also sets hy to
// stand's own 0. Any f other than 0..2 gives the last frame. Frames 0 and 2 swap the far and near
// hand and foot positions: for example, the near foot is at (5,7) in frame 0 and at (2,7) in frame
// 2.
Pose walk(int f) {
    Pose p = stand();
    switch (f) {
        case 0:
            p.bhx = 2;
            p.bhy = 5;
            p.fhx = 6;
            p.fhy = 4;
            p.bfx = 2;
            p.bfy = 7;
            p.ffx = 5;
            p.ffy = 7;
            break;
        case 1:
            p.bhx = 3;
            p.bhy = 5;
            p.fhx = 5;
            p.fhy = 5;
            p.bfx = 3;
            p.bfy = 7;
            p.ffx = 4;
            p.ffy = 6;
            p.hy = 0;
            break;
        case 2:
            p.bhx = 6;
            p.bhy = 4;
            p.fhx = 2;
            p.fhy = 5;
            p.bfx = 5;
            p.bfy = 7;
            p.ffx = 2;
            p.ffy = 7;
            break;
        default:
            p.bhx = 4;
            p.bhy = 5;
            p.fhx = 3;
            p.fhy = 5;
            p.bfx = 4;
            p.bfy = 6;
            p.ffx = 3;
            p.ffy = 7;
            break;
    }
    return p;
}

// Climbing: seen from behind, hands reaching up in turn.
Pose climb(int f) {
    // Back-view climb, one texel lower than standing: head at y1, torso on rows 4..5, hips on row
    // 6. Frames 0 and 2 swap which hand is higher (far hand at y1 and near at y3, then the
    // reverse). Frame 1 and any other f give the same pose, with both hands at y2.
    Pose p{3, 1, Back, 3, 4, 2, 2, 3, 4, 2, 2, 5, 2, 3, 6, 2, 7, 5, 7};
    switch (f) {
        case 0:
            p.bhx = 2;
            p.bhy = 1;
            p.fhx = 6;
            p.fhy = 3;
            p.bfx = 2;
            p.bfy = 7;
            p.ffx = 5;
            p.ffy = 6;
            break;
        case 1:
            p.bhx = 2;
            p.bhy = 2;
            p.fhx = 6;
            p.fhy = 2;
            p.bfx = 3;
            p.bfy = 7;
            p.ffx = 4;
            p.ffy = 7;
            break;
        case 2:
            p.bhx = 2;
            p.bhy = 3;
            p.fhx = 6;
            p.fhy = 1;
            p.bfx = 2;
            p.bfy = 6;
            p.ffx = 5;
            p.ffy = 7;
            break;
        default:
            p.bhx = 2;
            p.bhy = 2;
            p.fhx = 6;
            p.fhy = 2;
            p.bfx = 3;
            p.bfy = 7;
            p.ffx = 4;
            p.ffy = 7;
            break;
    }
    // Restates the base pose's hip row, torso top and torso height after the switch, so the frame
    // cases only move hands and feet.
    p.hipy = 6;
    p.ty = 4;
    p.th = 2;
    return p;
}

// Hanging from a bar by the hands, moving along hand over hand.
Pose hang(int f) {
    // Side-view hang with both hands on row 0 and both feet on row 7. Frames move the hands apart
    // and together and shift the feet; any f other than 0..3 gives the default case. Both feet are
    // set back to row 7 after the switch.
    Pose p{3, 1, Side, 3, 4, 2, 2, 3, 4, 2, 0, 6, 0, 3, 6, 3, 7, 4, 7};
    switch (f) {
        case 0: break;
        case 1:
            p.bhx = 1;
            p.fhx = 6;
            p.fhy = 1;
            p.bfx = 2;
            p.ffx = 5;
            break;
        case 2:
            p.bhx = 2;
            p.bhy = 1;
            p.fhx = 7;
            p.fhy = 0;
            p.ffx = 5;
            break;
        case 3:
            p.bhx = 3;
            p.bhy = 0;
            p.fhx = 6;
            p.bfx = 3;
            p.ffx = 4;
            break;
        default:
            p.bhx = 1;
            p.bhy = 0;
            p.fhx = 5;
            p.fhy = 0;
            p.bfx = 2;
            break;
    }
    p.bfy = 7;
    p.ffy = 7;
    return p;
}

// Pulling: facing away from the block behind him, leaning forward, hands back.
Pose pull(int f) {
    // Side view leaning, with the head at x4 and both hands at x1, behind the body. f indexes the
    // leg table directly and must be 0..3, the range drawPlayerFrame passes. Frame 0 instead
    // stands upright: head at (3,0), hips on row 5, feet at x3 and x4.
    Pose p{4, 1, Side, 3, 4, 2, 2, 3, 4, 1, 4, 1, 5, 3, 6, 2, 7, 5, 7};
    int legs[4][4] = {{2, 7, 5, 7}, {3, 7, 5, 7}, {2, 7, 4, 7}, {3, 7, 6, 7}};
    p.bfx = legs[f][0];
    p.bfy = legs[f][1];
    p.ffx = legs[f][2];
    p.ffy = legs[f][3];
    if (f == 0) {
        p.hx = 3;
        p.hy = 0;
        p.ty = 3;
        p.sy = 3;
        p.hipy = 5;
        p.bfx = 3;
        p.ffx = 4;
    }
    return p;
}

// Pushing: leaning into the block ahead, both arms straight out.
Pose push(int f) {
    // Side view with both hands at x6, in front of the body. The far hand moves to x7 on odd
    // frames (f=1 gives bhx 7). As in pull, f indexes the leg table and must be 0..3.
    Pose p{4, 1, Side, 3, 3, 2, 2, 4, 3, 6, 3, 6, 4, 3, 5, 2, 7, 4, 7};
    int legs[4][4] = {{1, 7, 4, 7}, {2, 7, 4, 6}, {1, 7, 3, 7}, {2, 7, 5, 7}};
    p.bfx = legs[f][0];
    p.bfy = legs[f][1];
    p.ffx = legs[f][2];
    p.ffy = legs[f][3];
    p.bhx = 6 + (f & 1 ? 1 : 0);
    return p;
}

// Jump, one frame per tick: crouch, take-off, rise with arms up (also the
// spring rise), tuck at the top, then reach down for the landing.
Pose jump(int t) {
    // t runs 0..15 from frames 64..79. Within each later phase, k = t&1 alternates two variants
    // per tick. For example, t=3 in the rising phase gives k=1: far hand at (3,0), near hand at
    // (5,1), near foot lifted to row 6. Any t above 11 gives the landing pose.
    Pose p = stand();
    if (t == 0) {   // crouch
        p = Pose{3, 1, Side, 3, 4, 2, 1, 3, 4, 2, 5, 5, 5, 3, 5, 2, 7, 5, 7};
        p.hipy = 5;
    } else if (t == 1) {   // push off
        p = Pose{3, 0, Side, 3, 3, 2, 2, 3, 3, 2, 1, 5, 1, 3, 5, 2, 7, 4, 7};
    } else if (t <= 7) {   // rising, arms up, legs trailing
        int k = t & 1;
        p = Pose{3, 1, Side, 3, 4, 2, 1, 3, 4, 2 + k, 0, 5, 0 + k, 3, 5, 2, 7, 4, 7 - k};
        p.ty = 4;
        p.th = 1;
        p.hipy = 5;
    } else if (t <= 11) {   // tuck at the top
        int k = t & 1;
        p = Pose{3, 1, Side, 3, 4, 2, 1, 3, 4, 2, 3, 6, 3 + k, 3, 5, 3, 7, 5, 6};
        p.hipy = 5;
    } else {   // reaching down for the landing
        int k = t & 1;
        p = Pose{3, 0, Side, 3, 3, 2, 2, 3, 3, 1, 3 + k, 6, 3, 3, 5, 2, 7, 5, 7};
    }
    return p;
}

// Draws an 8-row character map at the cell's top-left at scale 1. Each character is looked up in
// keys and painted with the colour of cols at the same index; '.' leaves the texel untouched.
void put8(Canvas& cv, const char* const rows[8], const char* keys, const Rgba* cols, bool mirror = false) {
    cv.pattern(0, 0, rows, 8, keys, cols, 1, mirror);
}

void drawCrushed(Canvas& cv) {
    static const char* r[8] = {"........", "........", "........", "........",
                               "........", ".hhs.s..", "tttttpp.", "sTTtppbb"};
    // Colours are in the same order as the key string.
    const Rgba c[] = {kHair, kSkin, kShirt, kShirtBack, kTrousers, kBoot};
    put8(cv, r, "hstTpb", c);
}

void drawKilled(Canvas& cv) {
    // Knocked flat on his back, eyes crossed out, a star above.
    static const char* r[8] = {"..y.....", ".yyy....", "..y.....", "........",
                               "........", "s.....hh", "tttppshx", "sttppbhh"};
    // Key x takes the eye colour for the crossed eyes and key y the yellow of the star.
    const Rgba c[] = {kHair, kSkin, kShirt, kTrousers, kBoot, kEye, rgb(255, 236, 96)};
    put8(cv, r, "hstpbxy", c);
}

void drawAtExit(Canvas& cv) {
    // Facing us with both arms raised in triumph.
    Pose p{3, 1, Front, 3, 4, 2, 2, 3, 4, 1, 1, 6, 1, 3, 6, 2, 7, 5, 7};
    p.hipy = 6;
    drawPose(cv, p);
    cv.put(4, 3, kSkin);   // mouth open wide
}

void drawWave(Canvas& cv, int k) {
    // Front-facing wave. k=1 lifts the near hand to row 0 and k=0 leaves it on row 1; callers pass
    // f&1, so the hand bobs every frame.
    Pose p{3, 0, Front, 3, 3, 2, 2, 3, 3, 2, 5, 6, k ? 0 : 1, 3, 5, 3, 7, 4, 7};
    drawPose(cv, p);
}

void drawTopIcon(Canvas& cv) {
    static const char* r[8] = {"........", ".ss..ss.", "sssllsss", "sssllsss",
                               ".ssllss.", ".ssllss.", ".ssssss.", ".ssssss."};
    const Rgba c[] = {rgb(236, 180, 60), rgb(250, 238, 190)};
    put8(cv, r, "sl", c);
}

void drawBottomIcon(Canvas& cv) {
    static const char* r[8] = {"........", ".bbbbbb.", ".pppppp.", ".pppppp.",
                               ".ppp.pp.", ".pp..pp.", ".pp..pp.", ".pp..pp."};
    const Rgba c[] = {rgb(120, 76, 40), rgb(92, 140, 232)};
    put8(cv, r, "bp", c);
}

// f is the animation frame 0..3, and right decides whether the map is mirrored.
void drawDart(Canvas& cv, int f, bool right) {
    static const char* r[4][8] = {
        {"........", "........", "........", ".f.....w", "ffsssssW", ".f.....w", "........", "........"},
        {"........", "........", "........", "f......w", ".fsssssW", "f......w", "........", "........"},
        {"........", "........", "........", ".f.....w", "fFsssssW", ".f.....w", "........", "........"},
        {"........", "........", "........", "f......w", ".Fsssssw", "f......w", "........", "........"}};
    // drawn pointing left; mirrored for the right-flying dart
    static const char* left[4][8];
    (void)left;
    // Colours in key order: w, W, s, f, F.
    const Rgba c[] = {rgb(226, 230, 240), rgb(255, 255, 255), rgb(150, 110, 70), rgb(230, 80, 60), rgb(255, 200, 90)};
    // Pattern is tail on the left; the dart flying left has its point on the left.
    put8(cv, r[f], "wWsfF", c, !right);
}

void drawBat(Canvas& cv, int f) {
    static const char* r[4][8] = {
        {"w......w", "ww....ww", "www..www", ".wwbbww.", "..beeb..", "...bb...", "........", "........"},
        {"........", "w......w", "ww.bb.ww", ".wwbbww.", "..beeb..", "...bb...", "........", "........"},
        {"........", "........", "...bb...", "wwwbbwww", "wwbeebww", ".w.bb.w.", "........", "........"},
        {"........", "........", "...bb...", "..wbbw..", ".wbeebw.", "ww.bb.ww", "w......w", "........"}};
    // Colours in key order: w, b, e.
    const Rgba c[] = {rgb(132, 64, 168), rgb(78, 36, 104), rgb(255, 230, 70)};
    put8(cv, r[f], "wbe", c);
}

void drawJack(Canvas& cv, int f) {
    static const char* r[4][8] = {
        // resting
        {"........", "........", "........", "..gggg..", ".gegegg.", ".gggggg.", "..c..c..", ".cc..cc."},
        // about to jump: squashed low, springs coiled
        {"........", "........", "........", "........", ".gggggg.", "gegeggGg", ".cccccc.", "cc....cc"},
        // rising: stretched up, legs trailing
        {"..gggg..", ".gegegg.", ".gggggg.", "..gggg..", "..c..c..", "..c..c..", "..c..c..", "........"},
        // falling: legs reaching down, mouth open
        {"........", ".gggggg.", "gegegggg", "gggmmggg", ".gggggg.", ".c....c.", "c......c", "........"}};
    const Rgba c[] = {rgb(96, 200, 88), rgb(52, 130, 56), rgb(24, 30, 24), rgb(226, 220, 90), rgb(140, 30, 40)};
    put8(cv, r[f], "gGecm", c);
}

void drawWalker(Canvas& cv, int f) {
    static const char* body[4] = {"..oooo..", "..oooo..", "..oooo..", "..oooo.."};
    static const char* r[4][8] = {
        {"........", "...aaa..", "..aaaae.", ".aaaaaa.", ".aaaaaa.", "..dddd..", ".l.l..l.", "l..l.l.."},
        {"........", "...aaa..", "..aaaae.", ".aaaaaa.", ".aaaaaa.", "..dddd..", "..l.ll..", ".l.l..l."},
        {"........", "...aaa..", "..aaaae.", ".aaaaaa.", ".aaaaaa.", "..dddd..", ".l..l.l.", "..l.l..l"},
        {"........", "...aaa..", "..aaaae.", ".aaaaaa.", ".aaaaaa.", "..dddd..", "..ll.l..", ".l..l.l."}};
    (void)body;
    const Rgba c[] = {rgb(232, 140, 40), rgb(150, 80, 26), rgb(255, 255, 240), rgb(60, 40, 30)};
    put8(cv, r[f], "adel", c);
    // Overwrites the map's eye: white at x5, and a dark pupil at x6 where the map drew 'e'.
    cv.put(6, 2, rgb(20, 20, 20));
    cv.put(5, 2, rgb(255, 255, 240));
}

// Player frames 0..79: stand 0, walk 1..4, climb 5..9, exit 10, wave 12..19, hang 20..31, pull
// 32..35, push 36..39, stand again 40, crushed 41, killed 42, ending spares 43..63, jump 64..79.
// Frame 11 and any number outside these draws nothing. Frames 25..31 loop hang through (f-25)%5,
// so f=30 gives hang(0).
void drawPlayerFrame(Canvas& cv, int f) {
    if (f == 0)
        drawPose(cv, stand());
    else if (f >= 1 && f <= 4)
        drawPose(cv, walk(f - 1));
    else if (f >= 5 && f <= 8)
        drawPose(cv, climb(f - 5), true);
    else if (f == 9)
        drawPose(cv, climb(1), true);
    else if (f == 10)
        drawAtExit(cv);
    else if (f >= 12 && f <= 19)
        drawWave(cv, f & 1);
    else if (f >= 20 && f <= 24)
        drawPose(cv, hang(f - 20), true);
    else if (f >= 25 && f <= 31)
        drawPose(cv, hang((f - 25) % 5), true);
    else if (f >= 32 && f <= 35)
        drawPose(cv, pull(f - 32));
    else if (f >= 36 && f <= 39)
        drawPose(cv, push(f - 36));
    else if (f == 40)
        drawPose(cv, stand());
    else if (f == 41)
        drawCrushed(cv);
    else if (f == 42)
        drawKilled(cv);
    else if (f >= 43 && f <= 63) {
        // spare poses the ending shows large: walking, climbing, celebrating
        int k = f - 43;
        // k runs 0..20: 0..7 walk twice through k&3, 8..11 climb, 12..15 wave, and 16..20 the exit
        // pose.
        if (k < 8)
            drawPose(cv, walk(k & 3));
        else if (k < 12)
            drawPose(cv, climb(k & 3));
        else if (k < 16)
            drawWave(cv, k & 1);
        else
            drawAtExit(cv);
    } else if (f >= 64 && f <= 79)
        drawPose(cv, jump(f - 64));
}

}   // namespace

// Every sprite is first drawn unscaled into a fresh 8x8 image, so mirroring and scaling work the
// same way for every kind. Frames with no case here, such as 82..191, leave that image empty and
// draw nothing.
void drawSprite(Canvas& cv, int frame, int x, int y, int scale, bool mirror) {
    Image tmp(8, 8);
    Canvas t(tmp);
    // Darts 192..199: frame&3 picks the animation frame, and frames 196..199 fly right.
    if (frame < 80)
        drawPlayerFrame(t, frame);
    else if (frame == 80)
        drawTopIcon(t);
    else if (frame == 81)
        drawBottomIcon(t);
    else if (frame >= 192 && frame <= 199)
        drawDart(t, frame & 3, frame >= 196);
    else if (frame >= 208 && frame <= 211)
        drawBat(t, frame - 208);
    else if (frame >= 212 && frame <= 215)
        drawJack(t, frame - 212);
    else if (frame >= 216 && frame <= 219)
        drawWalker(t, frame - 216);
    for (int j = 0; j < 8; j++)
        for (int i = 0; i < 8; i++) {
            // Mirroring reads source column 7-i, so column 0 takes texel 7.
            Rgba c = tmp.get(mirror ? 7 - i : i, j);
            // Texels with zero alpha are skipped so the destination shows through. Any other texel
            // is painted as a scale x scale block with fill, which overwrites rather than blends.
            if (c.a) cv.fill(x + i * scale, y + j * scale, scale, scale, c);
        }
}

// A 128x128 sheet of 8x8 cells holds 256 frames, 16 per row. cell() puts frame f at column f%16
// and row f/16, so frame 208 lands at (0,104). Cells of unused frames keep the image's zeroed
// bytes.
Image makeGfxSheet() {
    Image sheet(128, 128);
    for (int f = 0; f < 256; f++) {
        bool used = f <= 81 || (f >= 192 && f <= 199) || (f >= 208 && f <= 219);
        if (f == 11) used = false;   // never shown
        if (!used) continue;
        Canvas cv = cell(sheet, 8, f);
        drawSprite(cv, f, 0, 0, 1);
    }
    return sheet;
}
