// Helpers for tests of the game object: a fresh heap-allocated MyGame with
// the identity Begin would give it, its home in a temporary folder and the
// level-sharing server on the loopback address.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "DrawTestSupport.h"
#include "MyGame.h"
#include "TestSupport.h"

// The game object is megabytes: never on the stack.
inline std::unique_ptr<MyGame> NewGame(const TempDir& home) {
    std::unique_ptr<MyGame> g(new MyGame());
    snprintf(g->home, sizeof g->home, "%s", home.path().c_str());
    snprintf(g->GameTitle, sizeof g->GameTitle, "%s", "Torvane 2018");
    g->GameNum = 575;
    g->PlayState[LevelWidth] = 39;
    g->PlayState[LevelHeight] = 24;
    g->PlayState[LevelStride] = 40;
    g->PlayState[LevelRows] = 25;
    g->CurPackSet = PackSetNone;
    g->CurPack = -1;
    g->ScreenW = 800;
    g->ScreenH = 600;
    // Game tests talk only to servers on this machine, whatever the build's host.
    LevelServerHost = "127.0.0.1";
    return g;
}

// A fresh game in a temporary home, its clock a fake one started at the
// game's start, the back end ready to draw: where the screen tests begin.
// Fixtures built on it call DrawingGameTest::SetUp() first.
struct DrawingGameTest : ::testing::Test {
    TempDir home;
    FakeClock clock;
    std::unique_ptr<MyGame> g = NewGame(home);

    void SetUp() override {
        GameStartTime = clock.Now();
        PrepareDrawing(*g);
    }
};

// Pointer 0 at (x, y), its button down or up, as the update samples it.
inline void PointAt(MyGame& g, float x, float y, bool down) {
    ASys.Touch[0][PointerX] = x;
    ASys.Touch[0][PointerY] = y;
    ASys.Touch[0][PointerDown] = down ? 1.0f : 0.0f;
    g.MouseDownAll = down ? 1 : 0;
}
