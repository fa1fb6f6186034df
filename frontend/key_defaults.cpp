// The controls' default keys and pad buttons. Made once at launch, before the
// settings file replays the player's own bindings on top of them.
#include "MyGame.h"

void MyGame::KeyDefaults() {
    // Each list binds its codes to controls 0..3 or 10..15 in turn.
    static const int arrows[4] = {265, 262, 264, 263};
    static const int keypad[4] = {328, 326, 325, 324};
    static const int wasd[4] = {87, 68, 83, 65};
    static const int buttonsA[6] = {90, 88, 67, 86, 66, 78};  // Z X C V B N
    static const int buttonsB[6] = {75, 76, 74, 73, 85, 79};  // K L J I U O
    for (int i = 0; i < 4; i++) SetKey(i, arrows[i]);
    for (int i = 0; i < 4; i++) SetKey(i, keypad[i]);
    for (int i = 0; i < 6; i++) SetKey(10 + i, buttonsA[i]);
    for (int i = 0; i < 4; i++) SetKey(i, wasd[i]);
    for (int i = 0; i < 6; i++) SetKey(10 + i, buttonsB[i]);
    SetKey(10, 32);   // Space
    SetKey(10, 257);  // Enter
    SetKey(10, 335);  // keypad Enter
    SetKey(11, 341);  // left and right Ctrl
    SetKey(11, 345);
    SetKey(12, 342);  // left and right Alt
    SetKey(12, 346);
    SetKey(13, 340);  // left and right Shift
    SetKey(13, 344);
    SetKey(8, 256);   // Escape
    SetKey(9, 259);   // Backspace
    for (int j = 0; j < kJoysticks; j++) {
        int pad = 500 + 100 * j;
        for (int i = 0; i < 4; i++) SetKey(i, pad + 10 + i);
        for (int i = 0; i < 6; i++) SetKey(10 + i, pad + i);
        SetKey(8, pad + 7);
        SetKey(9, pad + 6);
    }
}
