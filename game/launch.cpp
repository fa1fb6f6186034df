// Start-up of the game object.
#include "MyGame.h"

#include <cstring>

MyGame ThisGame;

void MyGame::SetHome(const char* programPath) {
    // The home folder is the folder part of the program path: everything
    // before the last slash or backslash, or "." when there is none.
    snprintf(home, sizeof home, ".");
    if (!programPath) return;
    const char* cut = nullptr;
    for (const char* p = programPath; *p; p++)
        if (*p == '/' || *p == '\\') cut = p;
    if (!cut) return;
    size_t n = static_cast<size_t>(cut - programPath);
    if (n >= sizeof home) {
        // A folder too long to hold would name another folder if cut.
        Debuglog("Home folder too long, using the current folder");
        return;
    }
    memcpy(home, programPath, n);
    home[n] = 0;
}

void MyGame::Launch(const char* programPath) {
    SetHome(programPath);
    Begin(575, "Torvane 2018");
    Terminate();
}
