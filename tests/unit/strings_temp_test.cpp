// The ring of temporary strings.
#include <gtest/gtest.h>

#include <set>

#include "MyGame.h"

// The ring has thirty slots: thirty calls return thirty different buffers, and the thirty-first
// returns the first buffer again.
TEST(TempStrings, ThirtySlotsThenTheRingComesRound) {
    std::set<char*> seen;
    char* first = ThisGame.fstr("%i", 0);
    seen.insert(first);
    for (int i = 1; i < 30; i++) seen.insert(ThisGame.fstr("%i", i));
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(ThisGame.fstr("again"), first);
}

TEST(TempStrings, FirstTextGoesToSlotOneAndResultsStayUntilReused) {
    char* a = ThisGame.fstr("%i", 42);
    EXPECT_EQ(a, ThisGame.Tempstr[1]);
    EXPECT_STREQ(a, "42");
    // Slot 1 took "42", so these 29 calls fill slots 2 to 29 and then slot 0, and slot 1 is
    // untouched; the next call wraps round onto it.
    for (int i = 0; i < 29; i++) ThisGame.fstr("x");
    EXPECT_STREQ(a, "42");
    ThisGame.fstr("y");
    EXPECT_STREQ(a, "y");
}

TEST(TempStrings, LongResultIsCutAt16383) {
    std::string big(20000, 'q');
    char* out = ThisGame.fstr("%s", big.c_str());
    EXPECT_EQ(strlen(out), 16383u);
}

TEST(TempStrings, TstrWritesTheCurrentSlot) {
    ThisGame.tstr("%s-%d", "a", 7);
    EXPECT_STREQ(ThisGame.Tempstr[TempstrUse], "a-7");
}
