// The settings file, the save file and the user id.
#include <gtest/gtest.h>

#include <random>

#include "GameFixture.h"

namespace {

// The name SaveFileName gives for the fixture's game, as the first case of
// SaveFileNameSanitisesTheTitle shows: the number 575, then the title with its space turned into
// an underscore.
const char* const SaveName = "Save_575_Torvane_2018.sav";

// Reads four bytes at offset at as a little-endian int32, lowest byte first. The bytes are joined
// as uint32_t so that the shift into the top byte never touches a sign bit; the caller must keep
// at + 4 within the vector.
int32_t IntAt(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
                                (static_cast<uint32_t>(b[at + 2]) << 16) |
                                (static_cast<uint32_t>(b[at + 3]) << 24));
}

// Writes v at offset at in the order IntAt reads: 4 becomes 04 00 00 00.
void PutIntAt(std::vector<unsigned char>& b, size_t at, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; k++) b[at + k] = static_cast<unsigned char>(u >> (8 * k));
}

// Members are built in declaration order, so dir exists before NewGame(dir) makes the game on it,
// and each test starts with an empty directory of its own.
struct Saves : ::testing::Test {
    TempDir dir;
    FakeClock clock;
    LogCapture log;
    std::unique_ptr<MyGame> g = NewGame(dir);

    // Load builds every new user id from this local time. ASys.redef is a global table shared by
    // all tests, so bindings left by one test are cleared here.
    void SetUp() override {
        clock.SetLocal(2018, 12, 13, 9, 5, 7);
        memset(ASys.redef, 0, sizeof ASys.redef);
    }
    // Launch's defaults, then the files.
    void Defaults(MyGame& game) {
        memset(game.Settings, 0, sizeof game.Settings);
        game.Settings[SfxVolumeSetting] = 7;
        game.Settings[MusicVolumeSetting] = 7;
        game.Settings[InvertYSetting] = 1;
        game.Settings[SaveFileTag] = 2;
    }
    // Save only begins a save; the 60 SaveBit calls carry it to the end.
    void RunSave(MyGame& game) {
        game.Save();
        for (int i = 0; i < 60; i++) game.SaveBit();
    }
};

TEST_F(Saves, SaveFileNameSanitisesTheTitle) {
    // The name keeps letters, digits and '-', '.', '_', '(', ')' and '!'. Other ASCII punctuation
    // becomes '_', the bytes of a non-ASCII character are dropped, and an empty title still gives
    // a name.
    const struct { const char* title; const char* name; } cases[] = {
        {"Torvane 2018", "Save_575_Torvane_2018.sav"},
        {"A&B?C", "Save_575_A_B_C.sav"},
        {"`\">#^{}<|%?+$,", "Save_575_______________.sav"},
        {"caf\xc3\xa9!", "Save_575_caf!.sav"},
        {"x-y.z_(1)", "Save_575_x-y.z_(1).sav"},
        {"", "Save_575_.sav"},
    };
    for (const auto& c : cases) {
        snprintf(g->GameTitle, sizeof g->GameTitle, "%s", c.title);
        EXPECT_EQ(g->SaveFileName(), c.name) << c.title;
    }
}

// SaveStep stays above zero for the first 59 steps, and the save file appears only at the 60th.
// The 4496 bytes are 100 settings plus 16 × 64 bindings, four bytes each: 400 + 4096.
TEST_F(Saves, AFullSaveTakesSixtyStepsAndExactSizes) {
    Defaults(*g);
    g->Save();
    for (int i = 0; i < 59; i++) {
        g->SaveBit();
        ASSERT_GT(g->SaveStep, 0) << i;
    }
    EXPECT_FALSE(FileExists(dir.file(SaveName)));
    g->SaveBit();
    EXPECT_EQ(g->SaveStep, 0);
    EXPECT_EQ(FileSize(dir.file("Settings.sav")), 4496);
    EXPECT_EQ(FileSize(dir.file(SaveName)), 90788);
    EXPECT_FALSE(FileExists(dir.file("Settings.sav.tmp")));
    EXPECT_FALSE(FileExists(dir.file(std::string(SaveName) + ".tmp")));
    g->SaveBit();   // nothing pending: nothing happens
    EXPECT_EQ(g->SaveStep, 0);
}

