// The controller redefinition page: a game pad whose parts grow while their
// controls are held, a cursor over its parts, the capture of a new key or pad
// button for the part under the cursor, a list of that control's bindings, a
// six-second test of every control, and Save. The cursor and the buttons read
// only the fixed action flags, so they work whatever the bindings are.
#include "MyGame.h"

// Capture and test lengths, in updates.
static const int kCaptureDelay = 2;      // the first updates of a capture take no input
static const int kCaptureUpdates = 359;
static const int kTestUpdates = 359;
static const int kUpdatesPerSecond = 60;

// The capture state (KeyLatch 66) and the navigation latch (KeyLatch 0).
enum CaptureState { CaptureIdle = 0, CaptureWaitRelease = 1, CaptureRunning = 2 };

// The cursor: rows -2..4, each with its own number of columns.
enum { kFirstRow = -2, kLastRow = 4, kCursorRows = kLastRow - kFirstRow + 1, kMaxColumns = 4 };
// Items of the cursor map beside the controls 0..15.
enum { kItemSave = 100, kItemTest = 101, kItemNone = -1 };

static const int kLastColumn[kCursorRows] = {0, 0, 1, 1, 3, 1, 1};
static const int kCursorMap[kCursorRows][kMaxColumns] = {
    {kItemSave, kItemNone, kItemNone, kItemNone},
    {kItemTest, kItemNone, kItemNone, kItemNone},
    {14, 15, kItemNone, kItemNone},
    {0, 13, kItemNone, kItemNone},
    {3, 1, 12, 11},
    {2, 10, kItemNone, kItemNone},
    {9, 8, kItemNone, kItemNone},
};

static const char* const kControlNames[kControls] = {
    "Up", "Right", "Down", "Left", "", "", "", "",
    "Start", "Back/Select", "Button 1", "Button 2", "Button 3", "Button 4",
    "Left Shoulder", "Right Shoulder"};

// The parts of the pad picture, drawn in this order. Offsets from the pad's
// centre; sizes are radii for circles and sides for squares and triangles.
enum PadShape { PadCircle, PadSquare, PadRect, PadTriangle };
struct PadPart {
    int control;   // -1: a part of the body, never held or selected
    PadShape shape;
    float dx, dy;
    float size, heldSize, selectedSize;
    float colour[3], selectedColour[3];
    float rotation;
    const char* digit;   // face buttons carry their number
    float digitColour[3];
};

// A face button's digit while the button is selected.
static const float kLit[3] = {40, 140, 200};

static const PadPart kPadParts[] = {
    {14, PadCircle, -153, -16, 96, 100, 102, {140, 140, 140}, {40, 120, 200}, 0, nullptr, {0, 0, 0}},
    {15, PadCircle, 153, -16, 96, 100, 102, {140, 140, 140}, {40, 120, 200}, 0, nullptr, {0, 0, 0}},
    {-1, PadRect, 0, -5, 290, 190, 190, {170, 170, 170}, {170, 170, 170}, 0, nullptr, {0, 0, 0}},
    {-1, PadCircle, -150, 0, 100, 100, 100, {170, 170, 170}, {170, 170, 170}, 0, nullptr, {0, 0, 0}},
    {-1, PadCircle, 150, 0, 100, 100, 100, {170, 170, 170}, {170, 170, 170}, 0, nullptr, {0, 0, 0}},
    {-1, PadSquare, -150, 0, 40, 40, 40, {40, 40, 40}, {40, 40, 40}, 0, nullptr, {0, 0, 0}},
    {0, PadSquare, -150, -40, 40, 50, 40, {40, 40, 40}, {40, 140, 200}, 0, nullptr, {0, 0, 0}},
    {1, PadSquare, -110, 0, 40, 50, 40, {40, 40, 40}, {40, 140, 200}, 0, nullptr, {0, 0, 0}},
    {2, PadSquare, -150, 40, 40, 50, 40, {40, 40, 40}, {40, 140, 200}, 0, nullptr, {0, 0, 0}},
    {3, PadSquare, -190, 0, 40, 50, 40, {40, 40, 40}, {40, 140, 200}, 0, nullptr, {0, 0, 0}},
    {10, PadCircle, 150, 40, 24, 32, 24, {0, 40, 0}, {0, 140, 0}, 0, "1", {0, 60, 0}},
    {11, PadCircle, 190, 0, 24, 32, 24, {40, 0, 0}, {140, 0, 0}, 0, "2", {60, 0, 0}},
    {12, PadCircle, 110, 0, 24, 32, 24, {40, 40, 0}, {140, 140, 0}, 0, "3", {60, 60, 0}},
    {13, PadCircle, 150, -40, 24, 32, 24, {0, 40, 40}, {0, 140, 140}, 0, "4", {0, 60, 60}},
    {8, PadTriangle, 26, 52, 24, 32, 24, {40, 40, 40}, {40, 140, 200}, 90, nullptr, {0, 0, 0}},
    {9, PadTriangle, -26, 52, 24, 32, 24, {40, 40, 40}, {40, 140, 200}, -90, nullptr, {0, 0, 0}},
};

