// The numbered debug log, the run-time line and the start banner.
#include <gtest/gtest.h>

#include "MyGame.h"
#include "TestSupport.h"

// Debuglog puts each line's count right-aligned in eight characters, then "> ". So "1" gets seven
// leading spaces and "10" gets six, and the message always starts at the same column.
TEST(DebugLog, NumbersLinesRightAlignedInEightCharacters) {
    LogCapture log;
    ASys.Debuglog("first");
    // These eight lines take numbers 2 to 9, so the next call is the tenth.
    for (int i = 2; i <= 9; i++) ASys.Debuglog("more");
    ASys.Debuglog("tenth");
    std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "       1> first");
    EXPECT_EQ(lines[9], "      10> tenth");
}

TEST(DebugLog, FrameworkEntryPointsAllEndInTheNumberedLineAndReturnOne) {
    LogCapture log;
    EXPECT_EQ(ThisGame.Print("a"), 1);
    EXPECT_EQ(ThisGame.Debuglog("b"), 1);
    EXPECT_EQ(ThisGame.DebugLog("c"), 1);
    EXPECT_EQ(ThisGame.Debug("d"), 1);
    EXPECT_EQ(log.text(), "       1> a\n       2> b\n       3> c\n       4> d\n");
}

// The message is copied as given, so "%" and conversions such as %s and %n appear literally and
// are never expanded.
TEST(DebugLog, MessageIsNeverAFormat) {
    LogCapture log;
    ThisGame.Debuglog("100% %s %n done");
    EXPECT_EQ(log.text(), "       1> 100% %s %n done\n");
}

// fstrSys keeps at most 1023 characters of its formatted result, so a 3000-character argument
// comes back cut to 1023 rather than whole.
TEST(DebugLog, FstrSysCutsAt1023Characters) {
    std::string big(3000, 'x');
    char* out = ASys.fstrSys("%s", big.c_str());
    EXPECT_EQ(strlen(out), 1023u);
}

// One row of the run-time table holds the elapsed milliseconds and the line Terminate must log.
// PrintTo names the row by its milliseconds in failure messages.
struct RunTimeCase {
    int64_t ms;
    const char* line;
    friend void PrintTo(const RunTimeCase& c, std::ostream* os) { *os << c.ms << " ms"; }
};

class RunTime : public ::testing::TestWithParam<RunTimeCase> {};

// The clock and GameStartTime both start at 5000, so the elapsed time is exactly the row's ms. For
// example, 125400 ms is 125 whole seconds, which is 2 minutes and 5 seconds, printed "2:05". 59999
// ms drops its fraction and prints "0:59", not "1:00".
TEST_P(RunTime, PrintsMinutesAndTwoDigitSeconds) {
    FakeClock clock(5000);
    GameStartTime = 5000;
    clock.Advance(GetParam().ms);
    LogCapture log;
    ThisGame.Terminate();
    EXPECT_TRUE(log.contains(GetParam().line)) << log.text();
    EXPECT_TRUE(log.contains("Farewell happy gamer\n-=-=-=-=-=-=-=-=-\n\n"));
}

// 3600000 ms prints "60:00", because minutes keep counting and are never folded into hours.
INSTANTIATE_TEST_SUITE_P(Table, RunTime,
                         ::testing::Values(RunTimeCase{125400, "Runtime : 2:05\n"},
                                           RunTimeCase{59999, "Runtime : 0:59\n"},
                                           RunTimeCase{0, "Runtime : 0:00\n"},
                                           RunTimeCase{3600000, "Runtime : 60:00\n"}));

// Mills counts milliseconds from GameStartTime. Rest(150) sleeps and moves the fake clock by the
// same 150, so the reading goes from 1234 to 1384 and the clock records 150 ms slept.
TEST(Clock, MillsCountsFromBeginInRealTimeAndRestSleeps) {
    FakeClock clock(777);
    GameStartTime = clock.Now();
    EXPECT_EQ(ThisGame.Mills(), 0);
    EXPECT_EQ(ThisGame.Mills(), ThisGame.Mills());
    clock.Advance(1234);
    EXPECT_EQ(ThisGame.Mills(), 1234);
    ThisGame.Rest(150);
    EXPECT_EQ(ThisGame.Mills(), 1384);
    EXPECT_EQ(clock.Slept(), 150);
}

// A clock reading of 2^40 ms does not fit in 32 bits, yet Mills still returns the 42 ms
// difference.
TEST(Clock, LargeClockReadingsDoNotOverflowTheDifference) {
    FakeClock clock(int64_t(1) << 40);
    GameStartTime = clock.Now();
    clock.Advance(42);
    EXPECT_EQ(ThisGame.Mills(), 42);
}

// With the real clock, a 30 ms rest must show at least 25 ms elapsed, which leaves slack for timer
// granularity.
TEST(Clock, RealClockIsElapsedTimeNotProcessorTime) {
    VorlUseRealClock();
    GameStartTime = VorlClockSource.NowMs();
    ThisGame.Rest(30);   // sleeping uses no processor time but real time passes
    EXPECT_GE(ThisGame.Mills(), 25);
}

TEST(Window, WithoutTheWindowingLibraryTheCanvasTakesTheAskedSizeAndNoWindowIsMade) {
    // Nothing here has started the windowing library, as after a failed start.
    LogCapture log;
    // The canvas size is zeroed first, so 320 by 200 can only come from SetScreen itself.
    // SetScreen also logs exactly one numbered line.
    ASys.CanvasWidth = ASys.CanvasHeight = 0;
    ASys.SetScreen(320, 200);
    EXPECT_FALSE(ASys.HasWindow());
    EXPECT_EQ(ASys.CanvasWidth, 320);
    EXPECT_EQ(ASys.CanvasHeight, 200);
    EXPECT_EQ(log.text(), "       1> ERRORRZ\n");
    // Without a window, FlipFull still sets isFullscreen to 1 and sets the canvas to 800 by 600.
    ASys.FlipFull();
    EXPECT_EQ(isFullscreen, 1);
    EXPECT_EQ(ASys.CanvasWidth, 800);
    EXPECT_EQ(ASys.CanvasHeight, 600);
}
