// Names shared by the award screen, the ending and the starfield: image
// slots, the columns of the records they borrow, and the stages of the
// ending's timetable.
#pragma once

// Frames of the "gfx" sheet shown by the award.
enum AwardFrame {
    kTopIconFrame = 80,
    kBottomIconFrame = 81,
    kLastFallingSprite = 10,    // sprites 0..10 fall in the early stages
    kLastFallingTile = 48,      // tiles 0..48 fall in the late stages
    kLastCentreSprite = 79,     // the centre shows 0..79 ...
    kHiddenCentreSprite = 11    // ... except this one, shown as 0 instead
};

// Columns of an Objects record while it serves as a falling sprite.
enum FallingPartColumn {
    PartFrame = 0, PartX = 1, PartY = 2, PartSpeed = 4, PartRotation = 5, PartSpin = 6
};

// Columns of a Stars record.
enum StarColumn { StarFrame = 0, StarX = 1, StarY = 2, StarSpeed = 3 };

enum {
    kFallingParts = 100,    // Objects records used as falling sprites
    kLastOutfit = 24,       // the outfit whose award plays the ending
    kLastStarFrame = 11     // star frames 0..11 of the "particles" sheet
};

// Stages of the ending. Each lasts one beat of the ending clock; stages
// 0..2 still show the plain award display.
enum EndingStageId {
    StageEndingBegins = 3,    // dark sky, stars, falling sprites, centre sprite
    StageMarqueeBegins = 6,   // the verse scrolls in stages 6..11
    StageSpritesRunOut = 7,   // sprites stop entering again at the top
    StageTilesHeld = 10,      // every record waits above the canvas as a tile
    StageMarqueeEnds = 11,
    StageTilesRunOut = 17,    // tiles stop entering again; the stage lasts a tenth longer
    StageLeave = 18           // the screen closes
};

// The ending clock counts Delta units, 60 to a second at full speed.
constexpr float kFirstBeat = 20.0f;           // stage 1 begins after a third of a second
constexpr float kBeat = 367.0f;               // each later stage lasts about six seconds
constexpr float kLastStageExtra = kBeat / 10;
constexpr float kMarqueeLead = 4 * kBeat;     // the verse starts this far beyond the right edge
constexpr float kMarqueeSpeed = 5.0f;         // units per Delta
