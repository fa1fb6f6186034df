// The outfit award screen and the ending sequence.
#include "MyGame.h"

void MyGame::ResetStars(int count) {
    StarCount = count < 0 ? 0 : (count > kStarRecords ? kStarRecords : count);
    for (int i = 0; i < StarCount; i++) {
        Stars[i][0] = static_cast<float>(Rand(0, 11));
        Stars[i][1] = Rnd(-128.0f, ScreenW + 128.0f);
        Stars[i][2] = Rnd(-128.0f, ScreenH + 128.0f);
        Stars[i][3] = Rnd(0.25f, 1.0f);
    }
}
