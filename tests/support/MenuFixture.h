// A game past loading on the main menu, stepped update by update with a fake
// clock and a fake keyboard, mouse and pad behind the default bindings.
#pragma once

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "FakeInput.h"
#include "GameFixture.h"

// Key codes the menus are driven with.
enum MenuTestKey {
    KeySpace = 32, KeyU = 85, KeyEscape = 256, KeyEnter = 257,
    KeyRight = 262, KeyLeft = 263, KeyDown = 264, KeyUp = 265,
    KeyShift = 340, KeyCtrl = 341
};

struct MenuFixture : DrawingGameTest {
    FakeInput input;

    void SetUp() override {
        DrawingGameTest::SetUp();
        GameStartTime = clock.Now() - 100000;
        ASys.ClearKeys();
        g->KeyDefaults();
        g->LoadTo = 0;
        g->Active = 1;
        g->MixJoy = 1;
        input.Focus(true);
        g->GameMode = ModeMenu;
        g->LogoScale = 1;
        g->LoadedTheme = 1;   // the preview's theme is in place; no file load
        g->NowMills = g->Mills();
        g->LoadPack(PackSetBuiltIn, 0);   // what loading leaves in the pack text
        // The pictures the menus test the pointer against: 64-pixel cells.
        FillSlot(ASys, 50, 512, 8, 64, 255, 255, 255, 255);
        FillSlot(ASys, 52, 256, 8, 64, 255, 255, 255, 255);
        FillSlot(ASys, 57, 384, 6, 36, 255, 255, 255, 255);
        FillSlot(ASys, 60, 384, 6, 36, 255, 255, 255, 255);
        FillSlot(ASys, 11, 256, 16, 256, 255, 255, 255, 255);
        // The pointer in canvas units, as a rendered 800 x 600 window gives it.
        ASys.offx = 400.0f;
        ASys.offy = 300.0f;
        OverscanScaleX = OverscanScaleY = 1.0f;
        input.Cursor(-100, -100);
        // Nothing held from an earlier test of the same process.
        for (auto& pointer : ASys.Touch)
            for (float& v : pointer) v = 0;
        for (float& v : ASys.Keyv) v = 0;
    }

    // One update 16 ms after the last.
    void Step(int n = 1) {
        for (int i = 0; i < n; i++) {
            clock.Advance(16);
            g->Update();
        }
    }
    // A key pressed for a few updates and released for a few.
    void Tap(int key) {
        input.Key(key, true);
        Step(3);
        input.Key(key, false);
        Step(3);
    }
    // The mouse pressed at (x, y) for a few updates and released. The game
    // sees a press one update after the poll that read it.
    void Click(float x, float y) {
        input.Cursor(x, y);
        input.Mouse(0, true);
        Step(3);
        input.Mouse(0, false);
        Step(3);
    }
    // Clears every latch, as a screen long since settled would have.
    void FreeLatches() {
        for (int32_t& l : g->KeyLatch) l = 0;
        for (int32_t& l : g->TouchLatch) l = 0;
    }
    // Opens the grid of a pack set with its cursor at (col, row).
    void OpenGrid(int set, int col = 0, int row = 0) {
        g->Settings[GridCursorSetting + 2 * set] = col;
        g->Settings[GridCursorSetting + 2 * set + 1] = row;
        g->MenuStage = 1;
        g->MenuPackSet = set;
        Step(2);
    }
};
