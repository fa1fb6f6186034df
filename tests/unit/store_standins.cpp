// Stand-ins for framework and screen calls that the level store needs but
// that other engineers are still writing. Each follows the rule it stands
// for closely enough for the store's tests. Remove each one as soon as the
// real one is on main (the link then reports the duplicate).
#include <cmath>
#include <cstring>

#include "MyGame.h"

// ---- text codecs (framework/codecs.cpp) ----

char VorlCore::Char64(int v) {
    v %= 64;
    if (v < 0) v += 64;
    if (v == 0) return '_';
    if (v == 1) return '-';
    if (v < 12) return static_cast<char>('0' + v - 2);
    if (v < 38) return static_cast<char>('A' + v - 12);
    return static_cast<char>('a' + v - 38);
}

char VorlCore::Char64b(int v) {
    char c = Char64(v);
    return c == '_' ? ' ' : c;
}

int VorlCore::Int64(char ch) {
    int c = static_cast<signed char>(ch);
    if (c == '_') c = '.';
    if (c == '-') c = '/';
    if (c > 'Z') c -= 6;
    if (c > '9') c -= 7;
    int v = (c - 46) % 64;
    return v < 0 ? v + 64 : v;
}

int VorlCore::Int64b(char ch) {
    if (static_cast<signed char>(ch) <= 32) return 0;
    return Int64(ch);
}

std::string VorlCore::SixDigitString(int32_t n) {
    std::string out;
    for (int i = 0; i < 6; i++) {
        int code = (n >> (25 - 5 * i)) & 31;
        out += (code >= 1 && code <= 26) ? static_cast<char>(64 + code) : ' ';
    }
    return out;
}

std::string VorlCore::SixDigitString(int32_t a, int32_t b, int32_t c) {
    return SixDigitString(a) + SixDigitString(b) + SixDigitString(c);
}

// ---- string utilities (framework/strings.cpp) ----

std::string VorlCore::Trim(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && static_cast<signed char>(text[first]) <= 32) first++;
    while (last > first && static_cast<signed char>(text[last - 1]) <= 32) last--;
    return text.substr(first, last - first);
}

std::string VorlCore::Strip(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// ---- maths (framework/maths.cpp) ----

float VorlCore::Sin(float deg) { return std::sin(deg * 3.14159265f / 180.0f); }
float VorlCore::Cos(float deg) { return std::cos(deg * 3.14159265f / 180.0f); }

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
