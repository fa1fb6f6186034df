// MyGame: the game. One static instance, ThisGame, holds all game state in
// fixed arrays and runs the main loop.
#pragma once

#include "VorlCore.h"
#include "slots.h"

// ---- modes and screens ----

// The top-level mode; any other value runs no mode step.
enum GameMode {
    ModeMenu = 0,          // main menu, or "Saving" while a save runs
    ModeLeaveToMenu = 1,   // back to the main menu
    ModeAward = 4,         // outfit award screen and ending
    ModePlay = 10,         // play or the editor's screens, by SubMode
    ModeStartGame = 11,    // start the chosen pack at its first level
    ModeAfterLevel = 15    // next level, retry, award or menu
};

// Within ModePlay.
enum SubMode { SubModeNone = 0, SubModeEdit = 1, SubModePlay = 2 };

enum EditState { EditNone = 0, EditEditing = 1, EditTestPlay = 2 };

// The screen run within SubModeEdit.
enum EditorEntry { EditorEntryEditor = 0, EditorEntryPackName = 1, EditorEntryAuthor = 2 };

// Overlay pages; while one is open it runs instead of the mode step.
enum MenuPage { PageNone = 0, PageOptions = 1, PageRedefineKeys = 3, PageEnterYourName = 4 };

enum PackSet { PackSetNone = -1, PackSetOwn = 0, PackSetOnline = 1, PackSetBuiltIn = 2 };

// Global pack ids: built-in pack n is n, own pack n is 100 + n, downloaded
// pack n is 2100 + n. The id indexes the pack's result.
enum PackId { PackIdBuiltIn = 0, PackIdOwn = 100, PackIdOnline = 2100 };

// Ids of the main menu's buttons; the id is also the button's face.
enum MenuButtonId {
    MenuButtonBuiltIn = 0, MenuButtonOwn = 1, MenuButtonOnline = 2, MenuButtonControls = 4
};

// ---- tiles ----

// The type of a grid cell (layer 0). 0..53 are placed by level authors;
// the larger values are states made by the level load and by play.
enum TileType {
    TileNothing = 0, TileFloor = 1, TileWall = 2, TileLadder = 3, TileSphere = 4,
    TileSpike = 5, TileGrip = 6, TilePopUpBlock = 7, TileStart = 8, TileExit = 9,
    TilePushable = 10, TileBridge = 11, TileCrumblingFloor = 12, TileTunnel = 13,
    TileDoorClosed = 14, TileDoorOpen = 15, TileSwitchOpen = 16, TileSwitchClosed = 17,
    TilePlungerSlow = 18, TilePlungerQuick = 19, TileSlideLeft = 20, TileSlideRight = 21,
    TileTravellatorRight = 22, TileTravellatorLeft = 23, TileSpringHigh = 24,
    TileSpringLow = 25, TileMine = 26, TilePushableMine = 27, TileIcedBar = 28,
    TileIcedBrick = 29, TileSeeSawLeft = 30, TileSeeSawRight = 31, TileTeleporter = 32,
    TileFlameLeft = 36, TileFlameRight = 37, TileFlameUp = 38, TileFlameDown = 39,
    TileDartLeft = 40, TileDartRight = 41, TileBat = 42, TileJack = 43, TileWalker = 44,
    TileGateRed = 48, TileGateGreen = 49, TileGateBlue = 50,
    TileKeyRed = 51, TileKeyGreen = 52, TileKeyBlue = 53,
    // states
    TileBurst = 65,
    TileCrumbling1 = 92, TileCrumbling2 = 93, TileCrumbling3 = 94,
    TileMineLit1 = 102, TileMineLit2 = 103, TileMineLit3 = 104,
    TilePushableMineLit1 = 105, TilePushableMineLit2 = 106, TilePushableMineLit3 = 107,
    TileBridgeGone = 109,
    TileSpikeWallLeft = 120, TileSpikeCeiling = 121, TileSpikeWallRight = 122,
    TileGripWallLeft = 123, TileGripWallRight = 124, TileLadderBar = 125,
    TileSeeSawActive = 128, TileTeleporterUsed = 132
};

