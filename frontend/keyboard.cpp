// The on-screen keyboard of the name screens: 42 keys in five rows, driven
// by the directions and button 1, by the mouse, and by three shortcut
// controls. Each frame it draws itself and returns the key pressed, if any.
#include "MyGame.h"

// The key pitch and the keys' gaps, in canvas units.
static const int kPitch = 42;
static const float kKeySide = kPitch - 2;
static const float kSpaceWidth = 5 * kPitch - 2;   // SPACE spans five keys
static const float kEnterWidth = 2 * kPitch - 2;   // "enter" spans two
static const float kPress = 0.4f;

static const char kLowerKeys[] = "1234567890+qwertyuiopasdfghjkl^zxcvbnm*(<>";
static const char kUpperKeys[] = "1234567890+QWERTYUIOPASDFGHJKL^ZXCVBNM*(<>";
static_assert(sizeof kLowerKeys == 43 && sizeof kUpperKeys == 43, "42 keys in each layout");

// The special keys of the layouts.
static const char kDelKey = '+', kEnterKey = '*', kSpaceKey = '(', kShiftKey = '^';
static const char kCursorLeftKey = '<', kCursorRightKey = '>';

// The rows: first and last column, the row's offset and the layout index of
// its first key.
struct KeyboardRowSpan {
    int first, last;
    int offset;
    int start;
};
enum { kKeyboardRows = 5, kSpaceRow = 4, kSpaceColumn = 3 };
static const KeyboardRowSpan kRowSpans[kKeyboardRows] = {
    {0, 10, 0, 0}, {0, 9, 0, 11}, {0, 8, kPitch / 2, 21}, {0, 8, 0, 30}, {3, 5, kPitch, 39}};

// A row outside 0..4 wraps to the other end.
static int WrapKeyboardRow(int row) {
    if (row < 0) return kKeyboardRows - 1;
    if (row > kKeyboardRows - 1) return 0;
    return row;
}

// A column outside its row wraps to the row's other end.
static int WrapKeyboardColumn(int row, int col) {
    const KeyboardRowSpan& span = kRowSpans[row];
    if (col < span.first) return span.last;
    if (col > span.last) return span.first;
    return col;
}

// The code a key gives: a space, a Code64 character code, or a command.
int MyGame::KeyboardCode(char key) {
    switch (key) {
        case kSpaceKey: return KeyCodeSpace;
        case kDelKey: return KeyCodeDelete;
        case kEnterKey: return KeyCodeEnter;
        case kCursorLeftKey: return KeyCodeLeft;
        case kCursorRightKey: return KeyCodeRight;
        case kShiftKey: return KeyCodeNone;
        default: return Int64(key);
    }
}

static const char* KeyLabel(char key) {
    switch (key) {
        case kSpaceKey: return "SPACE";
        case kDelKey: return "del";
        case kEnterKey: return "enter";
        default: return nullptr;
    }
}

// One key of the layout in force, with its place on the canvas.
struct KeyboardKey {
    int row, col;
    char key;
    float x, y, w;
};
enum { kKeys = 42 };

// Lays out the 42 keys of a layout on a screen of the given size.
static void LayOutKeys(const char* layout, float screenW, float screenH, KeyboardKey (&keys)[kKeys]) {
    const float x0 = static_cast<float>(static_cast<int>(screenW / 2 - 5 * kPitch));
    const float y0 = static_cast<float>(static_cast<int>(screenH - 4.75f * kPitch));
    int n = 0;
    for (int row = 0; row < kKeyboardRows; row++) {
        const KeyboardRowSpan& span = kRowSpans[row];
        for (int col = span.first; col <= span.last && n < kKeys; col++, n++) {
            KeyboardKey& k = keys[n];
            k.row = row;
            k.col = col;
            k.key = layout[span.start + col - span.first];
            k.x = x0 + static_cast<float>(span.offset + col * kPitch);
            k.y = y0 + static_cast<float>(row * kPitch);
            k.w = kKeySide;
            if (row == kSpaceRow && col > kSpaceColumn) k.x += 4 * kPitch;   // after the wide SPACE
            if (k.key == kSpaceKey) k.w = kSpaceWidth;
            if (k.key == kEnterKey) {
                k.w = kEnterWidth;
                k.x += kPitch;
            }
        }
    }
}

