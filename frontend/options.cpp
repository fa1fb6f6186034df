// The options page: a scrolling list of rows rebuilt every update. Each row
// is one call that draws it, handles its own input and says whether it was
// activated. Settings change at once (the main loop reads the volumes and the
// overscan every pass); leaving the page arms a save of the settings.
#include "MyGame.h"

// Thresholds of this page: act above kPress, let go below kRelease.
static const float kPress = 0.5f;
static const float kRelease = 0.3f;

// Layout, in canvas units.
static const int kListTop = 64;          // layout position of the first item
static const int kRowPitch = 86;         // a row's share of the list
static const int kLabelPitch = 56;       // a label's share of the list
static const int kScrollBand = 80;       // the selected row is kept this far inside the screen
static const int kAutoScrollStep = 16;   // units per update while a row is scrolled into view
static const int kDrawMargin = 128;      // rows this far off screen are not drawn
static const float kRowW = 400, kRowH = 32;
static const float kFrameGrow = 4;       // the outer box is this much larger than the inner
static const float kLift = 8;            // the selected row lifts up and left by this much
static const float kLiftGrow = 6;        // and its outer box grows by this much
static const float kSliderWidth = 320;   // the span of a slider's dots
static const float kCornerMark = 8;      // the white squares on the screen's corners

// The press latch while the list is being dragged.
static const int kDragging = -1;

// An action row holds no setting.
static const int kNoSetting = -1;

// The rows in order; the list builds exactly these.
enum OptionRow {
    RowBack, RowSfxVolume, RowMusicVolume, RowOnlineName, RowFullscreen, RowMotion,
    RowOverscan, RowController, RowInvertY, RowDebugStats, kOptionRows
};

static bool HoldsSetting(int setting) { return setting >= 0 && setting < kSettings; }

void MyGame::Options() {
    // The name entry uses the same index as its text cursor.
    if (OptionSelected < 0) OptionSelected = 0;
    if (OptionSelected > kOptionRows - 1) OptionSelected = kOptionRows - 1;
    AddPlatBG();
    ResetDraw();
    OptionsLayoutY = kListTop;
    OptionCount = 0;
    OptionsList();
    ResetDraw();
    OptionsKeys();
    OptionsPointer();
}

void MyGame::OptionsList() {
    // The list is still built in the update that leaves, so the row count
    // and with it the selection stay as they were for the next visit.
    if (PlayKey(FlagEscape)) LeaveOptions();   // Escape leaves without a sound
    if (AddToggleOption(kNoSetting, 0, "Back", "Return", "Return") == 1) LeaveOptions();
    AddOptionLabel("Sound");
    AddLinearOption(SfxVolumeSetting, 1, "SFX Volume", 10);
    AddLinearOption(MusicVolumeSetting, 2, "Music Volume", 10);
    AddOptionLabel("Player");
    std::string name = ShowName();
    if (AddToggleOption(kNoSetting, 10, "Online Name", name, name) == 1) {
        MenuPage = PageEnterYourName;
        LockKeys();
        OptionSelected = 0;   // the name's text cursor starts at its first box
    }
    AddOptionLabel("Screen");
    if (AddToggleOption(kNoSetting, 3, "Fullscreen [F11]", "Switch", "Switch") == 1) {
        FlipFullscreen();
        LockKeys();
    }
    AddToggleOption(MotionReductionSetting, 11, "Motion Reduction", "Normal", "Less Motion");
    AddLinearOption(OverscanSetting, 3, "Overscan", 10);
    AddOptionLabel("Input");
    if (AddToggleOption(kNoSetting, 7, "Controller", "Define", "Define") == 1) OpenRedefineKeys();
    AddToggleOption(InvertYSetting, 8, "Invert Thumbstick Y", "Normal", "Inverted");
    AddOptionLabel("System");
    if (AddToggleOption(DebugStatsSetting, 6, "Debug Stats [F1]", "Off", "On") == 1)
        DebugMode = Settings[DebugStatsSetting];
    DrawCornerMarks();
}

void MyGame::LeaveOptions() {
    MenuPage = PageNone;
    LockKeys();
    Save();
}

// A quarter of a white square shows in each corner of the canvas.
void MyGame::DrawCornerMarks() {
    ResetDraw();
    SetCol(255, 255, 255, 1);
    Rect(0, 0, kCornerMark, kCornerMark);
    Rect(0, ScreenH, kCornerMark, kCornerMark);
    Rect(ScreenW, 0, kCornerMark, kCornerMark);
    Rect(ScreenW, ScreenH, kCornerMark, kCornerMark);
}

