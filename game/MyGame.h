// MyGame: the game. One static instance, ThisGame, holds all game state in
// fixed arrays and runs the main loop.
#pragma once

#include "VorlCore.h"

class MyGame : public VorlCore {
public:
    // ---- start-up and loader (launch.cpp) ----
    void Launch(const char* programPath);
    void SetHome(const char* programPath);

    // ---- default bindings (frontend/key_defaults.cpp) ----
    void KeyDefaults();
};

extern MyGame ThisGame;
