// The framework's start and stop, the millisecond clock and sleeping.
#include "VorlCore.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

// Begin sets this from the clock source, and Mills and StartTick measure from it, so before Begin
// they count from the clock's own zero.
int64_t GameStartTime = 0;
int32_t DebugToggle = 0;
int32_t ScreenshotToggle = 0;

static int64_t SteadyNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

static void RealSleepMs(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

static void RealLocalNow(struct tm* out) {
    time_t now = time(nullptr);
    localtime_r(&now, out);
}

// Mills, Rest and the date fields all go through these three functions, so replacing the source
// changes time, sleeping and calendar together; VorlUseRealClock puts the real ones back.
VorlClock VorlClockSource = {SteadyNowMs, RealSleepMs, RealLocalNow};

void VorlUseRealClock() { VorlClockSource = {SteadyNowMs, RealSleepMs, RealLocalNow}; }

void VorlCore::Begin(int num, const std::string& title) {
    VorlPrint("\n-=-=-=-=-=-=-=-=-\nVorlFrame - v0.95\n");
    // The start is taken before SysInit, so window and system setup count in Mills and in the
    // runtime Terminate prints.
    GameStartTime = VorlClockSource.NowMs();
    Active = 1;
    GameNum = num;
    MixJoy = 1;
    DebugToggle = 0;
    DebugMode = 1;
    ScreenshotToggle = 0;
    ScreenshotMode = 0;
    // snprintf cuts a long title to fit GameTitle and always ends it with a terminator.
    snprintf(GameTitle, sizeof GameTitle, "%s", title.c_str());
    ASys.SysInit(GameTitle);
    SeedRnd();
}

void VorlCore::Terminate() {
    ASys.Close();
    // For example 125400 ms gives s = 125, printed as "2:05".
    int32_t s = Mills() / 1000;
    VorlPrintf("Runtime : %d:%02d\n", s / 60, s % 60);
    VorlPrint("Farewell happy gamer\n-=-=-=-=-=-=-=-=-\n\n");
}

int32_t VorlCore::Mills() {
    // Elapsed real time, kept in 64 bits until the final cut to 32.
    return static_cast<int32_t>(VorlClockSource.NowMs() - GameStartTime);
}

// The 64-bit start is cut to 32 bits and comes from the steady clock, so it is no wall-clock time.
int32_t VorlCore::StartTick() { return static_cast<int32_t>(GameStartTime); }

void VorlCore::Rest(int ms) { VorlClockSource.SleepMs(ms); }

void VorlCore::FlipFullscreen() { ASys.FlipFull(); }

int32_t VorlCore::WindowOpen() { return ASys.HasWindow() ? 1 : 0; }

void VorlCore::Set3DS(int) {}