// Up and down move the selection; control 9 leaves the page.
void MyGame::OptionsKeys() {
    if (Joy(CtrlUp) < kRelease && Joy(CtrlDown) < kRelease) KeyLatch[LatchOptionsMove] = 0;
    if (Joy(CtrlLeft) < kRelease && Joy(CtrlRight) < kRelease) KeyLatch[LatchOptionsSlider] = 0;
    if (Joy(CtrlUp) > kPress && KeyLatch[LatchOptionsMove] == 0) {
        KeyLatch[LatchOptionsMove] = 1;
        OptionSelected -= 1;
        PlaySFX(SoundMove, 1.5f);
    }
    if (Joy(CtrlDown) > kPress && KeyLatch[LatchOptionsMove] == 0) {
        KeyLatch[LatchOptionsMove] = 1;
        OptionSelected += 1;
        PlaySFX(SoundMove, 1.5f);
    }
    if (OptionSelected > OptionCount - 1) OptionSelected = OptionCount - 1;
    if (OptionSelected < 0) OptionSelected = 0;

    if (Joy(CtrlBack) < kRelease) KeyLatch[LatchOptionsBack] = 0;
    if (Joy(CtrlBack) > kPress && KeyLatch[LatchOptionsBack] == 0 && MenuPage == PageOptions) {
        LeaveOptions();
        PlaySFX(SoundConfirm);
    }
}

// Pointer latches and dragging the list. A press that a row took (press
// latch 1) never drags; while a drag runs (press latch -1) no row reacts.
void MyGame::OptionsPointer() {
    for (int i = 0; i < 10; i++)
        if (!PagePointerDown(i)) TouchLatch[LatchPointer + i] = 0;
    if (!MouseDownAll) return;
    if (KeyLatch[LatchOptionsPress] != 0 && KeyLatch[LatchOptionsPress] != kDragging) return;
    int pointerY = static_cast<int>(MouseY());
    if (KeyLatch[LatchOptionsPress] == 0) OptionsDragY = pointerY;
    KeyLatch[LatchOptionsPress] = kDragging;
    OptionsScroll = static_cast<int>(MouseY() - static_cast<float>(OptionsDragY) + static_cast<float>(OptionsScroll));
    OptionsDragY = pointerY;
}

void MyGame::AddOptionLabel(const std::string& text) {
    float y = static_cast<float>(OptionsLayoutY + OptionsScroll);
    if (RowOnScreen(y)) {
        ResetDraw();
        SetSize(0.7f);
        Text(ScreenW / 2 - 224, y, text, 0);
        SetSize(1);
    }
    OptionsLayoutY += kLabelPitch;
}

// Whether pointer i is down, read the same way all through the page: the
// mouse (pointer 0) by the update's sample, taken before the poll. Its own
// record is already the poll's, one update ahead in a new press: a row that
// took the press from the record while its latch let go by the sample would
// be selected and act in the same click.
bool MyGame::PagePointerDown(int i) { return i == 0 ? MouseDownAll != 0 : MouseDown(i) != 0; }

bool MyGame::RowOnScreen(float y) { return y >= -(kDrawMargin - 1) && y < ScreenH + kDrawMargin; }

// What every row does before its own content: scroll itself into view when
// selected, draw its boxes, icon and label, and see whether it is pressed.
MyGame::OptionRowPlace MyGame::BeginOptionRow(int icon, const std::string& label) {
    OptionRowPlace row;
    row.x = static_cast<float>(static_cast<int>(ScreenW / 2));
    row.y = static_cast<float>(OptionsLayoutY + OptionsScroll);
    row.selected = OptionSelected == OptionCount;
    row.pressed = false;
    row.visible = RowOnScreen(row.y);
    if (row.selected) {
        if (row.y <= kScrollBand - 1) OptionsScroll += kAutoScrollStep;
        if (row.y > ScreenH - kScrollBand) OptionsScroll -= kAutoScrollStep;
    }
    if (!row.visible) return row;
    ResetDraw();
    SetCol(0, 0, 0, 0.5f);
    Rect(row.x + 1, row.y + 1, kRowW + kFrameGrow, kRowH + kFrameGrow);
    float grow = 0, brightness = 0.15f;
    if (row.selected) {
        row.x -= kLift;
        row.y -= kLift;
        grow = kLiftGrow;
        brightness = 0.35f;
    }
    row.pressed = PagePointerDown(0) && MouseIn_Centered(row.x, row.y, kRowW, kRowH);
    const float hue = static_cast<float>(OptionsLayoutY);
    InkRot(hue);
    SetAlpha(0.5f);
    Rect(row.x, row.y, kRowW + kFrameGrow + grow, kRowH + kFrameGrow + grow);
    InkRot(hue, 1, brightness);
    SetAlpha(0.5f);
    Rect(row.x, row.y, kRowW, kRowH);
    SetCol(255, 255, 255, 1);
    DrawImg(ImageOptions, row.x - 182, row.y, icon);
    SetSize(0.7f);
    Text(row.x - 196, row.y - 28, label, 0);
    SetSize(1);
    return row;
}

