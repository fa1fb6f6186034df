// The asset loader's step table: what each loading update does. Loading runs
// one step per update, from step 1 until a step above 100 does nothing.
#pragma once

enum LoaderActionKind {
    LoadSkip = 0,        // nothing, and it does not count as work
    LoadIdle,            // nothing, but it counts as work
    LoadFontAction,      // font into an image slot
    LoadImageAction,     // image or sprite sheet into a slot
    LoadSoundAction,     // sound effect into its slot
    PlaySoundAction,     // play an effect at pitch 1.0
    MakeBufferAction,    // blank pixel buffer of `cell` pixels square
    FillBackdropAction,  // fill the tiled backdrop's buffer
    LoadPackAction,      // pack 0 of the pack set in `slot`
    DownloadAction       // the start-up request for a new online pack
};

struct LoaderAction {
    int kind;            // LoaderActionKind
    int slot;            // image or sound slot, or the pack set
    const char* name;    // image name, or null
    int cell;            // cell edge in pixels, or the buffer size
};

enum {
    kLoaderSteps = 102,      // loading takes exactly this many updates
    kLoaderLastWork = 100    // a step above this that does nothing ends loading
};

// The action of loader step `step`; steps outside the table do nothing.
const LoaderAction& LoaderActionAt(int step);
bool LoaderActionIsWork(const LoaderAction& a);

// Watch on the loader for tests: when set, called with every step it runs,
// after the step's work; the two loads at the end of loading come with step 0.
extern void (*LoaderWatch)(int step, const LoaderAction& action);
