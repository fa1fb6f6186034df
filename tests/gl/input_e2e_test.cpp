// End to end: the real window receives a key press from the X server (sent
// with xdotool), and the control bound to that key follows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MyGame.h"
#include "OwnXServer.h"
#include "TestSupport.h"
#include "input_source.h"

namespace {

const char* kProbeTitle = "Torvane input probe";

// One idle pass: pump the window events, then poll as an update does.
void PumpAndPoll() {
    InputSource.PumpEvents();
    ThisGame.PollInput(0);
    ThisGame.Rest(5);
}

// The key goes to the window with the input focus. On a display shared with
// other tests their new windows take the focus, so the test starts a virtual
// X server of its own.
class InputEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.running() && !display_.installed()) GTEST_SKIP() << "needs Xvfb";
        ASSERT_TRUE(display_.running()) << display_.error();
    }
    // Every window closes before the server stops.
    void TearDown() override {
        if (ASys.HasWindow()) ThisGame.Terminate();
    }

private:
    OwnXServer display_;
};

TEST_F(InputEndToEnd, BoundControlFollowsAKeyPressOnTheRealWindow) {
    LogCapture log;
    ThisGame.Begin(575, kProbeTitle);
    ASSERT_TRUE(ASys.HasWindow());
    ThisGame.FlushKeys();
    ThisGame.SetKey(10, 90);  // Z
    ThisGame.SetKey(11, 88);  // X, never pressed
    for (int i = 0; i < 5; i++) PumpAndPoll();
    ASSERT_EQ(ThisGame.Joy(10), 0.0f);

    // Focus the window, then Z down, about 100 ms, Z up; in the background,
    // so the polls below watch it happen.
    // The focus is asked for again until the server reports it: on a busy
    // machine the window may not be viewable at the first try.
    std::string cmd = std::string("(timeout 20 sh -c '") +
                      "w=$(xdotool search --sync --name \"" + kProbeTitle + "\" | tail -1); "
                      "for i in $(seq 1 100); do xdotool windowfocus $w; "
                      "[ \"$(xdotool getwindowfocus)\" = \"$w\" ] && break; sleep 0.1; done; "
                      "sleep 0.2; xdotool keydown z; sleep 0.1; xdotool keyup z') >/dev/null 2>&1 &";
    ASSERT_EQ(system(cmd.c_str()), 0);

    bool sawDown = false, sawUpAfter = false, otherMoved = false, flagFollowed = false;
    for (int i = 0; i < 4000 && !sawUpAfter; i++) {  // at most about 20 s
        PumpAndPoll();
        float v = ThisGame.Joy(10);
        if (v == 1.0f) {
            sawDown = true;
            flagFollowed = flagFollowed || ThisGame.PlayKey(FlagButton1) == 1;
        }
        if (sawDown && v == 0.0f) sawUpAfter = true;
        if (ThisGame.Joy(11) != 0.0f) otherMoved = true;
    }
    EXPECT_TRUE(sawDown) << "the key press never reached control 10";
    EXPECT_TRUE(sawUpAfter) << "control 10 stayed down after the key was released";
    EXPECT_TRUE(flagFollowed);
    EXPECT_FALSE(otherMoved);
    EXPECT_EQ(ThisGame.PlayKey(FlagButton1), 0);
    ThisGame.Terminate();
}

}  // namespace
