// Levels drawn as text for tests, one character a cell, rows from the top:
//
//   ' ' or '.' nothing   '#' wall         '-' floor        'H' ladder
//   'o' sphere           '^' spike        'G' grip         'U' pop-up block
//   'S' start            'E' exit         'B' pushable     '=' bridge
//   '~' crumbling floor  'D' door closed  'd' door open    's' switch open
//   'p' plunger slow     'q' plunger quick '<' slide left  '>' slide right
//   ')' travellator right '(' travellator left  'Y' spring high  'y' spring low
//   'M' mine             'm' pushable mine 'i' iced bar    'I' iced brick
//   '[' see-saw <        ']' see-saw >    'T' teleporter   'r' 'g' 'b' keys
//   '1' '2' '3' red, green and blue gates                 'W' walker
//   'F' flame jet firing rightward
//
// Cells the art does not cover are empty.
#pragma once

#include <string>
#include <vector>

class MyGame;

using Art = std::vector<std::string>;

// The tile type a character stands for; -1 for an unknown character.
int ArtTile(char c);

// Writes the art into the grid (at column `left`, row `top`) the way the level
// load leaves a level: the start becomes empty with the player on it, facing
// right and idle; blocks rest in layer 7. The play field is cleared first and
// the intro card is over, so play is active at once.
void PlaceArt(MyGame& g, const Art& rows, int left = 0, int top = 0);

// The art as rows of pack-text cell characters (a cell of type t is the
// 64-symbol code of t + 2), for PlayHarness::LoadLevel.
std::vector<std::string> ArtRows(const Art& rows);

// A pack text of four levels, each the art (placed at the top left), with
// every other cell empty and theme 1.
std::string ArtPackText(const Art& rows);
