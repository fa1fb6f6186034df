// HTTP client: one plain HTTP/1.1 GET over TCP, blocking the caller until the
// server closes the connection or goes quiet. No HTTP framing is read: the
// useful text sits between two markers in the reply (the reply envelope), and
// only that body is kept in ASys.URLGrabbed.
#include "VorlSys.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

int32_t HttpPort = 80;

// The reply envelope's markers: "[-", CR, LF, the word, "-]".
static const char kDataMarker[] = "[-\r\nData-]";
static const char kEndMarker[] = "[-\r\nEnd-]";
static const int kDataMarkerLen = sizeof kDataMarker - 1;
static const int kEndMarkerLen = sizeof kEndMarker - 1;

enum ScanMode { ScanSeekData = 0, ScanCollect = 1, ScanDone = 2, ScanOverCap = 3 };

// Where the scan of the reply stream stands: its mode and how many bytes of
// the marker it is waiting for have been matched so far.
struct ReplyScan {
    int32_t mode;
    int32_t matched;
};

static char webBuffer[kWebBufferBytes];
static ReplyScan website_HTML = {ScanSeekData, 0};

namespace {

// Marker bytes matched after adding byte c to a match of `matched` bytes: the
// longest end of (matched prefix + c) that is again a start of the marker.
int AdvanceMatch(const char* marker, int len, int matched, char c) {
    if (matched < len && marker[matched] == c) return matched + 1;
    for (int k = matched; k > 0; k--) {
        // candidate: marker[matched-k+1 .. matched-1] + c equals marker[0..k-1]
        if (marker[k - 1] != c) continue;
        if (memcmp(marker, marker + matched - k + 1, static_cast<size_t>(k - 1)) == 0) return k;
    }
    return 0;
}

bool KeptByte(unsigned char c) {
    return (c >= 32 && c <= 127) || c == 13 || c == 10;
}

void ScanByte(char c) {
    ReplyScan& s = website_HTML;
    if (s.mode == ScanSeekData) {
        s.matched = AdvanceMatch(kDataMarker, kDataMarkerLen, s.matched, c);
        if (s.matched == kDataMarkerLen) {
            s.mode = ScanCollect;
            s.matched = 0;
        }
        return;
    }
    if (s.mode != ScanCollect) return;
    std::string& body = ASys.URLGrabbed;
    body += c;
    s.matched = AdvanceMatch(kEndMarker, kEndMarkerLen, s.matched, c);
    if (s.matched == kEndMarkerLen) {
        body.resize(body.size() - static_cast<size_t>(kEndMarkerLen));
        s.mode = ScanDone;
        return;
    }
    // Bytes before a partly matched end marker surely belong to the body.
    if (body.size() - static_cast<size_t>(s.matched) > static_cast<size_t>(kHttpBodyCap)) {
        body.resize(static_cast<size_t>(kHttpBodyCap));
        s.mode = ScanOverCap;
        ASys.Debuglog("HTTP reply body over 1048576 bytes: kept the first 1048576, the rest ignored");
    }
}

void ScanPiece(const char* data, int n) {
    for (int i = 0; i < n && website_HTML.mode != ScanOverCap; i++) {
        if (KeptByte(static_cast<unsigned char>(data[i]))) ScanByte(data[i]);
    }
}

std::string BuildRequest(const std::string& host, const std::string& path) {
    return "GET /" + path + " HTTP/1.1\r\n" + "Host: " + host + "\r\n" + "Connection: close\r\n" + "\r\n";
}

// A CR, LF or other control byte in the host or path would let the caller's
// text change the request's lines.
bool SafeRequestText(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 32 || c == 127) return false;
    }
    return true;
}

// First IPv4 address of host; false when it cannot be resolved.
bool ResolveIPv4(const std::string& host, in_addr* out) {
    addrinfo hints;
    memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
    bool ok = false;
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (a->ai_family == AF_INET && a->ai_addr != nullptr) {
            *out = reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr;
            ok = true;
            break;
        }
    }
    freeaddrinfo(found);
    return ok;
}

void SetSocketTimeout(int fd, int option, int64_t ms) {
    timeval tv;
    tv.tv_sec = static_cast<time_t>(ms / 1000);
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

void SetBlocking(int fd, bool blocking) {
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0) return;
    fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK));
}

int64_t TimeoutMs() {
    return static_cast<int64_t>(NETWORK_TIMEOUT) * 1000;
}

using Clock = std::chrono::steady_clock;

