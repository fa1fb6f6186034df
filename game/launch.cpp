// Start-up of the game object, and the asset loader that runs one step per
// update until every asset is in its slot.
#include "MyGame.h"

#include <cstdio>
#include <cstring>

#include "loader.h"

MyGame ThisGame;

// The scrambler keyword: 45 printable characters of our own choosing.
static const char kScrambleKeyword[] = "Vq7#Lm2!Rz9@Tw4$Kp8%Xc3^Nb6&Hf1*Jd5(Gs0)Ye+Ua";
static_assert(sizeof kScrambleKeyword - 1 == 45, "the keyword holds 45 characters");

// The verse of the ending marquee. The marquee reads six lines padded to 33
// characters, each ended by '|', then the last two lines joined by four
// spaces and the end mark '['.
enum { kVerseWidth = 33 };
static constexpr const char* kVerseLines[6] = {
    "Up the ladders, over gates,",
    "past the darts and sleeping mines",
    "every sphere is gathered in",
    "and the last exit swings wide.",
    "Twenty-five outfits on the rail,",
    "one tower climbed, top to toe.",
};
static const char kVerseTail1[] = "Rest now, brave one,";
static const char kVerseTail2[] = "and thank you for climbing with us.";
static_assert(sizeof kVerseTail1 - 1 == 20, "the second-last verse line holds 20 characters");
static_assert(sizeof kVerseTail2 - 1 == 35, "the last verse line holds 35 characters");

// The padding would cut a longer line short without a word of warning.
static constexpr size_t VerseLength(const char* s) { return *s ? 1 + VerseLength(s + 1) : 0; }
static constexpr bool VerseLinesFit() {
    for (const char* line : kVerseLines)
        if (VerseLength(line) > kVerseWidth) return false;
    return true;
}
static_assert(VerseLinesFit(), "every padded verse line fits its 33 characters");

void MyGame::SetEndingText() {
    std::string text = "\t";
    for (const char* line : kVerseLines) {
        std::string padded(line);
        padded.resize(kVerseWidth, ' ');
        text += padded + "|";
    }
    text += std::string(kVerseTail1) + "    " + kVerseTail2 + "[";
    snprintf(EndingText, sizeof EndingText, "%s", text.c_str());
}

void MyGame::SetHome(const char* programPath) {
    // The home folder is the folder part of the program path: everything
    // before the last slash or backslash, or "." when there is none.
    snprintf(home, sizeof home, ".");
    if (!programPath) return;
    const char* cut = nullptr;
    for (const char* p = programPath; *p; p++)
        if (*p == '/' || *p == '\\') cut = p;
    if (!cut) return;
    size_t n = static_cast<size_t>(cut - programPath);
    if (n >= sizeof home) {
        // A folder too long to hold would name another folder if cut.
        Debuglog("Home folder too long, using the current folder");
        return;
    }
    memcpy(home, programPath, n);
    home[n] = 0;
}

void MyGame::SetDefaultSettings() {
    for (int32_t& s : Settings) s = 0;
    Settings[SfxVolumeSetting] = 7;
    Settings[MusicVolumeSetting] = 7;
    Settings[InvertYSetting] = 1;
    Settings[SaveFileTag] = 2;
}

// Everything before the loop: framework, settings, files, loader and the
// first save; then the loop runs until the program quits.
void MyGame::Launch(const char* programPath) {
    SetHome(programPath);
    SetEndingText();
    Begin(575, "Torvane 2018");
    SetKeyword(kScrambleKeyword);
    ThemeCount = 14;
    Smooth(0);
    SetDefaultSettings();
    KeyDefaults();
    LevelEdited = 0;
    CurPackSet = PackSetNone;
    CurPack = -1;
    CurLevel = 0;
    Load();
    DebugMode = Settings[DebugStatsSetting];
    LoadTo = 1;
    GameMode = ModeMenu;
    SubMode = SubModeNone;
    MenuStage = 0;
    MenuPage = PageNone;
    LogoScale = 1.0f;
    FlushGame();
    NextUpdate = 0;
    NextRender = 0;
    Save();
    GameLoop();
}

// ---- the loader ----

void (*LoaderWatch)(int step, const LoaderAction& action) = nullptr;

static const LoaderAction kNothing = {LoadSkip, 0, nullptr, 0};