// Held: the part's control pushed past half way, so the picture shows the
// bindings at work.
static const float kHeld = 0.5f;
static const float kPadBodyH = 190;

void MyGame::OpenRedefineKeys() {
    MenuPage = PageRedefineKeys;
    RedefRow = -1;   // the cursor starts on Test
    RedefColumn = 0;
    LockKeys();
}

// Rows wrap and columns stop at the row's ends; every table lookup below
// uses the cursor only after this.
void MyGame::HoldRedefCursor() {
    if (RedefRow < kFirstRow) RedefRow = kLastRow;
    if (RedefRow > kLastRow) RedefRow = kFirstRow;
    const int last = kLastColumn[RedefRow - kFirstRow];
    if (RedefColumn < 0) RedefColumn = 0;
    if (RedefColumn > last) RedefColumn = last;
}

int MyGame::RedefSelectedItem() { return kCursorMap[RedefRow - kFirstRow][RedefColumn]; }

void MyGame::RedefineKeys() {
    AddPlatBG();
    ResetDraw();
    HoldRedefCursor();
    const int item = RedefSelectedItem();
    const int control = item >= 0 && item < kControls ? item : -1;
    DrawRedefPad(control);
    if (KeyLatch[LatchCapture] == CaptureWaitRelease && PlayKeyAll(FlagButton1) == 0)
        KeyLatch[LatchCapture] = CaptureIdle;
    if (KeyLatch[LatchCapture] == CaptureRunning) {
        // A capture runs only with a control under the cursor.
        if (control >= 0) RedefCapture(control);
        else KeyLatch[LatchCapture] = CaptureIdle;
    }
    if (KeyLatch[LatchCapture] == CaptureIdle) RedefCaptureTimer = 0;
    if (KeyLatch[LatchCapture] == CaptureIdle && RedefTestTimer == 0 && RedefCaptureTimer == 0)
        RedefNavigate(item);
    if (control >= 0) DrawRedefBindings(control);
    RedefTestTimer -= 1;
    if (RedefTestTimer > 0) DrawRedefCountdown(RedefTestTimer);
    if (RedefCaptureTimer > 0) DrawRedefCountdown(RedefCaptureTimer);
    if (RedefTestTimer < 0) RedefTestTimer = 0;
    if (RedefCaptureTimer < 0) RedefCaptureTimer = 0;
    DrawRedefSticks();
}

void MyGame::DrawRedefPad(int selectedControl) {
    const float cx = ScreenW / 2, cy = ScreenH - 112;
    for (const PadPart& part : kPadParts) {
        const bool held = part.control >= 0 && Joy(part.control) > kHeld;
        const bool selected = part.control >= 0 && part.control == selectedControl;
        float size = held ? part.heldSize : part.size;
        if (selected && part.shape == PadCircle && part.selectedSize > size) size = part.selectedSize;
        const float* colour = selected ? part.selectedColour : part.colour;
        const float x = cx + part.dx, y = cy + part.dy;
        ResetDraw();
        SetCol(colour[0], colour[1], colour[2], 1);
        switch (part.shape) {
            case PadCircle: Circle(x, y, size); break;
            case PadSquare: Rect(x, y, size, size); break;
            case PadRect: Rect(x, y, part.size, kPadBodyH); break;
            case PadTriangle:
                SetRot(part.rotation);
                Tri(x, y, size, size * 0.667f);
                break;
        }
        if (part.digit) {
            SetRot(0);
            if (selected) SetCol(kLit[0], kLit[1], kLit[2], 1);
            else SetCol(part.digitColour[0], part.digitColour[1], part.digitColour[2], 1);
            SetSize(1);
            Text(x - 2, y + 2, part.digit, 1);
        }
    }
    ResetDraw();
}

// One update of a running capture. The first updates lock every input so
// that the key that started the capture, and anything held with it, is not
// taken; after that the first input seen released and then pressed is.
void MyGame::RedefCapture(int control) {
    const int code = GetKey();
    RedefCaptureDelay -= 1;
    if (RedefCaptureDelay >= 0) LockForGet();
    if (code > 0 && RedefCaptureDelay < 0) {
        KeyLatch[LatchCapture] = CaptureIdle;
        VorlPrintf("Button Caught %i\n", code);
        SetKey(control, code);
    }
    RedefCaptureTimer -= 1;
    if (RedefCaptureTimer < 0) KeyLatch[LatchCapture] = CaptureIdle;
    ResetDraw();
    SetSize(2);
    SetCol(255, 255, 255, 1);
    Text(ScreenW / 2, ScreenH / 2 - 48, "Hit button for", 1);
    Text(ScreenW / 2, ScreenH / 2 + 48, kControlNames[control], 1);
    ResetDraw();
}

