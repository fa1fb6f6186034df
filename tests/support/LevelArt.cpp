/*
 * Turns text art into levels for tests. ArtTile maps one character to a tile type through a fixed
 * lookup table. PlaceArt writes those types straight into a MyGame's map and play state. ArtRows
 * and ArtPackText encode the same art as pack-text characters through ThisGame.Char64. A character
 * with no table entry counts as unknown (-1).
 */
#include "LevelArt.h"

#include <cstring>

#include "MyGame.h"

namespace {

struct ArtChar {
    char c;
    int tile;
};

const ArtChar kArtChars[] = {
    {' ', TileNothing}, {'.', TileNothing}, {'#', TileWall}, {'-', TileFloor},
    {'H', TileLadder}, {'o', TileSphere}, {'^', TileSpike}, {'G', TileGrip},
    {'U', TilePopUpBlock}, {'S', TileStart}, {'E', TileExit}, {'B', TilePushable},
    {'=', TileBridge}, {'~', TileCrumblingFloor}, {'D', TileDoorClosed}, {'d', TileDoorOpen},
    {'s', TileSwitchOpen}, {'p', TilePlungerSlow}, {'q', TilePlungerQuick},
    {'<', TileSlideLeft}, {'>', TileSlideRight}, {')', TileTravellatorRight},
    {'(', TileTravellatorLeft}, {'Y', TileSpringHigh}, {'y', TileSpringLow}, {'M', TileMine},
    {'m', TilePushableMine}, {'i', TileIcedBar}, {'I', TileIcedBrick}, {'[', TileSeeSawLeft},
    {']', TileSeeSawRight}, {'T', TileTeleporter}, {'r', TileKeyRed}, {'g', TileKeyGreen},
    {'b', TileKeyBlue}, {'1', TileGateRed}, {'2', TileGateGreen}, {'3', TileGateBlue},
    {'W', TileWalker}, {'F', TileFlameRight},
};

}  // namespace

int ArtTile(char c) {
    for (const ArtChar& a : kArtChars)
        if (a.c == c) return a.tile;
    return -1;
}

void PlaceArt(MyGame& g, const Art& rows, int left, int top) {
    // The map is zeroed first, so nothing from an earlier placement survives.
    memset(g.Map, 0, sizeof g.Map);
    g.PlayState[LevelWidth] = kGridWidth;
    g.PlayState[LevelHeight] = kGridHeight;
    g.PlayState[LevelStartTimer] = 0;
    g.PlayState[Facing] = 1;
    g.PlayState[MoveState] = MoveIdle;
    for (int r = 0; r < static_cast<int>(rows.size()); r++) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); c++) {
            int t = ArtTile(rows[r][c]);
            int x = left + c, y = top + r;
            // The start cell is never written to the map. Only the player's position is set, so
            // that square keeps the zero the memset left.
            if (t == TileStart) {
                g.PlayState[PlayerX] = static_cast<float>(x);
                g.PlayState[PlayerY] = static_cast<float>(y);
            } else if (t == TilePushable || t == TilePushableMine) {
                g.Put(x, y, LayerResting, static_cast<float>(t));
            } else if (t > 0) {
                g.Put(x, y, LayerTile, static_cast<float>(t));
            }
        }
    }
}

std::vector<std::string> ArtRows(const Art& rows) {
    std::vector<std::string> out;
    for (const std::string& row : rows) {
        std::string cells;
        // Unknown characters become type 0 before the +2 offset, so they encode as Char64(2). For
        // example, '#' encodes as Char64(TileWall + 2).
        for (char c : row) cells += ThisGame.Char64((ArtTile(c) < 0 ? 0 : ArtTile(c)) + 2);
        out.push_back(cells);
    }
    return out;
}

std::string ArtPackText(const Art& rows) {
    // A cell of type t is stored as the 64-symbol code of t + 2.
    std::string text(kPackChars, '0');
    for (int level = 0; level < kPackLevels; level++) {
        // Every one of the kPackLevels levels gets the same art, clipped to kGridHeight rows and
        // kGridWidth columns. Rows sit kPackStride apart, so row 1, column 2 of level 1 lands at
        // kLevelChars + kPackStride + 2. Cells the art does not reach keep the '0' filler.
        for (int r = 0; r < static_cast<int>(rows.size()) && r < kGridHeight; r++) {
            for (int c = 0; c < static_cast<int>(rows[r].size()) && c < kGridWidth; c++) {
                int t = ArtTile(rows[r][c]);
                if (t < 0) t = 0;
                text[level * kLevelChars + r * kPackStride + c] = ThisGame.Char64(t + 2);
            }
        }
    }
    return text;
}
