// Packs come from other players: random pack texts (fixed seeds) are loaded
// and stepped for thousands of updates with random controls, positions and
// frame times, in play and in the editor view. Nothing may crash, and
// nothing may be written outside the grid, the 100 object records or the
// particle pool.
#include <gtest/gtest.h>

#include <random>

#include "PlayHarness.h"

namespace {

// A level text: any byte at all, or tile types weighted toward the ones
// that act by themselves.
std::string RandomPack(std::mt19937& rng, bool anyByte) {
    static const int busy[] = {TileMine, TilePushable, TilePushableMine, TileTeleporter, TileBat,
                               TileJack, TileWalker, TileDartLeft, TileDartRight, TileFlameUp,
                               TileFlameLeft, TileBridge, TileTravellatorLeft, TileTravellatorRight,
                               TilePlungerQuick, TileSwitchOpen, TileDoorClosed, TileSpike, TileGrip,
                               TileLadder, TileSeeSawLeft, TileSpringHigh, TileSphere, TileExit, TileStart};
    std::string text(kPackChars, ' ');
    for (char& ch : text) {
        int r = static_cast<int>(rng() % 100);
        if (anyByte) ch = static_cast<char>(rng() & 255);
        else if (r < 40) ch = '0';
        else if (r < 55) ch = PlayHarness::Cell(static_cast<int>(rng() % 62));
        else ch = PlayHarness::Cell(busy[rng() % (sizeof busy / sizeof busy[0])]);
    }
    return text;
}

// Nothing outside the field's arrays in use was written.
void ExpectBoundsKept(MyGame& g) {
    for (int y = 0; y < kGridRowsHeld; y++)
        for (int x = 0; x < kGridRowCells; x++) {
            if (x < kGridWidth && y < kGridHeight) continue;
            for (int l = 0; l < kCellLayers; l++) ASSERT_EQ(g.Map[(y * kGridRowCells + x) * kCellLayers + l], 0);
        }
    for (int i = kObjectsInPlay; i < kObjectRecords; i++) ASSERT_EQ(g.Objects[i][ObjKind], 0);
    for (int i = kParticlePool; i < kParticleRecords; i++) ASSERT_EQ(g.Particles[i][PartKind], 0);
    for (int i = 0; i < kObjectsInPlay; i++) {
        const float* o = g.Objects[i];
        if (o[ObjKind] == 0) continue;
        ASSERT_GE(o[ObjOffsetX], -1);
        ASSERT_LE(o[ObjOffsetX], 1);
        ASSERT_GE(o[ObjOffsetY], -1);
        ASSERT_LE(o[ObjOffsetY], 1);
    }
}

void RunRandomPack(uint32_t seed, bool anyByte, bool editor, int updates) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    PlayHarness h;
    h.SetPackText(RandomPack(rng, anyByte));
    h.Load(static_cast<int>(rng() % 4), editor);
    h.g().GameMode = ModePlay;
    for (int n = 0; n < updates; n++) {
        if (n % 50 == 0) {
            h.ReleaseControls();
            for (int c = 0; c < 16; c++)
                if (rng() % 4 == 0) h.SetControl(c, static_cast<float>(rng() % 100) / 100.0f);
            h.SetDelta(rng() % 3 == 0 ? 1.5f : 1.0f);
            h.g().PlayState[PlayerX] = static_cast<float>(static_cast<int>(rng() % 45) - 3);
            h.g().PlayState[PlayerY] = static_cast<float>(static_cast<int>(rng() % 30) - 3);
            h.g().EditorCursorX = static_cast<int>(rng() % 39);
            h.g().EditorCursorY = static_cast<int>(rng() % 24);
            h.input.Mouse(0, rng() % 3 == 0);
            h.input.Mouse(1, rng() % 5 == 0);
            h.g().EditorObject = static_cast<int>(rng() % 54);
        }
        if (editor) h.PointAt(static_cast<float>(rng() % 800), static_cast<float>(rng() % 600));
        if (n % 400 == 399 && !editor) {
            // A level that ended is played again, as the level flow would.
            h.Load(static_cast<int>(rng() % 4));
            h.g().GameMode = ModePlay;
        }
        if (n % 2) h.StepField();
        else h.StepUpdate();
        if (h.g().GameMode != ModePlay) h.g().GameMode = ModePlay;
    }
    ExpectBoundsKept(h.g());
}

TEST(PlayfieldFuzz, RandomTilePacksPlay) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) RunRandomPack(seed, false, false, 3000);
}

TEST(PlayfieldFuzz, RandomBytePacksPlay) {
    for (uint32_t seed : {11u, 12u, 13u}) RunRandomPack(seed, true, false, 2000);
}

TEST(PlayfieldFuzz, RandomPacksInTheEditorView) {
    for (uint32_t seed : {21u, 22u}) RunRandomPack(seed, false, true, 1500);
}

// The extremes a shared pack can hold: every cell one tile.
TEST(PlayfieldFuzz, AFieldOfOneTileEverywhere) {
    const int types[] = {TileTeleporter, TileMine, TileBat, TileWalker, TileJack, TileDartLeft,
                         TileDartRight, TileFlameDown, TilePushable, TilePushableMine, TileBridge,
                         TileTravellatorRight, TileNothing, TileSpike, TileSwitchOpen};
    for (int t : types) {
        SCOPED_TRACE(t);
        PlayHarness h;
        h.SetLevel(0, std::vector<std::string>(kGridHeight, std::string(kGridWidth, PlayHarness::Cell(t))));
        h.g().InEditor = 1;   // no Start or Exit: keep the mode
        h.Load(0);
        h.g().PlayState[LevelStartTimer] = 0;
        h.StepField(600);
        ExpectBoundsKept(h.g());
    }
}

TEST(PlayfieldFuzz, EveryCellAUsedTeleporter) {
    PlayHarness h;
    h.LoadLevel({"89"});
    for (int x = 0; x < kGridWidth; x++)
        for (int y = 0; y < kGridHeight; y++) h.g().Put(x, y, LayerTile, TileTeleporterUsed);
    h.g().PlayState[PlayerX] = 10;
    h.g().PlayState[PlayerY] = 10;
    h.StepField(3);
    EXPECT_EQ(h.LiveParticles(), kParticlePool);
    EXPECT_EQ(h.Layer(10, 10, 0), TileTeleporterUsed);
    EXPECT_EQ(h.Layer(11, 10, 0), TileTeleporter);
}

}  // namespace
