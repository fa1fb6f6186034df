// The three backdrops of the front end: the grey pattern under the title
// logo, the slowly rising tiled backdrop, and the loading screen.
#include "MyGame.h"

enum {
    kBackdropTileFrame = 8,
    kLoadingLogoCells = 25
};

float MyGame::LogoFit(float w, float h) {
    // The logo is treated as 1,024 wide and 512 high: as wide as the canvas
    // allows, and no higher than leaves room for the menu below it.
    float a = (w - 32) / 1024;
    if (a * 512 > h - 196) a = (h - 196) / 512;
    return a;
}

void MyGame::Menu_Background() {
    FadeCLS(0, 0, 0, 8);
    ResetDraw();
    InEditor = 0;
    SetSize(2.5f);
    SetRot(-45);
    SetCol(120, 120, 120, 1);
    DrawImg(ImageMenuBack, ScreenW / 2, ScreenH / 2, 0);
    ResetDraw();
    if (LogoScale < 1) LogoScale = 1;
    if (LogoScale > 2) LogoScale = 2;
    float b = LogoFit(ScreenW, ScreenH) / LogoScale;
    SetSize(b);
    SetRot(0);
    DrawImg(ImageLogo, ScreenW / 2, b * 256 + 16, 0);
    ResetDraw();
}

void MyGame::MakePlatBG() {
    for (int i = 0; i < 16; i++)
        for (int j = 0; j < 16; j++) BufferTile(ImageTiledBackdrop, ImageIcons, 64.0f * i, 64.0f * j, kBackdropTileFrame);
}

int MyGame::PlatBGOffset(int32_t ms) {
    int a = (ms / 32) % 64;
    return a < 0 ? a + 64 : a;
}

void MyGame::AddPlatBG() {
    SetCLSRot(static_cast<float>(Mills()) / 64.0f, 0, 50);
    ResetDraw();
    SetAlpha(0.3f);
    float a = static_cast<float>(PlatBGOffset(Mills()));
    DrawImg(ImageTiledBackdrop, ScreenW / 2, ScreenH / 2 - a - 512, 0);
    DrawImg(ImageTiledBackdrop, ScreenW / 2, ScreenH / 2 - a + 512, 0);
}

float MyGame::LoadingCellSize(int n, int r, int q) {
    int v = 6 * n - r - q;
    float s = Sin(static_cast<float>(v));
    if (s < 0.5f) s = 0;
    if (v > 135) s = 0.5f;
    return s;
}

float MyGame::LoadingTextAlpha(int n) {
    float a = 1.5f - static_cast<float>(n) / 60.0f;
    return a < 0 ? 0 : a > 1 ? 1 : a;
}

void MyGame::LoadingScreen() {
    const int n = LoadTo;
    CLS(40, 0, 80);
    CLSGradient(40, 0, 80, 1, 80, 0, 40, 1);
    ResetDraw();
    if (n > 5) {
        int frame = 0;
        for (int q = 0; q < kLoadingLogoCells; q++) {
            for (int r = 0; r < kLoadingLogoCells; r++, frame++) {
                float s = LoadingCellSize(n, r, q);
                if (s < 0.5f) continue;
                SetSize(s);
                DrawImg(ImageLoadingLogo, ScreenW / 2 - 200 + 16.0f * r, ScreenH / 2 - 400 * s + 16.0f * q, frame);
            }
        }
    }
    SetBlend(BlendAlpha);
    ResetDraw();
    Alpha(LoadingTextAlpha(n));
    Text(ScreenW / 2, ScreenH - 32, "Loading...", 1);
}
