// The three name screens on the on-screen keyboard: the player's name (from
// the options page), and an own pack's author and name (from the editor).
// The player's name and the author edit the twelve codes in the settings;
// the pack name edits level 0's name field in the pack text. There is no
// cancel: leaving keeps every change.
#include "MyGame.h"

static const int kPlayerNameLength = 12;
static const float kDone = 0.4f;

// The row of boxes, in canvas units.
static const float kBoxPitch = 40;
static const float kBoxRowLeft = 220;   // the first box's centre, left of the screen's centre
static const float kBoxW = 36, kBoxH = 64;
static const float kPackRowScroll = 20;   // the pack-name row moves left by this per cursor step


// What a name screen edits and how it looks.
struct NameScreen {
    MyGame::NameTarget field;
    int length;
    const char* heading;
    const char* subheading;   // nullptr: none
};

static const NameScreen kPlayerScreen = {MyGame::FieldPlayerName, kPlayerNameLength, "Enter Your Name",
                                         "for Online Highscores"};
static const NameScreen kAuthorScreen = {MyGame::FieldPlayerName, kPlayerNameLength, "Enter Your Name", nullptr};
static const NameScreen kPackScreen = {MyGame::FieldPackName, kPackNameChars, "Name Your Level Pack", nullptr};

// ---- the fields ----

int MyGame::NameFieldCode(NameTarget field, int p) {
    if (field == FieldPlayerName) return NameCode(p);
    if (p < 0 || p >= kPackNameChars) return 0;
    char& ch = LevelData(0, p);
    if (static_cast<unsigned char>(ch) < ' ') ch = ' ';
    int code = Int64b(ch);
    return code >= 1 && code <= 63 ? code : 0;
}

// Every write is held to the field: a position outside it changes nothing.
void MyGame::SetNameFieldCode(NameTarget field, int p, int code) {
    if (field == FieldPlayerName) {
        SetNameCode(p, code);
        return;
    }
    if (p < 0 || p >= kPackNameChars) return;
    if (code < 0 || code > 63) code = 0;
    LevelData(0, p) = Char64b(code);
}

// ---- the screens ----

void MyGame::EnterYourName() { RunNameScreen(kPlayerScreen, false); }
void MyGame::EnterAuthorName() { RunNameScreen(kAuthorScreen, true); }
void MyGame::EnterLevelPackName() { RunNameScreen(kPackScreen, true); }

void MyGame::OpenPackNameEntry() {
    EditorEntry = EditorEntryPackName;
    OptionSelected = 0;
}

void MyGame::OpenAuthorEntry() {
    EditorEntry = EditorEntryAuthor;
    OptionSelected = 0;
}

void MyGame::RunNameScreen(const NameScreen& screen, bool forPack) {
    const int n = screen.length;
    // The cursor is the options page's row index: bring it into this field.
    if (OptionSelected < 0) OptionSelected = 0;
    if (OptionSelected > n - 1) OptionSelected = n - 1;

    AddPlatBG();
    ResetDraw();
    SetSize(1.5f);
    SetGradient(255, 255, 64, 1, 255, 128, 64, 1);
    Text(ScreenW / 2, 32, screen.heading, 1);
    if (screen.subheading) {
        SetSize(0.8f);
        SetGradient(64, 255, 255, 1, 64, 128, 255, 1);
        Text(ScreenW / 2, 64, screen.subheading, 1);
    }
    ResetDraw();

    const int code = OnscreenKeyboard();
    DrawNameBoxes(screen.field, n, screen.field == FieldPackName);
    // Just after a fresh start the cursor moves past the text already there;
    // the first frame still shows it where the opener put it.
    if (KeyboardState == KeyboardStarted) OptionSelected = CursorAfterText(screen.field, n);
    ApplyNameKey(screen.field, n, code);
    KeyboardState = KeyboardRunning;
    if (NameDonePressed(code)) FinishNameScreen(forPack);
}

void MyGame::DrawNameBoxes(NameTarget field, int n, bool scrolls) {
    const float y = ScreenH * 0.4f;
    const float left = ScreenW / 2 - kBoxRowLeft - (scrolls ? kPackRowScroll * static_cast<float>(OptionSelected) : 0);
    for (int i = 0; i < n; i++) {
        const float x = left + kBoxPitch * static_cast<float>(i);
        ResetDraw();
        if (i == OptionSelected) SetCol(0, 128, 0, 0.5f);
        else SetCol(0, 0, 0, 0.5f);
        Rect(x, y, kBoxW, kBoxH);
        SetCol(255, 255, 255, 1);
        SetSize(1);
        Text(x, y, std::string(1, Char64b(NameFieldCode(field, i))), 1);
    }
    ResetDraw();
}

// Just after the last character, but never past the field's last position
// (a full field puts the cursor on its last character).
int MyGame::CursorAfterText(NameTarget field, int n) {
    int cursor = 0;
    for (int p = 0; p < n; p++)
        if (NameFieldCode(field, p) != 0) cursor = p + 1;
    return cursor > n - 1 ? n - 1 : cursor;
}

void MyGame::ApplyNameKey(NameTarget field, int n, int code) {
    int& cursor = OptionSelected;
    if (code >= KeyCodeSpace && code <= 63) {
        SetNameFieldCode(field, cursor, code);
        cursor = (cursor + 1) % n;
    } else if (code == KeyCodeLeft) {
        cursor = (cursor + n - 1) % n;
    } else if (code == KeyCodeRight) {
        cursor = (cursor + 1) % n;
    } else if (code == KeyCodeDelete) {
        SetNameFieldCode(field, cursor, 0);
        if (cursor > 0) cursor -= 1;
        KeyLatch[LatchNameDone] = 1;
        PlaySFX(SoundConfirm, 0.5f);
    }
}

// Button 3 or 4, Escape, Enter, or the keyboard's "enter", once per press.
bool MyGame::NameDonePressed(int code) {
    const bool done = Joy(CtrlButton3) > kDone || Joy(CtrlButton4) > kDone || PlayKey(FlagEscape) != 0 ||
                      PlayKey(FlagEnter) != 0 || code == KeyCodeEnter;
    if (!done) {
        KeyLatch[LatchNameDone] = 0;
        return false;
    }
    return KeyLatch[LatchNameDone] == 0;
}

void MyGame::FinishNameScreen(bool forPack) {
    LockKeys();
    KeyboardState = KeyboardFresh;
    if (!forPack) {
        OptionSelected = 0;
        MenuPage = PageOptions;
        return;
    }
    EditorEntry = EditorEntryEditor;
    SaveMine();   // finishes a running settings save before it writes the pack file
}
