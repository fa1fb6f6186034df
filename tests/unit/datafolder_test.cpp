// The generated data folder: every file the game loads is there, decodes, and
// has what the screens draw from it; the font fits its advance table; effects
// are clean PCM; the level tunes loop without a jump; the generator gives the
// same bytes on every run.
#include <dirent.h>
#include <gtest/gtest.h>
#include <lodepng.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "TestSupport.h"

namespace {

// The data folder is read from the build tree, so every test here checks the files the build
// actually produced.
const std::string kData = std::string(TORVANE_BINARY_DIR) + "/Data/575";

// Decoded RGBA pixels, four bytes each, row by row. ok is false when decoding failed, and then w,
// h and px must not be used. a() returns a pixel's alpha byte and at() its first byte, and neither
// checks bounds.
struct Picture {
  std::vector<unsigned char> px;
  unsigned w = 0, h = 0;
  bool ok = false;
  unsigned char a(unsigned x, unsigned y) const { return px[(y * w + x) * 4 + 3]; }
  const unsigned char* at(unsigned x, unsigned y) const { return &px[(y * w + x) * 4]; }
};

// lodepng::decode returns 0 on success and by default yields 8-bit RGBA, the layout a() and at()
// rely on.
Picture load(const std::string& name) {
  Picture p;
  p.ok = lodepng::decode(p.px, p.w, p.h, kData + "/" + name + ".png") == 0;
  return p;
}

// Frames as the loader cuts them: a picture wider than the cell is a sheet
// of whole cells, otherwise one image.
int framesOf(const Picture& p, unsigned cell) {
  // Only whole cells count, so leftover edge pixels are ignored: a 120x60 strip in 60-pixel cells
  // gives 2 frames.
  if (cell >= p.w) return 1;
  return (int)((p.w / cell) * (p.h / cell));
}

// Frames run left to right, then top to bottom: in a 512-wide sheet of 32-pixel cells, frame 17
// starts at (32, 32). A frame is empty when every alpha byte is 0.
bool frameEmpty(const Picture& p, unsigned cell, int frame) {
  unsigned cols = p.w / cell;
  unsigned x0 = (frame % cols) * cell, y0 = (frame / cols) * cell;
  for (unsigned y = 0; y < cell; y++)
    for (unsigned x = 0; x < cell; x++)
      if (p.a(x0 + x, y0 + y)) return false;
  return true;
}

// Compares all four bytes of each pixel, including alpha, and returns true at the first
// difference.
bool framesDiffer(const Picture& p, unsigned cell, int f1, int f2) {
  unsigned cols = p.w / cell;
  for (unsigned y = 0; y < cell; y++)
    for (unsigned x = 0; x < cell; x++) {
      const unsigned char* a = p.at((f1 % cols) * cell + x, (f1 / cols) * cell + y);
      const unsigned char* b = p.at((f2 % cols) * cell + x, (f2 / cols) * cell + y);
      if (std::equal(a, a + 4, b) == false) return true;
    }
  return false;
}

// One image of the asset table: its file name, the cell size it is cut into, and the fewest frames
// the screens need.
struct AssetRow {
  const char* name;
  unsigned cell;
  int minFrames;
};

// The image part of the asset table, with the frames the screens draw.
const AssetRow kImages[] = {
    {"gfx", 8, 220},        {"tute", 32, 26},      {"swirly", 64, 1},    {"ring", 64, 1},
    {"stripes", 60, 2},     {"icons", 64, 9},      {"entplain", 32, 96}, {"options", 32, 33},
    {"menu_back", 512, 1},  {"logo", 1024, 1},     {"particles", 32, 144}, {"recterangea", 64, 9},
    {"VorlLogo", 32, 625},  {"recterangeb", 64, 6},
};

}  // namespace