// Steps that do something; every step missing here does nothing and is not work.
struct LoaderEntry {
    int step;
    LoaderAction action;
};
static const LoaderEntry kLoaderTable[] = {
    {1, {LoadFontAction, ImageFont, "entplain", 32}},
    {2, {LoadImageAction, ImageLoadingLogo, "VorlLogo", 32}},
    {3, {LoadSoundAction, SoundStartUp, nullptr, 0}},
    {4, {PlaySoundAction, SoundStartUp, nullptr, 0}},
    {43, {LoadImageAction, ImageIcons, "icons", 64}},
    {44, {LoadImageAction, ImageParticles, "particles", 32}},
    {45, {LoadSoundAction, SoundPop, nullptr, 0}},
    {46, {LoadImageAction, ImageOptions, "options", 32}},
    {47, {LoadSoundAction, SoundMove, nullptr, 0}},
    {48, {LoadSoundAction, SoundConfirm, nullptr, 0}},
    {49, {LoadImageAction, ImageMenuBack, "menu_back", 512}},
    {50, {LoadIdle, 0, nullptr, 0}},
    {51, {LoadImageAction, ImageLogo, "logo", 1024}},
    {52, {MakeBufferAction, ImageTiledBackdrop, nullptr, 1024}},
    {53, {FillBackdropAction, ImageTiledBackdrop, nullptr, 0}},
    {54, {LoadIdle, 0, nullptr, 0}},
    {55, {LoadPackAction, PackSetOwn, nullptr, 0}},
    {56, {LoadPackAction, PackSetOnline, nullptr, 0}},
    {57, {LoadPackAction, PackSetBuiltIn, nullptr, 0}},
    {58, {DownloadAction, 0, nullptr, 0}},
    {60, {LoadImageAction, ImageSprites, "gfx", 8}},
    {61, {LoadImageAction, ImageTiles, "bg-1", kTileSheetCell}},
    {62, {LoadImageAction, ImageBackLayer, "back_bg-1", kBackLayerCell}},
    {63, {LoadSoundAction, SoundStep, nullptr, 0}},
    {64, {LoadSoundAction, SoundJump, nullptr, 0}},
    {65, {LoadSoundAction, SoundSphere, nullptr, 0}},
    {66, {LoadSoundAction, SoundClimb, nullptr, 0}},
    {67, {LoadSoundAction, SoundDeath, nullptr, 0}},
    {68, {LoadSoundAction, SoundHandOverHand, nullptr, 0}},
    {69, {LoadSoundAction, SoundPushPull, nullptr, 0}},
    {70, {LoadImageAction, ImageSwirl, "swirly", 64}},
    {71, {LoadImageAction, ImageRing, "ring", 64}},
    {72, {LoadSoundAction, SoundPlungerTick, nullptr, 0}},
    {80, {LoadSoundAction, SoundThunk, nullptr, 0}},
    {81, {LoadSoundAction, SoundSlide, nullptr, 0}},
    {82, {LoadSoundAction, SoundSpringHigh, nullptr, 0}},
    {83, {LoadSoundAction, SoundSpringLow, nullptr, 0}},
    {84, {LoadSoundAction, SoundDartShot, nullptr, 0}},
    {85, {LoadSoundAction, SoundDartHit, nullptr, 0}},
    {86, {LoadSoundAction, SoundKey, nullptr, 0}},
    {87, {LoadSoundAction, SoundGate, nullptr, 0}},
    {88, {LoadSoundAction, SoundFlame, nullptr, 0}},
    {89, {LoadSoundAction, SoundLanding, nullptr, 0}},
    {90, {LoadSoundAction, SoundExit, nullptr, 0}},
    {91, {LoadSoundAction, SoundFuse, nullptr, 0}},
    {92, {LoadSoundAction, SoundExplosion, nullptr, 0}},
    {93, {LoadSoundAction, SoundCardIn, nullptr, 0}},
    {94, {LoadSoundAction, SoundCardOut, nullptr, 0}},
    {95, {LoadSoundAction, SoundLowPop, nullptr, 0}},
    {99, {LoadSoundAction, SoundPackDone, nullptr, 0}},
    {100, {LoadImageAction, ImageStripes, "stripes", 60}},
    {101, {LoadImageAction, ImageHints, "tute", 32}},
};

// Loaded when loading ends.
static const LoaderAction kLoaderEndLoads[2] = {
    {LoadImageAction, ImageGridCells, "recterangea", 64},
    {LoadImageAction, ImageMenuButtons, "recterangeb", 64},
};

const LoaderAction& LoaderActionAt(int step) {
    for (const LoaderEntry& e : kLoaderTable)
        if (e.step == step) return e.action;
    return kNothing;
}

bool LoaderActionIsWork(const LoaderAction& a) { return a.kind != LoadSkip; }

void MyGame::RunLoaderAction(const LoaderAction& a) {
    switch (a.kind) {
        case LoadFontAction: LoadFont(a.slot, a.name); break;
        case LoadImageAction: LoadImg(a.slot, a.name, a.cell); break;
        case LoadSoundAction: LoadSFX(a.slot); break;
        case PlaySoundAction: PlaySFX(a.slot, 1.0f); break;
        case MakeBufferAction: CreateBuffer(a.slot, a.cell); break;
        case FillBackdropAction: MakePlatBG(); break;
        case LoadPackAction: LoadPack(a.slot, 0); break;
        case DownloadAction:
            // Puts the download's 70-second spacing behind us.
            LastLevelRequest = Mills() - 140000;
            DownloadHandler();
            break;
        default: break;
    }
}

// One loading step per update. The loading screen sees the counter after its
// increase, so it shows the values 2 to 103.
void MyGame::Loader() {
    const int step = LoadTo;
    const LoaderAction& action = LoaderActionAt(step);
    RunLoaderAction(action);
    if (LoaderWatch) LoaderWatch(step, action);
    LoadTo++;
    LoadingScreen();
    if (LoadTo > kLoaderLastWork && !LoaderActionIsWork(action)) {
        LoadTo = 0;
        // The menu's buttons; "recterangeb" takes the loading screen's slot.
        for (const LoaderAction& end : kLoaderEndLoads) {
            RunLoaderAction(end);
            if (LoaderWatch) LoaderWatch(0, end);
        }
    }
}
