// Puts the program's static state back to how it was when the test program
// started, so that a whole test program run in one process behaves as if
// every test had a process of its own (as under ctest).
#pragma once

// Takes the start values; call once, before the first test runs.
void RememberProgramStart();

// Releases what a test left open (file, music, audio device, window, the
// windowing library) and puts the game object, the back-end object and the
// file-level state of the framework and the back end back to their start.
void ResetProgramState();

// For a test that must run in a fresh process (a library that reads its
// settings once per process, such as the audio library's driver choice):
// false in the test program as started, where it runs this test again as
// a child process of its own and fails the test unless the child passes;
// true inside that child, where the caller goes on with the test's body.
bool InFreshProcess();