// Each theme 1..14 adds a tile sheet bg-t, cut into 16-pixel cells and needing 136 of them, and a
// back layer back_bg-t used as one 128-pixel image. names is filled completely before rows take
// c_str() pointers into it; another push_back afterwards could reallocate and leave those pointers
// dangling.
TEST(DataFolder, EveryImageOfTheAssetTableDecodesWithItsFrames) {
  std::vector<AssetRow> rows(std::begin(kImages), std::end(kImages));
  std::vector<std::string> names;
  for (int t = 1; t <= 14; t++) {
    names.push_back("bg-" + std::to_string(t));
    names.push_back("back_bg-" + std::to_string(t));
  }
  for (int t = 0; t < 14; t++) {
    rows.push_back({names[(size_t)2 * t].c_str(), 16, 136});
    rows.push_back({names[(size_t)2 * t + 1].c_str(), 128, 1});
  }
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Picture p = load(r.name);
    ASSERT_TRUE(p.ok);
    EXPECT_GE(framesOf(p, r.cell), r.minFrames);
  }
}

// Exact sizes matter here, because framesOf only counts whole cells and these pictures must not
// carry extra cells or edges.
TEST(DataFolder, ImagesHaveTheShapesTheScreensAssume) {
  struct Shape {
    const char* name;
    unsigned w, h;
  } shapes[] = {{"entplain", 512, 192}, {"particles", 384, 384}, {"VorlLogo", 800, 800}, {"logo", 1024, 1024},
                {"menu_back", 512, 512}, {"stripes", 120, 60},  {"swirly", 64, 64},     {"ring", 64, 64}};
  for (const auto& s : shapes) {
    SCOPED_TRACE(s.name);
    Picture p = load(s.name);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.w, s.w);
    EXPECT_EQ(p.h, s.h);
  }
  for (int t = 1; t <= 14; t++) {
    Picture p = load("back_bg-" + std::to_string(t));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.w, 128u);
    EXPECT_EQ(p.h, 128u);
  }
}

// Counts visible pixels near pure magenta or pure cyan: two channels above 250 and the third at
// most 4. Pixels with alpha 0 are skipped, so those colours may remain under full transparency.
TEST(DataFolder, NoVisiblePixelUsesAKeyColour) {
  std::vector<std::string> names;
  for (const auto& r : kImages) names.push_back(r.name);
  for (int t = 1; t <= 14; t++) {
    names.push_back("bg-" + std::to_string(t));
    names.push_back("back_bg-" + std::to_string(t));
  }
  for (const auto& n : names) {
    SCOPED_TRACE(n);
    Picture p = load(n);
    ASSERT_TRUE(p.ok);
    size_t keyed = 0;
    for (size_t i = 0; i < p.px.size(); i += 4) {
      unsigned char r = p.px[i], g = p.px[i + 1], b = p.px[i + 2], a = p.px[i + 3];
      if (a == 0) continue;
      if ((r > 250 && g <= 4 && b > 250) || (r <= 4 && g > 250 && b > 250)) keyed++;
    }
    EXPECT_EQ(keyed, 0u);
  }
}

// Only rows 256..767 may hold ink, and every pixel above or below them must have alpha 0. More
// than 20000 visible pixels are required in that band, so an empty logo fails.
TEST(DataFolder, LogoIsTransparentOutsideItsBand) {
  Picture p = load("logo");
  ASSERT_TRUE(p.ok);
  ASSERT_EQ(p.h, 1024u);
  size_t inBand = 0;
  for (unsigned y = 0; y < p.h; y++)
    for (unsigned x = 0; x < p.w; x++) {
      bool band = y >= 256 && y < 768;
      if (!band) ASSERT_EQ(p.a(x, y), 0) << "at " << x << "," << y;
      else if (p.a(x, y)) inBand++;
    }
  EXPECT_GT(inBand, 20000u);
}

