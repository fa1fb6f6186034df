// The settings file, the save file and the user id.
//
// "Settings.sav": settings 0..99, then the binding table (16 controls by 64
// slots). The save file: settings 100..199 with their check, then the result
// words with a block check after every word whose index i has i mod 37 = 1,
// then the final check. All fields are 4-byte little-endian integers.
//
// A save runs over 60 updates, one step per SaveBit. Each file is written
// under a temporary name and renamed over the real one once complete, so a
// save cut short by a crash leaves the previous file as it was.
#include "MyGame.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "CheckValues.h"

using namespace CheckValues;

static const char* const SettingsFile = "Settings.sav";
static const char* const TempSuffix = ".tmp";

// Steps of the frame-spread save (SaveStep after the increment).
enum {
    StepOpenSettings = 2,
    StepWriteSettings = 3,
    StepFirstBindings = 10,     // 10..25: the 64 slots of control n - 10
    StepCloseSettings = 27,
    StepOpenSave = 29,
    StepWriteSaveSettings = 30,
    StepFirstChunk = 31,        // 31..59: 1,100 result words each
    StepLastChunk = 59,
    StepCloseSave = 61
};
static const int ChunkWords = 1100;

// Sizes of complete files: settings and bindings; settings, their check, the
// result words with their block checks, and the final check.
static const int32_t kSettingsFileBytes = 400 + kControls * kBindingRows * 4;   // 4,496
static const int32_t kBlockChecks = (kScoreWords - 1 - BlockAfter) / BlockWords + 1;   // 595
static const int32_t kSaveFileBytes = 404 + (kScoreWords + kBlockChecks) * 4 + 4;   // 90,788

// 1 while the file of the running save step opened; its writes count.
static int32_t SaveFileWriting = 0;

static std::string HomePath(MyGame& g, const std::string& name) {
    return std::string(g.home) + "/" + name;
}

// Opens a fresh temporary file for one of the two save files. A stale one
// from a save cut short would keep its longer tail, so it goes first.
static void OpenTempFile(MyGame& g, const std::string& name) {
    g.CloseFile();
    std::remove(HomePath(g, name + TempSuffix).c_str());
    SaveFileWriting = g.WriteFile(name + TempSuffix);
}

// Puts a finished temporary file in place of the real one. The file reaches
// the disk before the rename, so the name never points at data still in
// flight; when any write, the flush, the sync or the rename failed (a full
// disk), the temporary file goes and the previous file stays as it was.
static void CloseTempFile(MyGame& g, const std::string& name) {
    if (!SaveFileWriting) {
        g.CloseFile();
        return;
    }
    SaveFileWriting = 0;
    bool synced = g.SyncFile();
    bool closed = g.CloseFile();
    std::string temp = HomePath(g, name + TempSuffix);
    if (synced && closed && std::rename(temp.c_str(), HomePath(g, name).c_str()) == 0) return;
    g.Debuglog("Error Writing File");
    std::remove(temp.c_str());
}

// ---- check values ----

static int32_t Reduce(int32_t v, int32_t modulus) {
    int32_t r = v % modulus;
    return r < 0 ? r + modulus : r;
}

static int32_t UserCheck(int32_t date, int32_t time, int32_t random) {
    return Reduce(date, UserModA) + Reduce(time, UserModB) + Reduce(random, UserModC);
}

// The copy's check takes the same moduli in another order.
static int32_t CopyCheck(int32_t date, int32_t time, int32_t random) {
    return Reduce(date, UserModB) + Reduce(time, UserModC) + Reduce(random, UserModA);
}

struct Multipliers {
    int64_t m1, m2, m3;
};

static Multipliers TakeMultipliers(MyGame& g) {
    Multipliers m;
    m.m1 = Reduce(g.Settings[UserId], M1Modulus) + M1Offset;
    m.m2 = Reduce(g.Settings[UserId + 1], M2Modulus) + M2Offset;
    m.m3 = Reduce(g.GameNum, M3Modulus) + M3Offset;
    return m;
}

