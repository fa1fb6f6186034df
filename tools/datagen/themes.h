// The fourteen level themes: palette and materials shared by the tile sheet
// and the back layer of each.
#pragma once
#include "image.h"

enum WallStyle { Brick, Blocks, Planks, Plates, Rock, Ice, Crystal, Circuit };

struct Theme {
    const char* name;
    WallStyle style;
    Rgba wall;     // main wall colour
    Rgba mortar;   // joints, cracks
    Rgba floor;    // thin floors
    Rgba ladder;
    Rgba glow;           // lights, cracks that shine, circuit traces
    Rgba back0, back1;   // back layer: base and pattern
    int backPattern;     // 0 big bricks, 1 waves, 2 hills, 3 grid, 4 diagonal, 5 dots, 6 scales
};

const Theme& themeFor(int theme);   // 1..14
