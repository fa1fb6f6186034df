// A game object on the award screen, drawing into the queue with every slot
// the award and the ending use marked as loaded, and readers of what one
// update queued: images by slot and text lines by height.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "GameFixture.h"

struct QueuedImage {
    int slot, frame;
    double x, y, sizeX, sizeY, alpha, r, g, b, rotation;
};

// Glyphs of one text line, in queue order.
struct QueuedLine {
    double x = 0;            // the first glyph's x
    std::string text;
    double r = 0, g = 0, b = 0;
};

struct AwardFixture : DrawingGameTest {
    static constexpr int kFontSlot = 51;

    void SetUp() override {
        DrawingGameTest::SetUp();
        for (int slot : {0, 11, 53, 54, 55}) FillSlot(ASys, slot, 256, 16, 256, 200, 200, 200, 255);
        FillSlot(ASys, kFontSlot, 512, 16, 96, 255, 255, 255, 255);
        ASys.FontImage = kFontSlot;
        g->SeedRnd(7);
        g->Delta = 1;
        g->MenuPage = PageNone;
        g->MouseDownAll = 0;
        for (float& v : ASys.Keyv) v = 0;
        g->ResetStars(100);
    }

    // What the level flow sets when it opens the award for an outfit.
    void Enter(int outfit) {
        g->CurPackSet = PackSetBuiltIn;
        g->CurPack = outfit;
        g->GameMode = ModeAward;
        g->AwardDelay = 120;
        g->EndingStage = 0;
        g->EndingClock = 0;
        g->EndingNextBeat = 20.0f;
        g->SaveStep = 0;
    }

    // One award update on an empty queue.
    void Step() {
        ASys.DrawTo = 0;
        g->GiveClothes();
    }

    static std::vector<QueuedImage> Images(int slot) {
        std::vector<QueuedImage> out;
        for (int i = 0; i < ASys.DrawTo; i++) {
            const double* r = QueuedRecord(i);
            if (r[0] != KindImage || r[28] != slot) continue;
            out.push_back({slot, static_cast<int>(r[29]), r[1] + rw2, r[2] + rh2,
                           r[3] * ViewScale / ASys.VirtualScale, r[4] * ViewScale / ASys.VirtualScale,
                           r[10] / 255, r[11], r[12], r[13], r[18]});
        }
        return out;
    }

    // The text queued at each height (rotation 0), the glyphs joined in
    // queue order; control characters are left out.
    static std::map<int, QueuedLine> Lines() {
        std::map<int, QueuedLine> out;
        for (const QueuedImage& glyph : Images(kFontSlot)) {
            if (glyph.frame < 0) continue;
            QueuedLine& line = out[static_cast<int>(glyph.y + (glyph.y < 0 ? -0.5 : 0.5))];
            if (line.text.empty()) {
                line.x = glyph.x;
                line.r = glyph.r;
                line.g = glyph.g;
                line.b = glyph.b;
            }
            line.text += static_cast<char>(glyph.frame + 32);
        }
        return out;
    }
};
