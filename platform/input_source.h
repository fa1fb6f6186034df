// The one narrow seam between the windowing library and the input poll: the
// keyboard, the mouse, the window's focus and close request, the joysticks,
// the monitor's mode and moving the cursor. The back end reads input only
// through InputSource; by default it talks to GLFW, and tests put in a fake
// that holds the keys and pads this machine does not have. The game never
// sees it.
#pragma once

struct VorlInputSource {
    // Keyboard key held (GLFW key code, only ever asked for 32..348).
    bool (*KeyDown)(int key);
    // Mouse button held (0 left, 1 right).
    bool (*MouseButtonDown)(int button);
    // Cursor position in window coordinates.
    void (*CursorPos)(double* x, double* y);
    // The window has the input focus.
    bool (*Focused)();
    // The window was asked to close.
    bool (*CloseRequested)();
    // Joystick j (0..3) is plugged in.
    bool (*JoyPresent)(int j);
    // Joystick j's name; never null.
    const char* (*JoyName)(int j);
    // Joystick j's axes (-1..1) and their count; null with count 0 when none.
    const float* (*JoyAxes)(int j, int* count);
    // Joystick j's buttons (non-zero pressed) and their count; null with 0 when none.
    const unsigned char* (*JoyButtons)(int j, int* count);
    // The primary monitor's current mode; false when there is no monitor.
    bool (*MonitorMode)(int* width, int* height);
    // Moves the cursor to a window position.
    void (*SetCursorPos)(double x, double y);
    // Pumps the window events (the renderer does this once per frame; tools
    // that poll without rendering call it between polls).
    void (*PumpEvents)();
};

extern VorlInputSource InputSource;

// Puts the GLFW source back (the default).
void VorlUseGlfwInput();
