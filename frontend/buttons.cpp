// The menu buttons, drawn and asked in the same call, and the input latches
// that keep an input held from one screen from acting on the next.
#include "MyGame.h"

void MyGame::LockKeys() {
    for (int32_t& latch : KeyLatch) latch = 1;
    for (int32_t& latch : TouchLatch) latch = 1;
}

// The face of a menu button: the control-scheme button shows the scheme.
int MyGame::MenuButtonFrame(int id) {
    if (id == MenuButtonControls) return 4 - SettingControlMode();
    return id;
}

// Confirm (button 1 or start) with its latch free.
bool MyGame::MenuConfirmPressed() {
    return (Joy(CtrlButton1) > kControlPressed || Joy(CtrlStart) > kControlPressed) && KeyLatch[LatchConfirm] == 0;
}

// The selected button bobs on its place.
void MyGame::MenuBob(float& x, float& y, float xRate) {
    float ms = static_cast<float>(Mills());
    x += Sin(ms * xRate) * 7;
    y += Cos(ms * 0.4f) * 10;
}

int MyGame::MenuButton(float x, float y, int id, float size, int up, int right, int down, int left) {
    int result = 0;
    SetAlpha(0.85f);
    if (MenuSelected == id) {
        SetAlpha(1.0f);
        MenuBob(x, y, 0.25f);
        const int neighbour[4] = {up, right, down, left};
        for (int dir = 0; dir < 4; dir++) {
            if (Joy(dir) > kControlPressed && KeyLatch[LatchDirection] == 0 && neighbour[dir] >= 0) {
                MenuSelected = neighbour[dir];
                KeyLatch[LatchDirection] = 1;
                PlaySFX(SoundMove);
            }
        }
        if (MenuConfirmPressed()) result = 1;
    }
    DrawImg(ImageMenuButtons, x, y, MenuButtonFrame(id));
    if (MouseIn_Centered(x, y, size, size) && MouseDownAll && TouchLatch[LatchPointer] == 0) {
        // A first click selects, a second one activates.
        if (MenuSelected == id) {
            result = 1;
        } else {
            MenuSelected = id;
            TouchLatch[LatchPointer] = PointerTaken;
            PlaySFX(SoundMove);
        }
    }
    return result;
}

int MyGame::MenuButton3(float x, float y, int id, float size) {
    int result = 0;
    SetAlpha(1.0f);
    if (MenuSelected == id) {
        MenuBob(x, y, 0.25f);
        if (MenuConfirmPressed()) result = 1;
    }
    DrawImg(ImageMenuButtons, x, y, MenuButtonFrame(id));
    if (MouseIn_Centered(x, y, size, size) && MouseDownAll && TouchLatch[LatchPointer] == 0) result = 1;
    return result;
}

int MyGame::MenuTwoButton(float x, float y, int col, int row, int frame) {
    int result = 0;
    SetAlpha(0.75f);
    const bool cursorHere = col == GridCol && row == GridRow;
    if (cursorHere) {
        SetAlpha(1.0f);
        MenuBob(x, y, 0.2f);
        static const int stepCol[4] = {0, 1, 0, -1}, stepRow[4] = {-1, 0, 1, 0};
        for (int dir = 0; dir < 4; dir++) {
            if (Joy(dir) > kControlPressed && KeyLatch[LatchDirection] == 0) {
                GridCol += stepCol[dir];
                GridRow += stepRow[dir];
                KeyLatch[LatchDirection] = 1;
                PlaySFX(SoundMove);
            }
        }
        if (MenuConfirmPressed()) result = 1;
    }
    DrawImg(ImageGridCells, x, y, frame);
    if (MouseIn_Centered(x, y, 96, 96) && MouseDownAll && TouchLatch[LatchPointer] == 0) {
        if (cursorHere) {
            result = 1;
        } else {
            GridCol = col;
            GridRow = row;
            TouchLatch[LatchPointer] = PointerTaken;
            PlaySFX(SoundMove);
        }
    }
    return result;
}
