// The slots the game uses, each named once: image slots, sound effect
// slots, the controls and the input latches. The loader fills the slots by
// these names, and every screen and rule draws, plays and reads by them.
#pragma once

// ---- image slots ----

enum ImageSlot {
    ImageSprites = 0,       // "gfx": player, enemies, darts, HUD and award sprites
    ImageHints = 2,         // "tute": tutorial hint pictures
    ImageTiles = 11,        // "bg-N": the theme's tiles, frame = tile type or display state
    ImageSwirl = 30,        // "swirly": open-exit effect
    ImageRing = 31,         // "ring": open-exit effect
    ImageBackLayer = 41,    // "back_bg-N": the theme's back layer
    ImageStripes = 42,      // "stripes": the level intro card
    ImageIcons = 50,        // "icons": pause-menu buttons, the tiled backdrop's tile
    ImageFont = 51,         // "entplain": the font of all text
    ImageOptions = 52,      // "options": option rows, editor buttons, back button
    ImageMenuBack = 53,     // "menu_back": the menu backdrop
    ImageLogo = 54,         // "logo": the title logo
    ImageParticles = 55,    // "particles": particles and stars
    ImageTiledBackdrop = 56,  // pixel buffer of the rising tiled backdrop
    ImageGridCells = 57,    // "recterangea": pack-grid cells and the preview banner
    ImageLoadingLogo = 60,  // "VorlLogo" while loading ...
    ImageMenuButtons = 60   // ... then "recterangeb", the menu buttons, in its place
};

// Cell edges in pixels of the two theme sheets, loaded again for each theme.
enum { kTileSheetCell = 16, kBackLayerCell = 128 };

// ---- sound effect slots (the file of slot n is nn.wav) ----

enum SoundSlot {
    SoundPop = 1,           // loaded with the play effects; no rule plays it
    SoundStep = 2,
    SoundJump = 3,
    SoundSphere = 4,
    SoundClimb = 5,
    SoundDeath = 6,         // killed, crushed, burnt or caught
    SoundHandOverHand = 7,
    SoundPushPull = 8,
    SoundPlungerTick = 9,
    SoundThunk = 10,        // the doors flip, a pop-up block closes
    SoundSlide = 11,
    SoundSpringHigh = 12,
    SoundSpringLow = 13,
    SoundDartShot = 14,
    SoundDartHit = 15,
    SoundKey = 16,
    SoundGate = 17,         // a gate opens, the exit opens
    SoundFlame = 18,
    SoundLanding = 19,
    SoundExit = 20,
    SoundFuse = 21,         // a mine is lit or its fuse ticks; the give-up beep
    SoundExplosion = 22,    // also the give-up's end
    SoundCardIn = 23,
    SoundCardOut = 24,
    SoundLowPop = 25,       // loaded with the play effects; no rule plays it
    SoundPackDone = 29,
    SoundStartUp = 95,      // also the return to the menu
    SoundConfirm = 98,
    SoundMove = 99          // a menu move or selection; the editor's choice
};

// ---- controls (values of Joy) ----

enum Control {
    CtrlUp = 0, CtrlRight = 1, CtrlDown = 2, CtrlLeft = 3,
    CtrlStart = 8,          // pause
    CtrlBack = 9,
    CtrlButton1 = 10, CtrlButton2 = 11, CtrlButton3 = 12, CtrlButton4 = 13,
    CtrlButton5 = 14, CtrlButton6 = 15,
    // What play makes of the buttons.
    CtrlGrab = CtrlButton1, CtrlJumpRight = CtrlButton2, CtrlJumpLeft = CtrlButton3,
    CtrlGiveUp = CtrlButton4,
    // What the editor makes of them: place and erase a tile, pick the tile
    // under the cursor; with button 5 or 6 held, the buttons pick.
    CtrlPlace = CtrlButton1, CtrlErase = CtrlButton2, CtrlPick = CtrlButton4
};

// Play, the menus, the pack grid and the editor take a control as pressed
// above this value and let go of their latches below it.
static const float kControlPressed = 0.4f;
// The pause check, the test-play exit and the pause menu act above
// kPausePress and let go below kPauseRelease.
static const float kPausePress = 0.5f;
static const float kPauseRelease = 0.3f;

// ---- input latches ----

// KeyLatch entries: 0 free, above 0 latched (or a delay counting down).
// Screens that never run at the same time share an entry.
enum KeyLatchEntry {
    LatchOptionsMove = 0,       // options up and down; the redefinition screen's moves
    LatchDirection = 1,         // a direction moved a selection (menus, grid, editor)
    LatchOptionsPress = 2,
    LatchOptionsSlider = 5,
    LatchKeyboardMove = 8,
    LatchConfirm = 10,          // confirm acted (menus, grid, keyboard, pause menu)
    LatchNameDone = 11,
    LatchKeyboardLeft = 14,
    LatchOptionsBack = 15,
    LatchKeyboardRight = 15,
    LatchUpload = 16,
    LatchPlace = 20,            // the editor's place and erase
    LatchKeyboardDelete = 21,
    LatchCapture = 66,          // the redefinition screen's capture
    LatchPause = 98,            // back in play, the editor and test play
    LatchQuit = 99              // back on the main menu
};

// TouchLatch entry of the mouse: 0 free, 1 a click was taken by a button,
// 2 the editor is painting on the play field.
enum { LatchPointer = 1 };
enum PointerLatchValue { PointerFree = 0, PointerTaken = 1, PointerPainting = 2 };