// Frames of the tile sheet that the tile behaviours show in place of a
// stored type while it runs; each is the first of a short run.
enum TileShown {
    ShownPlungerSlow = 84,          // 84..87 by the quarter of its run still to go
    ShownPlungerQuick = 88,         // 88..91
    ShownSpringHigh = 96,           // 96..99, the last while its time runs out
    ShownSpringLow = 100,           // 100..101
    ShownTravellatorRight = 110,    // 110..112, then the stored type again
    ShownTravellatorLeft = 113,     // 113..115
    ShownTeleporter = 133           // 133..135, for a teleporter in use or not
};

// Named elements of the PlayState block.
enum PlayStateIndex {
    PlayerX = 1, PlayerY = 2,
    PlayerOffsetX = 3, PlayerOffsetY = 4,
    Facing = 5,
    PlayerFrame = 6,
    MoveState = 7,
    PlayerPixelX = 8, PlayerPixelY = 9,
    PushPullMode = 15,
    MoveTick = 17,
    StepSoundMark = 25,
    LevelWidth = 61, LevelHeight = 62, LevelStride = 63, LevelRows = 64,
    LevelStartTimer = 82,
    JumpRightLatch = 101, JumpLeftLatch = 102,
    LevelOutcome = 190,
    LevelOutcomeTimer = 191,
    Inventory = 200,       // 200..207
    HudAtBottom = 208,
    PrevPlayerX = 301, PrevPlayerY = 302,
    GiveUpClock = 350, GiveUpNextBeep = 351,
    GridScrollY = 399,
    TutorialStep = 449
};

enum LevelOutcomeValue {
    OutcomeCrushed = -2, OutcomeKilled = -1, OutcomePlaying = 0, OutcomeExit = 1
};

// The player's move state (PlayState MoveState).
enum MoveStateValue {
    MoveIdle = 0,      // standing; moves start from here
    MoveWalk = 1,      // one step sideways: walking, pushing, pulling, carried
    MoveClimb = 2,     // one row up or down a ladder or bar
    MoveFall = 3,      // one row down
    MoveJump = 4,      // up and across, up to 16 ticks
    MoveTurn = 5,      // turning about, 11 ticks
    MoveFinished = 6,  // dead, crushed or out
    MoveSlide = 7,     // one cell diagonally down a slide
    MoveSpring = 8,    // rising after a spring
    MoveTeleport = 9   // arriving through a teleporter, 33 ticks
};

// PlayState PushPullMode: what the walk step in progress does to a block.
enum PushPullValue { PushPullNone = 0, PushPullPulling = 1, PushPullPushing = 2 };

// Settings ControlMode: how play uses the jump inputs.
enum ControlScheme { ControlSeparateJumps = 0, ControlFacingJump = 1 };


// Sizes of the play field and the pack text.
enum {
    kGridWidth = 39,            // columns in play
    kGridHeight = 24,           // rows in play
    kGridRowCells = 50,         // cells from one grid row to the next in Map
    kGridRowsHeld = 50,         // rows Map has room for
    kCellLayers = 10,
    kMapFloats = kGridRowCells * kGridRowsHeld * kCellLayers,
    kPackStride = 40,           // characters per stored row: 39 cells and the row check
    kPackRows = 25,             // rows per level block: 24 grid rows and the data row
    kLevelChars = 1024,         // characters per level block
    kPackLevels = 4,
    kPackChars = kPackLevels * kLevelChars,   // 4,096
    kUploadedMark = 3 * kLevelChars + 1021,   // 4,093: "1" once the server took the pack, else a space
    kPackTextBytes = 4100,
    kDataRow = 960,             // offset of the data row within a level block
    kPackNameChars = 24,        // level 0's data row, columns 0..23: the pack name
    kAuthorChars = 12,          // level 1's data row, columns 0..11: the author
    kThemeColumn = 29,          // data-row column of the level's theme - 1
    kPackRecordBytes = 4098,    // pack text and CR LF
    kPackFileHeader = 6,        // count, CR, LF
    kBuiltInPacks = 25,
    kScoreWords = 22000,
    // The most records a pack file may name: every global pack id must have
    // room in the results, and every record offset must fit a 32-bit file position.
    kMaxPackRecords = kScoreWords * 8 - static_cast<int>(PackIdOnline),
    kSettings = 200,
    kObjectRecords = 1025,
    kStarRecords = 260,
    kParticleRecords = 260
};