TEST_F(Saves, AFileOfAnEarlierLongerSaveIsReplacedWhole) {
    // Both the old file and a stale temporary file are longer than a new save, so a result of
    // exactly 4496 bytes shows that neither is written over in place.
    WriteBytesTo(dir.file("Settings.sav"), std::vector<unsigned char>(9000, 1));
    WriteBytesTo(dir.file("Settings.sav.tmp"), std::vector<unsigned char>(9000, 1));
    RunSave(*g);
    EXPECT_EQ(FileSize(dir.file("Settings.sav")), 4496);
}

TEST_F(Saves, WhatIsSavedReadsBackIntoAFreshObject) {
    Defaults(*g);
    g->Load();   // makes the user id
    // Fills the slots below 124 with small varied values. The three user id slots and UserIdCheck
    // are left as Load made them, so the id still passes its check on the next load.
    for (int s = 0; s < kSettings; s++)
        if (s != UserId && s != UserId + 1 && s != UserId + 2 && s != UserIdCheck && s < 124)
            g->Settings[s] = (s * 37) % 11;
    g->Settings[PlayCount] = 12345;
    g->Settings[GridCursorSetting + 3] = 6;
    // Without this, slots that the load holds in range would differ from what the fresh object
    // reads back, and the comparison of every setting below would fail.
    g->HoldSettingsInRange();   // what a load would make of them
    // Every fifth word gets a value, word 0 a negative one (0 × 977 − 3 = −3), and the last word
    // −7, so signs and both ends of the table are checked.
    for (int i = 0; i < kScoreWords; i++) g->ScoreWords[i] = (i % 5 == 0) ? i * 977 - 3 : 0;
    g->ScoreWords[kScoreWords - 1] = -7;
    std::mt19937 rng(7);
    // Two hundred bindings from a fixed seed, each an input from 1 to 349 in one of 16 columns.
    // The table is copied afterwards, so the reload can be compared with what was saved.
    for (int k = 0; k < 200; k++) g->SetKey(static_cast<int>(rng() % 16), static_cast<int>(rng() % 349) + 1);
    g->SetKey(3, 0);   // an empty slot as the newest
    g->SetKey(10, 603);
    int32_t table[64][16];
    memcpy(table, ASys.redef, sizeof table);
    RunSave(*g);

    auto bytes = ReadBytes(dir.file("Settings.sav"));
    // Settings 0 to 99 come first, then the bindings column by column: entry s of column a lies at
    // 400 + a × 256 + s × 4, so redef[63][7] is at 2044.
    for (int s = 0; s < 100; s++) ASSERT_EQ(IntAt(bytes, 4 * s), g->Settings[s]) << s;
    for (int a = 0; a < 16; a++)
        for (int s = 0; s < 64; s++) ASSERT_EQ(IntAt(bytes, 400 + a * 256 + s * 4), table[s][a]);
    auto save = ReadBytes(dir.file(SaveName));
    // Settings 100 to 199 open the save file. The score words begin at 404, and the int at 412,
    // between words 1 and 2, is the first block check.
    for (int s = 100; s < 200; s++) ASSERT_EQ(IntAt(save, 4 * (s - 100)), g->Settings[s]);
    EXPECT_EQ(IntAt(save, 404), g->ScoreWords[0]);
    EXPECT_EQ(IntAt(save, 408), g->ScoreWords[1]);
    EXPECT_EQ(IntAt(save, 416), g->ScoreWords[2]);
    // The last score word lies at 90780, and one more int follows it to end the file.
    EXPECT_EQ(IntAt(save, 90784 - 4), -7);

    // A fresh object on top of other defaults, and other key bindings.
    memset(ASys.redef, 0, sizeof ASys.redef);
    // Bindings changed after the save mean that only a read from the file can bring ASys.redef
    // back to the copied table.
    for (int k = 0; k < 40; k++) g->SetKey(k % 16, 300 + k);
    auto fresh = NewGame(dir);
    Defaults(*fresh);
    log.clear();
    fresh->Load();
    EXPECT_FALSE(log.contains("Checksum Error"));
    EXPECT_FALSE(log.contains("Reset User"));
    for (int s = 0; s < kSettings; s++) EXPECT_EQ(fresh->Settings[s], g->Settings[s]) << s;
    EXPECT_EQ(memcmp(fresh->ScoreWords, g->ScoreWords, sizeof g->ScoreWords), 0);
    EXPECT_EQ(memcmp(ASys.redef, table, sizeof table), 0);
}

