// The pack text: cells, the data row, names and the row checks.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

// Each level takes 1024 bytes, as 24 rows of 40 cells followed by the data row at byte 960. Column
// 39 of each row holds that row's check, and the fixture sets every one to '_', the unchecked
// mark.
struct PackTextTest : ::testing::Test {
    TempDir dir;
    std::unique_ptr<MyGame> g = NewGame(dir);
    void SetUp() override {
        memset(g->PackText, '0', kPackChars);
        for (int level = 0; level < 4; level++)
            for (int row = 0; row < 24; row++) g->PackText[level * 1024 + row * 40 + 39] = '_';
        g->CurPackSet = PackSetOwn;
        g->CurPack = 0;
    }
    char& Cell(int level, int x, int y) { return g->PackText[level * 1024 + y * 40 + x]; }
};

// Each write turns column 39 of its row back to '_' and sets LevelEdited. Types 36 and 61 are
// stored as 'a' and 'z', and isAtLev reads 61 back from 'z'.
TEST_F(PackTextTest, PutLevWritesTheCellCodeAndMarksTheRow) {
    g->CurLevel = 1;
    Cell(1, 5, 3) = '0';
    Cell(1, 39, 3) = 'K';
    g->PutLev(5, 3, TileLadder);
    EXPECT_EQ(Cell(1, 5, 3), '3');   // type t is stored as the code of t + 2
    EXPECT_EQ(Cell(1, 39, 3), '_');
    EXPECT_EQ(g->LevelEdited, 1);
    g->PutLev(6, 3, 36);
    EXPECT_EQ(Cell(1, 6, 3), 'a');
    g->PutLev(7, 3, 61);
    EXPECT_EQ(Cell(1, 7, 3), 'z');
    EXPECT_EQ(g->isAtLev(7, 3), 61);
}

// A level keeps one Start: placing a second one clears the old cell to '0' and marks the old row
// unchecked. The Exit behaves the same way, and each one leaves the other in place.
TEST_F(PackTextTest, ASecondStartMovesIt) {
    g->CurLevel = 0;
    g->PutLev(3, 4, TileStart);
    Cell(0, 39, 4) = 'Q';   // pretend the old row was checked
    g->PutLev(10, 20, TileStart);
    EXPECT_EQ(Cell(0, 3, 4), '0');
    EXPECT_EQ(Cell(0, 39, 4), '_');
    EXPECT_EQ(Cell(0, 10, 20), '8');
    EXPECT_EQ(Cell(0, 39, 20), '_');
    // The Exit is kept apart from the Start.
    g->PutLev(1, 1, TileExit);
    g->PutLev(2, 2, TileExit);
    EXPECT_EQ(Cell(0, 1, 1), '0');
    EXPECT_EQ(Cell(0, 2, 2), '9');
    EXPECT_EQ(Cell(0, 10, 20), '8');
    // The same cell again: still there, row marked.
    Cell(0, 39, 20) = 'Q';
    g->PutLev(10, 20, TileStart);
    EXPECT_EQ(Cell(0, 10, 20), '8');
    EXPECT_EQ(Cell(0, 39, 20), '_');
}

// Column 39 and row 24 are the check column and the data row. Writes to them, or to cells off the
// grid, change no byte but still set LevelEdited. Data columns -1, 39, 40 and 1000 are ignored, so
// data lives in columns 0 to 38.
TEST_F(PackTextTest, OffGridWritesOnlyMarkTheEdit) {
    char before[kPackTextBytes];
    memcpy(before, g->PackText, sizeof before);
    g->CurLevel = 0;
    const int cells[][2] = {{39, 0}, {0, 24}, {-1, 0}, {0, -1}, {100, 100}};
    for (const auto& c : cells) {
        g->LevelEdited = 0;
        g->PutLev(c[0], c[1], TileFloor);
        EXPECT_EQ(g->LevelEdited, 1);
    }
    for (int col : {-1, 39, 40, 1000}) g->PutLevDat(col, 5);
    EXPECT_EQ(memcmp(before, g->PackText, sizeof before), 0);
}

// With a level outside 0 to 3, writes change nothing and reads give 0.
TEST_F(PackTextTest, LevelOutsideZeroToThreeIsGuarded) {
    char before[kPackTextBytes];
    memcpy(before, g->PackText, sizeof before);
    for (int level : {-1, 4, 5, 1000}) {
        g->CurLevel = level;
        g->PutLev(0, 0, TileStart);
        g->PutLev(38, 23, TileWall);
        g->PutLevDat(29, 3);
        EXPECT_EQ(g->GetLevData(29), 0);
        EXPECT_EQ(g->isAtLev(0, 0), 0);
    }
    EXPECT_EQ(memcmp(before, g->PackText, sizeof before), 0);
}

