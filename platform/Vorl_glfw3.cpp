// The back end's object, its start-up, the window, shutdown and the numbered
// debug log.
#include "VorlSys.h"

#include <GLFW/glfw3.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdarg>
#include <cstring>

GLFWwindow* window = nullptr;
int32_t isFullscreen = 0;
char GameTitleSys[1024];
int32_t DebugMessages = 0;
char TempstrSys[kTempstrSysBytes];
int32_t NETWORK_TIMEOUT = 7;
unsigned char WhiteBlock[256];
VorlLogSinkFn VorlLogSink = nullptr;
WindowMakerFn WindowMaker = glfwCreateWindow;

// The window the game opens with, and falls back to.
static const int kPlainWindowWidth = 800;
static const int kPlainWindowHeight = 600;

// Set while GLFW is up, so that shutdown and the window calls never reach a
// library that failed to start.
static bool GlfwUp = false;

VorlSys ASys;

VorlSys::VorlSys() {}
VorlSys::~VorlSys() {}

void VorlPrint(const char* text) {
    if (VorlLogSink) {
        VorlLogSink(text);
        return;
    }
    fputs(text, stdout);
    fflush(stdout);
}

void VorlPrintf(const char* fmt, ...) {
    char line[2048];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    VorlPrint(line);
}

void VorlSys::error_callback(int code, const char* description) {
    (void)code;
    fprintf(stderr, "Error: %s\n", description ? description : "");
}

void VorlSys::Debuglog(const char* msg) {
    DebugMessages += 1;
    VorlPrintf("% 8i> %s\n", DebugMessages, msg ? msg : "");
}

char* VorlSys::fstrSys(const char* fmt, ...) {
    memset(TempstrSys, 0, kTempstrSysBytes - 1);
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(TempstrSys, kTempstrSysBytes, fmt, ap);
    va_end(ap);
    return TempstrSys;
}

std::string VorlSys::SystemUsername() {
    char name[257] = {0};
    if (getlogin_r(name, sizeof name - 1) == 0 && name[0]) return name;
    struct passwd* pw = getpwuid(getuid());
    if (pw && pw->pw_name) return std::string(pw->pw_name).substr(0, 256);
    return "";
}

void VorlSys::HiResRender() {
    if (window) glfwMakeContextCurrent(window);
}

void VorlSys::Force1920() {}

void VorlSys::SysInit(const char* title) {
    snprintf(GameTitleSys, sizeof GameTitleSys, "%s", title ? title : "");
    FlushKeys();
    NETWORK_TIMEOUT = 7;
    VirtualWidth = 800.0f;
    VirtualScale = 1.0f;

    // The error callback goes in first, so a failed start says why.
    glfwSetErrorCallback(error_callback);
    GlfwUp = glfwInit() == GLFW_TRUE;
    if (!GlfwUp) Debuglog("Initialisation Failed");

    memset(WhiteBlock, 255, sizeof WhiteBlock);
    for (float& v : DrawSet) v = 0.0f;
    DrawSet[DS_ClsFade] = 1.0f;
    for (int32_t& b : Button) b = 0;
    memset(Touch, 0, sizeof Touch);
    for (int32_t& f : iFrames) f = -1;
    memset(Joy, 0, sizeof Joy);
    if (!OutBuf) OutBuf = new unsigned char[kBulkBufferBytes]();

    isFullscreen = 0;
    SetScreen(256, 128);
    OpenAudio();
    SetScreen(kPlainWindowWidth, kPlainWindowHeight);
    FillKeyNames();
}

// The primary monitor's current mode, or null when there is none.
static const GLFWvidmode* PrimaryMode(GLFWmonitor** monitorOut) {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (monitorOut) *monitorOut = monitor;
    return monitor ? glfwGetVideoMode(monitor) : nullptr;
}

// The window of the asked shape: w x h centred on the primary monitor, or in
// full screen the monitor's current mode. Null when it could not be made.
static GLFWwindow* MakeWindow(int w, int h) {
    GLFWmonitor* monitor = nullptr;
    const GLFWvidmode* mode = PrimaryMode(&monitor);
    if (isFullscreen == 1) {
        if (!mode) return nullptr;
        GLFWwindow* made = WindowMaker(mode->width, mode->height, GameTitleSys, monitor, nullptr);
        if (made) ASys.Debuglog("Opened Fullscreen");
        return made;
    }
    GLFWwindow* made = WindowMaker(w, h, GameTitleSys, nullptr, nullptr);
    if (!made) return nullptr;
    if (mode) glfwSetWindowPos(made, mode->width / 2 - w / 2, mode->height / 2 - h / 2);
    ASys.Debuglog("Opened Window");
    return made;
}

void VorlSys::SetScreen(int w, int h) {
    if (!GlfwUp) {
        // The canvas still takes the asked size; only the window is missing.
        CanvasWidth = w;
        CanvasHeight = h;
        Debuglog("ERRORRZ");
        window = nullptr;
        return;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    if (window) {
        glfwDestroyWindow(window);
        window = nullptr;
    }
    // Full screen needs a monitor with a mode; without one, fall back to the
    // plain 800 x 600 window.
    if (isFullscreen == 1 && !PrimaryMode(nullptr)) {
        isFullscreen = 0;
        w = kPlainWindowWidth;
        h = kPlainWindowHeight;
    }
    window = MakeWindow(w, h);
    const bool plain = isFullscreen == 0 && w == kPlainWindowWidth && h == kPlainWindowHeight;
    if (!window && !plain) {
        // The old window is gone already: rather than leave the game without
        // one (which ends it), try the plain 800 x 600 window.
        Debuglog("ERRORRZ");
        Debuglog("Falling back to the 800 x 600 window");
        isFullscreen = 0;
        w = kPlainWindowWidth;
        h = kPlainWindowHeight;
        window = MakeWindow(w, h);
    }
    CanvasWidth = w;
    CanvasHeight = h;
    if (!window) {
        Debuglog("ERRORRZ");
        return;
    }
    glfwMakeContextCurrent(window);
    glViewport(0, 0, w, h);
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
    glfwSetInputMode(window, GLFW_STICKY_KEYS, GLFW_FALSE);
    glfwSetInputMode(window, GLFW_STICKY_MOUSE_BUTTONS, GLFW_FALSE);
}

void VorlSys::FlipFull() {
    isFullscreen = 1 - isFullscreen;
    SetScreen(kPlainWindowWidth, kPlainWindowHeight);
}

void VorlSys::Close() {
    CloseAudio();
    Debuglog("Closing OpenGL Window");
    if (window) {
        glfwDestroyWindow(window);
        window = nullptr;
    }
    if (GlfwUp) {
        glfwTerminate();
        GlfwUp = false;
    }
}

bool VorlSys::HasWindow() const { return window != nullptr; }