// diff sums the absolute RGB differences of two pixels. Columns and rows are checked with the same
// loop by swapping the coordinates.
TEST(DataFolder, BackLayersTileWithoutSeams) {
  for (int t = 1; t <= 14; t++) {
    SCOPED_TRACE(t);
    Picture p = load("back_bg-" + std::to_string(t));
    ASSERT_TRUE(p.ok);
    auto diff = [&](unsigned x1, unsigned y1, unsigned x2, unsigned y2) {
      const unsigned char* a = p.at(x1, y1);
      const unsigned char* b = p.at(x2, y2);
      return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    // Mean step between neighbouring columns (rows) k and k+1, and across
    // the wrap from 127 to 0: the wrap must look like one more boundary of
    // the pattern, no harder than the hardest inside it.
    double worstCol = 0, worstRow = 0, seamX = 0, seamY = 0;
    for (unsigned k = 0; k < 127; k++) {
      double col = 0, row = 0;
      for (unsigned i = 0; i < 128; i++) {
        col += diff(k, i, k + 1, i);
        row += diff(i, k, i, k + 1);
      }
      worstCol = std::max(worstCol, col / 128);
      worstRow = std::max(worstRow, row / 128);
    }
    // The first column must also be fully opaque, since a back layer drawn as a tile has nothing
    // behind its gaps.
    for (unsigned i = 0; i < 128; i++) {
      seamX += diff(127, i, 0, i);
      seamY += diff(i, 127, i, 0);
      EXPECT_EQ(p.a(0, i), 255);
    }
    // The wrap may exceed the hardest inner step by one unit at most.
    EXPECT_LE(seamX / 128, worstCol + 1);
    EXPECT_LE(seamY / 128, worstRow + 1);
  }
}

// widths holds the advance for each code from 32 to 126, in the order the loop indexes it with
// code - 32.
TEST(DataFolder, FontGlyphsFitTheirAdvance) {
  // Advance table of the text calls, code - 32.
  const int widths[95] = {
      15, 5,  12, 19, 15, 22, 15, 5,  10, 10, 15, 15, 5,  15, 5,  15, 16, 16, 16, 16, 16, 16, 16, 16,
      16, 16, 5,  5,  15, 15, 15, 15, 25, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 22, 15, 15,
      15, 15, 15, 15, 15, 15, 16, 22, 15, 15, 15, 10, 15, 10, 12, 16, 5,  15, 15, 15, 15, 15, 15, 15,
      15, 5,  10, 15, 5,  25, 15, 15, 15, 15, 15, 15, 15, 15, 15, 22, 15, 15, 15, 11, 5,  12, 25};
  Picture p = load("entplain");
  ASSERT_TRUE(p.ok);
  // entplain is 512x192, so 32-pixel cells give 16 columns by 6 rows, exactly 96 frames, one for
  // each code from 32 to 127.
  ASSERT_EQ(framesOf(p, 32), 96);
  EXPECT_TRUE(frameEmpty(p, 32, 0));  // space
  for (int code = 33; code <= 126; code++) {
    SCOPED_TRACE(std::string(1, (char)code));
    int f = code - 32;
    unsigned x0 = (f % 16) * 32, y0 = (f / 16) * 32;
    // Text draws a glyph centred on the pen, and the pen stands 14 units past
    // the start of the character's run, so the run covers columns 2..2+adv-1.
    int adv = widths[f] - 1;
    // minX starts above any column and maxX below, so maxX stays -1 when no pixel in the glyph is
    // visible.
    int minX = 99, maxX = -1, white = 0;
    for (unsigned y = 0; y < 32; y++)
      for (unsigned x = 0; x < 32; x++) {
        const unsigned char* c = p.at(x0 + x, y0 + y);
        if (!c[3]) continue;
        minX = std::min(minX, (int)x);
        maxX = std::max(maxX, (int)x);
        // Only fully opaque pure white pixels count, so each glyph must carry at least one of
        // them.
        if (c[0] == 255 && c[1] == 255 && c[2] == 255 && c[3] == 255) white++;
      }
    ASSERT_GE(maxX, 0) << "glyph has no ink";
    EXPECT_GE(minX, 2);
    EXPECT_LE(maxX, 2 + adv - 1);
    EXPECT_GT(white, 0) << "glyphs are white so tints work";
    // not cramped: the ink fills a fair part of the run for the wide letters
    if (adv >= 14) {
      // For example, an advance of 14 needs ink spanning at least 7 columns.
      EXPECT_GE(maxX - minX + 1, adv / 2);
    }
  }
}

// In every theme, each shown frame must hold ink, each gap frame must be fully transparent, and
// each listed pair must differ in at least one pixel.
TEST(DataFolder, TileSheetsShowEveryTileAndLeaveTheGapsEmpty) {
  std::vector<int> shown;
  for (int f = 1; f <= 32; f++) shown.push_back(f);
  for (int f = 36; f <= 44; f++) shown.push_back(f);
  for (int f = 48; f <= 53; f++) shown.push_back(f);
  for (int f : {84, 85, 86, 87, 88, 89, 90, 91, 94, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 109,
                110, 111, 112, 113, 114, 115, 120, 121, 122, 123, 124, 125, 126, 127, 128, 132, 133, 134, 135})
    shown.push_back(f);
  const int empty[] = {0, 33, 34, 35, 45, 46, 47, 54, 55, 56, 57, 58, 59, 65};
  // States that must be told apart from their neighbours at a glance.
  const int pairs[][2] = {{1, 2},     {1, 3},     {14, 15},   {16, 17},   {18, 19},   {20, 21},   {22, 23},
                          {24, 25},   {26, 27},   {28, 1},    {29, 2},    {30, 31},   {36, 37},   {38, 39},
                          {40, 41},   {48, 49},   {49, 50},   {51, 52},   {52, 53},   {84, 87},   {88, 91},
                          {18, 84},   {19, 88},   {96, 99},   {24, 99},   {100, 101}, {25, 101},  {26, 102},
                          {102, 104}, {105, 107}, {27, 105},  {11, 109},  {22, 110},  {110, 111}, {111, 112},
                          {23, 113},  {113, 114}, {114, 115}, {120, 121}, {121, 122}, {5, 121},   {123, 124},
                          {6, 123},   {3, 125},   {30, 128},  {32, 132},  {32, 133},  {133, 134}, {134, 135},
                          {12, 94}};
  for (int t = 1; t <= 14; t++) {
    SCOPED_TRACE("bg-" + std::to_string(t));
    Picture p = load("bg-" + std::to_string(t));
    ASSERT_TRUE(p.ok);
    ASSERT_GE(framesOf(p, 16), 136);
    for (int f : shown) EXPECT_FALSE(frameEmpty(p, 16, f)) << "frame " << f;
    for (int f : empty) EXPECT_TRUE(frameEmpty(p, 16, f)) << "frame " << f;
    for (const auto& pr : pairs) EXPECT_TRUE(framesDiffer(p, 16, pr[0], pr[1])) << pr[0] << " vs " << pr[1];
  }
}

// Only the 16x16 cell at x 32..47 of the top row is compared. Each theme is compared with every
// earlier one, so all 91 pairs of the 14 themes are checked.
TEST(DataFolder, ThemesLookDifferent) {
  Picture first = load("bg-1");
  ASSERT_TRUE(first.ok);
  for (int t = 2; t <= 14; t++) {
    Picture p = load("bg-" + std::to_string(t));
    ASSERT_TRUE(p.ok);
    // the wall tile differs between any two themes
    for (int u = 1; u < t; u++) {
      Picture q = load("bg-" + std::to_string(u));
      bool differ = false;
      for (unsigned y = 0; y < 16 && !differ; y++)
        for (unsigned x = 0; x < 16 && !differ; x++)
          differ = !std::equal(p.at(32 + x, y), p.at(32 + x, y) + 4, q.at(32 + x, y));
      EXPECT_TRUE(differ) << "walls of themes " << u << " and " << t;
    }
  }
}

// gfx is cut into 8-pixel cells, and every frame in the list must hold ink.
TEST(DataFolder, SpriteSheetHasEveryFrameInUse) {
  Picture p = load("gfx");
  ASSERT_TRUE(p.ok);
  std::vector<int> used = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 20, 21, 22, 23, 24, 32, 33, 34, 35, 36, 37, 38, 39, 41, 42, 80, 81};
  for (int f = 64; f <= 79; f++) used.push_back(f);
  for (int f = 192; f <= 199; f++) used.push_back(f);
  for (int f = 208; f <= 219; f++) used.push_back(f);
  for (int f : used) EXPECT_FALSE(frameEmpty(p, 8, f)) << "frame " << f;
  // the ending shows 0..79 large, never 11, and each of the others shows something
  for (int f = 0; f <= 79; f++)
    if (f != 11) {
      EXPECT_FALSE(frameEmpty(p, 8, f)) << "frame " << f;
    }
  EXPECT_TRUE(framesDiffer(p, 8, 80, 81));
  EXPECT_TRUE(framesDiffer(p, 8, 41, 42));
  EXPECT_TRUE(framesDiffer(p, 8, 192, 196));
}

