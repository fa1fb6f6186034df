// A virtual X server of a test's own, for tests that need the input focus:
// on a display shared with other tests, their windows take the focus away.
#pragma once

#include <sys/types.h>

#include <string>

class OwnXServer {
public:
    // Starts the server and points DISPLAY at it.
    OwnXServer();
    // Stops the server and gives DISPLAY its old value. Close every window
    // on the server first.
    ~OwnXServer();
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    bool running() const { return pid_ > 0; }
    bool installed() const { return installed_; }
    // Why the server did not start.
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    bool installed_ = true;
    bool hadDisplay_ = false;
    std::string oldDisplay_;
    std::string error_;
};
