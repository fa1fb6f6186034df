// Motion shared by the main menu and its pack grid (their latches, controls
// and sounds are named in slots.h).
#pragma once

// The title logo grows back while the top stage shows and shrinks while the
// grid shows, by this much of its divisor per update; with less motion it jumps.
static const float kLogoStep = 0.1f;
static const float kLogoJump = 5.0f;