static int32_t FoldSetting(MyGame& g, const Multipliers& m, int32_t run, int slot, int32_t v) {
    int64_t next = run + (static_cast<int64_t>(v) + g.GameNum) * m.m1 +
                   (static_cast<int64_t>(slot) + m.m2) * m.m3;
    return static_cast<int32_t>(next % SettingsModulus);
}

static int32_t FoldWord(MyGame& g, const Multipliers& m, int32_t run, int index, int32_t w) {
    if (w == 0) return run;
    int64_t next = run + (static_cast<int64_t>(w) + g.GameNum) * m.m1 +
                   (static_cast<int64_t>(index) + m.m3) * m.m2;
    return static_cast<int32_t>(next % BlockModulus);
}

static bool BlockCheckFollows(int index) { return index % BlockWords == BlockAfter; }

// ---- the file name ----

std::string MyGame::SaveFileName() {
    static const char unsafe[] = " &`\">#^{}<|%?+$,";
    std::string title;
    for (const char* p = GameTitle; *p; p++) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 128) continue;
        title += strchr(unsafe, c) ? '_' : static_cast<char>(c);
    }
    return "Save_" + std::to_string(GameNum) + "_" + title + ".sav";
}

// ---- saving ----

void MyGame::Save() { SaveStep = 1; }

void MyGame::SaveBit() {
    if (SaveStep <= 0) return;
    DrawSaveSpinner(SaveStep);
    SaveStep++;
    SaveAction(SaveStep);
}

// The frame-spread save holds the one open file from its first step on, so a
// pack-file read or write first runs such a save to its end. A save that is
// only armed has no file open yet; it stays armed and runs over its updates.
void MyGame::FinishSaveHoldingTheFile() {
    if (SaveStep > 1) FinishSave();
}

void MyGame::FinishSave() {
    // A save runs at most 60 steps; the bound only guards a damaged SaveStep.
    for (int guard = 0; SaveStep > 0 && guard < StepCloseSave; guard++) {
        SaveStep++;
        SaveAction(SaveStep);
    }
    SaveStep = 0;
}

static void WriteResultChunk(MyGame& g, int chunk) {
    Multipliers m = TakeMultipliers(g);
    g.BulkClear();
    for (int i = chunk * ChunkWords; i < (chunk + 1) * ChunkWords && i < kScoreWords; i++) {
        g.SaveCheck = FoldWord(g, m, g.SaveCheck, i, g.ScoreWords[i]);
        g.BulkInt(g.ScoreWords[i]);
        if (BlockCheckFollows(i)) {
            g.BulkInt(g.SaveCheck);
            g.SaveCheck = 0;
        }
    }
    g.BulkWrite();
}

void MyGame::SaveAction(int n) {
    if (n == StepOpenSettings) {
        OpenTempFile(*this, SettingsFile);
    } else if (n == StepWriteSettings) {
        for (int s = 0; s < 100; s++) WriteInt(Settings[s]);
    } else if (n >= StepFirstBindings && n < StepFirstBindings + kControls) {
        int control = n - StepFirstBindings;
        for (int row = 0; row < kBindingRows; row++) WriteInt(KeyValue(control, row));
    } else if (n == StepCloseSettings) {
        CloseTempFile(*this, SettingsFile);
    } else if (n == StepOpenSave) {
        OpenTempFile(*this, SaveFileName());
    } else if (n == StepWriteSaveSettings) {
        Multipliers m = TakeMultipliers(*this);
        int32_t run = 0;
        for (int s = 100; s < kSettings; s++) {
            run = FoldSetting(*this, m, run, s, Settings[s]);
            WriteInt(Settings[s]);
        }
        WriteInt(run);
        SaveCheck = 0;
    } else if (n >= StepFirstChunk && n <= StepLastChunk) {
        WriteResultChunk(*this, n - StepFirstChunk);
    } else if (n == StepCloseSave) {
        WriteInt(SaveCheck);
        CloseTempFile(*this, SaveFileName());
        SaveStep = 0;
    }
}

