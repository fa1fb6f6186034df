// The player's name, kept as twelve six-bit codes in the settings, and its
// stamp into an own pack's author field.
#include "MyGame.h"

int MyGame::NameCode(int p) {
    if (p < 0 || p > 11) return 0;
    int32_t word = Settings[PlayerName + p / 2];
    return (p % 2 == 0 ? word : word >> 8) & 63;
}

void MyGame::SetNameCode(int p, int code) {
    if (p < 0 || p > 11) return;
    if (code < 0 || code > 63) code = 0;
    int even = p % 2 == 0 ? code : NameCode(p - 1);
    int odd = p % 2 == 1 ? code : NameCode(p + 1);
    Settings[PlayerName + p / 2] = (even & 63) | ((odd & 63) << 8);
}

std::string MyGame::ShowName() {
    std::string name;
    bool any = false;
    for (int p = 0; p < 12; p++) {
        int code = NameCode(p);
        if (code) any = true;
        name += Char64b(code);
    }
    return any ? name : "Enter Your Name";
}

void MyGame::StampName() {
    std::string name = ShowName();
    if (name == "Enter Your Name") name = "Unknown     ";
    for (int i = 0; i < 12; i++) {
        int code = Int64b(name[i]);
        if (code < 1 || code > 63) code = 0;
        LevelData(1, i) = Char64b(code);
    }
}
