// Names shared by the main menu, its pack grid and the pause menu: the input
// latches they own, the thresholds at which they act, and their sounds.
#pragma once

// KeyLatch entries.
enum MenuKeyLatch {
    kDirectionLatch = 1,   // a direction moved a selection
    kConfirmLatch = 10,    // confirm (button 1, start) acted
    kUploadLatch = 16,     // the upload key sent a pack
    kQuitLatch = 99        // Escape quit from the main menu
};

// TouchLatch entry of the mouse: a click has been taken by a button.
enum { kPointerLatch = 1 };

// The main menu and its grid act above this and let go below it.
static const float kMenuPress = 0.4f;
// The pause menu acts above kPausePress and lets go below kPauseRelease.
static const float kPausePress = 0.5f;
static const float kPauseRelease = 0.3f;

// The title logo grows back while the top stage shows and shrinks while the
// grid shows, by this much of its divisor per update; with less motion it jumps.
static const float kLogoStep = 0.1f;
static const float kLogoJump = 5.0f;

// Controls read by the menus.
enum MenuControl {
    kControlUp = 0, kControlRight = 1, kControlDown = 2, kControlLeft = 3,
    kControlStart = 8, kControlBack = 9,
    kControlButton1 = 10, kControlButton2 = 11, kControlButton4 = 13,
    kControlButton5 = 14, kControlButton6 = 15
};

// Sound effects of the menus.
enum MenuSound { kSoundConfirm = 98, kSoundMove = 99 };
