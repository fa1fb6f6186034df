// Pack files byte for byte, the built-in packed texts and Unpack.
#include <gtest/gtest.h>

#include <random>

#include "GameFixture.h"

namespace {

// The own-packs file and the downloaded-packs file, both made inside the fixture's temporary
// folder through dir.file; the tests pair PackSetOwn with the first and PackSetOnline with the
// second.
const char* const OwnFile = "Torvane2018_MyLevels.lev";
const char* const OnlineFile = "Torvane2018_OnlineLevels.lev";

// Lays the value out low byte first, as the head of a pack file holds it: 3 gives {3, 0, 0, 0} and
// -3 gives {0xFD, 0xFF, 0xFF, 0xFF}, so bytes[0] alone can be compared with a small count.
std::vector<unsigned char> Int32Bytes(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    return {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
            static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
}

// A pack text of one repeated letter per pack, with CR LF where a stored
// record has them.
std::vector<unsigned char> Record(char fill) {
    // Four 1,024-byte levels, each ending in CR LF at offsets 1022 and 1023, then a closing CR LF
    // at 4096: the 4,098-byte stride every file offset below is built on.
    std::vector<unsigned char> r(4098, static_cast<unsigned char>(fill));
    for (int level = 0; level < 4; level++) {
        r[level * 1024 + 1022] = '\r';
        r[level * 1024 + 1023] = '\n';
    }
    r[4096] = '\r';
    r[4097] = '\n';
    return r;
}

// The count, CR LF, one record per letter of fills, the 12-byte trailer, then any tail; two
// records come to 6 + 2 × 4,098 + 12 = 8,214 bytes. The count need not match the records given.
std::vector<unsigned char> PackFile(int count, const std::string& fills, const std::string& tail) {
    std::vector<unsigned char> f = Int32Bytes(count);
    f.push_back('\r');
    f.push_back('\n');
    for (char c : fills) {
        auto r = Record(c);
        f.insert(f.end(), r.begin(), r.end());
    }
    const char* trailer = "Torvane2018\n";
    f.insert(f.end(), trailer, trailer + 12);
    f.insert(f.end(), tail.begin(), tail.end());
    return f;
}

// dir is declared before g, so the folder exists when NewGame builds the game in it and outlives
// the game at teardown.
struct PackFiles : ::testing::Test {
    TempDir dir;
    std::unique_ptr<MyGame> g = NewGame(dir);
    LogCapture log;
};

TEST_F(PackFiles, NoFileGivesNoPacksAndSpaces) {
    // Filling with 'x' and a stale count first shows the failed load overwrites both.
    memset(g->PackText, 'x', kPackChars);
    g->PackCount[0] = 9;
    g->LoadPack(PackSetOwn, 0);
    EXPECT_EQ(g->PackCount[0], 0);
    EXPECT_EQ(g->CurPackSet, PackSetOwn);
    EXPECT_EQ(g->CurPack, 0);
    for (int i = 0; i < kPackChars; i++) ASSERT_EQ(g->PackText[i], ' ') << i;
    EXPECT_TRUE(log.contains("Error Reading File"));
}

// Saving pack 0 into a missing file gives count 1, CR LF, one record and the trailer: 6 + 4,098 +
// 12 = 4,116 bytes, the trailer starting at 4,104.
TEST_F(PackFiles, SaveMineOnPackZeroCreatesTheFile) {
    g->LoadPack(PackSetOwn, 0);
    g->CurLevel = 0;
    g->PutLev(1, 1, TileStart);
    ASSERT_EQ(g->LevelEdited, 1);
    g->SaveMine();
    EXPECT_EQ(g->LevelEdited, 0);
    EXPECT_EQ(g->PackCount[0], 1);
    auto bytes = ReadBytes(dir.file(OwnFile));
    ASSERT_EQ(bytes.size(), 4116u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4), Int32Bytes(1));
    EXPECT_EQ(bytes[4], '\r');
    EXPECT_EQ(bytes[5], '\n');
    EXPECT_EQ(std::string(bytes.begin() + 4104, bytes.end()), "Torvane2018\n");
    // Rows are 40 bytes apart, so tile (1, 1) of level 0 lands at 6 + 40 + 1; TileStart is stored
    // as '8'.
    EXPECT_EQ(bytes[6 + 1 * 40 + 1], '8');
    // After a save the in-memory text itself holds CR LF, while a load turns those bytes into
    // spaces.
    for (int level = 0; level < 4; level++) {
        EXPECT_EQ(bytes[6 + level * 1024 + 1022], '\r');
        EXPECT_EQ(bytes[6 + level * 1024 + 1023], '\n');
        EXPECT_EQ(g->PackText[level * 1024 + 1022], '\r');
        EXPECT_EQ(g->PackText[level * 1024 + 1023], '\n');
    }
    EXPECT_EQ(bytes[6 + 4096], '\r');
    EXPECT_EQ(bytes[6 + 4097], '\n');
    // The author is stamped into level 1's data row.
    EXPECT_EQ(g->PackAuthor(), "Unknown");
}

// The save overwrites record 2 in place: the file keeps its length, its 30,000-byte tail and every
// byte outside 6 + 2 × 4,098 up to 6 + 3 × 4,098.
TEST_F(PackFiles, RewritingRecordTwoOfFiveChangesOnlyItsBytes) {
    std::string tail(30000, 'T');   // an older, longer file's tail
    auto before = PackFile(5, "ABCDE", tail);
    WriteBytesTo(dir.file(OwnFile), before);
    g->LoadPack(PackSetOwn, 2);
    EXPECT_EQ(g->PackCount[0], 5);
    EXPECT_EQ(g->PackText[0], 'C');
    EXPECT_EQ(g->PackText[1022], ' ');   // CR LF read back as spaces
    g->CurLevel = 3;
    g->PutLev(0, 0, TileWall);
    g->SaveMine();
    auto after = ReadBytes(dir.file(OwnFile));
    ASSERT_EQ(after.size(), before.size());
    const size_t from = 6 + 2 * 4098, to = 6 + 3 * 4098;
    for (size_t i = 0; i < after.size(); i++) {
        if (i < from || i >= to) {
            ASSERT_EQ(after[i], before[i]) << i;
        }
    }
    // Level 3 starts 3 × 1,024 bytes into the record, so tile (0, 0) is its first byte; the
    // trailer after five records sits at 6 + 5 × 4,098 = 20,496.
    EXPECT_EQ(after[from + 3 * 1024], '2');   // a Wall
    EXPECT_EQ(std::string(after.begin() + 20496, after.begin() + 20508), "Torvane2018\n");
}

// Bytes below 32 or above 127 load as spaces while 127 is kept; file offset 6 + 40 + k maps to
// text 40 + k past the six-byte head.
TEST_F(PackFiles, ControlAndHighBytesReadAsSpaces) {
    auto file = PackFile(1, "A", "");
    const unsigned char odd[] = {'\t', '\r', '\n', 200, 0, 31, 128, 255};
    for (size_t k = 0; k < sizeof odd; k++) file[6 + 40 + k] = odd[k];
    file[6 + 50] = 127;   // still inside 32..127
    WriteBytesTo(dir.file(OnlineFile), file);
    g->LoadPack(PackSetOnline, 0);
    for (size_t k = 0; k < sizeof odd; k++) EXPECT_EQ(g->PackText[40 + k], ' ') << k;
    EXPECT_EQ(g->PackText[50], 127);
    EXPECT_EQ(g->PackText[0], 'A');
}

TEST_F(PackFiles, ShortFilesAndCountsBeyondTheFile) {
    const struct { std::vector<unsigned char> bytes; int pack; int count; } cases[] = {
        {{}, 0, 0},
        {{5, 0}, 0, 0},                                  // fewer than 4 bytes
        {Int32Bytes(-3), 0, 0},                           // a negative count holds nothing
        {Int32Bytes(2), 1, 2},                            // records missing: spaces
        {PackFile(1, "Q", ""), 1, 1},                     // beyond the count
        {PackFile(1, "Q", ""), -1, 1},                    // negative pack
        {PackFile(2147483647, "Q", ""), 1000000, 173900}, // a wild count is held
    };
    // Each case refills the text with 'x', so all spaces afterwards means the loader wrote them,
    // whether the count is short, negative or unbacked by records, or the pack asked for is
    // negative or past the count.
    for (const auto& c : cases) {
        WriteBytesTo(dir.file(OnlineFile), c.bytes);
        memset(g->PackText, 'x', kPackChars);
        g->LoadPack(PackSetOnline, c.pack);
        EXPECT_EQ(g->PackCount[1], c.count);
        for (int i = 0; i < kPackChars; i++) ASSERT_EQ(g->PackText[i], ' ') << i;
    }
}

// An out-of-set pack number or unknown set still becomes CurPackSet and CurPack but leaves
// PackText untouched.
TEST_F(PackFiles, BuiltInPackOutsideTheSetLeavesTheText) {
    memset(g->PackText, 'x', kPackChars);
    g->LoadPack(PackSetBuiltIn, 25);
    EXPECT_EQ(g->CurPackSet, PackSetBuiltIn);
    EXPECT_EQ(g->CurPack, 25);
    g->LoadPack(PackSetBuiltIn, -1);
    for (int i = 0; i < kPackChars; i++) ASSERT_EQ(g->PackText[i], 'x');
    g->LoadPack(7, 0);   // no such set
    EXPECT_EQ(g->CurPackSet, 7);
    for (int i = 0; i < kPackChars; i++) ASSERT_EQ(g->PackText[i], 'x');
}

TEST_F(PackFiles, AFailedCheckResetsOnlyThatOwnPacksResult) {
    // Pack 1 with valid row checks, pack 2 edited since.
    g->CurPack = 1;
    memset(g->PackText, '0', kPackChars);
    g->AddChecksums();   // also writes record 1 (record 0 becomes a hole of spaces)
    g->CurPack = 2;
    g->CurLevel = 0;
    g->PutLev(3, 3, TileFloor);
    g->SaveMine();
    ASSERT_EQ(g->PackCount[0], 3);
    // The test keeps own pack p's result at address 100 + p; 100, 103 and 2102, which it pairs
    // with online pack 2, are neighbours that must survive.
    for (int a : {1, 100, 101, 102, 103, 2102}) g->SetScore(a, 4);
    g->LoadPack(PackSetOwn, 1);
    EXPECT_EQ(g->CheckChecksums(), 1);
    EXPECT_EQ(g->GetScore(101), 4);
    // Loading own pack 2 runs the check itself and clears 102 alone, with no CheckChecksums call.
    g->LoadPack(PackSetOwn, 2);
    EXPECT_EQ(g->GetScore(102), 0);
    for (int a : {1, 100, 101, 103, 2102}) EXPECT_EQ(g->GetScore(a), 4) << a;
    // Downloaded packs are not checked.
    auto own = ReadBytes(dir.file(OwnFile));
    // The same bytes as online pack 2 would fail the check, yet 2102 keeps its 4.
    WriteBytesTo(dir.file(OnlineFile), own);
    g->LoadPack(PackSetOnline, 2);
    EXPECT_EQ(g->GetScore(2102), 4);
}

TEST_F(PackFiles, SaveNewAppendsARecord) {
    WriteBytesTo(dir.file(OnlineFile), PackFile(2, "AB", ""));
    // With no own file, the own load sets PackCount[0] to 0; the online load then reads count 2.
    g->LoadPack(PackSetOwn, 0);
    g->LoadPack(PackSetOnline, 0);
    memset(g->PackText, 'N', kPackChars);
    g->LevelEdited = 1;
    g->CurPackSet = PackSetBuiltIn;
    g->CurPack = 4;
    // SaveNew appends the text as a third online record and leaves CurPackSet and CurPack as they
    // were, here built-in pack 4.
    g->SaveNew();
    EXPECT_EQ(g->PackCount[1], 3);
    EXPECT_EQ(g->CurPackSet, PackSetBuiltIn);
    EXPECT_EQ(g->CurPack, 4);
    auto bytes = ReadBytes(dir.file(OnlineFile));
    EXPECT_EQ(bytes.size(), 6u + 3 * 4098 + 12);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[6], 'A');
    EXPECT_EQ(bytes[6 + 2 * 4098], 'N');
    g->LoadPack(PackSetOnline, 2);
    EXPECT_EQ(g->PackText[5], 'N');
}