// One exchange, from the connect on, lasts at most one time-out to connect
// and one for the reply: a server that drips a byte just inside every
// receive time-out holds the game no longer than one that connects slowly
// and then falls silent. Name resolution comes before and has no time-out.
Clock::time_point ExchangeDeadline() {
    return Clock::now() + std::chrono::milliseconds(2 * TimeoutMs());
}

int64_t MsLeft(Clock::time_point deadline) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
}

sockaddr_in ServerAddress(in_addr ip) {
    sockaddr_in addr;
    memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(HttpPort));
    addr.sin_addr = ip;
    return addr;
}

// Non-blocking connect with a wait of NETWORK_TIMEOUT seconds. Any error,
// whether reported at once or after the wait, counts as no connection.
bool ConnectWithin(int fd, in_addr ip) {
    sockaddr_in addr = ServerAddress(ip);
    SetBlocking(fd, false);
    int r = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    if (r == 0) return true;
    if (errno != EINPROGRESS) return false;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs());
    pollfd p = {fd, POLLOUT, 0};
    int ready;
    do {
        const int64_t left = MsLeft(deadline);
        ready = left > 0 ? poll(&p, 1, static_cast<int>(left)) : 0;
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return false;
    int err = 0;
    socklen_t len = sizeof err;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) return false;
    return true;
}

// Sends every byte, going on after partial sends. MSG_NOSIGNAL: a peer that
// has gone away gives an error here instead of a signal that ends the game.
bool SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Reads the reply into the scan until the server closes, an error, a wait of
// waitMs without a byte, the deadline or a full body.
void ReceiveReply(int fd, int64_t waitMs, Clock::time_point deadline) {
    for (;;) {
        int64_t left = MsLeft(deadline);
        if (left <= 0) {
            ASys.Debuglog("HTTP reply still arriving at the deadline: cut short");
            return;
        }
        int64_t wait = waitMs < left ? waitMs : left;
        pollfd p = {fd, POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(wait));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return;
        if (ready == 0) {
            if (wait == left) ASys.Debuglog("HTTP reply still arriving at the deadline: cut short");
            return;
        }
        ssize_t n = recv(fd, webBuffer, sizeof webBuffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        ScanPiece(webBuffer, static_cast<int>(n));
        if (website_HTML.mode == ScanOverCap) return;
    }
}

void StartScan() {
    ASys.URLGrabbed.clear();
    website_HTML.mode = ScanSeekData;
    website_HTML.matched = 0;
}

}  // namespace

int32_t VorlSys::URLData(const std::string& host, const std::string& path) {
    if (!SafeRequestText(host) || !SafeRequestText(path)) {
        Debuglog("HTTP request refused: control byte in host or path");
        return 0;
    }
    const std::string request = BuildRequest(host, path);
    // POSIX sockets need no start-up of the socket interface.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    SetSocketTimeout(fd, SO_RCVTIMEO, TimeoutMs());
    SetSocketTimeout(fd, SO_SNDTIMEO, TimeoutMs());
    in_addr ip;
    if (!ResolveIPv4(host, &ip)) {
        close(fd);
        return 0;
    }
    const Clock::time_point deadline = ExchangeDeadline();
    if (!ConnectWithin(fd, ip)) {
        VorlPrint("\n-=Unable to Connect=-\n\n");
        close(fd);
        return 0;
    }
    SetBlocking(fd, true);
    if (!SendAll(fd, request)) {
        Debuglog("HTTP request could not be sent");
        close(fd);
        return 0;
    }
    StartScan();
    ReceiveReply(fd, TimeoutMs(), deadline);
    close(fd);
    return 1;
}

// The older form: a blocking connect and a fixed receive time-out of 5 s.
void VorlSys::URLDataOld(const std::string& host, const std::string& path) {
    if (!SafeRequestText(host) || !SafeRequestText(path)) return;
    const std::string request = BuildRequest(host, path);
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    SetSocketTimeout(fd, SO_RCVTIMEO, 5000);
    SetSocketTimeout(fd, SO_SNDTIMEO, 5000);
    in_addr ip;
    if (!ResolveIPv4(host, &ip)) {
        close(fd);
        return;
    }
    const Clock::time_point deadline = ExchangeDeadline();
    sockaddr_in addr = ServerAddress(ip);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || !SendAll(fd, request)) {
        close(fd);
        return;
    }
    StartScan();
    ReceiveReply(fd, 5000, deadline);
    close(fd);
}
