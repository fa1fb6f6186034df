// The level load: one level of one pack becomes the play field. The cells
// are decoded from the pack text, the editor-only tiles take their play
// form, some tiles get a variant chosen from their neighbours, enemies
// become moving objects and the player is placed at the Start.
#include "MyGame.h"

#include <cstdint>

static const int kNoStartColumn = 19;      // where a level without a Start puts the player
static const int kNoStartRow = 23;
static const int kIntroUpdates = 60;       // LevelStartTimer at load
static const int kSeedSetFactor = 12345;
static const int kSeedPackFactor = 37;
static const char kEmptyCell = '0';
static const char kLowestCellChar = '0';   // characters below it are repaired to it

// Bits of LevelLoadNote: what the decoded level holds.
enum { NoteStart = 1, NoteExit = 2 };

// Bat, Jack, Walker tiles and the object each becomes.
static int EnemyKind(int t) {
    switch (t) {
        case TileBat: return ObjectBat;
        case TileJack: return ObjectJack;
        case TileWalker: return ObjectWalker;
        default: return ObjectFree;
    }
}

// The seed of a level's random sequence, so a level always starts alike;
// wraps like 32-bit arithmetic for any pack number.
static int32_t LevelSeed(int set, int pack, int level) {
    int64_t s = (static_cast<int64_t>(set) * kSeedSetFactor + pack) * kSeedPackFactor + level;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(s)));
}

void MyGame::DecodeLevel(int level) {
    const bool play = EditState != EditEditing;
    for (int x = 0; x < kGridWidth; x++)
        for (int y = 0; y < kGridHeight; y++) {
            for (int l = 0; l < kCellLayers; l++) Put(x, y, l, 0);
            char& ch = LevelCell(level, x, y);
            // Every character before "0", and every byte of 128 or more, is an
            // empty cell; the repair lasts, so a later save stores "0".
            if (static_cast<signed char>(ch) < kLowestCellChar) ch = kEmptyCell;
            int t = Int64b(ch) - 2;
            if (t < 0) t = 0;
            Put(x, y, LayerTile, static_cast<float>(t));
            if (t == TileStart) LevelLoadNote |= NoteStart;
            if (t == TileExit) LevelLoadNote |= NoteExit;
            if (!play) continue;
            if (t == TileStart) {
                PlayState[PlayerX] = static_cast<float>(x);   // the last Start wins
                PlayState[PlayerY] = static_cast<float>(y);
                Put(x, y, LayerTile, TileNothing);
            }
            if (IsBlock(t)) {
                Put(x, y, LayerTile, TileNothing);
                Put(x, y, LayerResting, static_cast<float>(t));
            }
        }
}

// The variant of one cell from its neighbours as rewritten so far, and the
// enemy tiles made into objects.
void MyGame::VariantAt(int x, int y) {
    const int t = Whole(isAt(x, y, LayerTile));
    const int leftSolid = isSolid(x - 1, y, 0), rightSolid = isSolid(x + 1, y, 0);
    if (t == TileLadder && (isFloorb(x - 1, y) || isFloorb(x + 1, y))) Put(x, y, LayerTile, TileLadderBar);
    if (t == TileGrip) {
        if (leftSolid && !rightSolid) Put(x, y, LayerTile, TileGripWallLeft);
        if (rightSolid && !leftSolid) Put(x, y, LayerTile, TileGripWallRight);
        if (isGrippable(x - 1, y) || isGrippable(x + 1, y)) Put(x, y, LayerTile, TileGrip);
    }
    if (t == TileSpike) {
        if (leftSolid && !rightSolid) Put(x, y, LayerTile, TileSpikeWallLeft);
        if (!leftSolid && rightSolid) Put(x, y, LayerTile, TileSpikeWallRight);
        if (isSolid(x, y - 1, 0) && !isSolid(x, y + 1, 0)) Put(x, y, LayerTile, TileSpikeCeiling);
        if (isSolid(x, y + 1, 0) || isFloor(x, y + 1)) Put(x, y, LayerTile, TileSpike);
    }
    const int kind = EnemyKind(t);
    if (kind == ObjectFree || EditState == EditEditing) return;
    const int i = SpawnObject(kind, x, y, 0);
    if (i < 0) return;   // all records taken: the enemy stays a tile
    Put(x, y, LayerTile, TileNothing);
    if (kind == ObjectBat) {
        Objects[i][ObjAnimFrame] = Rnd(0, 3);
        Objects[i][ObjStateA] = 1;   // its first flight is right and down
        Objects[i][ObjStateB] = 1;
    }
}

void MyGame::LevelVariants() {
    for (int x = 0; x < kGridWidth; x++)
        for (int y = 0; y < kGridHeight; y++) VariantAt(x, y);
}

void MyGame::ReloadLevel() { GetLev(CurPackSet, CurPack, CurLevel); }

void MyGame::GetLev(int set, int pack, int level) {
    FrameTick = 0;
    SwitchCount = 0;
    // Nothing of the previous level may reach the decoding: the predicates
    // read TogglePhase, and the exit rules read the sphere flags.
    TogglePhase = 0;
    AllCollected = 0;
    AllCollectedPrev = 0;
    LevelLoadNote = 0;
    EditState = SubMode == SubModeEdit ? EditEditing : EditNone;
    if (set != CurPackSet || pack != CurPack) LoadPack(set, pack);
    CurPackSet = set;
    CurPack = pack;
    CurLevel = level;
    FlushGame();
    PlayState[PrevPlayerX] = -1;
    PlayState[LevelStartTimer] = kIntroUpdates;
    PlayState[LevelWidth] = kGridWidth;
    PlayState[LevelHeight] = kGridHeight;
    PlayState[LevelStride] = kPackStride;
    PlayState[LevelRows] = kPackRows;
    PlayState[LevelOutcome] = OutcomePlaying;
    PlayState[LevelOutcomeTimer] = 0;
    if (level < 0 || level >= kPackLevels) {
        GetMatrix(0, 0);   // the empty field's, not the last level's
        return;
    }
    PlayState[PlayerX] = kNoStartColumn;
    PlayState[PlayerY] = kNoStartRow;
    SeedRnd(LevelSeed(set, pack, level));
    DecodeLevel(level);
    LevelVariants();
    PlayState[PlayerOffsetX] = 0;
    PlayState[PlayerOffsetY] = 0;
    PlayState[Facing] = 1;
    EnterMove(MoveIdle);
    GameMode = ModePlay;
    const bool finishable = (LevelLoadNote & NoteStart) && (LevelLoadNote & NoteExit);
    if (InEditor == 0 && EditState == EditNone && !finishable) GameMode = ModeMenu;
    GetMatrix(Whole(PlayState[PlayerX]), Whole(PlayState[PlayerY]));
}