void MyGame::DrawSaveSpinner(int s) {
    float cx = ScreenW - 24, cy = ScreenH - 24;
    ResetDraw();
    SetCol(255, 255, 255, 0.5f);
    SetRot(2.0f * s);
    Rect(cx, cy, 12, 12);
    SetCol(0, 0, 0, 0.5f);
    SetRot(-3.0f * s);
    Rect(cx, cy, 10, 10);
    float r = 4.0f * s;
    static const float colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int k = 0; k < 3; k++) {
        SetCol(colours[k][0], colours[k][1], colours[k][2], 0.75f);
        Rect(cx + 16 * Sin(3 * r + 120.0f * k), cy - 16 * Cos(r + 120.0f * k), 6, 6);
    }
}

// ---- loading ----

// A binding read from the file that names no input becomes an empty slot;
// it still takes its place, so the replay keeps every slot where it was.
static int32_t BindingCode(int32_t v) {
    if (v >= 1 && v < kKeyNames) return v;
    if (v >= 500 && v < 900 && v % 100 <= 97) return v;
    return 0;
}

// Whether the open file holds at least `bytes` bytes. Both files have a
// fixed size; one cut short (a full disk, a damaged copy) would otherwise
// read its missing part as zeros or markers.
static bool FileHolds(MyGame& g, int32_t bytes) {
    bool whole = g.FileSeek(bytes - 1) == 0 && g.ReadByte() >= 0;
    g.FileSeek(0);
    return whole;
}

enum SettingsFileRead { SettingsFileMissing, SettingsFileWhole, SettingsFileShort };

static SettingsFileRead LoadSettingsFile(MyGame& g) {
    if (!g.ReadFile(SettingsFile)) return SettingsFileMissing;
    bool whole = FileHolds(g, kSettingsFileBytes);
    for (int s = 0; s < 100; s++) {
        int32_t v = g.ReadInt();
        if (v > kNoValue) g.Settings[s] = v;
    }
    for (int control = 0; control < kControls; control++)
        for (int row = 0; row < kBindingRows; row++) {
            int32_t v = g.ReadInt();
            if (v > kNoValue) g.SetKey(control, BindingCode(v));
        }
    g.CloseFile();
    return whole ? SettingsFileWhole : SettingsFileShort;
}

// Reads the save file; returns 0 when a block check fails or the file is cut
// short. A missing file is the first start and passes.
static int LoadSaveFile(MyGame& g) {
    Multipliers m = TakeMultipliers(g);
    int good = 1;
    if (!g.ReadFile(g.SaveFileName())) return good;
    if (!FileHolds(g, kSaveFileBytes)) {
        g.Debuglog("Save file cut short");
        g.Debuglog("Checksum Error");
        g.CloseFile();
        return 0;
    }
    for (int s = 100; s < kSettings; s++) g.Settings[s] = g.ReadInt();
    g.ReadInt();   // the settings check: written, not decided on
    g.FileSeek(404);
    int32_t run = 0;
    int block = 0;
    for (int i = 0; i < kScoreWords; i++) {
        int32_t w = g.ReadInt();
        g.ScoreWords[i] = w;
        run = FoldWord(g, m, run, i, w);
        if (!BlockCheckFollows(i)) continue;
        int32_t stored = g.ReadInt();
        if (stored != run && stored != kNoValue && good) {
            g.Debuglog("Checksum Error");
            good = 0;
        }
        run = 0;
        g.FileSeek(416 + block * 152);
        block++;
    }
    g.ReadInt();   // the final check
    g.CloseFile();
    return good;
}

