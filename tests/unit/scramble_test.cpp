// Title, game number, keyword and the text scrambler.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Forty-five characters, as asserted below; the table takes kKeyword[i % 45], so the keyword
// repeats over the 64 entries.
const char kKeyword[] = "Keyword for tests, forty-five characters long";

// Characters 32 to 123, space to '{': the 92 characters that an all-zero table leaves unchanged.
std::string Printable() {
    std::string all;
    for (int c = 32; c <= 123; c++) all += static_cast<char>(c);
    return all;
}

}  // namespace

TEST(Scramble, TableFollowsKeywordAndGameNumber) {
    ASSERT_EQ(strlen(kKeyword), 45u);
    ThisGame.GameNum = 575;
    ThisGame.SetKeyword(kKeyword);
    // With 'K' as 75, entry 0 is (0 + 75 + 575) % 92 = 6.
    for (int i = 0; i < 64; i++)
        EXPECT_EQ(ThisGame.GameScramble[i], (i + kKeyword[i % 45] + 575) % 92) << i;
}

TEST(Scramble, KeywordCharactersAreSignedBytes) {
    // A byte of 200 counts as -56; every entry still lands in 0..91.
    ThisGame.GameNum = 1;
    ThisGame.SetKeyword("\xC8");
    for (int i = 0; i < 64; i++) {
        // For i = 0, (0 − 56 + 1) % 92 is −55 in C++, and adding 92 before the second % gives 37.
        int expected = ((i - 56 + 1) % 92 + 92) % 92;
        EXPECT_EQ(ThisGame.GameScramble[i], expected) << i;
    }
}

TEST(Scramble, ZeroTableKeepsPrintableTextAndBlanksTheRest) {
    // The table before any keyword is set: all zero.
    memset(ThisGame.GameScramble, 0, sizeof ThisGame.GameScramble);
    ThisGame.GameKey[0] = 0;
    ThisGame.GameNum = 575;
    ThisGame.Rescramble();
    std::string all = Printable();
    EXPECT_EQ(ThisGame.ScrambleTxt(all), all);
    // '|', '}', '~' and bytes outside 32 to 123 become spaces, and the length stays the same.
    EXPECT_EQ(ThisGame.ScrambleTxt("a|b}\x01\xC8~c"), "a b    c");
    EXPECT_EQ(ThisGame.ScrambleTxt(""), "");
}

TEST(Scramble, TableStaysWithoutKeywordOrPositiveGameNumber) {
    ThisGame.GameNum = 575;
    ThisGame.SetKeyword(kKeyword);
    int8_t before[64];
    memcpy(before, ThisGame.GameScramble, sizeof before);
    ThisGame.SetKeyword("");
    EXPECT_EQ(memcmp(before, ThisGame.GameScramble, sizeof before), 0);
    ThisGame.SetKeyword("another keyword");
    int8_t other[64];
    memcpy(other, ThisGame.GameScramble, sizeof other);
    EXPECT_NE(memcmp(before, other, sizeof before), 0);
    // SetNum also restarts the game clock, as the last test shows, so it runs against a FakeClock
    // here.
    FakeClock clock;
    for (int num : {0, -5}) {
        ThisGame.SetNum(num);
        EXPECT_EQ(memcmp(other, ThisGame.GameScramble, sizeof other), 0) << num;
    }
}

TEST(Scramble, OutputIsPrintableAsLongAsTheInputAndRepeatable) {
    ThisGame.GameNum = 575;
    ThisGame.SetKeyword(kKeyword);
    const std::string texts[] = {Printable(), std::string(300, 'a'), "Hello, world!", "\x01\xFF\x80 z{|}~", ""};
    for (const std::string& text : texts) {
        std::string once = ThisGame.ScrambleTxt(text);
        ASSERT_EQ(once.size(), text.size());
        for (char c : once) {
            EXPECT_GE(c, ' ');
            EXPECT_LE(c, '{');
        }
        // The same table gives the same output, so nothing carries over between calls.
        EXPECT_EQ(ThisGame.ScrambleTxt(text), once);
    }
    // The running value moves at every index, so a repeated character does
    // not come out as one repeated character.
    std::string same = ThisGame.ScrambleTxt(std::string(64, 'a'));
    EXPECT_GT(same.find_first_not_of(same[0]), 0u);
    EXPECT_NE(same.find_first_not_of(same[0]), std::string::npos);
}

