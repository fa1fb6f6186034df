// A game: one pack from its first level, three spare lives, and after each
// level the next one, a retry, the end of the game, the award for a finished
// built-in pack, or the way back to the editor after a test play.
#include "MyGame.h"

static const int kSpareLives = 3;
static const int kAwardInputDelay = 120;     // updates before the award screen listens
static const int kLastBuiltInPack = 24;      // its award plays the ending music
static const float kPackDoneVolume = 0.6f;
static const float kEndingFirstBeat = 20.0f;

void MyGame::LoadGame() {
    Settings[PlayCount] += 1;
    Lives = kSpareLives;
    // The press that started the game must not act in the level.
    LockKeys();
    GetLev(CurPackSet, CurPack, 0);
    EditState = EditNone;
}

void MyGame::AfterLevel() {
    AwardDelay = 0;
    if (EditState == EditNone) {
        if (StageResult > 0) LevelCleared();
        else if (StageResult < 0) LevelFailed();
        StageResult = 0;
    } else if (EditState > 0) {
        // A test play, won or lost, goes back to the editor on the same level.
        SubMode = SubModeEdit;
        EditState = EditEditing;
        GameMode = ModePlay;
        ReloadLevel();
    }
}

// The pack's result only ever grows through play.
void MyGame::LevelCleared() {
    CurLevel += 1;
    if (GetScore(SelectedPack) < CurLevel) SetScore(SelectedPack, CurLevel);
    if (CurLevel >= kPackLevels) {
        PackFinished();
        return;
    }
    GameMode = ModePlay;
    ReloadLevel();
}

void MyGame::PackFinished() {
    AwardDelay = kAwardInputDelay;
    switch (CurPackSet) {
        case PackSetOwn:
            // The row checks let a later load of the unchanged pack keep its result.
            AddChecksums();
            GameMode = ModeMenu;
            Save();
            break;
        case PackSetOnline:
            GameMode = ModeMenu;
            Save();
            break;
        case PackSetBuiltIn:
            if (CurPack == kLastBuiltInPack) PlayMusic("E.ogg");
            else PlaySFX(SoundPackDone, 1.0f, kPackDoneVolume);
            GameMode = ModeAward;
            EndingStage = 0;
            EndingClock = 0;
            EndingNextBeat = kEndingFirstBeat;
            break;
        default:
            break;
    }
}

// Each failure costs a spare life and replays the level; one with none left
// ends the game.
void MyGame::LevelFailed() {
    Lives -= 1;
    if (Lives < 0) {
        GameMode = ModeMenu;
        Save();
        return;
    }
    GameMode = ModePlay;
    ReloadLevel();
}
