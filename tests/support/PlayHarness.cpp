/*
 * Sets up a fresh game past loading with a fake clock and fake input, binds one keypad key to each
 * of the sixteen controls, and collects every sound the play field reports through FieldSoundWatch
 * into the live harness's list. Levels are written straight into the in-memory pack text in its
 * block layout and loaded with GetLev. StepField runs only the field parts of an update, with
 * control values copied into Keyv as given. StepUpdate runs the game's whole Update, with the
 * controls pressed as keys. The sound hook follows the harness built last and is cleared by any
 * destructor, so only one harness should be alive at a time.
 */
#include "PlayHarness.h"

#include <cmath>
#include <cstdio>

#include "DrawTestSupport.h"
#include "field_watch.h"

namespace {

// Receives the sounds; set by the constructor and cleared by the destructor.
PlayHarness* Current = nullptr;

void RecordSound(int slot, float pitch, float volume) {
    if (Current) Current->sounds.push_back({slot, pitch, volume});
}

// Keypad keys, one per control, bound by the harness; the game binds none
// of them and no fixed flag reads them.
const int kControlKeyBase = 320;
// A Delta of 1 is a sixtieth of a second; at Delta 0.5 the clock moves lround(8.33) = 8 ms an
// update.
const double kMsPerDelta = 1000.0 / 60.0;

}  // namespace

PlayHarness::PlayHarness(int64_t clockStartMs) : clock(clockStartMs), game(NewGame(home)) {
    Current = this;
    FieldSoundWatch = RecordSound;
    GameStartTime = clock.Now() - 100000;
    PrepareDrawing(*game);
    MyGame& m = *game;
    m.ThemeCount = 14;
    m.LoadTo = 0;
    m.Active = 1;
    m.NowMills = m.Mills();
    m.GameMode = ModePlay;
    m.SubMode = SubModePlay;
    input.Focus(true);
    // The pointer maps one window pixel to one canvas unit, as an 800 x 600
    // window without overscan does.
    ASys.offx = 400;
    ASys.offy = 300;
    OverscanScaleX = OverscanScaleY = 1;
    // Control n becomes key 320 + n, so StepUpdate can drive the controls through the game's own
    // key bindings.
    for (int n = 0; n < 16; n++) m.SetKey(n, kControlKeyBase + n);
    // A blank pack: every cell reads as empty until SetLevel or SetPackText writes it.
    for (int i = 0; i < kPackChars; i++) m.PackText[i] = ' ';
}

PlayHarness::~PlayHarness() {
    FieldSoundWatch = nullptr;
    Current = nullptr;
}

char PlayHarness::Cell(int type) { return ThisGame.Char64(type + 2); }

void PlayHarness::SetLevel(int level, const std::vector<std::string>& rows, int theme) {
    // Level numbers outside the pack are ignored.
    if (level < 0 || level >= kPackLevels) return;
    char* block = game->PackText + level * kLevelChars;
    for (int y = 0; y < kGridHeight; y++) {
        for (int x = 0; x < kGridWidth; x++) {
            char ch = '0';
            // Cells past the given rows or columns become '0'.
            if (y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size())) ch = rows[y][x];
            block[y * kPackStride + x] = ch;
        }
        // Each row ends in a '_' after its cells, and rows lie kPackStride characters apart.
        block[y * kPackStride + kGridWidth] = '_';
    }
    // The data row is blanked except for the theme character at column 29.
    for (int c = 0; c < kPackStride; c++) block[kDataRow + c] = ' ';
    block[kDataRow + 29] = game->Char64(theme);
    for (int c = kDataRow + kPackStride; c < kLevelChars; c++) block[c] = ' ';
}

void PlayHarness::SetPackText(const std::string& text) {
    // Shorter text is padded with spaces; anything past kPackChars is dropped.
    for (int i = 0; i < kPackChars; i++) game->PackText[i] = i < static_cast<int>(text.size()) ? text[i] : ' ';
}

int PlayHarness::Load(int level, bool editor) {
    MyGame& m = *game;
    m.CurPackSet = PackSetOwn;   // the pack in memory: GetLev reads no file
    m.CurPack = 0;
    m.SubMode = editor ? SubModeEdit : SubModePlay;
    m.InEditor = editor ? 1 : 0;
    m.GetLev(PackSetOwn, 0, level);
    return m.GameMode;
}

