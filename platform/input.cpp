// Input polling: pointer, fixed action flags, hot keys and joysticks. Reads
// the devices only through the input source, and leaves the result in the
// tables of ASys.
#include <cmath>

#include "VorlSys.h"
#include "input_source.h"

int32_t Wireframe = 0;
float OverscanScaleX = 1.0f, OverscanScaleY = 1.0f;

// Press latches of the window hot keys: the switch runs once per press even
// when the key still reads as held after the window was re-created.
static bool FullSwitchHeld = false;
static bool ShapeHeld[8] = {};

void VorlSys::FlushKeys() {
    for (int i = 0; i < 127; i++) Button[i] = 0;
}

int32_t VorlSys::IsBut(int n) {
    if (n < 0 || n > 127) return 0;
    return Button[n];
}

void VorlSys::BumpCursorSys() {
    InputSource.SetCursorPos(CanvasWidth + 16, CanvasHeight / 2);
}

// Mouse state into pointer record 0, in canvas units.
static void PollPointer(VorlSys& sys) {
    float* p = sys.Touch[0];
    // Before the first frame the framebuffer size can be unknown; never divide by it then.
    float scale = sys.CanvasWidth > 0 ? sys.VirtualWidth / static_cast<float>(sys.CanvasWidth) : 1.0f;
    p[PointerDown] = InputSource.MouseButtonDown(0) ? 1.0f : 0.0f;
    p[PointerDownAlt] = InputSource.MouseButtonDown(1) ? 1.0f : 0.0f;
    p[PointerOldX] = p[PointerX];
    p[PointerOldY] = p[PointerY];
    p[PointerHeld] += 1.0f;
    if (p[PointerDown] == 0.0f) {
        p[PointerHeld] = 0.0f;
        p[PointerOldX] = -100.0f;
        p[PointerOldY] = -100.0f;
    }
    double cx = 0.0, cy = 0.0;
    InputSource.CursorPos(&cx, &cy);
    p[PointerX] = static_cast<float>(cx - sys.CanvasWidth / 2) * OverscanScaleX * scale + sys.offx;
    p[PointerY] = static_cast<float>(cy - sys.CanvasHeight / 2) * OverscanScaleY * scale + sys.offy;
    p[PointerDX] = p[PointerX] - p[PointerOldX];
    p[PointerDY] = p[PointerY] - p[PointerOldY];
    if (p[PointerOldX] < 0.0f) {
        p[PointerDX] = 0.0f;
        p[PointerDY] = 0.0f;
    }
}

// Sets flag to 1 when any of the keys (a list ending in 0) is held.
static void FlagFromKeys(VorlSys& sys, int flag, const int* keys) {
    for (; *keys; keys++)
        if (InputSource.KeyDown(*keys)) sys.Button[flag] = 1;
}

static void PollMovementAndButtons(VorlSys& sys) {
    static const int left[] = {263, 65, 324, 0}, right[] = {262, 68, 326, 0};
    static const int up[] = {265, 87, 328, 0}, down[] = {264, 83, 325, 322, 0};
    static const int b1[] = {90, 74, 32, 257, 327, 0}, b2[] = {88, 75, 341, 345, 329, 0};
    static const int b3[] = {67, 76, 340, 344, 0}, b4[] = {86, 73, 342, 346, 0};
    static const int b5[] = {66, 85, 0}, b6[] = {78, 79, 0};
    FlagFromKeys(sys, FlagLeft, left);
    FlagFromKeys(sys, FlagRight, right);
    FlagFromKeys(sys, FlagUp, up);
    FlagFromKeys(sys, FlagDown, down);
    FlagFromKeys(sys, FlagButton1, b1);
    FlagFromKeys(sys, FlagButton2, b2);
    FlagFromKeys(sys, FlagButton3, b3);
    FlagFromKeys(sys, FlagButton4, b4);
    FlagFromKeys(sys, FlagButton5, b5);
    FlagFromKeys(sys, FlagButton6, b6);
}

// F11 switches full screen once per press; a missing window or monitor
// leaves the flag set and switches nothing.
static void PollFullScreenKey(VorlSys& sys) {
    bool held = InputSource.KeyDown(300);
    if (held) sys.Button[FlagF11] = 1;
    int mw = 0, mh = 0;
    if (held && !FullSwitchHeld && sys.HasWindow() && InputSource.MonitorMode(&mw, &mh)) sys.FlipFull();
    FullSwitchHeld = held;
}

