// Contact sheets: every sheet of a generated data folder drawn at the scale
// the game shows it, on a dark background, with each frame's number in tiny
// digits, so the art can be looked at as a player sees it.
#include <lodepng.h>

#include <string>
#include <vector>

#include "datagen.h"
#include "pixelfont.h"

namespace {

struct SheetView {
  std::string name;
  std::string out;   // file name of the contact sheet (empty: same as name)
  int cell;
  int scale;    // the size the game draws it at (pixels per texel)
  int frames;   // how many frames to show (0: all)
};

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
  int nx = src.w / v.cell, ny = src.h / v.cell;
  if (nx < 1) nx = 1;
  if (ny < 1) ny = 1;
  int frames = nx * ny;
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
    int bx = pad + (f % cols) * (box + pad), by = pad + (f / cols) * (box + pad + label) + label;
    drawTinyNumber(cv, bx, by - 7, f, rgb(150, 150, 170));
    cv.fill(bx, by, box, box, rgb(44, 42, 54));
    int sx = (f % nx) * v.cell, sy = (f / nx) * v.cell;
    for (int j = 0; j < v.cell; j++)
      for (int i = 0; i < v.cell; i++) {
        Rgba c = src.get(sx + i, sy + j);
        if (c.a == 0) continue;
        for (int b = 0; b < v.scale; b++)
          for (int a = 0; a < v.scale; a++) cv.blend(bx + i * v.scale + a, by + j * v.scale + b, c);
      }
  }
  return savePng(out, outDir + "/" + (v.out.empty() ? v.name : v.out) + ".png");
}

}  // namespace

bool writeContactSheets(const std::string& dataDir, const std::string& outDir) {
  std::vector<SheetView> views = {
      {"gfx", "", 8, 4, 0},          {"gfx", "gfx-zoom", 8, 10, 82},  {"entplain", "", 32, 2, 0},
      {"tute", "", 32, 4, 26},       {"icons", "", 64, 1, 0},         {"options", "", 32, 2, 33},
      {"recterangea", "", 64, 2, 0}, {"recterangeb", "", 64, 2, 0},   {"particles", "", 32, 1, 0},
      {"stripes", "", 60, 2, 0},     {"swirly", "", 64, 2, 0},        {"ring", "", 64, 2, 0},
      {"menu_back", "", 512, 1, 0},  {"logo", "", 1024, 1, 0},        {"VorlLogo", "", 800, 1, 0}};
  for (int t = 1; t <= 14; t++) {
    views.push_back({"bg-" + std::to_string(t), "", 16, 2, 136});
    views.push_back({"back_bg-" + std::to_string(t), "", 128, 2, 0});
  }
  views.push_back({"bg-1", "bg-1-zoom", 16, 5, 136});
  bool ok = true;
  for (const auto& v : views) ok = writeOne(dataDir, outDir, v) && ok;
  return ok;
}