// Each sheet has its own cell size, and each listed frame must hold ink.
TEST(DataFolder, HintsAndButtonsHaveTheirFrames) {
  struct Need {
    const char* name;
    unsigned cell;
    std::vector<int> frames;
  } needs[] = {
      {"tute", 32, {0, 1, 4, 5, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 24, 25}},
      {"icons", 64, {0, 1, 3, 4, 8}},
      {"options", 32, {0, 1, 2, 3, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32}},
      {"recterangea", 64, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"recterangeb", 64, {0, 1, 2, 3, 4, 5}},
      {"stripes", 60, {0, 1}},
  };
  for (const auto& n : needs) {
    SCOPED_TRACE(n.name);
    Picture p = load(n.name);
    ASSERT_TRUE(p.ok);
    for (int f : n.frames) EXPECT_FALSE(frameEmpty(p, n.cell, f)) << "frame " << f;
  }
  // the pause menu's options picture and overlay turn opposite ways: both exist and differ
  Picture icons = load("icons");
  EXPECT_TRUE(framesDiffer(icons, 64, 3, 4));
  // the backdrop tile: a pattern with see-through gaps
  size_t solid = 0, clear = 0;
  for (unsigned y = 0; y < 64; y++)
    for (unsigned x = 0; x < 64; x++) (icons.a(2 * 64 + x, 2 * 64 + y) ? solid : clear)++;
  EXPECT_GT(solid, 200u);
  EXPECT_GT(clear, 200u);
}