TEST_F(PackFiles, AFailedWriteIsNotReportedAsSaved) {
    // Home points at a folder that does not exist, so every write fails; neither save may then
    // clear LevelEdited or raise a count.
    snprintf(g->home, sizeof g->home, "%s/missing/folder", dir.path().c_str());
    g->PackCount[0] = 2;
    g->PackCount[1] = 2;
    g->CurPack = 2;
    g->LevelEdited = 1;
    g->SaveMine();
    EXPECT_EQ(g->LevelEdited, 1);
    EXPECT_EQ(g->PackCount[0], 2);
    g->SaveNew();
    EXPECT_EQ(g->PackCount[1], 2);
    EXPECT_EQ(g->LevelEdited, 1);
    EXPECT_TRUE(log.contains("Error Writing File"));
    // No pack loaded: nothing to write.
    snprintf(g->home, sizeof g->home, "%s", dir.path().c_str());
    // CurPack -1 means no pack is loaded: SaveMine creates no file and leaves LevelEdited set.
    g->CurPack = -1;
    g->SaveMine();
    EXPECT_EQ(g->LevelEdited, 1);
    EXPECT_FALSE(FileExists(dir.file(OwnFile)));
}

// A full disk, made by a file-size limit in a child process: a record that
// does not fit is never counted, so the packs before it still read back.
TEST_F(PackFiles, AFailedRecordWriteKeepsTheCountHonest) {
    // 6 + 8,196 + 12 = 8,214, the size each case's file starts at.
    const long two = 6 + 2 * 4098 + 12;   // a file of two records and the trailer
    struct { const char* name; long limit; bool online; int32_t countAfter; } cases[] = {
        {"NewOnlineRecordCutShort", two + 100, true, 2},
        {"NewOnlineTrailerCutShort", 6 + 3 * 4098 + 4, true, 2},
        {"NewOwnRecordNoRoom", two, false, 2},
        {"NewOnlineFits", 6 + 3 * 4098 + 12, true, 3},
    };
    for (const auto& c : cases) {
        const char* file = c.online ? OnlineFile : OwnFile;
        WriteBytesTo(dir.file(file), PackFile(2, "AB", ""));
        g->LoadPack(c.online ? PackSetOnline : PackSetOwn, 0);
        memset(g->PackText, 'N', kPackChars);
        g->CurPack = 2;
        // The save runs in a child process under the size limit, so this game's state is untouched
        // and only the file on disk shows the outcome.
        std::string childLog = RunWithFileSizeLimit(c.limit, [&] {
            if (c.online) g->SaveNew();
            else g->SaveMine();
        });
        // Only the last case has room for all 12,312 bytes; the limit of 12,304 admits the record
        // but cuts the trailer, and that still fails.
        const bool fits = c.countAfter == 3;
        EXPECT_EQ(childLog.find("Error Writing File") != std::string::npos, !fits) << c.name << childLog;
        auto bytes = ReadBytes(dir.file(file));
        ASSERT_GE(bytes.size(), 6u) << c.name;
        EXPECT_EQ(bytes[0], c.countAfter) << c.name;
        EXPECT_EQ(bytes[4], '\r');
        EXPECT_EQ(bytes[5], '\n');
        // Reading 'B' from pack 1 shows the records before the failed one still load.
        g->LoadPack(c.online ? PackSetOnline : PackSetOwn, 1);
        EXPECT_EQ(g->PackCount[c.online ? 1 : 0], c.countAfter) << c.name;
        EXPECT_EQ(g->PackText[0], 'B') << c.name;
    }
    // A new file that cannot take its record holds no packs.
    std::remove(dir.file(OwnFile).c_str());
    g->CurPack = 0;
    // 1,000 bytes is below the 4,116 a one-record file needs, so the new file holds count 0.
    std::string childLog = RunWithFileSizeLimit(1000, [&] { g->SaveMine(); });
    EXPECT_NE(childLog.find("Error Writing File"), std::string::npos) << childLog;
    g->LoadPack(PackSetOwn, 0);
    EXPECT_EQ(g->PackCount[0], 0);
}