TEST_F(Saves, ACorruptedBlockCheckClearsTheResults) {
    Defaults(*g);
    g->Load();
    g->Settings[PlayCount] = 9;
    g->Settings[150] = 4;
    // Pack 38 lies in word 4, inside the block whose check is altered below. Pack 2100 lies in
    // word 262, far from that block, yet its result is cleared too.
    g->SetScore(38, 4);
    g->SetScore(2100, 2);
    RunSave(*g);
    auto save = ReadBytes(dir.file(SaveName));
    // The block check after word 38 lies at 412 + 1 * 152.
    PutIntAt(save, 564, IntAt(save, 564) + 1);
    WriteBytesTo(dir.file(SaveName), save);

    auto fresh = NewGame(dir);
    Defaults(*fresh);
    log.clear();
    fresh->Load();
    auto lines = log.lines();
    int errors = 0, cleared = 0;
    for (const auto& l : lines) {
        errors += l.find("Checksum Error") != std::string::npos;
        cleared += l.find("Clearing Scoreboard") != std::string::npos;
    }
    // There is one report of each, and the whole save half is cleared: settings 100 to 199 come
    // back as zeros, apart from SaveFileTag at 1 and slots 124 to 127, which are not checked here.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(cleared, 1);
    for (int s = 100; s < 200; s++) {
        if (s < 124 || s > 127) {
            EXPECT_EQ(fresh->Settings[s], s == SaveFileTag ? 1 : 0) << s;
        }
    }
    for (int32_t w : fresh->ScoreWords) ASSERT_EQ(w, 0);
    // The user id is kept; its copy is rewritten.
    EXPECT_EQ(fresh->Settings[UserId], g->Settings[UserId]);
    EXPECT_EQ(fresh->Settings[UserIdCopy + 2], g->Settings[UserId + 2]);
}

// No result is set, so every score word is zero, and the load below finds no checksum error even
// though it makes a new user.
TEST_F(Saves, AllZeroResultsPassUnderAnyUserAndMarkersMatch) {
    Defaults(*g);
    g->Load();
    RunSave(*g);
    auto save = ReadBytes(dir.file(SaveName));
    PutIntAt(save, 412, kNoValue);   // a block check equal to the marker never fails
    WriteBytesTo(dir.file(SaveName), save);
    // Another user: the settings file's user id fails its check.
    auto settings = ReadBytes(dir.file("Settings.sav"));
    PutIntAt(settings, 4 * UserId, 20170101);
    WriteBytesTo(dir.file("Settings.sav"), settings);
    auto fresh = NewGame(dir);
    Defaults(*fresh);
    log.clear();
    fresh->Load();
    // The failed user-id check prints a lone "A" before the next log line.
    EXPECT_TRUE(log.contains("Load Settings\nA")) << log.text();
    EXPECT_TRUE(log.contains("Reset User"));
    EXPECT_FALSE(log.contains("Checksum Error"));
}

TEST_F(Saves, ResultsWrittenUnderAnotherUserAreCleared) {
    Defaults(*g);
    g->Load();   // user id of 13 December 2018
    g->SetScore(3, 4);
    RunSave(*g);
    auto settings = ReadBytes(dir.file("Settings.sav"));
    // Adding one to the last part of the user id makes its check fail. A new user is made, and the
    // save's results, checked under the old id, fail and are cleared.
    PutIntAt(settings, 4 * (UserId + 2), IntAt(settings, 4 * (UserId + 2)) + 1);
    WriteBytesTo(dir.file("Settings.sav"), settings);
    auto fresh = NewGame(dir);
    Defaults(*fresh);
    log.clear();
    fresh->Load();
    EXPECT_TRUE(log.contains("Checksum Error"));
    EXPECT_TRUE(log.contains("Clearing Scoreboard"));
    EXPECT_TRUE(log.contains("Reset User"));
    EXPECT_EQ(fresh->GetScore(3), 0);
}