int PlayHarness::LoadLevel(const std::vector<std::string>& rows, int theme) {
    SetLevel(0, rows, theme);
    return Load(0);
}

int PlayHarness::LoadBuiltIn(int pack, int level) {
    MyGame& m = *game;
    m.SubMode = SubModePlay;
    m.InEditor = 0;
    m.GetLev(PackSetBuiltIn, pack, level);
    return m.GameMode;
}

void PlayHarness::UseDataFolder() {
    snprintf(game->home, sizeof game->home, "%s", TORVANE_BINARY_DIR);
    game->LoadedTheme = 0;   // the next update loads the theme again
    // The sheets start-up loads that the play field draws from.
    game->LoadImg(0, "gfx", 8);
    game->LoadImg(30, "swirly", 64);
    game->LoadImg(31, "ring", 64);
    game->LoadImg(55, "particles", 32);
}

void PlayHarness::PointAt(float x, float y) {
    // Turns a canvas position into the window pixel the input source reports, undoing the offsets
    // set in the constructor; with overscan scale 1 no scaling is needed.
    input.Cursor(x - ASys.offx + ASys.CanvasWidth / 2.0, y - ASys.offy + ASys.CanvasHeight / 2.0);
}

void PlayHarness::SetControl(int n, float value) {
    // Control numbers outside 0..15 are ignored.
    if (n >= 0 && n < 16) controls_[n] = value;
}

void PlayHarness::ReleaseControls() {
    for (float& v : controls_) v = 0;
}

void PlayHarness::PressControlKeys() {
    // Any value above 0 holds the key down, so through this path a control reads only as pressed
    // or not.
    for (int n = 0; n < 16; n++) input.Key(kControlKeyBase + n, controls_[n] > 0);
}

void PlayHarness::StepField(int updates) {
    MyGame& m = *game;
    for (int i = 0; i < updates; i++) {
        // The clock moves first so that Mills() reads the new time, and PrevMills keeps the old
        // one for this update.
        clock.Advance(static_cast<int64_t>(std::lround(delta_ * kMsPerDelta)));
        m.PrevMills = m.NowMills;
        m.NowMills = m.Mills();
        m.Delta = delta_;
        m.MouseDownAll = m.mdall() ? 1 : 0;
        m.PollInput(0);   // the pointer, as the input source has it
        // Written after PollInput, so the scripted values are the ones the field reads during this
        // update.
        for (int n = 0; n < 16; n++) ASys.Keyv[n] = controls_[n];
        // Empties the draw queue so that it holds only this update's records.
        ASys.DrawTo = 0;
        m.ResetDraw();
        m.DrawMap();
        m.DoParticles();
    }
}

void PlayHarness::StepUpdate(int updates) {
    for (int i = 0; i < updates; i++) {
        // Keys are set before Update, whose input poll reads them.
        PressControlKeys();
        clock.Advance(static_cast<int64_t>(std::lround(delta_ * kMsPerDelta)));
        game->Update();
    }
}

float PlayHarness::Layer(int x, int y, int layer) const {
    // Anything outside the grid reads 0 instead of indexing past the map.
    if (x < 0 || y < 0 || x >= kGridWidth || y >= kGridHeight || layer < 0 || layer >= kCellLayers) return 0;
    // Rows are kGridRowCells cells wide and each cell holds kCellLayers floats; for example, cell
    // (2, 1) layer 0 is at (kGridRowCells + 2) * kCellLayers.
    return game->Map[(y * kGridRowCells + x) * kCellLayers + layer];
}

int PlayHarness::CountObjects(int kind) const {
    int n = 0;
    for (int i = 0; i < kObjectsInPlay; i++) {
        float k = game->Objects[i][ObjKind];
        // A negative kind counts every record whose kind is above 0; any other kind must match
        // exactly.
        if (kind < 0 ? k > 0 : k == kind) n++;
    }
    return n;
}

int PlayHarness::LiveParticles() const {
    int n = 0;
    for (int i = 0; i < kParticlePool; i++) n += game->Particles[i][PartKind] > 0;
    return n;
}

int PlayHarness::CountParticles(int kind) const {
    int n = 0;
    for (int i = 0; i < kParticlePool; i++) n += game->Particles[i][PartKind] == kind;
    return n;
}

int PlayHarness::CountSounds(int slot) const {
    int n = 0;
    for (const Sound& s : sounds) n += s.slot == slot;
    return n;
}