// Where a cell and a data-row character of a level stand in a pack text.
// The game reads and writes them through pack_text.cpp's accessors.
constexpr int PackCellIndex(int level, int x, int y) { return level * kLevelChars + y * kPackStride + x; }
constexpr int PackDataIndex(int level, int column) { return level * kLevelChars + kDataRow + column; }

// ---- play field (level_load.cpp, playfield.cpp, behaviours.cpp, objects.cpp, particles.cpp) ----

// Layers of a grid cell in Map.
enum CellLayer {
    LayerTile = 0,        // tile type or state
    LayerState = 5,       // switch press count, plunger or spring time
    LayerCountdown = 6,   // fuse of a lit mine, stage time of a crumbling floor
    LayerResting = 7,     // resting Pushable (10) or Pushable Mine (27), 0 none
    LayerSlideX = 8,      // drawing offset in tiles of a resting object sliding in
    LayerSlideY = 9
};

// Columns of a moving-object record (Objects).
enum ObjectColumn {
    ObjKind = 0, ObjTileX = 1, ObjTileY = 2, ObjOffsetX = 3, ObjOffsetY = 4,
    ObjAnimFrame = 5, ObjStateA = 7, ObjStateB = 8
};

// Kinds of moving object; the kind is also the first sprite frame in "gfx".
enum ObjectKind {
    ObjectFree = 0, ObjectDartLeft = 192, ObjectDartRight = 196,
    ObjectBat = 208, ObjectJack = 212, ObjectWalker = 216
};

// Columns of a particle record (Particles).
enum ParticleColumn {
    PartKind = 0, PartPosX = 1, PartPosY = 2, PartVelX = 3, PartVelY = 4,
    PartAngle = 5, PartSpinRate = 6, PartLife = 7, PartHue = 8, PartSheetFrame = 9
};

enum ParticleKind {
    ParticleFree = 0, ParticlePlain = 1, ParticleGravity = 2, ParticleDrag = 4,
    ParticleFastFade = 5, ParticleNoSpin = 6
};

enum {
    kObjectsInPlay = 100,    // object records a level uses
    kParticlePool = 256,     // particle records in the pool
    kTileUnits = 32          // world units per cell
};

// What one update of the play field carries from rule to rule; it lives
// for one DrawMap call.
struct FieldPass {
    int advance;          // timer decrement: 1, or 2 on a late update
    float step;           // easing step of resting objects: 0.1, or 0.2
    float editorOffset;   // y room for the editor's top bar in the editor view
    int editorView;       // 1 in the editor view
    int pickControl;      // 0, or 1..5 with a shoulder control held
    int pointerInField;
    int edited;           // a cell was painted or picked
    int killed;           // an explosion caught the player
    int fuseTicked;       // a lit mine moved to its next stage
    int openExit;         // the open-exit effect is drawn at openExitX/Y
    float openExitX, openExitY;
};

// ---- settings ----

// Slots of Settings; 0..99 live in the settings file, 100..199 in the save file.
enum SettingSlot {
    SfxVolumeSetting = 0,        // 0..10
    MusicVolumeSetting = 1,      // 0..10
    InvertYSetting = 10,         // 0 or 1
    OverscanSetting = 20,        // 0..10
    DebugStatsSetting = 22,      // 0 or 1
    MotionReductionSetting = 23, // 0 or 1
    UserId = 24,                 // 24..26: date word, time word, random word
    UserIdCheck = 27,
    PlayerName = 50,             // 50..55: twelve six-bit codes, two per slot
    PlayCount = 100,
    SaveFileTag = 101,
    ControlMode = 105,           // 0 or 1
    CurrentTheme = 106,          // 1..14
    UserIdCopy = 124,            // 124..126
    UserIdCopyCheck = 127,
    GridCursorSetting = 152      // 152..157: column and row per pack set
};

struct LoaderAction;   // a step of the asset loader (loader.h)
struct NameScreen;     // one of the name screens (frontend/name_screens.cpp)

class MyGame : public VorlCore {
public:
    // ---- canvas size ----
    float ScreenW, ScreenH;

