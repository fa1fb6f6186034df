// A headless play field for tests: a fresh game past loading, a level from
// a small readable grid (or a built-in pack) loaded with GetLev, stepped at
// a fixed Delta with a fake clock, scripted controls and no window, and
// read back cell by cell, object by object and particle by particle.
//
// A level grid is up to 24 rows of up to 39 pack-text cell characters:
// "0".."9" are tile types 0..9 ("1" floor, "2" wall, "3" ladder, "4" sphere,
// "8" start, "9" exit), "A".."Z" types 10..35, "a".."z" types 36..61 (Cell()
// gives the character of a type). "." or " " read as empty, as any
// character below "0" does; missing rows and columns are empty.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FakeInput.h"
#include "GameFixture.h"
#include "TestSupport.h"

class PlayHarness {
public:
    explicit PlayHarness(int64_t clockStartMs = 5000000);
    ~PlayHarness();

    TempDir home;
    FakeClock clock;
    FakeInput input;
    std::unique_ptr<MyGame> game;
    MyGame& g() { return *game; }

    // ---- levels ----
    static char Cell(int type);                 // the pack character of a tile type
    // Writes a level block of the pack in memory from grid rows, with the
    // theme value (0..13) in its data row.
    void SetLevel(int level, const std::vector<std::string>& rows, int theme = 0);
    void SetPackText(const std::string& text);  // the first 4,096 characters, as given
    // Loads a level of the pack in memory as own pack 0, for play (or for the
    // editor view with editor = true), and returns the GameMode it left.
    int Load(int level = 0, bool editor = false);
    int LoadLevel(const std::vector<std::string>& rows, int theme = 0);   // SetLevel(0) + Load(0)
    int LoadBuiltIn(int pack, int level);
    // Points the home at the generated data folder and loads the sprite,
    // particle and open-exit sheets, so the field draws (for drawing tests).
    void UseDataFolder();

    // ---- stepping ----
    void SetDelta(float delta) { delta_ = delta; }  // 1 = 60 updates a second
    // A control's value, read by Joy(n). StepField uses it as given; StepUpdate
    // goes through the key bindings, so there a value above 0 reads as 1.
    void SetControl(int n, float value);
    void ReleaseControls();
    // Puts the pointer at a canvas position (buttons: input.Mouse).
    void PointAt(float x, float y);
    // One play-field update as play runs it, without the play step: the tile
    // clock, DrawMap and the particles. The draw queue holds its records.
    void StepField(int updates = 1);
    // One whole update of the game (Update: input poll, mode step - DoGame in
    // play - particles, frame hand-over), with the clock advanced by Delta.
    void StepUpdate(int updates = 1);

    // ---- readers ----
    float Layer(int x, int y, int layer) const;       // stored value, 0 outside the grid
    int Tile(int x, int y) { return static_cast<int>(game->isAt(x, y, 0)); }
    float State(int index) const { return game->PlayState[index]; }
    const float* Object(int i) const { return game->Objects[i]; }
    int CountObjects(int kind) const;                 // records 0..99 of that kind; -1 any live
    const float* Particle(int i) const { return game->Particles[i]; }
    int LiveParticles() const;
    int CountParticles(int kind) const;

    // Sounds the play field played since the last ClearSounds.
    struct Sound {
        int slot;
        float pitch, volume;
    };
    std::vector<Sound> sounds;
    int CountSounds(int slot) const;
    void ClearSounds() { sounds.clear(); }

private:
    float delta_ = 1.0f;
    float controls_[16] = {};
    void PressControlKeys();
};
