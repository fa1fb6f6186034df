/*
 * Provides test seams: a temporary folder, stream and stat file helpers, a log capture hooked into
 * VorlLogSink, a forked run under a file-size limit that pipes its captured log back, and a fake
 * clock hooked into VorlClockSource. Capture and clock keep their state in file-scope statics, so
 * each constructor resets that state and each destructor unhooks it.
 */
#include "TestSupport.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

TempDir::TempDir() {
    char tmpl[] = "/tmp/torvane-test-XXXXXX";
    const char* made = mkdtemp(tmpl);
    // When mkdtemp fails the folder falls back to /tmp, which the destructor then leaves in place
    // rather than removing.
    path_ = made ? made : "/tmp";
}

TempDir::~TempDir() {
    std::error_code ec;
    if (path_ != "/tmp") std::filesystem::remove_all(path_, ec);
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytesTo(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteTextTo(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

long FileSize(const std::string& path) {
    struct stat st;
    // -1 marks a missing or unreadable file, distinct from an empty file of size 0.
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

static std::string Captured;
static void CaptureSink(const char* text) { Captured += text; }

LogCapture::LogCapture() {
    Captured.clear();
    VorlLogSink = CaptureSink;
}
LogCapture::~LogCapture() { VorlLogSink = nullptr; }
const std::string& LogCapture::text() const { return Captured; }
bool LogCapture::contains(const std::string& needle) const { return Captured.find(needle) != std::string::npos; }
void LogCapture::clear() { Captured.clear(); }

std::vector<std::string> LogCapture::lines() const {
    std::vector<std::string> out;
    std::stringstream ss(Captured);
    std::string line;
    while (std::getline(ss, line)) out.push_back(line);
    return out;
}

std::string RunWithFileSizeLimit(long bytes, const std::function<void()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    fflush(stdout);
    // The child gets its own copy of all static state, so the limit, the ignored signal and the
    // body's effects stay out of the parent; stdout is flushed first so buffered output is not
    // written twice.
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        LogCapture log;
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
        body();
        // A pipe is not bound by the file-size limit.
        const std::string& text = log.text();
        for (size_t at = 0; at < text.size();) {
            ssize_t n = write(fds[1], text.data() + at, text.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    // Reads until end of file, which comes once the child's write end closes, since the parent
    // closed its own copy above.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    // A failed fork, an end by signal or a nonzero exit appends a marker to whatever output
    // arrived.
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "\nchild process failed";
    return out;
}

static int64_t FakeNow = 0;
static int64_t FakeSlept = 0;
static struct tm FakeLocal = {};

static int64_t FakeNowMs() { return FakeNow; }
// Sleeping advances the fake time at once, so sleeps cost no real time; zero or negative requests
// change nothing.
static void FakeSleepMs(int ms) {
    if (ms > 0) {
        FakeNow += ms;
        FakeSlept += ms;
    }
}
static void FakeLocalNow(struct tm* out) { *out = FakeLocal; }

FakeClock::FakeClock(int64_t startMs) {
    FakeNow = startMs;
    FakeSlept = 0;
    SetLocal(2018, 3, 7, 9, 5, 3);
    VorlClockSource = {FakeNowMs, FakeSleepMs, FakeLocalNow};
}
FakeClock::~FakeClock() { VorlUseRealClock(); }
void FakeClock::Set(int64_t ms) { FakeNow = ms; }
void FakeClock::Advance(int64_t ms) { FakeNow += ms; }
int64_t FakeClock::Now() const { return FakeNow; }
int64_t FakeClock::Slept() const { return FakeSlept; }

void FakeClock::SetLocal(int year, int month, int day, int hour, int minute, int second) {
    FakeLocal = {};
    // struct tm counts years from 1900 and months from 0, so SetLocal(2018, 3, 7, ...) stores
    // tm_year 118 and tm_mon 2.
    FakeLocal.tm_year = year - 1900;
    FakeLocal.tm_mon = month - 1;
    FakeLocal.tm_mday = day;
    FakeLocal.tm_hour = hour;
    FakeLocal.tm_min = minute;
    FakeLocal.tm_sec = second;
}