static void PollFunctionKeys(VorlSys& sys) {
    if (InputSource.KeyDown(299)) sys.Button[FlagF10] = 1;
    PollFullScreenKey(sys);
    Wireframe = 0;
    if (InputSource.KeyDown(298)) {
        sys.Button[FlagF9] = 1;
        Wireframe = 1;
    }
    if (InputSource.KeyDown(290)) sys.Button[FlagF1] = 1;
    if (InputSource.KeyDown(291)) sys.Button[FlagF2] = 1;
}

static void PollFixedFlags(VorlSys& sys) {
    if (InputSource.KeyDown(256)) sys.Button[FlagEscape] = 1;
    if (InputSource.KeyDown(257)) sys.Button[FlagEnter] = 1;
    if (InputSource.KeyDown(293) || InputSource.CloseRequested()) sys.Button[FlagQuit] = 1;
    PollMovementAndButtons(sys);
    PollFunctionKeys(sys);
    sys.Button[FlagFocus] = -1;
    if (InputSource.Focused()) sys.Button[FlagFocus] = 1;
}

bool DebugShapeSize(int digit, int monitorW, int monitorH, int* w, int* h) {
    static const double factor[8] = {0, 1.3333, 1.77777, 0.75, 1.775, 0.5633, 2.16, 0.4618};
    if (digit < 1 || digit > 7) return false;
    int height = monitorH - 128;
    if (digit == 6 && height * 2.16 > monitorW) height -= 64;
    *w = static_cast<int>(std::trunc(height * factor[digit]));
    *h = height;
    return true;
}

// Q with a digit 1..7 re-creates the window in one of seven debug shapes,
// once per press, and only while a window and a monitor exist.
static void PollWindowShapes(VorlSys& sys) {
    bool q = InputSource.KeyDown(81);
    int mw = 0, mh = 0;
    bool haveMonitor = false, asked = false;
    for (int d = 1; d <= 7; d++) {
        bool held = q && InputSource.KeyDown(48 + d);
        bool pressed = held && !ShapeHeld[d];
        ShapeHeld[d] = held;
        if (!pressed || !sys.HasWindow()) continue;
        if (!asked) {
            haveMonitor = InputSource.MonitorMode(&mw, &mh);
            asked = true;
        }
        int w = 0, h = 0;
        if (!haveMonitor || !DebugShapeSize(d, mw, mh, &w, &h) || w < 1 || h < 1) continue;
        isFullscreen = 0;
        sys.SetScreen(w, h);
    }
}

static void PollJoystick(VorlSys& sys, int j, int invertY) {
    float* block = sys.Joy[j];
    block[JoyPresent] = 0.0f;
    if (!InputSource.JoyPresent(j)) return;
    block[JoyPresent] = 1.0f;
    int nA = 0, nB = 0;
    const float* axes = InputSource.JoyAxes(j, &nA);
    const unsigned char* buttons = InputSource.JoyButtons(j, &nB);
    if (!axes || nA < 0) nA = 0;
    if (!buttons || nB < 0) nB = 0;
    if (nA > 45) nA = 45;
    if (nB > 45) nB = 45;
    bool rest = true;
    for (int a = 0; a < nA; a++) {
        block[JoyAxisBase + a] = axes[a];
        if (a <= 3 && (axes[a] > 0.3f || axes[a] < -0.3f)) rest = false;
    }
    if (invertY == 1) {
        if (nA > 1) block[JoyAxisBase + 1] = -block[JoyAxisBase + 1];
        if (nA > 3) block[JoyAxisBase + 3] = -block[JoyAxisBase + 3];
    }
    for (int b = 0; b < nB; b++) {
        block[b] = buttons[b] ? 1.0f : 0.0f;
        if (buttons[b]) rest = false;
    }
    if (rest && block[JoyRestSeen] == 0.0f)
        VorlPrintf("\n\n--=--\nController ID '%s'\n--=--\n\n", InputSource.JoyName(j));
    if (rest) block[JoyRestSeen] = 1.0f;
}

void VorlSys::PollInputB(int invertY) {
    FlushKeys();
    PollPointer(*this);
    PollFixedFlags(*this);
    PollWindowShapes(*this);
    for (int j = 0; j < kJoysticks; j++) PollJoystick(*this, j, invertY);
    PollRedef();
}