// A first click on a row selects it, the second acts on it.
void MyGame::ClickToSelect(const OptionRowPlace& row) {
    if (!row.selected && row.pressed && KeyLatch[LatchOptionsPress] == 0) {
        KeyLatch[LatchOptionsPress] = 1;
        OptionSelected = OptionCount;
        PlaySFX(SoundMove, 1.5f);
    }
    if (Joy(CtrlButton1) <= kPress && !PlayKeyAll(FlagEnter) && Joy(CtrlButton2) < kRelease && !MouseDownAll)
        KeyLatch[LatchOptionsPress] = 0;
}

void MyGame::EndOptionRow() {
    OptionsLayoutY += kRowPitch;
    OptionCount += 1;
}

// Button 1, button 2 or the confirm key.
bool MyGame::OptionConfirmHeld() { return Joy(CtrlButton1) > kPress || PlayKeyAll(FlagEnter) || Joy(CtrlButton2) > kPress; }

int MyGame::AddToggleOption(int setting, int icon, const std::string& label, const std::string& caption0,
                            const std::string& caption1) {
    const bool holds = HoldsSetting(setting);
    OptionRowPlace row = BeginOptionRow(icon, label);
    if (row.visible) {
        const bool on = holds && Settings[setting] == 1;
        Text(row.x, row.y, on ? caption1 : caption0, 1);
    }
    ClickToSelect(row);
    int result = -1;
    if (row.selected && (OptionConfirmHeld() || row.pressed) && KeyLatch[LatchOptionsPress] == 0) {
        KeyLatch[LatchOptionsPress] = 1;
        KeyLatch[LatchOptionsSlider] = 1;
        if (holds) Settings[setting] = 1 - Settings[setting];
        PlaySFX(SoundConfirm);
        result = 1;
    }
    EndOptionRow();
    return result;
}

int MyGame::AddLinearOption(int setting, int icon, const std::string& label, int max) {
    OptionRowPlace row = BeginOptionRow(icon, label);
    if (!HoldsSetting(setting) || max < 1) {
        EndOptionRow();
        return -1;
    }
    int32_t& value = Settings[setting];
    const float step = kSliderWidth / static_cast<float>(max + 1);
    if (row.visible) {
        for (int k = 0; k <= max; k++) {
            const float dotX = row.x - kSliderWidth / 2 + step * static_cast<float>(k + 1);
            Text(dotX, row.y, ".", 1);
            if (value == k) Text(dotX, row.y, "|", 1);
            if (row.pressed && row.selected && KeyLatch[LatchOptionsPress] == 0 &&
                MouseIn_Centered(dotX, row.y, step, kRowH) && value != k) {
                value = k;
                PlaySFX(SoundMove, 1.0f);
            }
        }
    }
    if (row.selected && KeyLatch[LatchOptionsPress] == 0 && OptionConfirmHeld()) {
        value = value > 0 ? 0 : max;
        KeyLatch[LatchOptionsPress] = 1;
        PlaySFX(SoundMove, 1.0f);
    }
    if (row.selected && KeyLatch[LatchOptionsSlider] == 0) {
        if (Joy(CtrlLeft) > kPress) {
            if (value > 0) value -= 1;
            KeyLatch[LatchOptionsSlider] = 1;
            PlaySFX(SoundMove, 1.0f);
        } else if (Joy(CtrlRight) > kPress) {
            if (value < max) value += 1;
            KeyLatch[LatchOptionsSlider] = 1;
            PlaySFX(SoundMove, 1.0f);
        }
    }
    ClickToSelect(row);
    EndOptionRow();
    return -1;
}
