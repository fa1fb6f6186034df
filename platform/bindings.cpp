// The key-binding table, the control values and the names of inputs.
#include "VorlSys.h"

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
