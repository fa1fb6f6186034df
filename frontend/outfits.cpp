// The 25 outfits the built-in packs award: built-in pack n gives outfit n.
// Even outfits are tops, odd ones bottoms; each has a name and three lines
// of description.
#include "MyGame.h"

// Keeps each outfit's award text as one row of a fixed table, four strings per row, and hands out
// single lines by item and line index. Clothing is the only reader of the table, and it turns any
// index outside the table into an empty string. OutfitIsTop needs no table access, since it
// decides by the item number's parity alone.
enum { kOutfits = 25, kOutfitLines = 4 };

// Line 0 is the name, lines 1 to 3 the description, each about 30
// characters so that it fits the 800-unit canvas at the award's text size.
static const char* const kOutfitText[kOutfits][kOutfitLines] = {
    {"Orange Sweatshirt", "This lovely orange sweatshirt", "will keep you warm and cozy", "inside the lonely dungeon."},
    {"Blue Jeans", "These jeans are strong enough", "for the most complicated", "of jumping manoeuvres."},
    {"Orange Turtleneck", "You'll look smart in this", "lovingly crafted top", "with a well fitted neck."},
    {"Blue Fatigues", "A well crafted pair of pants", "fit for all the running about", "you'll be doing in the dungeon."},
    {"Orange Cardigan", "You'll want to fasten this", "so it doesn't become unwieldy", "as you navigate the caverns."},
    {"Baggy Trousers", "An old 80s tune springs to", "mind every time you put on", "these particular pants."},
    {"Wooly Jumper", "Another woolen favourite", "but be careful that you don't", "build up a static charge!"},
    {"Blue Tights", "These aren't very warm", "but you can perform some", "death defying stunts in them."},
    {"Orange Raincoat", "There's not much rain in the", "dungeons, but that won't stop", "you donning your waterproofs."},
    {"Punk Pants", "Prepare yourself with safety", "pins and zips as you patch up", "the many holes in your pants."},
    {"Orange Shirt", "A tight shirt which might", "constrain your movements.", "Leave the neck unbuttoned!"},
    {"Blue Dungarees", "Snip off the straps before", "you wear these, or they might", "get caught on something."},
    {"Orange Jersey", "Whatever the final score,", "this bright jersey shows your", "support for the best team."},
    {"Blue Leggings", "Designed for maneuverability,", "these tight fitting pants", "are great for precise leaps."},
    {"Orange Waistcoat", "A waistcoat with sleeves", "which will let you slip past", "obstacles at great speed."},
    {"Blue Bellbottoms", "A groovy pair of pants.", "Make sure you tighten the", "bottoms of the legs."},
    {"Orange V-Neck", "A traditional jumper", "with lots of maneuverability", "due to the wide open neck."},
    {"Blue Jadhpurs", "A bright pair of pants", "created with comfort and", "stretchiness in mind."},
    {"Orange Duffle Coat", "Brave the chilliest caverns", "with this lovely warm coat,", "but try not to die too often."},
    {"Blue Culottes", "These can be a little baggy,", "so be careful that you don't", "get them caught anywhere."},
    {"Orange Pullover", "A simple type of top to", "keep you warm in the", "cold winter nights."},
    {"Tracksuit Pants", "Now you can be the coolest", "climber in the whole tower.", "For Real"},
    {"Orange Coat", "This simple coat can be worn", "in warm or cold weather, and", "has a string for some reason."},
    {"Dress Pants", "Be the smartest dude at", "the dinner party with these", "lovely blue pants."},
    {"Dinner Jacket", "The best sort of jacket", "to fully complete your", "amazing outfit."},
};

// Returns a copy of one table entry as a std::string; for example, Clothing(3, 0) gives "Blue
// Fatigues" and Clothing(24, 3) gives "amazing outfit.".
std::string MyGame::Clothing(int item, int line) {
    if (item < 0 || item >= kOutfits || line < 0 || line >= kOutfitLines) return "";
    return kOutfitText[item][line];
}

// Parity alone decides, with no range check: item 0 (Orange Sweatshirt) is a top and item 1 (Blue
// Jeans) is not. In C++ a negative odd item leaves remainder -1 rather than 1, so it also counts
// as not a top.
bool MyGame::OutfitIsTop(int item) { return item % 2 == 0; }
