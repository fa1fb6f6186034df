// Processor time of the game loop while the main menu sits idle: the real
// KeepAlive passes, on the real clock and the bench's window, for a second of
// wall time per iteration. Reported per second of wall time: the main
// thread's processor milliseconds (the loop itself) and the whole process's
// (with the GL driver's threads), beside the updates and renders it ran.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "MyGame.h"
#include "input_source.h"

namespace {

const int64_t kMeasureMs = 1000;    // wall time of one iteration
const int64_t kLoadingMs = 20000;   // bound on the loading screen

double ClockMs(clockid_t id) {
    struct timespec t;
    clock_gettime(id, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The window counts as focused and nothing is pressed: the loop runs as it
// does for a player who leaves the menu alone.
bool NothingHeld(int) { return false; }
void NoCursor(double* x, double* y) { *x = *y = -1000.0; }
bool Focused() { return true; }
bool NoCloseRequest() { return false; }
bool NoJoy(int) { return false; }
const char* NoJoyName(int) { return ""; }
const float* NoAxes(int, int* n) {
    *n = 0;
    return nullptr;
}
const unsigned char* NoButtons(int, int* n) {
    *n = 0;
    return nullptr;
}
bool NoMonitor(int*, int*) { return false; }
void NoCursorMove(double, double) {}

void Discard(const char*) {}

// The game as launch leaves it, on a home folder of its own that sees the
// built data folder, then the loading screen run to its end.
bool ReachTheMenu(std::string* home) {
    char tmpl[] = "/tmp/torvane-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    *home = tmpl;
    if (symlink(TORVANE_BINARY_DIR "/Data", (*home + "/Data").c_str()) != 0) return false;

    VorlInputSource idle = InputSource;
    idle.KeyDown = NothingHeld;
    idle.MouseButtonDown = NothingHeld;
    idle.CursorPos = NoCursor;
    idle.Focused = Focused;
    idle.CloseRequested = NoCloseRequest;
    idle.JoyPresent = NoJoy;
    idle.JoyName = NoJoyName;
    idle.JoyAxes = NoAxes;
    idle.JoyButtons = NoButtons;
    idle.MonitorMode = NoMonitor;
    idle.SetCursorPos = NoCursorMove;
    InputSource = idle;   // PumpEvents stays: the window's events are still read

    MyGame& g = ThisGame;
    snprintf(g.home, sizeof g.home, "%s", home->c_str());
    GameStartTime = VorlClockSource.NowMs();
    g.GameNum = 575;
    g.Active = 1;
    g.ThemeCount = 14;
    g.Smooth(0);
    g.SetDefaultSettings();
    g.KeyDefaults();
    g.Load();
    g.DebugMode = 0;
    g.CurPackSet = PackSetNone;
    g.CurPack = -1;
    g.LoadTo = 1;
    g.GameMode = ModeMenu;
    g.MenuPage = PageNone;
    g.LogoScale = 1.0f;
    g.FlushGame();
    g.NextUpdate = 0;
    g.NextRender = 0;
    const int32_t until = g.Mills() + static_cast<int32_t>(kLoadingMs);
    while (g.LoadTo > 0 && g.Mills() < until) g.KeepAlive();
    return g.LoadTo == 0;
}

void BM_LoopIdleOnTheMenu(benchmark::State& state) {
    VorlLogSink = Discard;   // the loader's log lines stay out of the report
    std::string home;
    if (!ReachTheMenu(&home)) {
        VorlLogSink = nullptr;
        state.SkipWithError("the loading screen did not end");
        return;
    }
    MyGame& g = ThisGame;
    double threadMs = 0, processMs = 0, wallMs = 0;
    for (auto _ : state) {
        const double thread0 = ClockMs(CLOCK_THREAD_CPUTIME_ID);
        const double process0 = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
        const double wall0 = ClockMs(CLOCK_MONOTONIC);
        const int32_t start = g.Mills();
        while (g.Mills() - start < kMeasureMs) g.KeepAlive();
        threadMs += ClockMs(CLOCK_THREAD_CPUTIME_ID) - thread0;
        processMs += ClockMs(CLOCK_PROCESS_CPUTIME_ID) - process0;
        wallMs += ClockMs(CLOCK_MONOTONIC) - wall0;
    }
    VorlLogSink = nullptr;
    const double seconds = wallMs / 1000.0;
    state.counters["loop_cpu_ms_per_s"] = threadMs / seconds;
    state.counters["process_cpu_ms_per_s"] = processMs / seconds;
    // The rates the framework sampled over the last second.
    state.counters["updates_per_s"] = g.UpdateCount;
    state.counters["renders_per_s"] = g.RenderCount;
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
}

}  // namespace

BENCHMARK(BM_LoopIdleOnTheMenu)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
