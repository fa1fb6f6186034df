// The tutorial levels' pictures never hide the way: each tutorial level is
// played along its replay, and at every update every opaque texel of each
// hint picture and side picture drawn (the "tute" sheet, slot 2) must lie on
// the screen and over none of the hero, the exit, a sphere, a block or a key.
#include <gtest/gtest.h>
#include <lodepng.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "LevelFiles.h"

namespace {

const int kHintSheet = 2;
const int kHintCell = 32;        // texels of a frame's edge in "tute"
const int kPlayerSheet = 0;
const float kPlayerSize = 4;     // the hero's draw size (the lives in the display are smaller)
const float kHalfCell = kTileUnits / 2.0f;
// The intro card's black veil hides the whole field while its timer is 45 or
// more when drawn (it is counted down after): the camera is still easing in
// from the corner then, so what is drawn under the veil is not checked.
const int kVeilOpaqueAfterUpdate = 44;
// A texel at least half opaque hides what lies under it; fainter ones (a
// see-through card) let it show.
const int kOpaqueAlpha = 128;

// What the hero must always see, besides himself.
const struct {
    int tile;
    const char* name;
} kSeen[] = {{TileExit, "the exit"},     {TileSphere, "a sphere"},  {TilePushable, "a block"},
             {TilePushableMine, "a mine"}, {TileKeyRed, "a key"},     {TileKeyGreen, "a key"},
             {TileKeyBlue, "a key"}};
// The hint blinks between its two frames every 550 ms: each level is played
// twice, half a blink apart, so that at every update both frames are checked.
const int kBlinkHalfPeriodMs = 275;

struct Box {
    float left, top, right, bottom;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Box CentredBox(float x, float y, float half) { return {x - half, y - half, x + half, y + half}; }

// The "tute" sheet as the data folder holds it.
struct HintSheet {
    std::vector<unsigned char> px;
    unsigned w = 0, h = 0;
    bool Load(const std::string& path) { return lodepng::decode(px, w, h, path) == 0 && w >= kHintCell; }
    int Alpha(int frame, int i, int j) const {
        const unsigned perRow = w / kHintCell;
        const unsigned x = (frame % perRow) * kHintCell + i, y = (frame / perRow) * kHintCell + j;
        if (x >= w || y >= h) return 0;
        return px[(static_cast<size_t>(y) * w + x) * 4 + 3];
    }
};

// The size an image record was drawn at (SetSize): canvas units a texel.
float DrawSize(const double* r) { return static_cast<float>(std::fabs(r[3])) * ViewScale; }

// What the hero must see, as on-screen boxes of this update.
struct Sprite {
    std::string name;
    Box box;
};

std::string CellName(const char* what, int x, int y) {
    return std::string(what) + " (" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// The image records of a sheet in the frame just handed over for drawing.
std::vector<const double*> ImagesOf(int slot) {
    std::vector<const double*> out;
    for (int i = 0; i < DrawToRT; i++) {
        const double* r = CopiedRecord(i);
        if (static_cast<int>(r[0]) == KindImage && static_cast<int>(r[28]) == slot) out.push_back(r);
    }
    return out;
}

std::vector<Sprite> SpritesToSee(PlayHarness& h) {
    std::vector<Sprite> out;
    MyGame& g = h.g();
    for (const double* r : ImagesOf(kPlayerSheet))
        if (std::fabs(DrawSize(r) - kPlayerSize) < 0.01f)
            out.push_back({"the hero", CentredBox(static_cast<float>(r[1]) + g.ScreenW / 2,
                                                  static_cast<float>(r[2]) + g.ScreenH / 2, kHalfCell)});
    for (int y = 0; y < kGridHeight; y++)
        for (int x = 0; x < kGridWidth; x++)
            for (const auto& seen : kSeen) {
                // A tile stands in its cell; a block or mine resting there may be sliding in.
                float cx = static_cast<float>(x), cy = static_cast<float>(y);
                if (static_cast<int>(h.Layer(x, y, LayerResting)) == seen.tile) {
                    cx += h.Layer(x, y, LayerSlideX);
                    cy += h.Layer(x, y, LayerSlideY);
                } else if (static_cast<int>(h.Layer(x, y, LayerTile)) != seen.tile) {
                    continue;
                }
                out.push_back({CellName(seen.name, x, y),
                               CentredBox(cx * kTileUnits - g.ScrollX, cy * kTileUnits - g.ScrollY, kHalfCell)});
            }
    return out;
}

// The faults of one level, each kept once with the first update it was seen
// at and the number of updates it lasted.
struct Faults {
    struct Seen {
        int first = 0, updates = 0;
    };
    std::map<std::string, Seen> seen;
    void Add(const std::string& what, int update) {
        Seen& s = seen[what];
        if (s.updates == 0) s.first = update;
        s.updates++;
    }
    std::string Report() const {
        std::ostringstream out;
        for (const auto& f : seen)
            out << "\n  " << f.first << ": from update " << f.second.first << ", " << f.second.updates << " updates";
        return out.str();
    }
};

// Checks the hint pictures of the update just drawn; gives how many there were.
int CheckHints(PlayHarness& h, const HintSheet& sheet, int update, Faults& all) {
    MyGame& g = h.g();
    std::set<std::string> faults;
    const std::vector<Sprite> sprites = SpritesToSee(h);
    const std::vector<const double*> hints = ImagesOf(kHintSheet);
    for (const double* r : hints) {
        const int frame = static_cast<int>(r[29]);
        const float size = DrawSize(r), half = size * kHintCell / 2;
        const float left = static_cast<float>(r[1]) + g.ScreenW / 2 - half;
        const float top = static_cast<float>(r[2]) + g.ScreenH / 2 - half;
        const std::string picture = "frame " + std::to_string(frame);
        for (int j = 0; j < kHintCell; j++)
            for (int t = 0; t < kHintCell; t++) {
                if (sheet.Alpha(frame, t, j) < kOpaqueAlpha) continue;
                const Box texel{left + t * size, top + j * size, left + (t + 1) * size, top + (j + 1) * size};
                if (texel.left < 0) faults.insert(picture + " is cut at the left edge");
                if (texel.right > g.ScreenW) faults.insert(picture + " is cut at the right edge");
                if (texel.top < 0) faults.insert(picture + " is cut at the top edge");
                if (texel.bottom > g.ScreenH) faults.insert(picture + " is cut at the bottom edge");
                for (const Sprite& s : sprites)
                    if (texel.Overlaps(s.box)) faults.insert(picture + " covers " + s.name);
            }
    }
    for (const std::string& f : faults) all.Add(f, update);
    return static_cast<int>(hints.size());
}

TEST(TutorialHints, NeverHideTheWayNorLeaveTheScreen) {
    const struct {
        int pack, level;
    } cases[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 3}};
    for (const auto& c : cases)
        for (int blink : {0, kBlinkHalfPeriodMs}) {
            SCOPED_TRACE("pack " + std::to_string(c.pack) + " level " + std::to_string(c.level) + ", blink shifted " +
                         std::to_string(blink) + " ms");
            PlayHarness h;
            h.clock.Advance(blink);
            h.UseDataFolder();
            MyGame& g = h.g();
            g.LoadImg(kHintSheet, "tute", kHintCell);
            HintSheet sheet;
            const std::string path = std::string(g.home) + "/Data/" + std::to_string(g.GameNum) + "/tute.png";
            ASSERT_TRUE(sheet.Load(path)) << path;
            Faults faults;
            int update = 0, drawn = 0;
            ReplayLimits limits;
            limits.afterUpdate = [&] {
                update++;
                if (h.State(LevelStartTimer) < kVeilOpaqueAfterUpdate) drawn += CheckHints(h, sheet, update, faults);
            };
            ReplayResult r = ReplayLevelFile(h, c.pack, c.level, limits);
            EXPECT_TRUE(r.Finished()) << r.Report();
            EXPECT_GT(drawn, 0) << "no hint picture was drawn";
            EXPECT_TRUE(faults.seen.empty()) << faults.Report();
        }
}

}  // namespace