    // ---- game scalars ----
    int32_t EditState;
    int32_t Lives;
    int32_t StageResult;
    int32_t EditorObject, EditorPage;
    int32_t LevelEdited;
    int32_t AllCollected, AllCollectedPrev;
    int32_t SwitchCount;
    int32_t TogglePhase;
    int32_t EditorToolsOpen;
    int32_t AwardDelay;
    int32_t ExitPixelX, ExitPixelY;
    int32_t FrameTick;
    int32_t LoadedTheme;
    int32_t MenuSelected;
    int32_t GridCol, GridRow;
    int32_t MenuPackSet;
    int32_t SelectedPack;
    int32_t PreviewPack;
    int32_t EditorEntry;
    int32_t LevelLoadNote;          // what the level load found (Start, Exit)
    int32_t EditorNameTimer;
    int32_t CurPackSet, CurPack, CurLevel;
    int32_t EditorCursorX, EditorCursorY;
    int32_t InEditor;
    int32_t CanUp, CanDown, CanLeft, CanRight, CanJumpLeft, CanJumpRight, HeadRoom;
    int32_t ThemeCount;
    int32_t LastLevelRequest;
    int32_t ObjectSlotCount;
    float EndingNextBeat, EndingClock, EndingStage;

    // ---- texts ----
    char EndingText[4100];
    char PackText[kPackTextBytes];

    // ---- play field ----
    float Near[10];
    int32_t PackCount[3];
    float Objects[kObjectRecords][10];
    float Map[kMapFloats];
    float PlayState[1024];
    float Stars[kStarRecords][10];
    int32_t StarCount;
    float Particles[kParticleRecords][10];

    // ---- results, save progress, keyboard ----
    int32_t ScoreWords[kScoreWords];
    int32_t SaveStep;
    int32_t SaveCheck;
    int32_t KeyboardCol, KeyboardRow, KeyboardShift, KeyboardState;

    // ---- settings and input latches ----
    int32_t Settings[kSettings];
    int32_t KeyLatch[100];
    int32_t TouchLatch[100];

    // ---- frame scalars ----
    int32_t MouseDownAll;
    float Delta;
    int32_t PrevMills, NowMills;

    // ---- mode and screen scalars ----
    int32_t OptionsLayoutY, OptionsScroll, OptionCount, OptionsDragY;
    int32_t RedefRow, RedefColumn, RedefCaptureDelay, RedefCaptureTimer, RedefTestTimer;
    int32_t GameMode;
    int32_t SubMode;
    int32_t MenuPage;
    int32_t OptionSelected;
    int32_t MenuStage;
    float LogoScale;
    int32_t Paused;
    int32_t PauseChoice;
    int32_t PauseIdle, PauseSlide, PauseSpin;
    int32_t EndBannerActive, EndReason;
    float ScrollX, ScrollY, ScrollTargetX, ScrollTargetY;

    // ---- start-up and loader (launch.cpp) ----
    void Launch(const char* programPath);
    void SetHome(const char* programPath);
    void SetEndingText();
    void SetDefaultSettings();
    void Loader();
    void RunLoaderAction(const LoaderAction& action);

    // ---- main loop and mode machine (loop.cpp) ----
    void GameLoop();
    void KeepAlive();
    void Update();
    void Render();
    void LoopTarget();
    void Ingame();
    void LoadMenu();
    void EndGame(int reason);
    void RunModeStep();
    void MenuStep();
    void PlayStep();
    void TestPlayExit();
    void RunEditorScreen();
    void Editor();                       // one update of the level editor (editor.cpp)
    void RunOverlayPage();
    bool BackPressed();

    // ---- level load (level_load.cpp) ----
    void GetLev(int set, int pack, int level);
    void ReloadLevel();                  // the current level again, from the pack text
    void DecodeLevel(int level);         // cells of the pack text into Map, play conversions
    void LevelVariants();                // automatic variants and enemies
    void VariantAt(int x, int y);