namespace {

// format, channels, rate and bits come from the "fmt " chunk, where format 1 means integer PCM.
// samples are always read as 16-bit words, whatever bits says.
struct Wav {
  bool ok = false;
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::vector<int16_t> samples;
};

// The top byte is widened to uint32_t before the shift, so a byte of 128 or more cannot shift into
// int's sign bit.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint16_t le16(const unsigned char* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

// Walks the RIFF chunks after the 12-byte header. Each chunk is a 4-byte id and a 4-byte
// little-endian length, then the data and one pad byte when the length is odd. ok becomes true
// only for a "data" chunk that comes after a "fmt " chunk of at least 16 bytes.
Wav readWav(const std::string& path) {
  Wav w;
  std::vector<unsigned char> b = ReadBytes(path);
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return w;
  size_t pos = 12;
  bool fmt = false;
  while (pos + 8 <= b.size()) {
    std::string id(b.begin() + (long)pos, b.begin() + (long)pos + 4);
    uint32_t len = le32(&b[pos + 4]);
    // The loop guard keeps pos + 8 within the file, so this subtraction cannot wrap. Comparing
    // against what remains also avoids adding len to pos, which could overflow. A chunk running
    // past the end stops the read with ok false.
    if (len > b.size() - pos - 8) return w;
    const unsigned char* d = &b[pos + 8];
    if (id == "fmt " && len >= 16) {
      w.format = le16(d);
      w.channels = le16(d + 2);
      w.rate = (int)le32(d + 4);
      w.bits = le16(d + 14);
      fmt = true;
    } else if (id == "data" && fmt) {
      // An odd trailing byte of the data chunk is dropped.
      for (uint32_t i = 0; i + 1 < len; i += 2) w.samples.push_back((int16_t)le16(d + i));
      w.ok = true;
      return w;
    }
    pos += 8 + len + (len & 1);
  }
  return w;
}

}  // namespace

