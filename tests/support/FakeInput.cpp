/*
 * A fake input source whose answers all come from one file-level FakeState that the tests write
 * through FakeInput. The constructor resets that state and installs the free functions below as
 * the back end's InputSource. It also sets owner to the new object, so out-of-range key queries
 * and cursor moves are recorded there. The destructor clears owner and puts GLFW input back.
 * Constructing a second FakeInput resets the shared state and takes owner over.
 */
#include "FakeInput.h"

#include "VorlSys.h"

namespace {
struct FakeState {
    bool keys[512] = {};
    bool mouse[8] = {};
    double cx = 0, cy = 0;
    bool focused = true, close = false;
    bool present[kJoysticks] = {};
    std::string name[kJoysticks];
    std::vector<float> axes[kJoysticks];
    std::vector<unsigned char> buttons[kJoysticks];
    int monW = 1920, monH = 1080;
    FakeInput* owner = nullptr;
};
FakeState S;

bool FakeKeyDown(int key) {
    // Codes outside 32..348 are counted on the owner and always read as up.
    if (key < 32 || key > 348) {
        if (S.owner) S.owner->keyQueries++;
        return false;
    }
    return S.keys[key];
}
bool FakeMouseDown(int b) { return b >= 0 && b < 8 && S.mouse[b]; }
void FakeCursorPos(double* x, double* y) {
    *x = S.cx;
    *y = S.cy;
}
bool FakeFocused() { return S.focused; }
bool FakeCloseRequested() { return S.close; }
bool FakeJoyPresent(int j) { return j >= 0 && j < kJoysticks && S.present[j]; }
const char* FakeJoyName(int j) { return S.name[j].c_str(); }
const float* FakeJoyAxes(int j, int* n) {
    *n = static_cast<int>(S.axes[j].size());
    // A joystick with no axes reports a count of 0 and a null pointer.
    return S.axes[j].empty() ? nullptr : S.axes[j].data();
}
const unsigned char* FakeJoyButtons(int j, int* n) {
    *n = static_cast<int>(S.buttons[j].size());
    return S.buttons[j].empty() ? nullptr : S.buttons[j].data();
}
bool FakeMonitorMode(int* w, int* h) {
    // A monitor of zero or negative size reports no video mode and leaves w and h as they were.
    if (S.monW <= 0 || S.monH <= 0) return false;
    *w = S.monW;
    *h = S.monH;
    return true;
}
void FakeSetCursor(double x, double y) {
    if (S.owner) {
        S.owner->setX = x;
        S.owner->setY = y;
    }
}
void FakePump() {}
}  // namespace

FakeInput::FakeInput() {
    // The reset comes before installing, so nothing from an earlier fake carries over.
    S = FakeState();
    S.owner = this;
    InputSource = {FakeKeyDown,    FakeMouseDown, FakeCursorPos,  FakeFocused,     FakeCloseRequested, FakeJoyPresent,
                   FakeJoyName,    FakeJoyAxes,   FakeJoyButtons, FakeMonitorMode, FakeSetCursor,      FakePump};
}
FakeInput::~FakeInput() {
    S.owner = nullptr;
    VorlUseGlfwInput();
}
void FakeInput::Key(int code, bool held) {
    if (code >= 0 && code < 512) S.keys[code] = held;
}
void FakeInput::Mouse(int button, bool held) { S.mouse[button] = held; }
void FakeInput::Cursor(double x, double y) {
    S.cx = x;
    S.cy = y;
}
void FakeInput::Focus(bool focused) { S.focused = focused; }
void FakeInput::Close(bool requested) { S.close = requested; }
void FakeInput::PlugJoy(int j, int axes, int buttons, const std::string& name) {
    S.present[j] = true;
    S.name[j] = name;
    S.axes[j].assign(static_cast<size_t>(axes), 0.0f);
    S.buttons[j].assign(static_cast<size_t>(buttons), 0);
}
void FakeInput::UnplugJoy(int j) { S.present[j] = false; }
// at throws for an axis or button index beyond what PlugJoy gave that joystick.
void FakeInput::Axis(int j, int a, float value) { S.axes[j].at(static_cast<size_t>(a)) = value; }
void FakeInput::JoyButton(int j, int b, bool held) { S.buttons[j].at(static_cast<size_t>(b)) = held ? 1 : 0; }
void FakeInput::Monitor(int w, int h) {
    S.monW = w;
    S.monH = h;
}