    // ---- play-field update and drawing (playfield.cpp) ----
    FieldPass Pass;
    void DrawMap();
    void FieldTheme();
    int FieldPickControl();
    void FieldCamera();
    void DrawBackLayer();
    void ScanCells();
    void ScanCell(int x, int y);
    void PaintCell(int x, int y, float px, float py);
    void DrawOpenExit();
    void FieldSounds();
    void FieldSound(int slot, float pitch, float volume);   // every play-field sound goes here
    void FieldSound(int slot, float pitch);                 // the same at the normal volume
    int FieldPlaying();                  // LevelOutcome 0 and the intro over

    // ---- tile behaviours (behaviours.cpp) ----
    int TileBehaviour(int x, int y, int t);      // runs the cell's rules, gives the shown type
    int PlungerRule(int x, int y, int t);
    int SpringRule(int x, int y, int t);
    int TeleporterUsedRule(int x, int y, int t);
    int LitMineRule(int x, int y, int t, int firstStage);
    int CrumbleRule(int x, int y, int t);
    int BurstRule(int x, int y);
    void FlameRule(int x, int y, int t);
    void DartLauncherRule(int x, int y, int t);
    void Explode(int x, int y);
    void RestingObjectRules(int x, int y);
    void MoveResting(int fromX, int fromY, int toX, int toY, float slideX, float slideY);
    int PhasePassedZero(int phase);      // the update's advance carried the phase past 0

    // ---- moving objects (objects.cpp) ----
    int FreeObj();
    int SpawnObject(int kind, int tileX, int tileY, float offsetX);
    void MoveObjects();
    void MoveObject(float* o);
    void MoveWalker(float* o, float& sizeX);
    void MoveJack(float* o);
    int MoveBat(float* o, float& sizeX);           // gives 1 when it touched the player
    int ObjectHits(const float* o, float reachX);
    void EndDart(float* o);

    // ---- particles (particles.cpp) ----
    void ThrowParticle(float x, float y, float hue, int row, int kind, float angle, float speed);
    void DoParticles();

    // ---- menu buttons and input latches (frontend/buttons.cpp) ----
    void LockKeys();
    int MenuButton(float x, float y, int id, float size, int up, int right, int down, int left);
    int MenuButton3(float x, float y, int id, float size);
    int MenuTwoButton(float x, float y, int col, int row, int frame);
    int MenuButtonFrame(int id);
    bool MenuConfirmPressed();
    void MenuBob(float& x, float& y, float xRate);

    // ---- main menu and pack selection (frontend/main_menu.cpp, pack_grid.cpp, pack_preview.cpp) ----
    void DoMenu();
    void MenuTopStage();
    void MenuOpenPackSet(int set);
    void MenuGridStage();
    void MenuReleaseLatches();
    void MenuLeaveControls();
    int GridCellCount(int set);               // packs of the set, plus a new-pack cell for own packs
    static void GridColumnStep(int& col, int& row, int count);
    static void HoldGridCursor(int& col, int& row, int count);
    int PackIsOpen(int set, int col, int row);
    int GridCellFrame(int id, int open);
    void DrawPackGrid(int set, int count);
    void StartSelectedPack();
    void UploadPrompt();
    void GridEditorButton();
    void GridBackButton();
    void DrawPackPreview();
    void PreviewMap(float cx, float cy);

    // ---- pause menu (frontend/pause_menu.cpp) ----
    void PauseMenu();
    void PauseSlideStep();
    int PauseKeyActivation();
    int PauseButton(float x, float y, int frame, int choice, int keyActivation);
    void PauseButtons(float y, int keyActivation);
    void PauseChoiceStep();
    void PauseResume();
    void PauseQuit();
    void PauseOptions();

    // ---- menu backdrops and loading screen (frontend/backdrops.cpp) ----
    void Menu_Background();
    void MakePlatBG();
    void AddPlatBG();
    void LoadingScreen();
    static float LogoFit(float w, float h);            // logo size at LogoScale 1
    static int PlatBGOffset(int32_t ms);               // rise of the tiled backdrop, 0..63
    float LoadingCellSize(int n, int r, int q);        // size of a logo cell, 0 when hidden
    static float LoadingTextAlpha(int n);              // alpha of "Loading...", 0..1

    // ---- default bindings (frontend/key_defaults.cpp) ----
    void KeyDefaults();

