// The framework's image button: what it draws and where it is hit.
#include <gtest/gtest.h>

#include "FakeInput.h"
#include "MyGame.h"

namespace {

// Records queued: a loaded slot draws one image record per call.
int Queued() { return ASys.DrawTo; }

// Each test starts with slot 7 loaded at a 64-unit sprite edge, slot 3 unloaded at edge 0, draw
// size 1 and the draw counter at zero, so Queued() counts only that test's records.
class ImageButton : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears every pointer record, so only the pointers a test sets are down.
        memset(ASys.Touch, 0, sizeof ASys.Touch);
        ViewScale = 2.0f / 800.0f;
        ASys.DrawSet[DS_SizeX] = 1.0f / ViewScale;
        ASys.iFramesSquare[7] = 64;
        ASys.iFrames[7] = 1;
        ASys.iFramesSquare[3] = 0;
        ASys.iFrames[3] = -1;
        ASys.DrawTo = 0;
    }
    void Pointer(float x, float y, bool down) {
        ASys.Touch[0][PointerX] = x;
        ASys.Touch[0][PointerY] = y;
        ASys.Touch[0][PointerDown] = down ? 1.0f : 0.0f;
    }
    MyGame& g = ThisGame;
};

struct HitCase {
    float x, y, size;
    bool down;
    int want;
};

TEST_F(ImageButton, HitsASquareOfTheSpriteEdgeTimesTheDrawSize) {
    // Edge 64 times size 1 gives a half-side of 32 about (300,200), so x 332 hits and 333 misses.
    // Size 2 gives a half-side of 64, so 363 hits and 365 misses. A pointer that is up never hits.
    const HitCase cases[] = {
        {300, 200, 1, true, 1},  {332, 232, 1, true, 1},  {268, 168, 1, true, 1},
        {333, 200, 1, true, 0},  {300, 200, 1, false, 0}, {363, 200, 2, true, 1},
        {365, 200, 2, true, 0},  {315, 200, 0.5f, true, 1}, {317, 200, 0.5f, true, 0},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " size " << c.size);
        // Size 1 gives 1 / ViewScale, the value SetUp uses.
        ASys.DrawSet[DS_SizeX] = c.size / ViewScale;
        Pointer(c.x, c.y, c.down);
        EXPECT_EQ(g.Button(7, 300, 200, 0), c.want);
    }
    // Each call queues one record, hit or miss.
    EXPECT_EQ(Queued(), 9);
}

// ButtonOver tests the same square and draws the same, whatever the buttons.
TEST_F(ImageButton, ButtonOverIgnoresWhetherThePointerIsDown) {
    for (bool down : {true, false}) {
        Pointer(332, 232, down);
        EXPECT_EQ(g.ButtonOver(7, 300, 200, 0), 1);
        Pointer(333, 200, down);
        EXPECT_EQ(g.ButtonOver(7, 300, 200, 0), 0);
    }
    // Slot 100 is out of range and draws nothing, so the four records come from the in-range
    // calls.
    EXPECT_EQ(g.ButtonOver(100, 300, 200, 0), 0);
    EXPECT_EQ(Queued(), 4);
}

TEST_F(ImageButton, UnloadedSlotTestsASquareOfSideZero) {
    Pointer(300, 200, true);
    EXPECT_EQ(g.Button(3, 300, 200, 0), 1);
    Pointer(301, 200, true);
    EXPECT_EQ(g.Button(3, 300, 200, 0), 0);
    EXPECT_EQ(Queued(), 0);   // nothing to draw from an unloaded slot
}

TEST_F(ImageButton, SlotsOutsideZeroToNinetyNineGiveZeroAndDrawNothing) {
    Pointer(300, 200, true);
    for (int slot : {100, 104, 105, -1, 1 << 30}) EXPECT_EQ(g.Button(slot, 300, 200, 0), 0) << slot;
    EXPECT_EQ(Queued(), 0);
}

TEST_F(ImageButton, PointerZeroAbsentOtherPointerDown) {
    ASys.Touch[2][PointerX] = 300;
    ASys.Touch[2][PointerY] = 200;
    ASys.Touch[2][PointerDown] = 1;
    // Pointer 2 gives 3 here, where pointer 0 gives 1.
    EXPECT_EQ(g.Button(7, 300, 200, 0), 3);
}

}  // namespace