TEST_F(Saves, TheUserIdComesFromTheLocalDateAndTime) {
    Defaults(*g);
    // A clock value of 1234567 puts 567 in UserId + 2, above four low digits between 1000 and
    // 9999. UserId and UserId + 1 hold the date and the time of day from SetUp as decimal digits.
    clock.Set(1234567);
    g->Load();
    EXPECT_TRUE(log.contains("Reset User"));
    EXPECT_EQ(g->Settings[UserId], 20181213);
    EXPECT_EQ(g->Settings[UserId + 1], 90507);
    int32_t low = g->Settings[UserId + 2] % 10000;
    EXPECT_EQ(g->Settings[UserId + 2] / 10000, 567);
    EXPECT_GE(low, 1000);
    EXPECT_LE(low, 9999);
    for (int k = 0; k < 3; k++) EXPECT_EQ(g->Settings[UserIdCopy + k], g->Settings[UserId + k]);
    EXPECT_NE(g->Settings[UserIdCheck], 0);
    EXPECT_NE(g->Settings[UserIdCopyCheck], 0);
    EXPECT_EQ(g->Settings[SaveFileTag], 2);
    // The logged id is slots 24 to 26, passed through SixDigitString and Strip.
    std::string id = g->Strip(g->SixDigitString(g->Settings[24], g->Settings[25], g->Settings[26]));
    EXPECT_TRUE(log.contains("User ID '" + id + "'"));
    // Saved and loaded again: the same user, no new one.
    RunSave(*g);
    auto fresh = NewGame(dir);
    Defaults(*fresh);
    log.clear();
    fresh->Load();
    EXPECT_FALSE(log.contains("Reset User"));
    EXPECT_EQ(fresh->Settings[UserId + 2], g->Settings[UserId + 2]);
}

TEST_F(Saves, ASaveKilledHalfwayLeavesThePreviousFiles) {
    Defaults(*g);
    g->Load();
    g->Settings[SfxVolumeSetting] = 3;
    g->SetScore(5, 4);
    RunSave(*g);
    auto settingsBefore = ReadBytes(dir.file("Settings.sav"));
    auto saveBefore = ReadBytes(dir.file(SaveName));
    g->Settings[SfxVolumeSetting] = 9;
    g->SetScore(5, 1);
    // Stops after 5, 20 and 40 of the 60 steps. The settings file is compared only for stops below
    // 26, so it may already be rewritten later on, yet the save file is still the old one after 40
    // steps. Beside it, the next load reads the old result 4 with no checksum error.
    for (int stop : {5, 20, 40}) {
        g->Save();
        for (int i = 0; i < stop; i++) g->SaveBit();
        // The program dies here: the next run reads what is on disk.
        if (stop < 26) {
            EXPECT_EQ(ReadBytes(dir.file("Settings.sav")), settingsBefore);
        }
        EXPECT_EQ(ReadBytes(dir.file(SaveName)), saveBefore);
        auto next = NewGame(dir);
        Defaults(*next);
        next->Load();
        EXPECT_EQ(next->GetScore(5), 4) << stop;
        EXPECT_FALSE(log.contains("Checksum Error"));
    }
}

TEST_F(Saves, SaveRestartsAtTheFirstStep) {
    Defaults(*g);
    g->Save();
    for (int i = 0; i < 35; i++) g->SaveBit();
    // A Save in the middle of a save starts it over at step 1. Sixty further SaveBit calls,
    // through step 60, then finish it with both files at full size.
    g->Save();
    EXPECT_EQ(g->SaveStep, 1);
    g->SaveBit();
    EXPECT_EQ(g->SaveStep, 2);
    for (int i = 0; i < 59; i++) g->SaveBit();
    EXPECT_EQ(g->SaveStep, 0);
    EXPECT_EQ(FileSize(dir.file("Settings.sav")), 4496);
    EXPECT_EQ(FileSize(dir.file(SaveName)), 90788);
}

