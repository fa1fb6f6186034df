// Contact sheets: every sheet of a generated data folder drawn at the scale
// the game shows it, on a dark background, with each frame's number in tiny
// digits, so the art can be looked at as a player sees it.
#include <lodepng.h>

#include <cstring>
#include <string>
#include <vector>

#include "datagen.h"
#include "pixelfont.h"

namespace {

// cell is the frame size in source texels, and frames are cut from the sheet row by row.
struct SheetView {
    std::string name;
    std::string out;   // file name of the contact sheet (empty: same as name)
    int cell;
    int scale;    // the size the game draws it at (pixels per texel)
    int frames;   // how many frames to show (0: all)
};

// lodepng::decode returns a nonzero error code on failure, in which case im is left untouched; on
// success im takes width, height and pixels.
bool load(const std::string& path, Image& im) {
    std::vector<unsigned char> px;
    unsigned w = 0, h = 0;
    if (lodepng::decode(px, w, h, path)) return false;
    im.w = (int)w;
    im.h = (int)h;
    im.px = px;
    return true;
}

bool writeOne(const std::string& dataDir, const std::string& outDir, const SheetView& v) {
    Image src;
    if (!load(dataDir + "/" + v.name + ".png", src)) return false;
    // Integer division means partial cells at the right or bottom are never shown. A sheet
    // narrower than one cell still yields one frame.
    int nx = src.w / v.cell, ny = src.h / v.cell;
    if (nx < 1) nx = 1;
    if (ny < 1) ny = 1;
    int frames = nx * ny;
    // v.frames only lowers the count. With 0, or a value above the number of cells, every cell is
    // drawn.
    if (v.frames > 0 && v.frames < frames) frames = v.frames;
    int box = v.cell * v.scale;
    int pad = 8, label = 8;
    int cols = nx;
    while (cols * (box + pad) > 1400 && cols > 1) cols--;
    int rows = (frames + cols - 1) / cols;
    Image out(cols * (box + pad) + pad, rows * (box + pad + label) + pad);
    Canvas cv(out);
    cv.clear(rgb(28, 26, 34));
    for (int f = 0; f < frames; f++) {
        // The position comes from the output grid (cols), while the source cell at 370 comes from
        // the sheet's grid (nx). Once cols has been reduced, a frame keeps its number but moves to
        // another place.
        int bx = pad + (f % cols) * (box + pad), by = pad + (f / cols) * (box + pad + label) + label;
        // The number sits 7 pixels above the box, inside the 8-pixel label strip.
        drawTinyNumber(cv, bx, by - 7, f, rgb(150, 150, 170));
        cv.fill(bx, by, box, box, rgb(44, 42, 54));
        int sx = (f % nx) * v.cell, sy = (f / nx) * v.cell;
        for (int j = 0; j < v.cell; j++)
            for (int i = 0; i < v.cell; i++) {
                Rgba c = src.get(sx + i, sy + j);
                // Fully transparent texels are skipped so the box colour shows through; partly
                // transparent ones are blended over it.
                if (c.a == 0) continue;
                for (int b = 0; b < v.scale; b++)
                    for (int a = 0; a < v.scale; a++) cv.blend(bx + i * v.scale + a, by + j * v.scale + b, c);
            }
    }
    return savePng(out, outDir + "/" + (v.out.empty() ? v.name : v.out) + ".png");
}

// A made-up stretch of level drawn as play draws it: the back layer at size
// 4 and half opacity, tiles at size 2, sprites at size 4.
bool writeScene(const std::string& dataDir, const std::string& outDir, int theme) {
    // Twelve rows of 20 characters, each a 32-pixel square, which gives the 640x384 image; '.' is
    // empty.
    static const char* rows[12] = {"####################",   "#o....v.....g..o.E.#", "#---H---=====-----H#",
                                   "#...H.......R..k..H#",   "#...H...B..--D-s..H#", "#---H--------i-i--H#",
                                   "#.o.H....o.......o.#",   "#--------..T...--~~#", "#F.....\\\\......p..L#",
                                   "#...^^..\\\\..P...o..#", "#>>>>>##########<<<#", "####################"};
    // A character's position in keys picks its entry in tiles, so both must keep the same order
    // and length, 27 each.
    const char* keys = "#-Ho^vgEB=~DdsRkiIT\\Pp><FLM";
    const int tiles[] = {2,  1,  3,  4,  5,  121, 6,  9,  10, 11, 12, 14, 15, 16,
                         48, 51, 28, 29, 24, 21,  32, 18, 22, 23, 38, 40, 26};
    Image bg, back, gfx;
    std::string t = std::to_string(theme);
    if (!load(dataDir + "/bg-" + t + ".png", bg) || !load(dataDir + "/back_bg-" + t + ".png", back) ||
        !load(dataDir + "/gfx.png", gfx))
        return false;
    Image out(640, 384);
    Canvas cv(out);
    cv.clear(rgb(0, 0, 0));
    // Sampling every 4th output pixel draws the back layer at size 4, and the %128 tiles it across
    // the image.
    for (int y = 0; y < 384; y++)
        for (int x = 0; x < 640; x++) cv.blend(x, y, withAlpha(back.get((x / 4) % 128, (y / 4) % 128), 128));
    // Copies one cell of sheet at scale. mirror reads the columns right to left, which flips the
    // cell horizontally.
    auto frame = [&](Image& sheet, int cellSize, int f, int px, int py, int scale, bool mirror) {
        int cols = sheet.w / cellSize;
        int sx = (f % cols) * cellSize, sy = (f / cols) * cellSize;
        for (int j = 0; j < cellSize; j++)
            for (int i = 0; i < cellSize; i++) {
                Rgba c = sheet.get(sx + (mirror ? cellSize - 1 - i : i), sy + j);
                if (c.a) cv.blendFill(px + i * scale, py + j * scale, scale, scale, c);
            }
    };
    for (int r = 0; r < 12; r++)
        for (int c = 0; c < 20; c++) {
            const char* k = std::strchr(keys, rows[r][c]);
            // For the character 0, strchr would find keys' terminator and index past tiles, so 0
            // is excluded before k is used.
            if (rows[r][c] == '.' || rows[r][c] == 0 || !k) continue;
            frame(bg, 16, tiles[k - keys], c * 32, r * 32, 2, false);
        }
    // An 8-texel sprite at scale 4 fills exactly one 32-pixel tile square.
    frame(gfx, 8, 0, 2 * 32 + 2, 6 * 32, 4, false);     // player standing
    frame(gfx, 8, 20, 12 * 32, 1 * 32, 4, false);       // hanging from the grip
    frame(gfx, 8, 216, 6 * 32, 9 * 32, 4, true);        // walker
    frame(gfx, 8, 208, 9 * 32, 5 * 32 + 8, 4, false);   // bat
    frame(gfx, 8, 212, 17 * 32, 6 * 32, 4, false);      // jack
    frame(gfx, 8, 192, 15 * 32, 8 * 32, 4, false);      // dart
    return savePng(out, outDir + "/scene-" + t + ".png");
}

}   // namespace

