#include "OwnXServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// A newly started server needs well under a second; a loaded machine more.
const int kStartTimeoutMs = 20000;
// Exit status of the child when the server program could not be run.
const int kExecFailed = 127;

// Reads the line the server writes once it accepts clients: its display
// number. Empty when it gave up or the time ran out.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    struct pollfd p = {fd, POLLIN, 0};
    while (poll(&p, 1, kStartTimeoutMs) > 0) {
        char c;
        if (read(fd, &c, 1) != 1) return "";
        if (c == '\n') return number;
        number += c;
    }
    return "";
}

}  // namespace

OwnXServer::OwnXServer() {
    const char* old = getenv("DISPLAY");
    hadDisplay_ = old != nullptr;
    if (old) oldDisplay_ = old;

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = "no pipe";
        return;
    }
    pid_t pid = fork();
    if (pid == 0) {
        // The server picks a free display number itself and reports it on
        // the pipe, so servers started at the same time never take one
        // number twice.
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        if (fds[1] == 3) fcntl(3, F_SETFD, 0);
        else dup2(fds[1], 3);   // the copy is not closed on exec
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(kExecFailed);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        error_ = "could not fork";
        return;
    }
    const std::string number = ReadDisplayNumber(fds[0]);
    close(fds[0]);
    if (number.empty()) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        installed_ = !(WIFEXITED(status) && WEXITSTATUS(status) == kExecFailed);
        error_ = installed_ ? "Xvfb did not start" : "Xvfb is not installed";
        return;
    }
    pid_ = pid;
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

OwnXServer::~OwnXServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (hadDisplay_) setenv("DISPLAY", oldDisplay_.c_str(), 1);
    else unsetenv("DISPLAY");
}
