// The GLFW side of the input seam. Every call checks that a window exists:
// no window call is made on a missing window, and a failed start-up (no
// GLFW, no window) reads as no input at all.
#include "input_source.h"

#include <GLFW/glfw3.h>

#include "VorlSys.h"

static bool GlfwKeyDown(int key) {
    if (!window || key < GLFW_KEY_SPACE || key > GLFW_KEY_LAST) return false;
    return glfwGetKey(window, key) == GLFW_PRESS;
}

static bool GlfwMouseButtonDown(int button) {
    if (!window || button < 0 || button > GLFW_MOUSE_BUTTON_LAST) return false;
    return glfwGetMouseButton(window, button) == GLFW_PRESS;
}

static void GlfwCursorPos(double* x, double* y) {
    *x = 0.0;
    *y = 0.0;
    if (window) glfwGetCursorPos(window, x, y);
}

static bool GlfwFocused() { return window && glfwGetWindowAttrib(window, GLFW_FOCUSED) != 0; }

static bool GlfwCloseRequested() { return window && glfwWindowShouldClose(window); }

// Joysticks need the library up; a window exists only while it is.
static bool JoyCallable(int j) { return window && j >= 0 && j < kJoysticks; }

static bool GlfwJoyPresent(int j) {
    return JoyCallable(j) && glfwJoystickPresent(GLFW_JOYSTICK_1 + j) == GLFW_TRUE;
}

static const char* GlfwJoyName(int j) {
    const char* name = JoyCallable(j) ? glfwGetJoystickName(GLFW_JOYSTICK_1 + j) : nullptr;
    return name ? name : "";
}

static const float* GlfwJoyAxes(int j, int* count) {
    *count = 0;
    if (!JoyCallable(j)) return nullptr;
    const float* axes = glfwGetJoystickAxes(GLFW_JOYSTICK_1 + j, count);
    if (!axes) *count = 0;
    return axes;
}

static const unsigned char* GlfwJoyButtons(int j, int* count) {
    *count = 0;
    if (!JoyCallable(j)) return nullptr;
    const unsigned char* buttons = glfwGetJoystickButtons(GLFW_JOYSTICK_1 + j, count);
    if (!buttons) *count = 0;
    return buttons;
}

static bool GlfwMonitorMode(int* width, int* height) {
    if (!window) return false;
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return false;
    *width = mode->width;
    *height = mode->height;
    return true;
}

static void GlfwSetCursorPos(double x, double y) {
    if (window) glfwSetCursorPos(window, x, y);
}

static void GlfwPumpEvents() {
    if (window) glfwPollEvents();
}

static const VorlInputSource GlfwInput = {
    GlfwKeyDown,   GlfwMouseButtonDown, GlfwCursorPos, GlfwFocused,    GlfwCloseRequested,
    GlfwJoyPresent, GlfwJoyName,        GlfwJoyAxes,   GlfwJoyButtons, GlfwMonitorMode,
    GlfwSetCursorPos, GlfwPumpEvents};

VorlInputSource InputSource = GlfwInput;

void VorlUseGlfwInput() { InputSource = GlfwInput; }
