// The entry point of the test programs: before every test the program's
// static state goes back to its start, so the tests pass alike when each
// runs in a process of its own (ctest) and when the whole program runs
// them one after another in one process.
#include <gtest/gtest.h>

#include "ProgramReset.h"

namespace {

class FreshStartForEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override { RememberProgramStart(); }
    // Called before the test's fixture is made.
    void OnTestStart(const ::testing::TestInfo&) override { ResetProgramState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStartForEveryTest);
    return RUN_ALL_TESTS();
}
