// The controls' default bindings.
#include <gtest/gtest.h>

#include <vector>

#include "MyGame.h"

namespace {

// Expected bindings per control, oldest first.
std::vector<int> Defaults(int control) {
    // Gives four pad codes for one button, 500 plus 100 per pad index, so button 10 gives 510,
    // 610, 710 and 810.
    auto pads = [](int button) {
        std::vector<int> v;
        for (int j = 0; j < 4; j++) v.push_back(500 + 100 * j + button);
        return v;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    switch (control) {
        case 0: return join({265, 328, 87}, pads(10));
        case 1: return join({262, 326, 68}, pads(11));
        case 2: return join({264, 325, 83}, pads(12));
        case 3: return join({263, 324, 65}, pads(13));
        case 8: return join({256}, pads(7));
        case 9: return join({259}, pads(6));
        case 10: return join({90, 75, 32, 257, 335}, pads(0));
        case 11: return join({88, 76, 341, 345}, pads(1));
        case 12: return join({67, 74, 342, 346}, pads(2));
        case 13: return join({86, 73, 340, 344}, pads(3));
        case 14: return join({66, 85}, pads(4));
        case 15: return join({78, 79}, pads(5));
        default: return {};
    }
}

TEST(KeyDefaults, EveryControlGetsItsKeysAndPadButtonsInOrder) {
    // FlushKeys empties the table first, because KeyDefaults does not clear it.
    ThisGame.FlushKeys();
    ThisGame.KeyDefaults();
    // Controls without defaults expect an empty list.
    for (int c = 0; c < kControls; c++) {
        SCOPED_TRACE(c);
        std::vector<int> want = Defaults(c);
        std::vector<int> got;
        // Collects the non-zero rows from top to bottom, which must match the oldest-first list.
        for (int row = 0; row < kBindingRows; row++)
            if (ThisGame.KeyValue(c, row) != 0) got.push_back(ThisGame.KeyValue(c, row));
        EXPECT_EQ(got, want);
        // The newest binding sits in the last row.
        if (!want.empty()) {
            EXPECT_EQ(ThisGame.KeyValue(c, 63), want.back());
        }
    }
    // Control 10 has five keys and four pad codes, and its last row holds 500 + 300 + 0 = 800.
    EXPECT_EQ(Defaults(10).size(), 9u);
    EXPECT_EQ(ThisGame.KeyValue(10, 63), 800);
}

TEST(KeyDefaults, DoesNotClearTheTableFirst) {
    ThisGame.FlushKeys();
    ThisGame.SetKey(5, 71);  // G, a key no default uses
    // Control 5 has no defaults, so KeyDefaults adds nothing after 71 and it stays in the last
    // row.
    ThisGame.KeyDefaults();
    EXPECT_EQ(ThisGame.KeyValue(5, 63), 71);
}

}  // namespace