    // ---- tile types, grid access, predicates (tiles.cpp) ----
    // Grid, state and record fields hold whole numbers in floats: cut toward
    // zero, a wild value (never made by the game) held off the integer limits.
    static int Whole(float v) {
        if (!(v == v)) return 0;
        if (v >= 1e9f) return 1000000000;
        if (v <= -1e9f) return -1000000000;
        return static_cast<int>(v);
    }
    // Layer `layer` of cell (x, y), for a cell known to be in the grid; Put
    // and isAt check the bounds.
    float& CellLayer(int x, int y, int layer) { return Map[(y * kGridRowCells + x) * kCellLayers + layer]; }
    // A Pushable or Pushable Mine: the two blocks that rest in layer 7.
    static bool IsBlock(int t) { return t == TilePushable || t == TilePushableMine; }
    int BridgeShown(int x, int y);       // TileBridge in its present phase, else TileBridgeGone
    void Put(int x, int y, int layer, float value);
    float isAt(int x, int y, int layer);
    int isAtLev(int x, int y);
    void GetMatrix(int x, int y);
    int isFloor(int t);
    int isSolid(int t, int dir);
    int isFloorb(int t);
    int isLadder(int t);
    int isBar(int t);
    int isGrippable(int t);
    int isDeadly(int t);
    int isFloor(int x, int y);
    int isSolid(int x, int y, int dir);
    int isFloorb(int x, int y);
    int isLadder(int x, int y);
    int isGrippable(int x, int y);
    std::string ObjName();
    void FlushGame();
    float PlrVol(int x, int y);
    void Scroll(float divisor);
    int GridColumns();            // columns in use, held to what Map holds
    int GridRows();               // rows in use, held to what Map holds

    // ---- pack text and level store (pack_text.cpp) ----
    void PutLev(int x, int y, int type);
    void PutLevDat(int column, int value);
    int GetLevData(int column);
    std::string PackName();
    std::string PackAuthor();
    void AddChecksums();
    int CheckChecksums();
    int RowCheck(int level, int row);   // the check value 1..63 of one grid row
    int CurLevelBase();                  // start of the current level block, -1 when none
    char& LevelCell(int level, int x, int y);   // the character of a cell of a level block
    char& LevelData(int level, int column);     // a character of a level's data row
    char& UploadMark();                  // "1" once the server took the pack, else a space
    void PutRecordLineEnds();            // CR LF after each level block and the pack, as a record stores them

    // ---- global pack ids (pack_ids.cpp) ----
    static int GridPackId(int set, int k);    // global pack id of pack k of a set
    static void PackOfId(int id, int& set, int& pack);   // the set and number of a global pack id

    // ---- pack files and unpacking (pack_files.cpp) ----
    void LoadPack(int set, int pack);
    void SaveMine();
    void SaveNew();
    void Unpack(const char* packed);
    int WritePackRecord(const char* fileName, int record, int count);

    // ---- online pack exchange (online.cpp) ----
    void DownloadHandler();              // asks the level-sharing server for the next pack
    void UploadHandler();                // sends the own pack in PackText unless already sent
    void FetchPack();                    // loads the pack of SelectedPack into PackText

    // ---- built-in packs (builtin_packs.cpp) ----
    const char* BuiltInPack(int pack);   // packed text of a built-in pack, nullptr outside 0..24

    // ---- settings file, save file, user id (saves.cpp) ----
    void Save();
    void SaveBit();
    void Load();
    void FinishSave();                   // runs the pending save to its end at once
    void FinishSaveHoldingTheFile();     // the same, for a save that has opened its file
    void SaveAction(int n);              // the work of save step n
    void DrawSaveSpinner(int s);
    std::string SaveFileName();
    float SettingSfxVolume();            // effect volume 0..1
    float SettingMusicVolume();          // music volume 0..1
    float SettingOverscan();             // overscan 0..0.2
    void HoldSettingsInRange();
    int SettingControlMode();            // control scheme 0 or 1

    // ---- per-pack results (results.cpp) ----
    int GetScore(int a);
    void SetScore(int a, int b);

    // ---- level flow and lives (flow.cpp) ----
    void LoadGame();
    void AfterLevel();
    void LevelCleared();
    void PackFinished();
    void LevelFailed();