bool writeContactSheets(const std::string& dataDir, const std::string& outDir) {
    std::vector<SheetView> views = {
        {"gfx", "", 8, 4, 0},          {"gfx", "gfx-zoom", 8, 10, 82}, {"entplain", "", 32, 2, 0},
        {"tute", "", 32, 4, 26},       {"icons", "", 64, 1, 0},        {"options", "", 32, 2, 33},
        {"recterangea", "", 64, 2, 0}, {"recterangeb", "", 64, 2, 0},  {"particles", "", 32, 1, 0},
        {"stripes", "", 60, 2, 0},     {"swirly", "", 64, 2, 0},       {"ring", "", 64, 2, 0},
        {"menu_back", "", 512, 1, 0},  {"logo", "", 1024, 1, 0},       {"VorlLogo", "", 800, 1, 0}};
    for (int t = 1; t <= 14; t++) {
        views.push_back({"bg-" + std::to_string(t), "", 16, 2, 136});
        views.push_back({"back_bg-" + std::to_string(t), "", 128, 2, 0});
    }
    views.push_back({"bg-1", "bg-1-zoom", 16, 5, 136});
    bool ok = true;
    // Calling writeOne before testing ok means a failed sheet does not stop the later ones;
    // written the other way round, && would skip every call after the first failure.
    for (const auto& v : views) ok = writeOne(dataDir, outDir, v) && ok;
    for (int t = 1; t <= 14; t++) ok = writeScene(dataDir, outDir, t) && ok;
    return ok;
}
