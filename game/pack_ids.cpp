// Global pack ids: one number for a pack of any set, which indexes its
// result and names the pack selected on the main menu. Built-in pack n is
// n, own pack n is 100 + n, downloaded pack n is 2100 + n.
#include "MyGame.h"

int MyGame::GridPackId(int set, int k) {
    if (set == PackSetOwn) return PackIdOwn + k;
    if (set == PackSetOnline) return PackIdOnline + k;
    return PackIdBuiltIn + k;
}

// The set is the one whose id range holds the id, highest range first; any
// id below the own range is built-in.
void MyGame::PackOfId(int id, int& set, int& pack) {
    for (int s : {PackSetOnline, PackSetOwn, PackSetBuiltIn}) {
        const int first = GridPackId(s, 0);
        if (id >= first || s == PackSetBuiltIn) {
            set = s;
            pack = id - first;
            return;
        }
    }
}
