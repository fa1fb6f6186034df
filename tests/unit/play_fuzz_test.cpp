// A downloaded pack must never crash play: random pack texts (fixed seeds)
// played through the game's own updates, level flow included, with the
// player moving under random controls for thousands of updates. He stays in
// the grid, his state stays one of the ten, and the inventory holds keys only.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "PlayHarness.h"

namespace {

// Weighted toward what the player meets: floors, ladders, keys, gates,
// springs, slides, ice, see-saws, teleporters and blocks.
std::string PlayerPack(std::mt19937& rng, bool anyByte) {
    static const int met[] = {
        TileFloor, TileWall, TileLadder, TileSphere, TileGrip, TilePopUpBlock, TileStart, TileExit,
        TilePushable, TileCrumblingFloor, TileDoorClosed, TileSwitchOpen, TilePlungerSlow,
        TileSlideLeft, TileSlideRight, TileTravellatorLeft, TileSpringHigh, TileSpringLow, TileMine,
        TilePushableMine, TileIcedBar, TileIcedBrick, TileSeeSawLeft, TileSeeSawRight,
        TileTeleporter, TileGateRed, TileGateBlue, TileKeyRed, TileKeyBlue, TileSpike};
    std::string text(kPackChars, '0');
    for (char& ch : text) {
        if (anyByte) ch = static_cast<char>(rng() & 255);
        else if (rng() % 100 < 55) ch = PlayHarness::Cell(met[rng() % (sizeof met / sizeof met[0])]);
    }
    return text;
}

void ExpectPlayerSane(PlayHarness& h) {
    const float* s = h.g().PlayState;
    ASSERT_GE(s[PlayerX], 0);
    ASSERT_LE(s[PlayerX], kGridWidth - 1);
    ASSERT_GE(s[PlayerY], 0);
    ASSERT_LE(s[PlayerY], kGridHeight - 1);
    ASSERT_GE(s[MoveState], MoveIdle);
    ASSERT_LE(s[MoveState], MoveTeleport);
    ASSERT_LT(std::abs(s[PlayerOffsetX]), 1.5f);
    ASSERT_LT(std::abs(s[PlayerOffsetY]), 1.5f);
    for (int i = 0; i < 8; i++) {
        int key = static_cast<int>(s[Inventory + i]);
        ASSERT_TRUE(key == 0 || (key >= TileKeyRed && key <= TileKeyBlue)) << key;
    }
}

void PlayRandomPack(uint32_t seed, bool anyByte, int updates) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    PlayHarness h;
    h.SetPackText(PlayerPack(rng, anyByte));
    MyGame& g = h.g();
    g.Lives = 3;
    g.SelectedPack = PackIdOnline;
    h.Load(static_cast<int>(rng() % 4));
    g.GameMode = ModePlay;
    g.Settings[ControlMode] = static_cast<int>(rng() % 2);
    int states = 0, ends = 0;   // move states seen, level ends
    for (int n = 0; n < updates; n++) {
        if (n % 15 == 0) {
            h.ReleaseControls();
            const int controls[] = {CtrlUp, CtrlRight, CtrlDown, CtrlLeft, CtrlGrab, CtrlJumpRight,
                                    CtrlJumpLeft};
            for (int c : controls)
                if (rng() % 3 == 0) h.SetControl(c, 1);
            if (rng() % 40 == 0) h.SetControl(CtrlGiveUp, 1);
            h.SetDelta(rng() % 4 == 0 ? 1.6f : 1.0f);
        }
        h.StepUpdate();
        states |= 1 << static_cast<int>(g.PlayState[MoveState]);
        ends += g.GameMode == ModeAfterLevel;
        // The level flow leaves play for the menu or the award: start again.
        if (g.GameMode != ModePlay && g.GameMode != ModeAfterLevel) {
            g.Lives = 3;
            g.SubMode = SubModePlay;
            g.EditState = EditNone;
            h.Load(static_cast<int>(rng() % 4));
            g.GameMode = ModePlay;
        }
        ExpectPlayerSane(h);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Play really ran: the player moved in several ways and levels ended.
    EXPECT_GE(__builtin_popcount(static_cast<unsigned>(states)), 4) << states;
    EXPECT_GT(ends, 0);
}

TEST(PlayFuzz, RandomTilePacksPlayedUnderRandomControls) {
    for (uint32_t seed : {101u, 102u, 103u, 104u, 105u}) PlayRandomPack(seed, false, 3000);
}

TEST(PlayFuzz, RandomBytePacksPlayedUnderRandomControls) {
    for (uint32_t seed : {111u, 112u, 113u}) PlayRandomPack(seed, true, 2000);
}

}  // namespace