TEST(Scramble, UnscrambleReversesScramble) {
    ThisGame.GameNum = 575;
    ThisGame.SetKeyword(kKeyword);
    const std::string texts[] = {Printable(), Printable() + Printable(), "Torvane 2018", std::string(200, 'q'), ""};
    for (const std::string& text : texts) {
        std::string scrambled = ThisGame.ScrambleTxt(text);
        // An empty text scrambles to an empty one, so it is compared with "x" instead of with
        // itself.
        EXPECT_NE(scrambled, text.empty() ? "x" : text);
        EXPECT_EQ(ThisGame.UnscrambleTxt(scrambled), text);
    }
    // Characters outside the scrambled alphabet come back as spaces.
    EXPECT_EQ(ThisGame.UnscrambleTxt(ThisGame.ScrambleTxt("a\x01" "b}")), "a b ");
}

TEST(Scramble, DifferentGameNumbersScrambleDifferently) {
    FakeClock clock;
    ThisGame.SetKeyword(kKeyword);
    ThisGame.SetNum(575);
    std::string a = ThisGame.ScrambleTxt("The same text");
    ThisGame.SetNum(576);
    // SetNum rebuilds the table, so a game number one higher changes the output.
    EXPECT_NE(ThisGame.ScrambleTxt("The same text"), a);
}

TEST(Identity, TitleIsCutAt1023) {
    ThisGame.SetTitle(std::string(2000, 't'));
    EXPECT_EQ(ThisGame.GetTitle(), std::string(1023, 't'));
    ThisGame.SetTitle("Torvane 2018");
    EXPECT_EQ(ThisGame.GetTitle(), "Torvane 2018");
    EXPECT_STREQ(ThisGame.GameTitle, "Torvane 2018");
}

TEST(Identity, KeywordIsCutAt1023) {
    ThisGame.SetKeyword(std::string(1500, 'k'));
    EXPECT_EQ(strlen(ThisGame.GameKey), 1023u);
}

TEST(Identity, SettingTheTitleRebuildsTheTable) {
    ThisGame.GameNum = 575;
    ThisGame.SetKeyword(kKeyword);
    memset(ThisGame.GameScramble, 0, sizeof ThisGame.GameScramble);
    ThisGame.SetTitle("Torvane 2018");
    // SetTitle rebuilds entry 0 from the all-zero table as (0 + 75 + 575) % 92 = 6.
    EXPECT_EQ(ThisGame.GameScramble[0], (kKeyword[0] + 575) % 92);
}

TEST(Identity, NewGameNumberRestartsTheClock) {
    FakeClock clock;
    GameStartTime = clock.Now();
    clock.Advance(5000);
    // Mills counts clock time since GameStartTime.
    EXPECT_EQ(ThisGame.Mills(), 5000);
    ThisGame.SetKeyword(kKeyword);
    ThisGame.SetNum(42);
    EXPECT_EQ(ThisGame.Mills(), 0);
    EXPECT_EQ(ThisGame.GetNum(), 42);
    // SetNum rebuilds the table with the new number: with 'e' as 101, entry 1 is (1 + 101 + 42) %
    // 92 = 52.
    EXPECT_EQ(ThisGame.GameScramble[1], (1 + kKeyword[1] + 42) % 92);
    clock.Advance(250);
    EXPECT_EQ(ThisGame.Mills(), 250);
}
