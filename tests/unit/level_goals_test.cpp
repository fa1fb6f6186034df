// What the built-in level set is judged by beyond reaching its exits: the
// field is used, not left as rock, and no dart comes out of nowhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DartLanes.h"
#include "LevelFiles.h"
#include "MyGame.h"

namespace {

// The one cell code OpenShare counts as closed. Every other character in a row counts as open,
// empty cells included.
const char kWallCell = '2';
const int kCells = kGridWidth * kGridHeight;

// The share of a level's cells that are not plain wall, in percent.
double OpenShare(const LevelFileLevel& level) {
    int open = 0;
    // Counts, row by row, the characters that are not the wall code. The total is divided by the
    // full grid size, so cells a row does not hold never add to the open share.
    for (const std::string& row : level.rows) open += static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) {
        return c != kWallCell;
    }));
    // The 100.0 makes the division floating point. Without it, integer division would round every
    // share down to 0 or 100.
    return 100.0 * open / kCells;
}

TEST(LevelSet, UsesTheField) {
    std::vector<double> shares;
    for (int p = 0; p < kBuiltInPacks; p++) {
        LevelFilePack pack;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(LevelFilePath(p), pack, error)) << error;
        for (const LevelFileLevel& level : pack.levels) shares.push_back(OpenShare(level));
    }
    std::sort(shares.begin(), shares.end());
    // Averages the entries at size/2-1 and size/2 of the sorted shares. With eight shares these
    // are indices 3 and 4.
    const double median = (shares[shares.size() / 2 - 1] + shares[shares.size() / 2]) / 2;
    EXPECT_GE(median, 40.0) << "the median level leaves too much of the field as wall";
    // Levels below 25 percent are tolerated up to a count of ten across all built-in packs, not
    // per pack.
    const long below = std::count_if(shares.begin(), shares.end(), [](double s) { return s < 25; });
    EXPECT_LE(below, 10) << "levels less than a quarter open";
}

// ---- darts seen coming ----

struct LevelDarts : ::testing::TestWithParam<int> {};

TEST_P(LevelDarts, LaunchersAreInViewWhileThePlayerIsInTheirLane) {
    // One parameter runs over every built-in level. With four levels to a pack, parameter 9 is
    // pack 2, level 1.
    const int pack = GetParam() / kPackLevels, level = GetParam() % kPackLevels;
    PlayHarness h;
    ASSERT_EQ(LoadLevelFile(h, pack, level), "");
    DartLaneWatch watch(h.g());
    // A level with no launcher has nothing to watch and passes without being replayed.
    if (!watch.HasLaunchers()) return;
    std::string script;
    ASSERT_TRUE(ReadReplayScript(pack, level, script));
    ReplayLimits limits;
    // Runs after each replayed update. Check adds to watch.unseen and fills watch.first, and both
    // are asserted once the replay ends.
    limits.afterUpdate = [&] { watch.Check(); };
    const ReplayResult r = Replay(h, script, limits);
    EXPECT_TRUE(r.Finished()) << r.Report();
    EXPECT_EQ(watch.unseen, 0) << "updates in the lane of a launcher out of view, first:\n"
                               << ::testing::PrintToString(watch.first);
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    char name[24];
    // Gives test names such as pack_02_1. The pack number is padded to two digits.
    snprintf(name, sizeof name, "pack_%02d_%d", info.param / kPackLevels, info.param % kPackLevels);
    return name;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, LevelDarts, ::testing::Range(0, kBuiltInPacks * kPackLevels), LevelName);

}  // namespace
