// The home folder taken from the program path.
#include <gtest/gtest.h>

#include "MyGame.h"

struct HomeCase {
    const char* path;
    const char* home;
    // Prints only the path in test names and failure messages.
    friend void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.path; }
};

class HomeFolder : public ::testing::TestWithParam<HomeCase> {};

TEST_P(HomeFolder, IsTheFolderPartOfTheProgramPath) {
    ThisGame.SetHome(GetParam().path);
    EXPECT_STREQ(ThisGame.home, GetParam().home);
}

// The folder is everything before the last / or backslash, whichever comes later. With no
// separator it is ".", and with the separator first it is empty.
INSTANTIATE_TEST_SUITE_P(Table, HomeFolder,
                         ::testing::Values(HomeCase{"run", "."}, HomeCase{".", "."},
                                           HomeCase{"C:\\games\\run.exe", "C:\\games"},
                                           HomeCase{"a/b\\c.exe", "a/b"}, HomeCase{"/run", ""},
                                           HomeCase{"./build/torvane", "./build"}));

// A 5000-character folder does not fit, so home falls back to ".".
TEST(HomeFolderLimits, AFolderTooLongToHoldFallsBackToTheCurrentFolder) {
    std::string path(5000, 'a');
    path += "/torvane";
    ThisGame.SetHome(path.c_str());
    EXPECT_STREQ(ThisGame.home, ".");
}