static void MakeUserId(MyGame& g) {
    g.Debuglog("Reset User");
    g.Settings[UserId] = g.Date_Year() * 10000 + g.Date_Month() * 100 + g.Date_Day();
    g.Settings[UserId + 1] = g.Time_Hour() * 10000 + g.Time_Minute() * 100 + g.Time_Second();
    g.SeedRnd();
    for (int i = 0; i < 100; i++) g.Rnd(10);
    int32_t low = static_cast<int32_t>(g.Rnd(1000, 10000));
    if (low > 9999) low = 9999;
    if (low < 1000) low = 1000;
    g.Settings[UserId + 2] = (g.Mills() % 1000) * 10000 + low;
    g.Settings[UserIdCheck] =
        UserCheck(g.Settings[UserId], g.Settings[UserId + 1], g.Settings[UserId + 2]);
}

void MyGame::Load() {
    Debuglog("Load Settings");
    // A settings file cut short counts as one whose user id fails its check.
    bool settingsShort = LoadSettingsFile(*this) == SettingsFileShort;
    if (settingsShort) Debuglog("Settings file cut short");
    int32_t* id = Settings + UserId;
    if (settingsShort || Settings[UserIdCheck] != UserCheck(id[0], id[1], id[2])) {
        VorlPrint("A");
        id[0] = id[1] = id[2] = 0;
    }
    Debuglog("Load Scores");
    int good = LoadSaveFile(*this);
    if (id[0] == 0 && id[1] == 0 && id[2] == 0) MakeUserId(*this);
    if (!good) {
        Debuglog("Clearing Scoreboard");
        for (int s = 100; s < kSettings; s++) Settings[s] = 0;
        memset(ScoreWords, 0, sizeof ScoreWords);
    }
    for (int k = 0; k < 3; k++) Settings[UserIdCopy + k] = id[k];
    Settings[UserIdCopyCheck] = CopyCheck(id[0], id[1], id[2]);
    if (Settings[SaveFileTag] == 0) Settings[SaveFileTag] = 1;
    HoldSettingsInRange();
    std::string text = Strip(SixDigitString(id[0], id[1], id[2]));
    Debuglog(fstr("User ID '%s'", text.c_str()));
}

// ---- settings held in range ----

static int32_t Held(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// The pack grid is five cells wide; its row is held where row x 5 + column
// cannot overflow. The menu clamps the row to the rows the set really has.
static const int32_t kGridColumns = 5;
static const int32_t kMaxGridRow = (INT32_MAX - kGridColumns) / kGridColumns;

struct SettingRange {
    int slot;
    int32_t lo, hi;
};

// Every setting the game uses as a level, a switch, a frame or a grid place.
// A value from a damaged or foreign file outside its range would leave an
// option that cannot be switched back, or an index past its table.
static const SettingRange kSettingRanges[] = {
    {SfxVolumeSetting, 0, 10},
    {MusicVolumeSetting, 0, 10},
    {InvertYSetting, 0, 1},
    {OverscanSetting, 0, 10},
    {DebugStatsSetting, 0, 1},
    {MotionReductionSetting, 0, 1},
    {ControlMode, 0, 1},
    {GridCursorSetting + 0, 0, kGridColumns - 1}, {GridCursorSetting + 1, 0, kMaxGridRow},
    {GridCursorSetting + 2, 0, kGridColumns - 1}, {GridCursorSetting + 3, 0, kMaxGridRow},
    {GridCursorSetting + 4, 0, kGridColumns - 1}, {GridCursorSetting + 5, 0, kMaxGridRow},
};

void MyGame::HoldSettingsInRange() {
    for (const SettingRange& r : kSettingRanges) Settings[r.slot] = Held(Settings[r.slot], r.lo, r.hi);
}

int MyGame::SettingControlMode() { return Held(Settings[ControlMode], 0, 1); }

float MyGame::SettingSfxVolume() { return Held(Settings[SfxVolumeSetting], 0, 10) / 10.0f; }

float MyGame::SettingMusicVolume() { return Held(Settings[MusicVolumeSetting], 0, 10) / 10.0f; }

float MyGame::SettingOverscan() { return Held(Settings[OverscanSetting], 0, 10) / 50.0f; }