TEST_F(PackFiles, APackFileOperationFinishesAPendingSave) {
    g->Save();
    // Ten steps leave the background save partway; SaveMine must run it to the end, SaveStep 0 and
    // both save files at full size, before writing the pack file.
    for (int i = 0; i < 10; i++) g->SaveBit();   // the settings file is open now
    ASSERT_GT(g->SaveStep, 0);
    memset(g->PackText, '0', kPackChars);
    g->CurPack = 0;
    g->SaveMine();
    EXPECT_EQ(g->SaveStep, 0);
    EXPECT_EQ(FileSize(dir.file("Settings.sav")), 4496);
    EXPECT_EQ(FileSize(dir.file("Save_575_Torvane_2018.sav")), 90788);
    EXPECT_EQ(FileSize(dir.file(OwnFile)), 4116);
    // LoadPack also finishes a save begun one step earlier, then reads back the '0' text just
    // saved.
    g->Save();
    g->SaveBit();
    g->LoadPack(PackSetOwn, 0);
    EXPECT_EQ(g->SaveStep, 0);
    EXPECT_EQ(g->PackText[0], '0');
}

TEST_F(PackFiles, UnpackExpandsRunsAndCutsAtTheEnd) {
    memset(g->PackText, 'x', kPackTextBytes);
    // '%' expands to five '0' and '*' to twenty: 1 + 5 + 1 + 20 + 1 = 28 characters, so
    // PackText[28] keeps its 'x'.
    g->Unpack("a%b*c");
    EXPECT_EQ(std::string(g->PackText, 28), "a00000b" + std::string(20, '0') + "c");
    EXPECT_EQ(g->PackText[28], 'x');   // a short text leaves the rest

    // A "*" four characters before the end writes only four "0".
    std::string packed = std::string(4092, 'q') + "*";
    memset(g->PackText, 'x', kPackTextBytes);
    g->Unpack(packed.c_str());
    EXPECT_EQ(std::string(g->PackText + 4092, 4), "0000");
    EXPECT_EQ(std::string(g->PackText + 4096, 4), "xxxx");

    // Characters past 4,096 are never written.
    packed = std::string(5000, 'r');
    // Writing stops after 4,096 characters: index 4,095 takes an 'r' and 4,096 onward keeps the
    // 'x' from before.
    g->Unpack(packed.c_str());
    EXPECT_EQ(g->PackText[4095], 'r');
    EXPECT_EQ(std::string(g->PackText + 4096, 4), "xxxx");
    // An empty text and a null pointer both write nothing, so character 0 keeps its 'r'.
    g->Unpack("");
    g->Unpack(nullptr);
    EXPECT_EQ(g->PackText[0], 'r');
}

