// The key inventory: eight slots in PlayState, filled from the lowest; a
// used key closes the gap so the held keys stay in the order picked up.
#include "MyGame.h"

static const int kInventorySlots = 8;

int MyGame::AddInv(int key) {
    for (int i = 0; i < kInventorySlots; i++) {
        if (PlayState[Inventory + i] != 0) continue;
        PlayState[Inventory + i] = static_cast<float>(key);
        return 1;
    }
    return 0;
}

int MyGame::UseInv(int key) {
    for (int i = 0; i < kInventorySlots; i++) {
        if (PlayState[Inventory + i] != key) continue;
        for (int j = i; j < kInventorySlots - 1; j++) PlayState[Inventory + j] = PlayState[Inventory + j + 1];
        PlayState[Inventory + kInventorySlots - 1] = 0;
        return 1;
    }
    return 0;
}