    // ---- name entry (frontend/name_entry.cpp) ----
    int NameCode(int p);                 // position p (0..11) of the player's name
    void SetNameCode(int p, int code);
    std::string ShowName();
    void StampName();

    // ---- options page (frontend/options.cpp) ----
    struct OptionRowPlace {
        float x, y;      // the row's centre, lifted when selected
        bool selected;
        bool pressed;    // pointer 0 down inside the row's box
        bool visible;    // near enough to the screen to be drawn
    };
    void Options();
    void OptionsList();
    void LeaveOptions();
    void DrawCornerMarks();
    void OptionsKeys();
    void OptionsPointer();
    void AddOptionLabel(const std::string& text);
    int AddToggleOption(int setting, int icon, const std::string& label, const std::string& caption0,
                        const std::string& caption1);
    int AddLinearOption(int setting, int icon, const std::string& label, int max);
    bool RowOnScreen(float y);
    bool PagePointerDown(int i);
    OptionRowPlace BeginOptionRow(int icon, const std::string& label);
    void ClickToSelect(const OptionRowPlace& row);
    void EndOptionRow();
    bool OptionConfirmHeld();

    // ---- controller redefinition page (frontend/redefine.cpp) ----
    void OpenRedefineKeys();
    void RedefineKeys();
    void HoldRedefCursor();
    int RedefSelectedItem();          // a control 0..15, or the Test or Save button
    void DrawRedefPad(int selectedControl);
    void RedefCapture(int control);
    void RedefNavigate(int item);
    void RedefChoose(int item);
    void DrawRedefButtons(int item);
    void DrawRedefBindings(int control);
    void DrawRedefCountdown(int t);
    void DrawRedefSticks();

    // ---- on-screen keyboard (frontend/keyboard.cpp) ----
    enum KeyboardStateValue { KeyboardFresh = 1, KeyboardStarted = 2, KeyboardRunning = 4 };
    // What a keyboard frame gives: -1 nothing, 0 a space, 2..63 a character's
    // code, or a command.
    enum KeyboardKeyCode {
        KeyCodeNone = -1, KeyCodeSpace = 0,
        KeyCodeLeft = 96, KeyCodeRight = 97, KeyCodeDelete = 98, KeyCodeEnter = 99
    };
    int OnscreenKeyboard();
    int KeyboardCode(char key);
    void KeyboardMoves();
    void DrawKeyboardLabels(const char* layout);

    // ---- name screens (frontend/name_screens.cpp) ----
    enum NameTarget { FieldPlayerName, FieldPackName };
    void EnterYourName();
    void EnterAuthorName();
    void EnterLevelPackName();
    void OpenPackNameEntry();        // the editor's way in
    void OpenAuthorEntry();
    int NameFieldCode(NameTarget field, int p);
    void SetNameFieldCode(NameTarget field, int p, int code);
    void RunNameScreen(const NameScreen& screen, bool forPack);
    void DrawNameBoxes(NameTarget field, int n, bool scrolls);
    int CursorAfterText(NameTarget field, int n);
    void ApplyNameKey(NameTarget field, int n, int code);
    bool NameDonePressed(int code);
    void FinishNameScreen(bool forPack);

    // ---- level editor (editor.cpp, editor_tools.cpp) ----
    void HoldEditorInRange();
    void HoldEditorCursor();
    int EditorClick(float x, float y, float w, float h);
    static float PaletteX(int i);        // x of palette slot i (0..11)
    void EditorPalette();
    int EditorLeaveButtons();            // 1 when the editor was left
    void DropUnsavedEdits();             // reads the own pack again from its file
    void EditorTopBar();
    void EditorTopButtons();
    void EditorSaveButton();
    void EditorToolsButton();
    void EditorAuthorButton();
    void EditorNextLevel();
    void EditorNextTheme();
    void EditorToolRow();
    void EditorTestPlay();
    void EditorDirections(int pick);
    void EditorPlaceAndErase();
    void ClearEditorLevel();
    void RandomWalks();                  // the layout, from the generator as seeded
    void RandomLayout();

