// The framework's input calls: the poll with its hot-key switches and the
// screenshot name, and thin, range-checked readers of the back end's input
// tables.
#include <cstring>

#include "VorlCore.h"

int32_t UpdateCountLive = 0;

// Set once the screenshot name was found too long, so the log says it once.
static bool ScreenshotNameTooLongLogged = false;

static bool FlagInRange(int flag) { return flag >= 0 && flag <= 127; }
static bool ControlInRange(int n) { return n >= 0 && n < kControls; }
static bool PointerInRange(int i) { return i >= 0 && i < 10; }

// Joystick j counts only while present and seen at rest.
static bool JoyCounts(int j) {
    return j >= 0 && j < kJoysticks && ASys.Joy[j][JoyPresent] == 1.0f && ASys.Joy[j][JoyRestSeen] == 1.0f;
}

// Flips a switch on the press edge of its key: holding the key flips it once.
static void ToggleOnPress(int flag, int32_t& latch, int32_t& value) {
    if (ASys.Button[flag] == 0) latch = 0;
    if (ASys.Button[flag] == 1 && latch == 0) {
        latch = 1;
        value = 1 - value;
    }
}

void VorlCore::PollInput(int invertY) {
    UpdateCountLive += 1;
    int64_t now = Mills();
    if (now >= static_cast<int64_t>(UpdateSec) + 1000 || now <= static_cast<int64_t>(UpdateSec) - 1000) {
        UpdateSec = static_cast<int32_t>(now);
        UpdateCount = UpdateCountLive;
        UpdateCountLive = 0;
    }
    ASys.PollInputB(invertY);
    ToggleOnPress(FlagF1, DebugToggle, DebugMode);
    ToggleOnPress(FlagF2, ScreenshotToggle, ScreenshotMode);
    if (ASys.Button[FlagQuit] == 1) GameBreak = 1;
    Active = ASys.Button[FlagFocus];
    NameNextScreenshot();
}

// The path of the next screenshot. A path too long for ScreenshotName is not
// cut (a cut path can name another file): the name is left empty, which the
// screenshot code reads as "save nothing", and the log says so once.
void VorlCore::NameNextScreenshot() {
    std::string stamp = DateTime_fileb();
    const char* name = fstr("%s/Screenshot_%i_%s.png", home, GameNum, stamp.c_str());
    size_t n = strlen(name);
    if (n >= sizeof ASys.ScreenshotName) {
        ASys.ScreenshotName[0] = 0;
        if (!ScreenshotNameTooLongLogged) Debuglog("Screenshot path too long, screenshots are off");
        ScreenshotNameTooLongLogged = true;
        return;
    }
    memcpy(ASys.ScreenshotName, name, n + 1);
}

// The pad's equivalent of a fixed flag, held on joystick j.
static bool PadHoldsFlag(int j, int flag) {
    const float* block = ASys.Joy[j];
    const float* axis = block + JoyAxisBase;
    switch (flag) {
        case FlagUp: return block[10] > 0.5f || axis[1] < -0.5f;
        case FlagLeft: return block[13] > 0.5f || axis[0] < -0.5f;
        case FlagRight: return block[11] > 0.5f || axis[0] > 0.5f;
        case FlagDown: return block[12] > 0.5f || axis[1] > 0.5f;
        case FlagEnter: return block[7] > 0.5f;
        case FlagEscape: return block[6] > 0.5f;
        default: break;
    }
    if (flag >= FlagButton1 && flag <= FlagButton6) return block[flag - FlagButton1] > 0.5f;
    return false;
}

int32_t VorlCore::PlayKey(int flag) {
    if (!FlagInRange(flag)) return 0;
    if (MixJoy == 1)
        for (int j = 0; j < kJoysticks; j++)
            if (JoyCounts(j) && PadHoldsFlag(j, flag)) return 1;
    return ASys.Button[flag];
}

int32_t VorlCore::PlayKeyAll(int flag) { return PlayKey(flag); }

float VorlCore::Joy(int n) { return ControlInRange(n) ? ASys.Keyv[n] : 0.0f; }

int32_t VorlCore::KeyValue(int control, int row) {
    if (!ControlInRange(control) || row < 0 || row >= kBindingRows) return 0;
    return ASys.redef[row][control];
}

void VorlCore::SetKey(int control, int code) { ASys.DefineKey(control, code); }
int VorlCore::GetKey() { return ASys.AnyKey(); }
void VorlCore::LockForGet() { ASys.LockAll(); }
void VorlCore::FlushKeys() { ASys.ClearKeys(); }
std::string VorlCore::KeyName(int code) { return ASys.ButtonName(code); }

// ---- joysticks ----

