// The 64-symbol code as plain functions, so that tools built without the
// game object (the built-in pack generator) encode exactly as the game does.
// VorlCore's Char64 and Int64 are these.
#pragma once

#include <cstdint>

#include "true_mod.h"

namespace Code64 {

// The 64 symbols in value order (underscore form: value 0 is "_").
constexpr char kSymbols[] = "_-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(sizeof(kSymbols) == 65, "64 symbols");

// The symbol of a value, taken modulo 64.
inline char Symbol(int v) { return kSymbols[TrueMod(v, 64)]; }

// The value 0..63 of a character; characters outside the alphabet fall on
// values by the same arithmetic (a space has a value too).
inline int Value(char ch) {
    int code = static_cast<signed char>(ch);
    if (code == '_') code = '.';
    if (code == '-') code = '/';
    if (code > 'Z') code -= 6;
    if (code > '9') code -= 7;
    return static_cast<int>(TrueMod(code - 46, 64));
}

}  // namespace Code64