TEST(DataFolder, EffectsAreShortCleanPcm) {
  const int slots[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 29, 95, 98, 99};
  for (int s : slots) {
    char name[32];
    // Slot numbers are zero-padded to two digits, so 1 reads /audio/01.wav and 95 reads
    // /audio/95.wav.
    std::snprintf(name, sizeof name, "/audio/%02d.wav", s);
    SCOPED_TRACE(name);
    Wav w = readWav(kData + name);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.rate == 44100 || w.rate == 22050);
    ASSERT_GT(w.samples.size(), 200u);
    // Three seconds is rate * 3 samples, because the format is mono.
    EXPECT_LT(w.samples.size(), (size_t)w.rate * 3) << "effects stay short";
    int peak = 0;
    for (int16_t v : w.samples) peak = std::max(peak, std::abs((int)v));
    EXPECT_GT(peak, 4000) << "audible";
    EXPECT_LT(peak, 32000) << "not clipped";
    for (size_t i = 0; i < 4; i++) {
      EXPECT_LT(std::abs((int)w.samples[i]), 300) << "starts in silence";
      EXPECT_LT(std::abs((int)w.samples[w.samples.size() - 1 - i]), 300) << "ends in silence";
    }
  }
}

namespace {

struct Decoded {
  bool ok = false;
  int rate = 0, channels = 0;
  std::vector<short> pcm;  // interleaved
};

// ov_read is asked for little-endian (0), 2-byte (2), signed (1) samples and returns a byte count,
// so each call adds n / 2 shorts. A return of 0 is the end of the stream and sets ok; a negative
// return is an error and leaves ok false with whatever was decoded so far.
Decoded decodeOgg(const std::string& path) {
  Decoded d;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return d;
  const vorbis_info* info = ov_info(&vf, -1);
  d.rate = (int)info->rate;
  d.channels = info->channels;
  std::vector<short> buf(4096 * (size_t)info->channels);
  for (;;) {
    int link = 0;
    long n = ov_read(&vf, reinterpret_cast<char*>(buf.data()), (int)(buf.size() * 2), 0, 2, 1, &link);
    if (n <= 0) {
      d.ok = n == 0;
      break;
    }
    d.pcm.insert(d.pcm.end(), buf.begin(), buf.begin() + n / 2);
  }
  ov_clear(&vf);
  return d;
}

}  // namespace

// Only channel 0 is checked, at index i * channels. The join between the last and first sample may
// exceed the 99th-percentile step by at most 600. The first and last half second must each average
// above 500, so neither end fades out.
TEST(DataFolder, LevelTunesLoopWithoutAJump) {
  for (const char* name : {"A.ogg", "B.ogg", "C.ogg"}) {
    SCOPED_TRACE(name);
    Decoded d = decodeOgg(kData + "/audio/" + name);
    ASSERT_TRUE(d.ok);
    ASSERT_GT(d.rate, 0);
    size_t frames = d.pcm.size() / (size_t)d.channels;
    double secs = (double)frames / d.rate;
    EXPECT_GE(secs, 60.0);
    EXPECT_LE(secs, 120.0);
    // the step from the last sample to the first is like any other step
    std::vector<int> steps;
    for (size_t i = 1; i < frames; i++) steps.push_back(std::abs(d.pcm[i * d.channels] - d.pcm[(i - 1) * d.channels]));
    std::sort(steps.begin(), steps.end());
    int typical = steps[steps.size() * 99 / 100];
    int join = std::abs(d.pcm[0] - d.pcm[(frames - 1) * d.channels]);
    EXPECT_LE(join, typical + 600);
    // no fade at either end: the loop keeps playing through the join
    double headEnergy = 0, tailEnergy = 0;
    size_t win = (size_t)d.rate / 2;
    for (size_t i = 0; i < win; i++) {
      headEnergy += std::abs((int)d.pcm[i * d.channels]);
      tailEnergy += std::abs((int)d.pcm[(frames - 1 - i) * d.channels]);
    }
    EXPECT_GT(headEnergy / win, 500);
    EXPECT_GT(tailEnergy / win, 500);
  }
}

