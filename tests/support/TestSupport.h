// Small seams shared by the tests: a temporary folder, the captured console,
// and a fake clock.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "VorlCore.h"

// A fresh temporary folder, removed with its content at the end of the scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::vector<unsigned char> ReadBytes(const std::string& path);
void WriteBytesTo(const std::string& path, const std::vector<unsigned char>& bytes);
void WriteTextTo(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);
long FileSize(const std::string& path);

// Captures every console line of the program (numbered log lines and plain
// printed lines) while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::string& text() const;
    std::vector<std::string> lines() const;
    bool contains(const std::string& needle) const;
    void clear();
};

// Runs `body` in a child process whose files may not grow past `bytes`: a
// write beyond that fails as on a full disk (the signal that would end the
// process is ignored). Returns the child's console lines; the parent's state
// is untouched, the files the child wrote stay.
std::string RunWithFileSizeLimit(long bytes, const std::function<void()>& body);

// A clock that moves only when told to, or when the program sleeps.
class FakeClock {
public:
    FakeClock(int64_t startMs = 1000000);
    ~FakeClock();
    void Set(int64_t ms);
    void Advance(int64_t ms);
    int64_t Now() const;
    int64_t Slept() const;              // total ms the program slept
    void SetLocal(int year, int month, int day, int hour, int minute, int second);
};