// A save file cut short anywhere fails its check like an altered one: its
// results are cleared, never read as zeros in part.
TEST_F(Saves, AShortSaveFileFailsItsCheck) {
    Defaults(*g);
    g->Load();
    for (int i = 0; i < 100; i++) g->SetScore(i, 3);
    g->Settings[199] = 55;
    RunSave(*g);
    const auto save = ReadBytes(dir.file(SaveName));
    // Cuts at 0 bytes, at 200 inside the settings, at 564 just before the second block check, and
    // one byte short of the whole file.
    for (size_t size : {size_t{0}, size_t{200}, size_t{404 + 40 * 4}, save.size() - 1}) {
        WriteBytesTo(dir.file(SaveName), std::vector<unsigned char>(save.begin(), save.begin() + size));
        auto fresh = NewGame(dir);
        Defaults(*fresh);
        log.clear();
        fresh->Load();
        EXPECT_TRUE(log.contains("Save file cut short")) << size;
        EXPECT_TRUE(log.contains("Checksum Error\n")) << size;
        EXPECT_TRUE(log.contains("Clearing Scoreboard")) << size;
        // The settings file is intact, so the user stays; only the save half is cleared, setting
        // 199 included.
        EXPECT_FALSE(log.contains("Reset User")) << size;
        EXPECT_EQ(fresh->Settings[199], 0) << size;
        EXPECT_EQ(fresh->GetScore(8), 0) << size;
    }
    // The whole file still reads back.
    WriteBytesTo(dir.file(SaveName), save);
    auto whole = NewGame(dir);
    Defaults(*whole);
    log.clear();
    whole->Load();
    EXPECT_FALSE(log.contains("Checksum Error")) << log.text();
    EXPECT_EQ(whole->GetScore(8), 3);
    EXPECT_EQ(whole->Settings[199], 55);
}

TEST_F(Saves, ShortSettingsFileKeepsTheRest) {
    Defaults(*g);
    std::vector<unsigned char> bytes(12);
    // With three ints only slots 0 to 2 are read: 4 and 2 land in the two volume slots and 9 in
    // slot 2, while InvertYSetting keeps the 1 from Defaults.
    PutIntAt(bytes, 0, 4);
    PutIntAt(bytes, 4, 2);
    PutIntAt(bytes, 8, 9);
    WriteBytesTo(dir.file("Settings.sav"), bytes);
    ASys.redef[63][0] = 265;
    g->Load();
    EXPECT_EQ(g->Settings[SfxVolumeSetting], 4);
    EXPECT_EQ(g->Settings[MusicVolumeSetting], 2);
    EXPECT_EQ(g->Settings[2], 9);
    EXPECT_EQ(g->Settings[InvertYSetting], 1);
    EXPECT_EQ(ASys.redef[63][0], 265);   // no binding read: the defaults stay
    // Cut short, the file's user id counts as failing its check.
    EXPECT_TRUE(log.contains("Settings file cut short\nA")) << log.text();
    EXPECT_TRUE(log.contains("Reset User"));
}

TEST_F(Saves, ASettingsFileCutShortAfterItsUserIdStillFailsItsCheck) {
    Defaults(*g);
    g->Load();
    g->SetScore(3, 4);
    RunSave(*g);
    auto settings = ReadBytes(dir.file("Settings.sav"));
    // Dropping only the final byte leaves the user id whole. Yet the file counts as cut short, a
    // new user is made, and the result stored under the old one reads 0.
    settings.resize(settings.size() - 1);
    WriteBytesTo(dir.file("Settings.sav"), settings);
    auto fresh = NewGame(dir);
    Defaults(*fresh);
    log.clear();
    fresh->Load();
    EXPECT_TRUE(log.contains("Settings file cut short\nA")) << log.text();
    EXPECT_TRUE(log.contains("Reset User"));
    EXPECT_EQ(fresh->GetScore(3), 0);
}