TEST_F(PackFiles, EveryBuiltInPackExpandsToAPlayablePack) {
    for (int p = 0; p < kBuiltInPacks; p++) {
        const char* packed = g->BuiltInPack(p);
        ASSERT_NE(packed, nullptr);
        size_t length = 0;
        for (const char* c = packed; *c; c++) {
            ASSERT_GE(*c, 32) << p;
            ASSERT_LE(*c, 122) << p;
            // Counts what Unpack would write: five for '%', twenty for '*', one for any other
            // character.
            length += *c == '%' ? 5 : *c == '*' ? 20 : 1;
        }
        EXPECT_EQ(length, 4096u) << p;
        g->LoadPack(PackSetBuiltIn, p);
        EXPECT_EQ(g->CurPack, p);
        // Each of the four levels must have one start, one exit and at least one sphere on the 39
        // × 24 grid, and GetLevData(29) between 0 and 13.
        for (int level = 0; level < 4; level++) {
            g->CurLevel = level;
            int starts = 0, exits = 0, spheres = 0;
            for (int y = 0; y < 24; y++)
                for (int x = 0; x < 39; x++) {
                    int t = g->isAtLev(x, y);
                    starts += t == TileStart;
                    exits += t == TileExit;
                    spheres += t == TileSphere;
                }
            EXPECT_EQ(starts, 1) << p << " " << level;
            EXPECT_EQ(exits, 1) << p << " " << level;
            EXPECT_GE(spheres, 1) << p << " " << level;
            EXPECT_GE(g->GetLevData(29) + 1, 1);
            EXPECT_LE(g->GetLevData(29) + 1, 14);
        }
        EXPECT_NE(g->PackName(), "Untitled Level Pack");
    }
    // Packs 25 and -1 give no text, bounding the built-in set on both sides.
    EXPECT_EQ(g->BuiltInPack(25), nullptr);
    EXPECT_EQ(g->BuiltInPack(-1), nullptr);
}

