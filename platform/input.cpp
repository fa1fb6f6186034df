// Input polling: pointer, fixed action flags, hot keys and joysticks.
#include "VorlSys.h"

int32_t Wireframe = 0;
float OverscanScaleX = 1.0f, OverscanScaleY = 1.0f;

void VorlSys::FlushKeys() {
    for (int i = 0; i < 127; i++) Button[i] = 0;
}

int32_t VorlSys::IsBut(int n) {
    if (n < 0 || n > 127) return 0;
    return Button[n];
}
