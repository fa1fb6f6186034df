// The player's name in the settings and its stamp as an own pack's author.
#include <gtest/gtest.h>

#include "MyGame.h"

TEST(PlayerName, EmptyNameShowsThePromptAndStampsUnknown) {
    for (int p = 0; p < 12; p++) ThisGame.SetNameCode(p, 0);
    EXPECT_EQ(ThisGame.ShowName(), "Enter Your Name");
    ThisGame.StampName();
    EXPECT_EQ(std::string(ThisGame.PackText + kLevelChars + kDataRow, 12), "Unknown     ");
}

TEST(PlayerName, TwoCodesPerSettingInBitsZeroAndEight) {
    for (int p = 0; p < 12; p++) ThisGame.SetNameCode(p, 0);
    ThisGame.SetNameCode(0, ThisGame.Int64('B'));
    ThisGame.SetNameCode(1, ThisGame.Int64('o'));
    ThisGame.SetNameCode(2, ThisGame.Int64('b'));
    EXPECT_EQ(ThisGame.Settings[PlayerName], 13 | (52 << 8));
    EXPECT_EQ(ThisGame.Settings[PlayerName + 1], 39);
    EXPECT_EQ(ThisGame.ShowName(), "Bob         ");
    ThisGame.StampName();
    EXPECT_EQ(std::string(ThisGame.PackText + kLevelChars + kDataRow, 12), "Bob         ");
    // Rewriting one position keeps its neighbour in the same setting.
    ThisGame.SetNameCode(1, ThisGame.Int64('e'));
    EXPECT_EQ(ThisGame.ShowName(), "Beb         ");
    ThisGame.SetNameCode(12, 5);
    ThisGame.SetNameCode(-1, 5);
    EXPECT_EQ(ThisGame.NameCode(12), 0);
}
