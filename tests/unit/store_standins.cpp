// Stand-ins for framework and screen calls that the level store needs but
// that other engineers are still writing. Each follows the rule it stands
// for closely enough for the store's tests. Remove each one as soon as the
// real one is on main (the link then reports the duplicate).
#include <cstring>

#include "MyGame.h"

// ---- input bindings (framework/input.cpp, platform/bindings.cpp) ----

int32_t VorlCore::KeyValue(int control, int row) {
    if (control < 0 || control >= kControls || row < 0 || row >= kBindingRows) return 0;
    return ASys.redef[row][control];
}

void VorlCore::SetKey(int control, int code) {
    if (control < 0 || control >= kControls) return;
    for (auto& row : ASys.redef)
        for (int32_t& cell : row)
            if (cell == code) cell = 0;
    for (int row = 48; row < 63; row++) {
        int32_t moved = ASys.redef[row + 1][control];
        if (code >= 500 && moved / 100 == code / 100) moved = 0;
        ASys.redef[row][control] = moved;
    }
    ASys.redef[63][control] = code;
}

// ---- drawing (framework/colours.cpp, shapes.cpp): queue nothing ----

void VorlCore::ResetDraw() {}
void VorlCore::SetCol(float, float, float, float) {}
void VorlCore::SetRot(float) {}
void VorlCore::Rect(float, float, float, float) {}

// ---- screens (frontend/name_entry.cpp, frontend/award.cpp) ----

// Writes "Unknown" as the author, as the name entry does with no name set.
void MyGame::StampName() {
    const char* name = "Unknown     ";
    for (int i = 0; i < 12; i++) {
        int code = Int64b(name[i]);
        PackText[kLevelChars + kDataRow + i] = Char64b(code);
    }
}

void MyGame::ResetStars(int count) { StarCount = count > kStarRecords ? kStarRecords : count; }
