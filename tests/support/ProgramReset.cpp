#include "ProgramReset.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "MyGame.h"
#include "input_source.h"
#include "loader.h"
#include "loop_watch.h"

namespace {

std::vector<std::function<void()>> Restores;

// Copies a plain value (or a plain array) now and puts the copy back on
// every reset.
template <typename T>
void Keep(T& object) {
    static_assert(std::is_trivially_copyable<T>::value, "only plain values are copied bytewise");
    auto start = std::make_shared<std::vector<unsigned char>>(sizeof(T));
    memcpy(start->data(), &object, sizeof(T));
    Restores.push_back([&object, start] { memcpy(&object, start->data(), sizeof(T)); });
}

// Empties every element of an array of containers, giving the memory back.
template <typename T, size_t N>
void KeepEmpty(T (&array)[N]) {
    Restores.push_back([&array] {
        for (T& e : array) T().swap(e);
    });
}

void Discard(const char*) {}

// The environment variable that marks the child of InFreshProcess, holding
// the name of the test it runs.
const char* kFreshProcessVar = "TORVANE_TEST_FRESH_PROCESS";

std::string CurrentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : "";
}

}  // namespace

void RememberProgramStart() {
    if (!Restores.empty()) return;
    // The file-level state of the back end...
    Keep(window);
    Keep(WindowMaker);
    Keep(isFullscreen);
    Keep(GameTitleSys);
    Keep(DebugMessages);
    Keep(TempstrSys);
    Keep(NETWORK_TIMEOUT);
    Keep(WhiteBlock);
    Keep(ALdev);
    Keep(ALctx);
    Keep(ALsource);
    Keep(MusicBuffer);
    Keep(ALbuffer);
    Keep(ALbufferActive);
    Keep(ALChannel);
    Keep(ALsourcebuffer);
    KeepEmpty(KeyName);
    Keep(OutBufTo);
    Keep(MyOpenFile);
    Keep(FileOpen);
    Keep(DrawR);
    Keep(DrawToRT);
    KeepEmpty(Image);
    KeepEmpty(ImageBlur);
    Keep(iFramesW);
    Keep(iFramesWz);
    Keep(iSize);
    Keep(ImageVersion);
    Keep(ImageBlurVersion);
    Keep(MaxTextureEdge);
    Keep(HttpPort);
    Keep(FrameReader);
    Keep(ShownFrameInBackBuffer);
    Keep(Wireframe);
    Keep(OverscanScaleX);
    Keep(OverscanScaleY);
    Keep(BatchCount);
    Keep(TextureUploads);
    Keep(VorlLogSink);
    Keep(InputSource);
    // ...of the framework...
    Keep(VorlClockSource);
    Keep(GameStartTime);
    Keep(DebugToggle);
    Keep(ScreenshotToggle);
    Keep(TempstrUse);
    Keep(ViewScale);
    Keep(rw2);
    Keep(rh2);
    Keep(iBump);
    Keep(RenderCountLive);
    Keep(UpdateCountLive);
    Keep(CanConnect);
    Keep(ConnectRetry);
    // ...and the game's watches for tests.
    Keep(LoopWatch);
    Keep(LoaderWatch);
}

void ResetProgramState() {
    RememberProgramStart();
    // What a test left open is released by the program's own calls; their
    // log lines go nowhere.
    VorlLogSink = Discard;
    ASys.CloseFile_Sys();
    ASys.Close();   // music, audio device, window and windowing library
    // The bulk buffer is made on first use.
    delete[] OutBuf;
    OutBuf = nullptr;

    // The two static objects, built again as at start: zero bytes, then
    // their constructors.
    ThisGame.~MyGame();
    memset(static_cast<void*>(&ThisGame), 0, sizeof ThisGame);
    new (&ThisGame) MyGame();
    ASys.~VorlSys();
    memset(static_cast<void*>(&ASys), 0, sizeof ASys);
    new (&ASys) VorlSys();

    for (const std::function<void()>& restore : Restores) restore();
    // The random generator's state as at start (game number 0, seed 0).
    ThisGame.SeedRnd(0);
}

bool InFreshProcess() {
    const std::string name = CurrentTestName();
    const char* mark = getenv(kFreshProcessVar);
    if (mark && name == mark) return true;

    // This program again (test names hold no quotes), told which test to run.
    const std::string command = std::string(kFreshProcessVar) + "='" + name + "' /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter='" + name + "' 2>&1";
    FILE* child = popen(command.c_str(), "r");
    if (!child) {
        ADD_FAILURE() << "could not start " << command;
        return false;
    }
    std::string output;
    char piece[4096];
    size_t n;
    while ((n = fread(piece, 1, sizeof piece, child)) > 0) output.append(piece, n);
    int status = pclose(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the test failed in a process of its own:\n" << output;
    return false;
}
