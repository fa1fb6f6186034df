// Re-making the window: the old one is destroyed first, so when the new one
// cannot be made the game falls back to the plain 800 x 600 window, and
// only without any window at all does the loop end the game.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "FakeInput.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Window makers standing in for GLFW's: one that can make only the plain
// window, and one that can make none.
GLFWwindow* OnlyPlainWindow(int w, int h, const char* title, GLFWmonitor* monitor, GLFWwindow* share) {
    if (monitor || w != 800 || h != 600) return nullptr;
    return glfwCreateWindow(w, h, title, monitor, share);
}
GLFWwindow* NoWindow(int, int, const char*, GLFWmonitor*, GLFWwindow*) { return nullptr; }

struct RemakeCase {
    const char* name;
    std::function<void(FakeInput&)> remake;   // what asks for the new window
    WindowMakerFn maker;
    bool windowLeft;
    friend void PrintTo(const RemakeCase& c, std::ostream* os) { *os << c.name; }
};

class WindowRemake : public ::testing::TestWithParam<RemakeCase> {
protected:
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        ThisGame.Begin(575, "Torvane window probe");
        ASSERT_TRUE(ASys.HasWindow());
    }
    void TearDown() override {
        WindowMaker = glfwCreateWindow;
        if (ASys.HasWindow()) ThisGame.Terminate();
    }
    LogCapture log;   // start-up lines stay out of the test output
};

// One input poll with these keys held, then all let go.
void PollHolding(FakeInput& input, std::initializer_list<int> keys) {
    for (int k : keys) input.Key(k, true);
    ThisGame.PollInput(0);
    for (int k : keys) input.Key(k, false);
    ThisGame.PollInput(0);
}

TEST_P(WindowRemake, FallsBackToThePlainWindowAndQuitsOnlyWithoutAnyWindow) {
    const RemakeCase& c = GetParam();
    FakeInput input;   // a 1920 x 1080 monitor, the window focused
    log.clear();
    WindowMaker = c.maker;
    c.remake(input);
    EXPECT_TRUE(log.contains("ERRORRZ")) << log.text();
    ASSERT_EQ(ASys.HasWindow(), c.windowLeft) << log.text();
    if (c.windowLeft) {
        EXPECT_TRUE(log.contains("Falling back to the 800 x 600 window")) << log.text();
        EXPECT_EQ(isFullscreen, 0);
        int w = 0, h = 0;
        glfwGetWindowSize(window, &w, &h);
        EXPECT_EQ(w, 800);
        EXPECT_EQ(h, 600);
        EXPECT_EQ(ASys.CanvasWidth, 800);
        EXPECT_EQ(ASys.CanvasHeight, 600);
        // The game goes on: the loop runs its passes on the new window.
        ThisGame.GameMode = 77;   // no mode step
        ThisGame.NextUpdate = ThisGame.NextRender = 0;
        ThisGame.KeepAlive();
        EXPECT_EQ(ThisGame.GameBreak, 0);
        return;
    }
    // No window could be made at all: the loop ends the game.
    ThisGame.GameLoop();
    EXPECT_TRUE(log.contains("No window: quitting")) << log.text();
    EXPECT_TRUE(log.contains("Farewell happy gamer"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowRemake,
    ::testing::Values(
        RemakeCase{"SetWindowFallsBack", [](FakeInput&) { ThisGame.SetWindow(1024, 768); }, OnlyPlainWindow, true},
        RemakeCase{"FullScreenFallsBack", [](FakeInput&) { ThisGame.FlipFullscreen(); }, OnlyPlainWindow, true},
        RemakeCase{"F11FallsBack", [](FakeInput& in) { PollHolding(in, {GLFW_KEY_F11}); }, OnlyPlainWindow,
                   true},
        RemakeCase{"QAndDigitFallsBack", [](FakeInput& in) { PollHolding(in, {GLFW_KEY_Q, GLFW_KEY_1}); },
                   OnlyPlainWindow, true},
        RemakeCase{"SetWindowWithoutAnyWindowQuits", [](FakeInput&) { ThisGame.SetWindow(1024, 768); },
                   NoWindow, false},
        RemakeCase{"F11WithoutAnyWindowQuits", [](FakeInput& in) { PollHolding(in, {GLFW_KEY_F11}); },
                   NoWindow, false}),
    [](const ::testing::TestParamInfo<RemakeCase>& info) { return std::string(info.param.name); });

}  // namespace