float VorlCore::StickX() {
    float sum = 0.0f;
    for (int j = 0; j < kJoysticks; j++)
        if (JoyCounts(j)) sum += ASys.Joy[j][JoyAxisBase];
    return sum;
}

float VorlCore::StickY() {
    float sum = 0.0f;
    for (int j = 0; j < kJoysticks; j++)
        if (JoyCounts(j)) sum += ASys.Joy[j][JoyAxisBase + 1];
    return sum;
}

int VorlCore::JoyDown(int n) { return JoyDown(n, 0); }

int VorlCore::JoyDown(int n, int j) {
    if (n < 0 || n > 99 || !JoyCounts(j)) return 0;
    return ASys.Joy[j][n] > 0.5f ? 1 : 0;
}

float VorlCore::JoyAxis(int n) { return JoyAxis(n, 0); }

float VorlCore::JoyAxis(int n, int j) {
    if (n < 0 || n > 47 || !JoyCounts(j)) return 0.0f;
    return ASys.Joy[j][JoyAxisBase + n];
}

// ---- pointers ----

static float PointerField(int i, int field) { return PointerInRange(i) ? ASys.Touch[i][field] : 0.0f; }

float VorlCore::MouseX() { return MouseX(0); }
float VorlCore::MouseX(int i) { return PointerField(i, PointerX); }
float VorlCore::MouseY() { return MouseY(0); }
float VorlCore::MouseY(int i) { return PointerField(i, PointerY); }
int VorlCore::MouseDown() { return MouseDown(0); }
int VorlCore::MouseDown(int i) { return static_cast<int>(PointerField(i, PointerDown)); }
int VorlCore::MouseDown_Alt() { return MouseDown_Alt(0); }
int VorlCore::MouseDown_Alt(int i) { return static_cast<int>(PointerField(i, PointerDownAlt)); }
int VorlCore::MouseHeld() { return MouseHeld(0); }
int VorlCore::MouseHeld(int i) { return static_cast<int>(PointerField(i, PointerHeld)); }

float VorlCore::TouchX() { return MouseX(0); }
float VorlCore::TouchX(int i) { return MouseX(i); }
float VorlCore::TouchY() { return MouseY(0); }
float VorlCore::TouchY(int i) { return MouseY(i); }
int VorlCore::TouchDown() { return MouseDown(0); }
int VorlCore::TouchDown(int i) { return MouseDown(i); }
int VorlCore::TouchDown_Alt() { return MouseDown_Alt(0); }
int VorlCore::TouchDown_Alt(int i) { return MouseDown_Alt(i); }
int VorlCore::TouchHeld() { return MouseHeld(0); }
int VorlCore::TouchHeld(int i) { return MouseHeld(i); }

int VorlCore::mdall() {
    for (int i = 0; i < 10; i++)
        if (ASys.Touch[i][PointerDown] != 0.0f) return 1;
    return 0;
}

// A pointer at or below 0 on both axes is absent.
static bool PointerPresent(int i) { return ASys.Touch[i][PointerX] > 0.0f || ASys.Touch[i][PointerY] > 0.0f; }

int VorlCore::MouseIn(float x, float y, float w, float h) {
    for (int i = 0; i < 10; i++) {
        float px = ASys.Touch[i][PointerX], py = ASys.Touch[i][PointerY];
        if (PointerPresent(i) && px >= x && px <= x + w && py >= y && py <= y + h) return i + 1;
    }
    return 0;
}

int VorlCore::MouseIn_Centered(float x, float y, float w, float h) { return MouseIn(x - w / 2, y - h / 2, w, h); }

int VorlCore::MouseIn_Radius(float x, float y, float r) {
    for (int i = 0; i < 10; i++) {
        float dx = ASys.Touch[i][PointerX] - x, dy = ASys.Touch[i][PointerY] - y;
        if (PointerPresent(i) && dx * dx + dy * dy <= r * r) return i + 1;
    }
    return 0;
}

void VorlCore::BumpCursor() { ASys.BumpCursorSys(); }

int VorlCore::ButtonOver(int slot, float x, float y, int frame) {
    if (slot < 0 || slot > 99) return 0;
    DrawImg(slot, x, y, frame);
    // The draw size is kept divided by ViewScale; the button's side is the
    // sprite edge times the size as the game set it.
    float side = static_cast<float>(ASys.iFramesSquare[slot]) * ASys.DrawSet[DS_SizeX] * ViewScale;
    return MouseIn_Centered(x, y, side, side);
}

int VorlCore::Button(int slot, float x, float y, int frame) {
    int r = ButtonOver(slot, x, y, frame);
    if (r > 0 && ASys.Touch[r - 1][PointerDown] == 0.0f) return 0;
    return r;
}
