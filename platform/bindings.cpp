// The key-binding table, the control values and the names of inputs.
#include <cmath>
#include <cstdio>

#include "VorlSys.h"
#include "input_source.h"

std::string KeyName[kKeyNames];

void VorlSys::FillKeyNames() {
    for (std::string& n : KeyName) n = "???";
    static const struct { int code; const char* name; } named[] = {
        {32, "Space"}, {39, "'"}, {44, ","}, {45, "-"}, {46, "."}, {47, "/"},
        {59, ";"}, {61, "="}, {91, "["}, {92, "\\"}, {93, "]"}, {96, "`"},
        {256, "Escape"}, {257, "Return"}, {258, "Tab"}, {259, "Backspace"},
        {260, "Insert"}, {261, "Delete"}, {262, "Right"}, {263, "Left"},
        {264, "Down"}, {265, "Up"}, {266, "Page Up"}, {267, "Page Down"},
        {268, "Home"}, {269, "End"}, {280, "Caps Lock"}, {281, "Scroll Lock"},
        {282, "Num Lock"}, {283, "Print Screen"}, {284, "Pause"},
        {330, "Num ."}, {331, "Num /"}, {332, "Num *"}, {333, "Num -"},
        {334, "Num +"}, {335, "Num Enter"}, {336, "Num ="},
        {340, "Left Shift"}, {341, "Left Ctrl"}, {342, "Left Alt"},
        {343, "Left Super"}, {344, "Right Shift"}, {345, "Right Ctrl"},
        {346, "Right Alt"}, {347, "Right Super"}, {348, "Menu"}};
    for (const auto& k : named) KeyName[k.code] = k.name;
    for (int d = 0; d <= 9; d++) KeyName[48 + d] = std::string(1, static_cast<char>('0' + d));
    for (int c = 'A'; c <= 'Z'; c++) KeyName[c] = std::string(1, static_cast<char>(c));
    for (int f = 1; f <= 25; f++) KeyName[289 + f] = "F" + std::to_string(f);
    for (int d = 0; d <= 9; d++) KeyName[320 + d] = "Num " + std::to_string(d);
}

// Press locks by input code (keys 32..348, joystick buttons 500..849).
static int32_t ignorePress[1000];

// Key codes the keyboard can report; anything else (a code read from a
// settings file, say) never reads as pressed and is never passed on.
static bool KeyCodeReadable(int code) { return code >= 32 && code <= 348; }

static bool KeyHeld(int code) { return KeyCodeReadable(code) && InputSource.KeyDown(code); }

// A joystick counts for every reader only while present and seen at rest.
static bool JoyCounts(const VorlSys& sys, int j) {
    return j >= 0 && j < kJoysticks && sys.Joy[j][JoyPresent] == 1.0f && sys.Joy[j][JoyRestSeen] == 1.0f;
}

static bool BeyondDeadZone(float r) { return r > 0.25f || r < -0.25f; }

void VorlSys::ClearKeys() {
    for (auto& row : redef)
        for (int32_t& cell : row) cell = 0;
}

void VorlSys::DefineKey(int control, int code) {
    if (control < 0 || control >= kControls) return;
    for (auto& row : redef)
        for (int32_t& cell : row)
            if (cell == code) cell = 0;
    for (int row = 48; row <= 62; row++) {
        int32_t moved = redef[row + 1][control];
        // A control keeps at most one input of each joystick, the newest.
        if (code >= 500 && moved / 100 == code / 100) moved = 0;
        redef[row][control] = moved;
    }
    redef[63][control] = code;
}

// The strongest bound input of one control: a held key gives 1, a joystick
// button or axis its reading when beyond the dead zone.
static float BoundValue(const VorlSys& sys, int control) {
    float v = 0.0f;
    for (int row = 48; row <= 63; row++) {
        int c = sys.redef[row][control];
        if (c >= 1 && c <= 499) {
            if (KeyHeld(c)) v = 1.0f;
        } else if (c >= 500) {
            int j = c / 100 - 5, e = c % 100;
            if (e > 97 || !JoyCounts(sys, j)) continue;
            float r = sys.Joy[j][e];
            if (BeyondDeadZone(r) && std::fabs(r) > std::fabs(v)) v = r;
        }
    }
    return v;
}

// What a stick of joystick j offers control 0..7: false while the stick is
// inside its dead zone, which is judged for the stick as a whole.
static bool StickValue(const VorlSys& sys, int j, int control, float* candidate) {
    const float* axis = sys.Joy[j] + JoyAxisBase;
    int first = control < 4 ? 0 : 2;
    if (!BeyondDeadZone(axis[first]) && !BeyondDeadZone(axis[first + 1])) return false;
    switch (control % 4) {
        case 0: *candidate = -axis[first + 1]; break;
        case 1: *candidate = axis[first]; break;
        case 2: *candidate = axis[first + 1]; break;
        default: *candidate = -axis[first]; break;
    }
    return true;
}

void VorlSys::PollRedef() {
    for (int i = 0; i < kControls; i++) {
        float v = BoundValue(*this, i);
        for (int j = 0; j < kJoysticks && i < 8; j++) {
            float candidate = 0.0f;
            if (JoyCounts(*this, j) && StickValue(*this, j, i, &candidate) && candidate > v) v = candidate;
        }
        Keyv[i] = v;
    }
}

void VorlSys::LockAll() {
    for (int32_t& lock : ignorePress) lock = 1;
}

int VorlSys::AnyKey() {
    for (int key = 32; key <= 348; key++) {
        bool held = InputSource.KeyDown(key);
        if (!held) ignorePress[key] = 0;
        else if (ignorePress[key] == 0) return key;
    }
    for (int j = 0; j < kJoysticks; j++) {
        if (!JoyCounts(*this, j)) continue;
        for (int b = 0; b < 50; b++) {
            int code = 500 + 100 * j + b;
            float r = Joy[j][b];
            if (r > -0.25f && r < 0.25f) ignorePress[code] = 0;
            if (BeyondDeadZone(r) && ignorePress[code] == 0) return code;
        }
    }
    return -1;
}

std::string VorlSys::ButtonName(int code) {
    if (code >= 1 && code <= 349) return "[ " + KeyName[code] + " ]";
    int j = code / 100 - 5, e = code % 100;
    if (code < 500 || !JoyCounts(*this, j)) return "N/A";
    char name[64];
    if (e <= 49) snprintf(name, sizeof name, "Joy %i Button %i", j + 1, e);
    else snprintf(name, sizeof name, "Joy %i Axis %i", j + 1, e - 50);
    return name;
}

float VorlSys::vKey(int n) {
    if (n < 0 || n > 127) return 0.0f;
    return Keyv[n];
}

float VorlSys::vKey(int a, int b) {
    if (a < 0 || b < 0 || a > 127 || b > 127) return 0.0f;
    return vKey(b * 16 + a);
}