void MyGame::RedefNavigate(int item) {
    const bool up = PlayKeyAll(FlagUp) != 0, down = PlayKeyAll(FlagDown) != 0;
    const bool left = PlayKeyAll(FlagLeft) != 0, right = PlayKeyAll(FlagRight) != 0;
    const bool button1 = PlayKeyAll(FlagButton1) != 0;
    if (!up && !down && !left && !right && !button1) KeyLatch[LatchOptionsMove] = 0;
    // One press does one thing; the cursor moves take effect next update.
    if (KeyLatch[LatchOptionsMove] == 0) {
        if (up) RedefRow -= 1;
        else if (down) RedefRow += 1;
        else if (left) RedefColumn -= 1;
        else if (right) RedefColumn += 1;
        else if (button1) RedefChoose(item);
        if (up || down || left || right || button1) KeyLatch[LatchOptionsMove] = 1;
    }
    // Drawn also in the update that chose Save: the page shows whole to the end.
    DrawRedefButtons(item);
}

void MyGame::RedefChoose(int item) {
    if (item >= 0 && item < kControls) {
        RedefCaptureDelay = kCaptureDelay;
        KeyLatch[LatchCapture] = CaptureRunning;
        RedefCaptureTimer = kCaptureUpdates;
    } else if (item == kItemTest) {
        RedefTestTimer = kTestUpdates;
    } else if (item == kItemSave) {
        MenuPage = PageOptions;
        Save();   // the key table goes to the settings file
        LockKeys();
    }
}

void MyGame::DrawRedefButtons(int item) {
    const float cx = ScreenW / 2, cy = ScreenH - 112;
    struct Face {
        int item;
        float y;
        const char* word;
        float wordBottom[3];
    };
    const Face faces[2] = {{kItemTest, cy - 160, "Test", {255, 0, 0}},
                           {kItemSave, cy - 200, "Save", {255, 128, 0}}};
    for (const Face& f : faces) {
        ResetDraw();
        if (item == f.item) SetCol(0, 100, 200, 1);
        else SetGradient(0, 120, 120, 1, 0, 60, 120, 1);
        Rect(cx, f.y, 200, 32);
        SetGradient(255, 255, 0, 1, f.wordBottom[0], f.wordBottom[1], f.wordBottom[2], 1);
        SetSize(1);
        Text(cx, f.y, f.word, 1);
    }
    ResetDraw();
}

// The selected control's bindings, newest at the bottom; pads that are
// absent or not yet seen at rest are left out.
void MyGame::DrawRedefBindings(int control) {
    ResetDraw();
    SetSize(0.8f);
    SetCol(255, 255, 255, 1);
    float y = ScreenH - 112 - 128;
    for (int row = kBindingRows - 1; row >= 0; row--) {
        const int code = KeyValue(control, row);
        if (code <= 0) continue;
        const std::string name = KeyName(code);
        if (name == "N/A") continue;
        Text(8, y, name, 0);
        y -= 24;
    }
    ResetDraw();
}

// A dot circling once a second around the whole seconds left.
void MyGame::DrawRedefCountdown(int t) {
    int seconds = t / kUpdatesPerSecond;
    if (seconds < 0) seconds = 0;
    const float angle = static_cast<float>((t % kUpdatesPerSecond) * 6);
    ResetDraw();
    SetSize(2);
    SetCol(100, 255, 100, 1);
    Circle(ScreenW / 2 + Sin(angle) * 48, ScreenH / 2 - Cos(angle) * 48, 6);
    SetCol(255, 100, 100, 1);
    Text(ScreenW / 2, ScreenH / 2, seconds, 1);
    ResetDraw();
}

// Where each stick points: the left one from controls 0..3, the right one
// from 4..7.
void MyGame::DrawRedefSticks() {
    const float cx = ScreenW / 2, cy = ScreenH - 112;
    const float areas[2] = {cx - 160, cx + 160};
    for (int s = 0; s < 2; s++) {
        const int up = 4 * s, right = up + 1, down = up + 2, left = up + 3;
        const float ax = areas[s], ay = cy - 160;
        ResetDraw();
        SetCol(255, 255, 255, 0.15f);
        Circle(ax, ay, 32);
        Rect(ax, ay, 64, 64);
        SetCol(255, 100, 100, 1);
        Rect(ax + (Joy(right) - Joy(left)) * 32, ay + (Joy(down) - Joy(up)) * 32, 6, 6);
    }
    SetRot(0);
    ResetDraw();
}
