// The readable form of a built-in pack kept in the repository,
// levels/pack_NN.txt, and its conversion to the pack text and to the packed
// text the game holds. Read by the build-time generator of the built-in pack
// table, the tests and the pack dump tool, never by the game: it is a library
// of its own (level_file) and needs nothing of the game object.
//
// The file, line by line ("#" starts a comment line; blank lines are allowed
// between the parts):
//   pack: <name>            at most 24 letters, digits, "-" or spaces
//   author: <name>          at most 12, the same alphabet
//   level <0..3> theme <1..14>
//   24 grid rows of exactly 39 cell characters (the pack text's own cell
//   codes, "." for an empty cell), one Start "8" and one Exit "9"
// and the four levels in order 0, 1, 2, 3.
#pragma once

#include <string>
#include <vector>

#include "MyGame.h"

enum LevelFileLimits {
    kFirstTheme = 1,
    kLastTheme = 14
};

struct LevelFileLevel {
    int theme = kFirstTheme;          // 1..14 as written in the file
    std::vector<std::string> rows;    // 24 rows of 39 pack cell characters ("0" empty)
};

struct LevelFilePack {
    std::string name;
    std::string author;
    LevelFileLevel levels[kPackLevels];
};

// The empty cell as the level file writes it.
constexpr char kLevelFileEmpty = '.';

// The tile type of a level-file cell character, -1 for a character that is
// not a cell of a tile type with rules.
int LevelFileTile(char ch);
// The level-file character of a tile type ("." for the empty cell).
char LevelFileChar(int type);

// Reads a level file's text. On a fault returns false and sets error to
// "<source>:<line>: <what is wrong>".
bool ParseLevelFile(const std::string& text, const std::string& source, LevelFilePack& pack,
                    std::string& error);
// Reads the file at path; a missing file is a fault too.
bool ReadLevelFile(const std::string& path, LevelFilePack& pack, std::string& error);
// The text of a level file holding pack (the comment lines first).
std::string LevelFileText(const LevelFilePack& pack, const std::vector<std::string>& comments);

// The 4,096-character pack text of a pack: the cells, the row checks as the
// game computes them, and the data rows with the pack name (level 0), the
// author (level 1) and every level's theme.
std::string PackTextOf(const LevelFilePack& pack);
// The packed form of a pack text: runs of "0" written as "*" (twenty) and
// "%" (five); expands back to exactly the same characters.
std::string PackedTextOf(const std::string& packText);
