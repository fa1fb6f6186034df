// The data-folder generator: every picture, sound effect and tune the game
// loads is made here from code, the same bytes on every run.
#pragma once
#include <string>

#include "image.h"

// Pictures. Each builder returns the finished picture; the writer in main.cpp
// saves it as <name>.png.
Image makeFontSheet();            // entplain
Image makeGfxSheet();             // gfx
Image makeTileSheet(int theme);   // bg-1 .. bg-14 (theme 1..14)
Image makeBackLayer(int theme);   // back_bg-1 .. back_bg-14
Image makeLogo();                 // logo
Image makeFrameworkLogo();        // VorlLogo
Image makeMenuBack();             // menu_back
Image makeIcons();                // icons
Image makeOptionIcons();          // options
Image makePackCells();            // recterangea
Image makeMenuButtons();          // recterangeb
Image makeParticles();            // particles
Image makeSwirl();                // swirly
Image makeRing();                 // ring
Image makeStripes();              // stripes
Image makeHints();                // tute

// The advance table of the game's text calls (code - 32), kept here so the
// font is drawn to fit it.
int fontAdvance(int code);   // (width - 1) units at size 1, 0 when none

// Draws gfx sprite frame `frame` into a canvas at (x, y) scaled; used by the
// tile sheets to show the editor-only Start and enemy tiles.
void drawSprite(Canvas& cv, int frame, int x, int y, int scale, bool mirror = false);

// Sound. Each writer returns false on failure.
bool writeEffect(const std::string& audioDir, int slot);
extern const int kEffectSlots[29];
bool writeMusic(const std::string& audioDir, char tune);   // 'A', 'B', 'C', 'E'

// Contact sheets of a generated data folder for looking at the pictures.
bool writeContactSheets(const std::string& dataDir, const std::string& outDir);