// The ending theme must last 100 to 110 seconds, and the last 64 samples of channel 0 must stay
// below 400, so it ends near silence.
TEST(DataFolder, EndingThemeLastsTheEndingAndCloses) {
  Decoded d = decodeOgg(kData + "/audio/E.ogg");
  ASSERT_TRUE(d.ok);
  size_t frames = d.pcm.size() / (size_t)d.channels;
  double secs = (double)frames / d.rate;
  EXPECT_GE(secs, 100.0);
  EXPECT_LE(secs, 110.0);
  for (size_t i = 0; i < 64; i++) EXPECT_LT(std::abs((int)d.pcm[(frames - 1 - i) * d.channels]), 400);
}

namespace {

// Keys are paths relative to root and start with "/", such as "/audio/01.wav". An entry that stat
// cannot read is skipped, and a directory that cannot be opened adds nothing.
void listFiles(const std::string& root, const std::string& rel, std::map<std::string, std::vector<unsigned char>>& out) {
  DIR* dir = opendir((root + rel).c_str());
  if (!dir) return;
  while (dirent* e = readdir(dir)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    std::string path = root + rel + "/" + n;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) listFiles(root, rel + "/" + n, out);
    else out[rel + "/" + n] = ReadBytes(path);
  }
  closedir(dir);
}

}  // namespace

#ifdef TORVANE_DATAGEN
// Runs the generator twice into separate fresh folders and requires byte-identical files with
// identical names.
TEST(DataFolder, GeneratorGivesTheSameBytesEveryRun) {
  TempDir tmp;
  std::map<std::string, std::vector<unsigned char>> runs[2];
  for (int r = 0; r < 2; r++) {
    std::string out = tmp.file("run" + std::to_string(r));
    std::string cmd = std::string("\"") + TORVANE_DATAGEN + "\" \"" + out + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    listFiles(out, "", runs[r]);
  }
  // 75 files are expected: the 14 images of kImages, two per theme for 14 themes, the 29 effect
  // slots, and the four tunes A, B, C and E.
  ASSERT_EQ(runs[0].size(), 14u + 28u + 29u + 4u);
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (const auto& kv : runs[0]) {
    SCOPED_TRACE(kv.first);
    auto it = runs[1].find(kv.first);
    ASSERT_NE(it, runs[1].end());
    EXPECT_TRUE(kv.second == it->second);
  }
  // and the build's own data folder is the same as a fresh run
  std::map<std::string, std::vector<unsigned char>> built;
  listFiles(kData, "", built);
  // Only files the fresh run produced are looked up in the build folder, so extra files there are
  // not detected.
  for (const auto& kv : runs[0]) {
    auto it = built.find(kv.first);
    ASSERT_NE(it, built.end()) << kv.first;
    EXPECT_TRUE(kv.second == it->second) << kv.first;
  }
}

// Run with no output folder argument, the generator must exit with a non-zero status; its output
// is discarded.
TEST(DataFolder, GeneratorRefusesAMissingOutputFolder) {
  std::string cmd = std::string("\"") + TORVANE_DATAGEN + "\" > /dev/null 2>&1";
  EXPECT_NE(std::system(cmd.c_str()), 0);
}
#endif
