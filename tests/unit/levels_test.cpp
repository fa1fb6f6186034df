// The built-in levels: the level-file reader and its faults, the pack text
// and packed text made from a level file as the game reads them, the
// generated built-in table against the files, and every level's replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameFixture.h"
#include "LevelFiles.h"
#include "level_file.h"

namespace {

// ---- a small valid level file, and faults made from it ----

std::string Grid(char start = '8', char exit = '9') {
    // Builds 24 rows of 39 cells. Row 22 gets start, empty, empty, sphere, empty, exit in columns
    // 1..6, and row 23 is all wall. This gives each level exactly one start and one exit.
    std::string rows;
    for (int y = 0; y < 24; y++) {
        std::string row(39, '.');
        // Replaces six characters at column 1 with a six-character piece, so the row keeps its 39
        // characters.
        if (y == 22) row.replace(1, 6, std::string("") + start + "..4." + exit);
        if (y == 23) row = std::string(39, '2');
        rows += row + "\n";
    }
    return rows;
}

std::string ValidFile() {
    // Three header lines come first: a comment, the pack name and the author.
    std::string text = "# a test pack\npack: Test Pack 1\nauthor: Torvane Team\n";
    for (int level = 0; level < 4; level++)
        text += "\nlevel " + std::to_string(level) + " theme " + std::to_string(level + 3) + "\n" + Grid();
    return text;
}

// The text with line `line` (1-based) replaced.
std::string WithLine(const std::string& text, int line, const std::string& replacement) {
    // Counts lines from 1 and writes each one back followed by a newline. Only the chosen line is
    // swapped.
    std::string out;
    size_t at = 0;
    for (int n = 1; at < text.size(); n++) {
        size_t end = text.find('\n', at);
        std::string current = text.substr(at, end - at);
        // The replacement does not need to keep the line's length. The fault cases use this to
        // make short and long rows.
        out += (n == line ? replacement : current) + "\n";
        at = end + 1;
    }
    return out;
}

// Line numbers in ValidFile(): 1 comment, 2 pack, 3 author, 4 blank,
// 5 "level 0", 6..29 level 0's grid, 30 blank, 31 "level 1", ...
const int kLevel0Line = 5, kLevel1Line = 31;

TEST(LevelFile, AValidFileIsRead) {
    LevelFilePack pack;
    std::string error;
    ASSERT_TRUE(ParseLevelFile(ValidFile(), "t.txt", pack, error)) << error;
    EXPECT_EQ(pack.name, "Test Pack 1");
    EXPECT_EQ(pack.author, "Torvane Team");
    for (int level = 0; level < 4; level++) {
        EXPECT_EQ(pack.levels[level].theme, level + 3);
        ASSERT_EQ(pack.levels[level].rows.size(), 24u);
        // Row 22, ".8..4.9.", becomes "08004090" in pack codes. An empty '.' is written as '0',
        // the character the file itself rejects.
        EXPECT_EQ(pack.levels[level].rows[22].substr(0, 8), "08004090");   // pack cell codes
    }
    // Written back it reads the same.
    LevelFilePack again;
    // The pack is written back as file text with one comment line and parsed again. Comparing the
    // pack texts shows that nothing the game reads is lost.
    ASSERT_TRUE(ParseLevelFile(LevelFileText(pack, {"again"}), "u.txt", again, error)) << error;
    EXPECT_EQ(PackTextOf(again), PackTextOf(pack));
}

TEST(LevelFile, FaultsNameTheFileAndLine) {
    const struct {
        const char* name;
        std::string text;
        // Matched by find, so a case may give only the start or a middle part of the message.
        std::string expected;   // the whole message, or its start
    } cases[] = {
        {"short row", WithLine(ValidFile(), 8, std::string(38, '.')),
         "t.txt:8: row 2 of level 0 has 38 characters, expected 39"},
        {"long row", WithLine(ValidFile(), kLevel1Line + 1, std::string(40, '.')),
         "t.txt:32: row 0 of level 1 has 40 characters"},
        {"unknown cell", WithLine(ValidFile(), 6, "X" + std::string(38, '.')),
         "t.txt:6: row 0 of level 0, column 0: \"X\" is not a cell character"},
        {"zero for empty", WithLine(ValidFile(), 6, "0" + std::string(38, '.')),
         "t.txt:6: row 0 of level 0, column 0: \"0\" is not a cell character"},
        {"state tile", WithLine(ValidFile(), 6, "z" + std::string(38, '.')), "t.txt:6: row 0 of level 0, column 0"},
        {"two starts", WithLine(ValidFile(), 6, "8" + std::string(38, '.')),
         "t.txt:5: level 0 has 2 Start (\"8\"), exactly one is needed"},
        {"no exit", WithLine(ValidFile(), 28, ".8..4.." + std::string(32, '.')),
         "t.txt:5: level 0 has 0 Exit (\"9\"), exactly one is needed"},
        {"theme 0", WithLine(ValidFile(), kLevel0Line, "level 0 theme 0"), "t.txt:5: theme 0 is outside 1..14"},
        {"theme 15", WithLine(ValidFile(), kLevel0Line, "level 0 theme 15"), "t.txt:5: theme 15 is outside 1..14"},
        {"levels out of order", WithLine(ValidFile(), kLevel1Line, "level 2 theme 3"),
         "t.txt:31: level 2 found where level 1 was expected"},
        {"bad level line", WithLine(ValidFile(), kLevel0Line, "level 0 theme"),
         "t.txt:5: expected \"level <0..3> theme <1..14>\""},
        {"grid cut by a comment", WithLine(ValidFile(), 10, "# note"), "t.txt:10: level 0 ends after 4 rows"},
        {"long name", WithLine(ValidFile(), 2, "pack: " + std::string(25, 'a')),
         "t.txt:2: pack name \"" + std::string(25, 'a') + "\" has 25 characters, at most 24 fit"},
        {"name alphabet", WithLine(ValidFile(), 2, "pack: Oh_No"), "t.txt:2: pack name \"Oh_No\" holds \"_\""},
        {"empty name", WithLine(ValidFile(), 2, "pack:   "), "t.txt:2: pack name is empty"},
        {"long author", WithLine(ValidFile(), 3, "author: Torvane Team X"),
         "t.txt:3: author \"Torvane Team X\" has 14 characters, at most 12 fit"},
        {"no author", WithLine(ValidFile(), 3, "# none"),
         "t.txt:5: \"pack:\" and \"author:\" lines must come before the first level"},
        {"stray line", WithLine(ValidFile(), 4, "hello"), "t.txt:4: unexpected line \"hello\""},
        {"cut short", ValidFile().substr(0, ValidFile().size() - 40 * 3), "t.txt:104: the file ends in level 3 after 21 rows"},
        {"three levels", ValidFile().substr(0, ValidFile().find("\nlevel 3")), "the file ends after 3 levels, a pack has 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFilePack pack;
        std::string error;
        EXPECT_FALSE(ParseLevelFile(c.text, "t.txt", pack, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(LevelFile, AMissingFileIsAFault) {
    LevelFilePack pack;
    std::string error;
    EXPECT_FALSE(ReadLevelFile("/nonexistent/pack_99.txt", pack, error));
    EXPECT_EQ(error, "/nonexistent/pack_99.txt: cannot be read");
}

TEST(LevelFile, CellCharactersAreTheTileCodes) {
    EXPECT_EQ(LevelFileTile('.'), TileNothing);
    EXPECT_EQ(LevelFileTile('8'), TileStart);
    EXPECT_EQ(LevelFileTile('A'), TilePushable);
    EXPECT_EQ(LevelFileTile('W'), TileTeleporter);
    EXPECT_EQ(LevelFileTile('a'), TileFlameLeft);
    EXPECT_EQ(LevelFileTile('r'), TileKeyBlue);
    // '0' and space are rejected as cell characters, as are lowercase letters that have no tile.
    for (char ch : std::string("XYZjkls0_- z"))
        EXPECT_EQ(LevelFileTile(ch), -1) << ch;
    // For every type that has a cell character, the character maps back to the same type.
    for (int t = 0; t < 64; t++) {
        if (LevelFileTile(LevelFileChar(t)) < 0) continue;
        EXPECT_EQ(LevelFileTile(LevelFileChar(t)), t);
    }
}

// ---- the pack text made from a file, as the game reads it ----

struct PackTextFromFile : ::testing::Test {
    // dir is declared before g so it exists when NewGame builds the game in it.
    TempDir dir;
    std::unique_ptr<MyGame> g = NewGame(dir);
    LevelFilePack pack;
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(ParseLevelFile(ValidFile(), "t.txt", pack, error)) << error;
    }
};

TEST_F(PackTextFromFile, TheGameReadsNamesThemesCellsAndChecks) {
    pack.name = "Zero 00000 Hero";   // "0"s inside a name survive the packing
    std::string text = PackTextOf(pack);
    // A pack text is always 4096 characters.
    ASSERT_EQ(text.size(), 4096u);
    std::string packed = PackedTextOf(text);
    for (char ch : packed) {
        // Every packed character stays within 32..122.
        EXPECT_GE(ch, 32);
        EXPECT_LE(ch, 122);
    }
    EXPECT_LT(packed.size(), text.size() / 2);
    // Unpacking restores the exact pack text, so the packing loses nothing.
    g->Unpack(packed.c_str());
    EXPECT_EQ(std::string(g->PackText, 4096), text);
    EXPECT_EQ(g->PackName(), "Zero 00000 Hero");
    EXPECT_EQ(g->PackAuthor(), "Torvane Team");
    EXPECT_EQ(g->CheckChecksums(), 1);
    for (int level = 0; level < 4; level++) {
        g->CurLevel = level;
        // The theme is stored zero-based: file theme level + 3 reads back as level + 2.
        EXPECT_EQ(g->GetLevData(kThemeColumn) + 1, level + 3);
        EXPECT_EQ(g->isAtLev(1, 22), TileStart);
        EXPECT_EQ(g->isAtLev(6, 22), TileExit);
        EXPECT_EQ(g->isAtLev(4, 22), TileSphere);
        EXPECT_EQ(g->isAtLev(0, 23), TileWall);
        EXPECT_EQ(g->isAtLev(0, 0), TileNothing);
    }
}

TEST_F(PackTextFromFile, PackingShortensRunsOfEmptyCellsOnly) {
    // The 47 zeros become "**%00". Each '*' stands for 20 zeros and '%' for 5, so 20 + 20 + 5 + 2
    // = 47. The trailing four zeros, fewer than five, stay as they are.
    EXPECT_EQ(PackedTextOf(std::string(47, '0') + "1" + std::string(4, '0')), "**%00" "1" "0000");
    // Runs shorter than five stay unpacked, and other characters are never touched.
    EXPECT_EQ(PackedTextOf("a0000b"), "a0000b");
    EXPECT_EQ(PackedTextOf(""), "");
}

// ---- the built-in packs: generated from the files, as the game loads them ----

TEST(BuiltInPacks, AreTheLevelFiles) {
    TempDir dir;
    auto g = NewGame(dir);
    for (int p = 0; p < kBuiltInPacks; p++) {
        LevelFilePack pack;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(LevelFilePath(p), pack, error)) << error;
        // Unpacking the generated table must give the same text as parsing the file now. A
        // mismatch means the table was built from an older file.
        g->Unpack(g->BuiltInPack(p));
        EXPECT_EQ(std::string(g->PackText, kPackChars), PackTextOf(pack))
            << "pack " << p << ": the built-in table is older than " << LevelFilePath(p) << " (rebuild)";
    }
}

TEST(BuiltInPacks, HoldPlayableLevelsNamesAndThemes) {
    TempDir dir;
    auto g = NewGame(dir);
    std::set<int> themes, types;
    for (int p = 0; p < kBuiltInPacks; p++) {
        SCOPED_TRACE("pack " + std::to_string(p));
        const char* packed = g->BuiltInPack(p);
        ASSERT_NE(packed, nullptr);
        size_t length = 0;
        // Expands the packed lengths without unpacking: '%' counts 5 and '*' counts 20.
        for (const char* c = packed; *c; c++) length += *c == '%' ? 5 : *c == '*' ? 20 : 1;
        EXPECT_EQ(length, 4096u);
        g->LoadPack(PackSetBuiltIn, p);
        LevelFilePack file;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(LevelFilePath(p), file, error)) << error;
        EXPECT_EQ(g->PackName(), file.name);
        EXPECT_EQ(g->PackAuthor(), "Torvane Team");
        for (int level = 0; level < kPackLevels; level++) {
            g->CurLevel = level;
            int starts = 0, exits = 0;
            for (int y = 0; y < kGridHeight; y++)
                for (int x = 0; x < kGridWidth; x++) {
                    int t = g->isAtLev(x, y);
                    starts += t == TileStart;
                    exits += t == TileExit;
                    types.insert(t);
                    // Each tile a level holds must round-trip through its file character. A tile
                    // with no character fails here.
                    EXPECT_EQ(LevelFileTile(LevelFileChar(t)), t) << "level " << level << " (" << x << ", " << y
                                                                  << ") holds tile " << t << " without rules";
                }
            EXPECT_EQ(starts, 1) << "level " << level;
            EXPECT_EQ(exits, 1) << "level " << level;
            int theme = g->GetLevData(kThemeColumn) + 1;
            EXPECT_GE(theme, kFirstTheme);
            EXPECT_LE(theme, kLastTheme);
            themes.insert(theme);
        }
    }
    std::string missing;
    // Collects the theme numbers that no built-in level uses.
    for (int t = kFirstTheme; t <= kLastTheme; t++)
        if (!themes.count(t)) missing += " " + std::to_string(t);
    EXPECT_TRUE(missing.empty()) << "themes never used:" << missing;
    // Every tile type with rules is met in some built-in level.
    std::string unused;
    // Starts at 1 because type 0 is the empty cell.
    for (int t = 1; t < 64; t++)
        if (LevelFileTile(LevelFileChar(t)) == t && !types.count(t)) unused += " " + std::to_string(t);
    EXPECT_TRUE(unused.empty()) << "tile types no built-in level uses:" << unused;
}

// ---- every level's replay ----

struct LevelReplay : ::testing::TestWithParam<int> {
    int pack() const { return GetParam() / kPackLevels; }
    int level() const { return GetParam() % kPackLevels; }
};

TEST_P(LevelReplay, ReachesTheExit) {
    std::string script;
    // A level without a replay script fails here before any replay runs.
    ASSERT_TRUE(ReadReplayScript(pack(), level(), script)) << "no replay script " << ReplayScriptPath(pack(), level());
    PlayHarness h;
    ReplayResult r = ReplayLevelFile(h, pack(), level());
    EXPECT_TRUE(r.Finished()) << LevelFilePath(pack()) << " level " << level() << ": " << r.Report();
    // Stores the update count in the test's recorded properties.
    RecordProperty("updates", r.updates);   // the replay's length, for the level table
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    char name[24];
    snprintf(name, sizeof name, "pack_%02d_%d", info.param / kPackLevels, info.param % kPackLevels);
    return name;
}

// The tutorial levels: the replay passes the cells where the hints change, in
// the order the hints expect (the tutorial step runs through 0, 1, 2, ...).
TEST(TutorialLevels, TheReplaysPassTheHintCellsInOrder) {
    const struct {
        int pack, level, lastStep;
    } cases[] = {{0, 0, 6}, {0, 1, 4}, {1, 0, 1}, {1, 1, 2}, {1, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.pack) + " level " + std::to_string(c.level));
        PlayHarness h;
        std::vector<int> steps;
        ReplayLimits limits;
        limits.afterUpdate = [&] {
            int step = static_cast<int>(h.State(TutorialStep));
            // Records a step only when it changes. A return to an earlier step appears again and
            // breaks the equality check below.
            if (steps.empty() || steps.back() != step) steps.push_back(step);
        };
        ReplayResult r = ReplayLevelFile(h, c.pack, c.level, limits);
        EXPECT_TRUE(r.Finished()) << r.Report();
        std::vector<int> expected;
        for (int s = 0; s <= c.lastStep; s++) expected.push_back(s);
        EXPECT_EQ(steps, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, LevelReplay, ::testing::Range(0, kBuiltInPacks * kPackLevels), LevelName);

}  // namespace
