// The preview under the pack grid: a banner with the pack's name and author,
// and beside it a small map of the pack's first level.
#include "MyGame.h"

enum {
    kBannerLeftFrame = 6, kBannerMiddleFrame = 7, kBannerRightFrame = 8,
    kPreviewTheme = 1
};

static const float kBannerDrawSize = 2;
static const float kBannerAbove = 48;        // the banner's centre left of the middle
static const float kBannerFromBottom = 64;
static const float kBannerPieceStep = 126;   // canvas units between the banner's pieces
static const float kNameLineOffset = 25.2f;  // name above and author below the centre
// The map: one 4-unit square per cell, in a black frame right of the banner.
static const float kMapOffsetX = 346.5f;
static const float kMapWidth = 156, kMapHeight = 96;
static const float kMapCellSize = 4;
static const float kMapCellDrawSize = 0.25f;   // a 16-pixel tile drawn 4 units wide

void MyGame::DrawPackPreview() {
    const float px = ScreenW / 2 - kBannerAbove, py = ScreenH - kBannerFromBottom;
    ResetDraw();
    SetSize(kBannerDrawSize);
    if (LoadedTheme != kPreviewTheme) {
        LoadImg(ImageTiles, "bg-1", kTileSheetCell);
        LoadImg(ImageBackLayer, "back_bg-1", kBackLayerCell);
        LoadedTheme = kPreviewTheme;
    }
    static const int frames[4] = {kBannerLeftFrame, kBannerMiddleFrame, kBannerMiddleFrame, kBannerRightFrame};
    for (int i = 0; i < 4; i++) DrawImg(ImageGridCells, px + kBannerPieceStep * (i - 1.5f), py, frames[i]);
    ResetDraw();
    SetCol(0, 0, 0);
    Text(px, py - kNameLineOffset, PackName(), 1);
    Text(px, py + kNameLineOffset, PackAuthor(), 1);
    PlayState[LevelWidth] = kGridWidth;
    PlayState[LevelHeight] = kGridHeight;
    PlayState[LevelStride] = kPackStride;
    PlayState[LevelRows] = kPackRows;
    CurLevel = 0;
    PreviewMap(px + kMapOffsetX, py);
}

// Floors, walls and ladders of the first level, the rest left black.
void MyGame::PreviewMap(float cx, float cy) {
    ResetDraw();
    SetCol(0, 0, 0);
    Rect(cx, cy, kMapWidth, kMapHeight);
    SetCol(255, 255, 255);
    SetSize(kMapCellDrawSize);
    const float left = cx - kMapWidth / 2, top = cy - kMapHeight / 2;
    for (int y = 0; y < kGridHeight; y++) {
        for (int x = 0; x < kGridWidth; x++) {
            const int t = isAtLev(x, y);
            if (t == TileFloor || t == TileWall || t == TileLadder)
                DrawImg(ImageTiles, left + kMapCellSize * x, top + kMapCellSize * y, t);
        }
    }
}
