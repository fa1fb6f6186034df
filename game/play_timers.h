// Timers of play that the player's rules start and the play field runs
// down, and the frame time at which play takes a double step: each named
// once for both sides.
#pragma once

// An update that comes later than this (Delta above it, more than about
// 24 ms after the previous one) takes a double step: speeds, timer
// decrements and easing doubled, two jump ticks, the tile clock advanced by 2.
constexpr float kLateDelta = 1.45f;

// In updates at the normal rate (layer 5 or 6 of the cell).
constexpr float kMineFuse = 45;            // per fuse stage of a lit mine
constexpr float kCrumbleStage = 8;         // per stage of a crumbling floor
constexpr float kPlungerSlowTime = 240;    // a slow plunger held down
constexpr float kPlungerQuickTime = 120;   // a quick plunger held down
