// The 25 built-in packs, each kept as one packed pack text: "%" stands for
// five "0" characters (empty cells), "*" for twenty, and every other
// character for itself. Each expands to exactly 4,096 characters.
//
// The table is generated at build time by tools/packgen from the readable
// level files levels/pack_00.txt .. pack_24.txt (see levels/README.md).
#include "MyGame.h"

#include "builtin_packs_table.inc"

const char* MyGame::BuiltInPack(int pack) {
    if (pack < 0 || pack >= kBuiltInPacks) return nullptr;
    return BuiltInPacks[pack];
}