    // ---- outfit award screen (frontend/award.cpp, frontend/outfits.cpp) ----
    void GiveClothes();
    std::string Clothing(int item, int line);   // name (line 0) and description (1..3)
    static bool OutfitIsTop(int item);          // even outfits are tops, odd ones bottoms
    static int AwardIconFrame(int item);        // frame of slot 0: the top or the bottom icon
    static float AwardDescriptionY(float h);    // y of the first description line
    void DrawAwardDisplay(int item);
    void SeedEndingParts();
    void LeaveAward();

    // ---- ending sequence (frontend/ending.cpp, frontend/starfield.cpp) ----
    void DrawEndingFrame();
    void EndingClearColour();
    void DrawFallingParts();
    void MoveFallingPart(float* part, int stage);
    void DrawMarquee();
    void DrawClosingLines(int stage);
    void AdvanceEndingClock();
    static const char* ClosingHeading(int stage);   // nullptr when the stage shows none
    static const char* ClosingLine(int stage);
    void ResetStars(int count);
    void StarfieldScroll(float dx, float dy);

    // ---- play step and player movement (player.cpp, player_starts.cpp, player_moves.cpp) ----
    // What the controls ask in this update, and the update's speeds.
    struct PlayPad {
        bool up, right, down, left, grab, jumpLeft, jumpRight;
        bool gripping;      // holding a grip or bar in the player's cell
    } Pad;
    float PlaySpeed;        // tiles per update of a walk, climb or slide
    int32_t JumpTicks;      // jump ticks run this update
    void DoGame();
    // The one way into a move state. The move clock (MoveTick) is set only
    // with a tick given; otherwise it keeps what it holds (a spring stopped
    // by a ceiling leaves the rows not yet risen there for the next jump).
    void EnterMove(int state);
    void EnterMove(int state, float tick);
    // The one way to end a level: sets the outcome, finishes the move and
    // plays the sound (pitch 1), unless the level has ended already; only
    // the exit may still turn a death in the same update into a finish.
    // Gives whether it ended the level.
    enum { kNoSound = -1 };
    bool EndLevel(int outcome, int sound);
    void SamplePlayControls();
    void SetPlaySpeed();
    int NearType(int k);
    int PlayerCellX();
    int PlayerCellY();
    void ResetPermissions();
    void WorkOutPermissions();
    void StartMoves();
    void StartSlide();
    void StartClimb();
    bool Pressed(int dir);               // left (dir < 0) or right held
    bool StartPushOrPull();
    bool MoveBlock(int fromX, int toX, int y, int dir, int mode);
    bool IsStillBlock(int x, int y);
    bool IsObjectFree(int x, int y);
    bool ReadyToJump();
    void StartJump(int dir, bool freshClock);
    void StartSeparateJumps();
    void StartFacingJump();
    void StartWalk(int dir);
    void StartTurn();
    void StartCarried();
    void AdvanceMove();
    void MoveStepIdle();
    void MoveStepWalk();
    void MoveStepClimb();
    void MoveStepFall();
    void MoveStepJump();
    void JumpTop();
    void MoveStepTurn();
    void MoveStepFinished();
    void MoveStepSlide();
    void MoveStepSpring();
    void SpringSideStep();
    void MoveStepTeleport();
    void DrawPlayer();
    void OutcomeStep();

    // ---- tile interactions at the player (interactions.cpp) ----
    void TileRules();
    void TeleportFrom(int x, int y);
    void LightMinesAround(int x, int y);
    void PickUpKeys(int x, int y);
    void OpenGates(int x, int y);
    void PressSwitchOrPlunger(int x, int y);
    void LaunchSpring(int x, int y);
    void CollectSphere(int x, int y);
    void EndingRules();
    void LeavingRules();

    // ---- key inventory (inventory.cpp) ----
    int AddInv(int key);
    int UseInv(int key);

    // ---- heads-up display and exit burst (hud.cpp) ----
    void DrawHud();
    void PlaceHud();
    void ExitBurst();

    // ---- tutorial hints (hints.cpp), intro card (intro_card.cpp), giving up (give_up.cpp) ----
    void TutorialHints();
    void IntroCard();
    void GiveUp();
};

extern MyGame ThisGame;

// Host name of the level-sharing server (online.cpp): the build's setting;
// tests point it at the loopback address.
extern std::string LevelServerHost;