// Random bytes as pack files: the reader stays inside its buffers and leaves
// only printable text.
TEST_F(PackFiles, RandomPackFilesReadSafely) {
    // A fixed seed makes every run try the same 300 files.
    std::mt19937 rng(20181213);
    for (int round = 0; round < 300; round++) {
        size_t size = rng() % 14000;
        std::vector<unsigned char> bytes(size);
        for (auto& b : bytes) b = static_cast<unsigned char>(rng());
        // Every third file of at least four bytes gets a count from -1 to 4 at its head, so small
        // and negative counts are tried as well as random ones.
        if (size >= 4 && round % 3 == 0) {
            auto count = Int32Bytes(static_cast<int32_t>(rng() % 6) - 1);
            std::copy(count.begin(), count.end(), bytes.begin());
        }
        WriteBytesTo(dir.file(OwnFile), bytes);
        // Packs from -2 to 5 take in negative numbers and numbers past the count.
        int pack = static_cast<int>(rng() % 8) - 2;
        g->LoadPack(PackSetOwn, pack);
        ASSERT_GE(g->PackCount[0], 0);
        for (int i = 0; i < kPackChars; i++) {
            unsigned char c = static_cast<unsigned char>(g->PackText[i]);
            ASSERT_TRUE(c >= 32 && c <= 127) << round << " " << i;
        }
        // Levels -1 to 4 take in one below and one above the four a pack holds; name, author,
        // check and level data are read for each.
        g->CurLevel = static_cast<int>(rng() % 6) - 1;
        g->PackName();
        g->PackAuthor();
        g->CheckChecksums();
        g->GetLevData(29);
    }
}

}  // namespace
