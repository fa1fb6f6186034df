// A watch on the sounds of the play field for tests: when set, every sound
// the play field plays is reported to it before it is played.
#pragma once

extern void (*FieldSoundWatch)(int slot, float pitch, float volume);