// Data for level 3 sits at 3 * 1024 + 960 + column. Each write marks byte 999, the data row's
// check, as '_'. A value of 0 is stored as '_' and reads back as 0, 'z' reads as 63, and columns
// -1 and 39 read 0.
TEST_F(PackTextTest, DataRowValues) {
    g->CurLevel = 3;
    g->PutLevDat(29, 13);
    EXPECT_EQ(g->PackText[3 * 1024 + 960 + 29], 'B');
    EXPECT_EQ(g->PackText[3 * 1024 + 999], '_');
    EXPECT_EQ(g->GetLevData(29), 13);
    g->PutLevDat(29, 0);
    EXPECT_EQ(g->PackText[3 * 1024 + 960 + 29], '_');
    EXPECT_EQ(g->GetLevData(29), 0);
    g->PackText[3 * 1024 + 960 + 29] = 'z';
    EXPECT_EQ(g->GetLevData(29), 63);
    EXPECT_EQ(g->GetLevData(-1), 0);
    EXPECT_EQ(g->GetLevData(39), 0);
}

// The name is the first 24 data characters of level 0, trimmed. Blanks, '_' alone, or only control
// and high bytes give "Untitled Level Pack". The author is the first 12 of level 1, with "Unknown"
// as its fallback.
TEST_F(PackTextTest, NamesAndTheirFallbacks) {
    auto setField = [&](int level, const std::string& text, int length) {
        for (int i = 0; i < length; i++)
            g->PackText[level * 1024 + 960 + i] = i < static_cast<int>(text.size()) ? text[i] : ' ';
    };
    const struct { const char* field; const char* name; } names[] = {
        {"", "Untitled Level Pack"},
        {"   Castle   ", "Castle"},
        {"My Pack 2", "My Pack 2"},
        {"____", "Untitled Level Pack"},
        {"0", "0"},
        {"\t\n\x01\xc8", "Untitled Level Pack"},
    };
    for (const auto& c : names) {
        setField(0, c.field, 24);
        EXPECT_EQ(g->PackName(), c.name) << c.field;
    }
    setField(1, "", 12);
    EXPECT_EQ(g->PackAuthor(), "Unknown");
    setField(1, " Ann-Marie ", 12);
    EXPECT_EQ(g->PackAuthor(), "Ann-Marie");
    // Both read levels 0 and 1 whatever the current level is.
    g->CurLevel = 3;
    EXPECT_EQ(g->PackAuthor(), "Ann-Marie");
    // "!" decodes like any other byte.
    setField(0, "!", 24);
    EXPECT_EQ(g->PackName(), std::string(1, g->Char64b(g->Int64b('!'))));
}

TEST_F(PackTextTest, RowChecksLieWithinOneToSixtyThree) {
    // Every row of many different cell mixes.
    for (int seed = 0; seed < 50; seed++) {
        // Each of the 50 seeds fills the text with a different mix of all 64 codes.
        for (int i = 0; i < kPackChars; i++) g->PackText[i] = g->Char64((i * 7 + seed * 13) % 64);
        for (int level = 0; level < 4; level++)
            for (int row = 0; row < 24; row++) {
                int v = g->RowCheck(level, row);
                EXPECT_GE(v, 1);
                EXPECT_LE(v, 63);
            }
    }
}

// After AddChecksums the pack passes and the own pack file exists. Next, each of 27 cells per
// level is given every other cell code from Char64(2) to Char64(63), one at a time. Any single
// such change must fail the check.
TEST_F(PackTextTest, AddChecksumsPassAndAnySingleChangeFails) {
    g->CurLevel = 0;
    g->PutLev(2, 23, TileStart);
    g->PutLev(30, 23, TileExit);
    g->AddChecksums();
    EXPECT_EQ(g->CheckChecksums(), 1);
    EXPECT_TRUE(FileExists(dir.file("Torvane2018_MyLevels.lev")));
    for (int level = 0; level < 4; level++)
        for (int y : {0, 11, 23})
            for (int x : {0, 17, 38}) {
                char& cell = Cell(level, x, y);
                char old = cell;
                for (int t = 0; t <= 61; t++) {
                    char code = g->Char64(t + 2);
                    if (code == old) continue;
                    cell = code;
                    ASSERT_EQ(g->CheckChecksums(), 0) << level << " " << x << " " << y << " " << t;
                }
                cell = old;
            }
    EXPECT_EQ(g->CheckChecksums(), 1);
    // A changed check character fails too.
    char& check = Cell(2, 39, 5);
    char old = check;
    check = old == 'A' ? 'B' : 'A';
    EXPECT_EQ(g->CheckChecksums(), 0);
    check = old;
    // Writing a cell back with its old type marks the row unchecked.
    g->CurLevel = 1;
    // Writing back the type a cell already holds still resets its row's check to '_', so the pack
    // fails.
    g->PutLev(4, 4, g->isAtLev(4, 4));
    EXPECT_EQ(g->CheckChecksums(), 0);
}

}  // namespace
