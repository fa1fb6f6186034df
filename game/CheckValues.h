// The constants of the game's own check values, kept in one place: the row
// checks of the pack text and the checks of the settings and save files.
// Writing and reading use these same numbers; changing any of them makes
// every file written before fail its checks.
#pragma once

#include <cstdint>

#include "code64.h"

namespace CheckValues {

// Row check of the pack text: for each cell x of row y the running value
// becomes (value + Int64(cell) + x + RowTerm(y)) mod RowModulus + RowOffset,
// which keeps it within 1..63. A modulus of 63 keeps every pair of distinct
// cell codes 1..63 apart.
constexpr int RowModulus = 63;
constexpr int RowOffset = 1;
constexpr int RowTermFactor = 17;
constexpr int RowTermAddend = 5;
inline int RowTerm(int y) { return y * RowTermFactor + RowTermAddend; }

// The check value 1..63 of grid row y from its cells (width characters);
// the game and the built-in pack generator both compute it here.
inline int RowCheckOf(const char* cells, int width, int y) {
    int value = 0;
    for (int x = 0; x < width; x++)
        value = (value + Code64::Value(cells[x]) + x + RowTerm(y)) % RowModulus + RowOffset;
    return value;
}

// User-id check: each of the three words reduced by a modulus of its own.
constexpr int32_t UserModA = 9973;
constexpr int32_t UserModB = 8191;
constexpr int32_t UserModC = 7919;

// The small multipliers of the settings and block checks.
constexpr int32_t M1Modulus = 7, M1Offset = 2;   // from the user id's date word
constexpr int32_t M2Modulus = 5, M2Offset = 3;   // from the user id's time word
constexpr int32_t M3Modulus = 11, M3Offset = 1;  // from the game number

// Moduli of the settings check and of the block checks.
constexpr int64_t SettingsModulus = 1000003;
constexpr int64_t BlockModulus = 999983;

// A block check follows every score word whose index i has i mod 37 = 1.
constexpr int BlockWords = 37;
constexpr int BlockAfter = 1;

}  // namespace CheckValues
