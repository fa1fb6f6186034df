// A fake input source: keys, mouse, focus and joysticks set by the test,
// read by the back end's poll. Installed while alive.
#pragma once

#include <string>
#include <vector>

#include "input_source.h"

class FakeInput {
public:
    FakeInput();
    ~FakeInput();
    void Key(int code, bool held);
    void Mouse(int button, bool held);
    void Cursor(double x, double y);
    void Focus(bool focused);
    void Close(bool requested);
    // Plugs joystick j in with this many axes and buttons, all at rest.
    void PlugJoy(int j, int axes = 6, int buttons = 16, const std::string& name = "Pad");
    void UnplugJoy(int j);
    void Axis(int j, int a, float value);
    void JoyButton(int j, int b, bool held);
    void Monitor(int w, int h);  // 0 x 0: no monitor
    // Where BumpCursor put the cursor.
    double setX = -1, setY = -1;
    int keyQueries = 0;           // KeyDown calls with codes outside 32..348
};