TEST_F(Saves, SettingsUsedAsSizesAreHeldInRange) {
    Defaults(*g);
    std::vector<unsigned char> bytes(4496, 0);
    PutIntAt(bytes, 4 * SfxVolumeSetting, -40);
    PutIntAt(bytes, 4 * MusicVolumeSetting, 1000000);
    PutIntAt(bytes, 4 * OverscanSetting, 2147483647);
    PutIntAt(bytes, 400 + 5 * 256 + 63 * 4, -77);     // names no input
    PutIntAt(bytes, 400 + 6 * 256 + 63 * 4, 401);     // nor this
    PutIntAt(bytes, 400 + 7 * 256 + 63 * 4, 702);     // joystick 2 button 2
    WriteBytesTo(dir.file("Settings.sav"), bytes);
    g->Load();
    EXPECT_EQ(g->Settings[SfxVolumeSetting], 0);
    EXPECT_EQ(g->Settings[MusicVolumeSetting], 10);
    EXPECT_EQ(g->Settings[OverscanSetting], 10);
    EXPECT_EQ(ASys.redef[63][5], 0);
    EXPECT_EQ(ASys.redef[63][6], 0);
    EXPECT_EQ(ASys.redef[63][7], 702);
    // The getters hold values set after a load too: 99 gives full volume 1.0, −1 gives 0.0, and an
    // overscan of 5 gives 0.1.
    g->Settings[SfxVolumeSetting] = 99;
    g->Settings[MusicVolumeSetting] = -1;
    g->Settings[OverscanSetting] = -5;
    EXPECT_FLOAT_EQ(g->SettingSfxVolume(), 1.0f);
    EXPECT_FLOAT_EQ(g->SettingMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(g->SettingOverscan(), 0.0f);
    g->Settings[OverscanSetting] = 5;
    EXPECT_FLOAT_EQ(g->SettingOverscan(), 0.1f);
}

// Settings held in range on load, low and high, from both files.
TEST_F(Saves, LoadedSettingsAreHeldInTheirRanges) {
    struct Range { int slot; int32_t low, lowHeld, high, highHeld; };
    // (INT32_MAX − 5) / 5 is 429496728, the largest r for which 5 × r + 5 still fits in an int32.
    // Two grid cursor slots are held to it.
    const int32_t maxRow = (INT32_MAX - 5) / 5;
    const Range ranges[] = {
        {SfxVolumeSetting, -40, 0, 1000000, 10},
        {MusicVolumeSetting, kNoValue + 1, 0, 11, 10},
        {InvertYSetting, -1, 0, 2, 1},
        {OverscanSetting, -2147483647, 0, INT32_MAX, 10},
        {DebugStatsSetting, -5, 0, 2, 1},
        {MotionReductionSetting, -1, 0, 100, 1},
        {ControlMode, -2147483647, 0, 2, 1},
        {GridCursorSetting + 0, -1, 0, 5, 4},
        {GridCursorSetting + 1, -3, 0, INT32_MAX, maxRow},
        {GridCursorSetting + 2, INT32_MIN, 0, 9, 4},
        {GridCursorSetting + 3, -1, 0, 12, 12},
        {GridCursorSetting + 4, -2, 0, INT32_MAX, 4},
        {GridCursorSetting + 5, INT32_MIN, 0, maxRow + 1, maxRow},
    };
    for (bool high : {false, true}) {
        Defaults(*g);
        g->Load();
        // Each pass writes all the low or all the high values and saves them unchanged; only the
        // fresh load holds them to the values in the table.
        for (const Range& r : ranges) g->Settings[r.slot] = high ? r.high : r.low;
        RunSave(*g);   // stored as they are
        auto fresh = NewGame(dir);
        Defaults(*fresh);
        fresh->Load();
        for (const Range& r : ranges)
            EXPECT_EQ(fresh->Settings[r.slot], high ? r.highHeld : r.lowHeld) << r.slot << (high ? " high" : " low");
    }
    // In range, every value stays as it was.
    Defaults(*g);
    g->Load();
    for (const Range& r : ranges) g->Settings[r.slot] = r.highHeld;
    RunSave(*g);
    auto fresh = NewGame(dir);
    Defaults(*fresh);
    fresh->Load();
    for (const Range& r : ranges) EXPECT_EQ(fresh->Settings[r.slot], r.highHeld) << r.slot;
    // Where it is used, the control scheme is held too.
    fresh->Settings[ControlMode] = -2147483647;
    EXPECT_EQ(fresh->MenuButtonFrame(MenuButtonControls), 4);
    fresh->Settings[ControlMode] = 1;
    EXPECT_EQ(fresh->MenuButtonFrame(MenuButtonControls), 3);
}

// A full disk, made by a file-size limit: every save that cannot be written
// whole keeps the previous file byte for byte, leaves no temporary file and
// says so; a file that fits is replaced.
TEST_F(Saves, ASaveOnAFullDiskKeepsThePreviousFiles) {
    Defaults(*g);
    g->Load();
    g->SetScore(5, 4);
    g->Settings[SfxVolumeSetting] = 3;
    RunSave(*g);
    const auto settingsBefore = ReadBytes(dir.file("Settings.sav"));
    const auto saveBefore = ReadBytes(dir.file(SaveName));
    g->SetScore(5, 1);
    g->Settings[SfxVolumeSetting] = 9;
    // Below 4496 there is no room for the settings file; from 4496 up it fits and is replaced. No
    // limit here reaches the 90788 bytes of the save file, so every case logs an error and keeps
    // the old save file.
    struct { long limit; bool settingsFit; } cases[] = {
        {0, false}, {100, false}, {4495, false}, {4496, true}, {60000, true}, {90787, true},
    };
    for (const auto& c : cases) {
        WriteBytesTo(dir.file("Settings.sav"), settingsBefore);
        std::string childLog = RunWithFileSizeLimit(c.limit, [&] { RunSave(*g); });
        EXPECT_TRUE(childLog.find("Error Writing File") != std::string::npos) << c.limit << childLog;
        EXPECT_EQ(childLog.find("child process failed"), std::string::npos) << childLog;
        EXPECT_EQ(ReadBytes(dir.file(SaveName)), saveBefore) << c.limit;
        auto settingsAfter = ReadBytes(dir.file("Settings.sav"));
        if (c.settingsFit) {
            EXPECT_EQ(settingsAfter.size(), 4496u) << c.limit;
            EXPECT_NE(settingsAfter, settingsBefore) << c.limit;
        } else {
            EXPECT_EQ(settingsAfter, settingsBefore) << c.limit;
        }
        EXPECT_FALSE(FileExists(dir.file("Settings.sav.tmp"))) << c.limit;
        EXPECT_FALSE(FileExists(dir.file(std::string(SaveName) + ".tmp"))) << c.limit;
        auto next = NewGame(dir);
        Defaults(*next);
        log.clear();
        next->Load();
        // Even with a new settings file beside the old save file, the next load finds no checksum
        // error and still reads the old result.
        EXPECT_FALSE(log.contains("Checksum Error")) << c.limit << log.text();
        EXPECT_EQ(next->GetScore(5), 4) << c.limit;
    }
    // Room enough: both files are replaced and nothing is reported.
    std::string childLog = RunWithFileSizeLimit(90788, [&] { RunSave(*g); });
    EXPECT_EQ(childLog.find("Error Writing File"), std::string::npos) << childLog;
    auto next = NewGame(dir);
    Defaults(*next);
    next->Load();
    EXPECT_EQ(next->GetScore(5), 1);
    EXPECT_EQ(next->Settings[SfxVolumeSetting], 9);
}

TEST_F(Saves, AnUnwritableHomeStillEndsTheSave) {
    // The home directory does not exist, so no file can be written there; the save must still run
    // back to step 0 and log the error.
    snprintf(g->home, sizeof g->home, "%s/missing", dir.path().c_str());
    RunSave(*g);
    EXPECT_EQ(g->SaveStep, 0);
    EXPECT_TRUE(log.contains("Error Writing File"));
}

// Random bytes as settings and save files: the readers stay in bounds and
// end with a consistent user id and settings in range.
TEST_F(Saves, RandomFilesReadSafely) {
    // A fixed seed makes every round repeatable. Sizes up to 6000 and 100000 bytes fall on both
    // sides of the 4496 and 90788 of whole files, so short and overlong files are both read.
    std::mt19937 rng(575);
    for (int round = 0; round < 200; round++) {
        auto fill = [&](size_t size) {
            std::vector<unsigned char> b(size);
            for (auto& x : b) x = static_cast<unsigned char>(rng());
            return b;
        };
        WriteBytesTo(dir.file("Settings.sav"), fill(rng() % 6000));
        WriteBytesTo(dir.file(SaveName), fill(rng() % 100000));
        auto next = NewGame(dir);
        Defaults(*next);
        next->Load();
        ASSERT_GE(next->Settings[SfxVolumeSetting], 0);
        ASSERT_LE(next->Settings[OverscanSetting], 10);
        for (int k = 0; k < 3; k++) ASSERT_EQ(next->Settings[UserIdCopy + k], next->Settings[UserId + k]);
        ASSERT_NE(next->Settings[SaveFileTag], 0);
        // Any int, negative or huge, may be asked for; only staying in bounds is checked.
        for (int k = 0; k < 50; k++) next->GetScore(static_cast<int>(rng()));
    }
}

}  // namespace
