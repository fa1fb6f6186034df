// A game in play on a level drawn as text, stepped one DoGame at a time with
// control values set directly, its sounds recorded and its drawing read back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "DrawTestSupport.h"
#include "GameFixture.h"
#include "LevelArt.h"
#include "SoundLog.h"

struct DrawnImage {
    int slot, frame;
    float x, y;
};

class PlayFixture : public ::testing::Test {
protected:
    TempDir home;
    std::unique_ptr<MyGame> g = NewGame(home);
    SoundLog sounds;

    // Also called again inside a test to start a fresh case.
    void SetUp() override {
        memset(g->PlayState, 0, sizeof g->PlayState);
        memset(g->Map, 0, sizeof g->Map);
        g->Settings[ControlMode] = ControlSeparateJumps;
        sounds.clear();
        PrepareDrawing(*g);
        for (int slot : {0, 2, 11, 42}) FillSlot(ASys, slot, 256, 8, 64, 255, 255, 255, 255);
        g->Delta = 1;
        g->GameMode = ModePlay;
        g->SubMode = SubModePlay;
        g->Lives = 3;
        g->AllCollected = 1;
        g->AllCollectedPrev = 1;
        g->CurPackSet = PackSetOwn;
        ReleaseAll();
    }

    void Level(const Art& rows) { PlaceArt(*g, rows); }
    void At(int x, int y) {
        g->PlayState[PlayerX] = static_cast<float>(x);
        g->PlayState[PlayerY] = static_cast<float>(y);
    }
    void Hold(int control, float value = 1) { ASys.Keyv[control] = value; }
    void Release(int control) { ASys.Keyv[control] = 0; }
    void ReleaseAll() {
        for (float& v : ASys.Keyv) v = 0;
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; i++) {
            ASys.DrawTo = 0;
            g->DoGame();
        }
    }
    // Updates until pred holds (at most limit); the count, or -1.
    template <class Pred>
    int StepUntil(Pred pred, int limit = 400) {
        for (int i = 1; i <= limit; i++) {
            Step();
            if (pred()) return i;
        }
        return -1;
    }
    float P(int element) const { return g->PlayState[element]; }
    int Cell(int x, int y, int layer = 0) { return static_cast<int>(g->isAt(x, y, layer)); }

    // The images queued by the last update.
    std::vector<DrawnImage> Images(int slot) const {
        std::vector<DrawnImage> out;
        for (int i = 0; i < ASys.DrawTo; i++) {
            const double* r = QueuedRecord(i);
            if (static_cast<int>(r[0]) != KindImage || static_cast<int>(r[28]) != slot) continue;
            out.push_back({slot, static_cast<int>(r[29]), static_cast<float>(r[1] + 400),
                           static_cast<float>(r[2] + 300)});
        }
        return out;
    }
};