void MyGame::KeyboardMoves() {
    const float up = Joy(CtrlUp), right = Joy(CtrlRight), down = Joy(CtrlDown), left = Joy(CtrlLeft);
    if (up < kPress && right < kPress && down < kPress && left < kPress) KeyLatch[LatchKeyboardMove] = 0;
    static const int stepRow[4] = {-1, 0, 1, 0}, stepCol[4] = {0, 1, 0, -1};
    const float held[4] = {up, right, down, left};
    for (int dir = 0; dir < 4; dir++) {
        if (held[dir] > kPress && KeyLatch[LatchKeyboardMove] == 0) {
            KeyLatch[LatchKeyboardMove] = 1;
            // A row moved past an end wraps at the start of the next frame.
            KeyboardRow += stepRow[dir];
            KeyboardCol += stepCol[dir];
            PlaySFX(SoundMove);
        }
    }
    if (MouseDownAll < 1) TouchLatch[LatchPointer] = 0;
    if (Joy(CtrlButton1) < kPress) KeyLatch[LatchConfirm] = 0;
}

// A control that gives a key code once per press.
static bool ShortcutPressed(MyGame& g, int control, int latch) {
    if (g.Joy(control) < kPress) g.KeyLatch[latch] = 0;
    if (g.Joy(control) > kPress && g.KeyLatch[latch] == 0) {
        g.KeyLatch[latch] = 1;
        return true;
    }
    return false;
}

int MyGame::OnscreenKeyboard() {
    if (KeyboardState <= KeyboardFresh) {
        LockKeys();
        KeyboardRow = kSpaceRow;
        KeyboardCol = kSpaceColumn;
        KeyboardState = KeyboardStarted;
    }
    const char* layout = KeyboardShift == 1 ? kUpperKeys : kLowerKeys;
    ResetDraw();
    KeyboardRow = WrapKeyboardRow(KeyboardRow);
    KeyboardMoves();
    // Until the row wraps no key is selected, and the column waits with it.
    const bool rowShown = KeyboardRow >= 0 && KeyboardRow < kKeyboardRows;
    if (rowShown) KeyboardCol = WrapKeyboardColumn(KeyboardRow, KeyboardCol);

    KeyboardKey keys[kKeys];
    LayOutKeys(layout, ScreenW, ScreenH, keys);
    int code = KeyCodeNone;
    for (const KeyboardKey& k : keys) {
        const bool selected = k.row == KeyboardRow && k.col == KeyboardCol;
        if (selected) SetGradient(120, 160, 200, 1, 160, 200, 255, 1);
        else SetGradient(255, 255, 255, 1, 200, 200, 200, 1);
        const bool clicked = MouseIn_Centered(k.x, k.y, k.w, kKeySide) && MouseDownAll && TouchLatch[LatchPointer] == 0;
        const bool confirmed = Joy(CtrlButton1) > kPress && selected && KeyLatch[LatchConfirm] == 0;
        if (clicked || confirmed) {
            if (confirmed) KeyLatch[LatchConfirm] = 1;
            TouchLatch[LatchPointer] = PointerTaken;
            KeyboardRow = k.row;
            KeyboardCol = k.col;
            code = KeyboardCode(k.key);
            // The shift toggles; any other key ends a one-shot shift.
            KeyboardShift = k.key == kShiftKey ? 1 - KeyboardShift : 0;
            PlaySFX(SoundConfirm);
        }
        Rect(k.x, k.y, k.w, kKeySide);
    }
    // The shortcuts win over a key pressed in the same frame.
    if (ShortcutPressed(*this, CtrlButton2, LatchKeyboardDelete)) code = KeyCodeDelete;
    if (ShortcutPressed(*this, CtrlButton5, LatchKeyboardLeft)) code = KeyCodeLeft;
    if (ShortcutPressed(*this, CtrlButton6, LatchKeyboardRight)) code = KeyCodeRight;
    DrawKeyboardLabels(layout);
    return code;
}

void MyGame::DrawKeyboardLabels(const char* layout) {
    ResetDraw();
    SetCol(0, 0, 0, 1);
    SetSize(1);
    KeyboardKey keys[kKeys];
    LayOutKeys(layout, ScreenW, ScreenH, keys);
    for (const KeyboardKey& k : keys) {
        const char* label = KeyLabel(k.key);
        Text(k.x, k.y, label ? std::string(label) : std::string(1, k.key), 1);
    }
    ResetDraw();
}
