#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

const size_t kMaxRequestBytes = 4 << 20;   // what the server keeps of one request
const int kStepMs = 10;                     // how often the thread looks at the stop flag

sockaddr_in Loopback(int port) {
    sockaddr_in addr;
    memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

int BoundPort(int fd) {
    sockaddr_in addr;
    socklen_t len = sizeof addr;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return 0;
    return ntohs(addr.sin_port);
}

int WaitFor(int fd, short events, int ms) {
    pollfd p = {fd, events, 0};
    int r = poll(&p, 1, ms);
    // Gives the ready events, or 0 on a timeout or an interrupted poll. It gives -1 only on
    // another poll error, which ends the caller's loop.
    return r > 0 ? p.revents : (r < 0 && errno != EINTR ? -1 : 0);
}

bool SendBytes(int fd, const char* data, size_t n) {
    size_t sent = 0;
    while (sent < n) {
        // MSG_NOSIGNAL keeps a send to a closed peer from raising SIGPIPE. Partial sends loop
        // until every byte is out.
        ssize_t k = send(fd, data + sent, n - sent, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        sent += static_cast<size_t>(k);
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) return;
    int one = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Port 0 asks the kernel for a free port, read back below with BoundPort. On any failure
    // listenFd_ is -1, no thread starts and ok() is false.
    sockaddr_in addr = Loopback(0);
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listenFd_, 8) != 0) {
        close(listenFd_);
        listenFd_ = -1;
        return;
    }
    port_ = BoundPort(listenFd_);
    default_.bytes = Headers();
    thread_ = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    // Run and every wait inside Serve check stop_ at least every kStepMs, so the join returns
    // soon. The listening socket is closed only once the thread is gone.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) close(listenFd_);
}

void LoopbackServer::Answer(const LoopbackReply& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(reply);
}

void LoopbackServer::SetDefault(const LoopbackReply& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    default_ = reply;
}

void LoopbackServer::Respond(std::function<LoopbackReply(const std::string&)> responder) {
    std::lock_guard<std::mutex> lock(mutex_);
    responder_ = std::move(responder);
}

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int LoopbackServer::Connections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Serve records one request per connection, even an empty one, so this equals the number of
    // connections served.
    return static_cast<int>(requests_.size());
}

std::string LoopbackServer::Headers() {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
}

std::string LoopbackServer::Envelope(const std::string& body) {
    return Headers() + "[-\r\nData-]" + body + "[-\r\nEnd-]\r\n";
}

int LoopbackServer::ClosedPort(int* holderFd) {
    // A socket bound but not listening keeps the port taken, and a connect to
    // it is answered with a reset.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    *holderFd = fd;
    if (fd < 0) return 0;
    sockaddr_in addr = Loopback(0);
    // On failure the holder may still be an open socket, so callers should pass it to CloseHolder
    // whatever port comes back.
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return 0;
    return BoundPort(fd);
}

void LoopbackServer::CloseHolder(int fd) {
    if (fd >= 0) close(fd);
}

void LoopbackServer::Run() {
    while (!stop_) {
        int ev = WaitFor(listenFd_, POLLIN, kStepMs);
        if (ev < 0) return;
        if (ev == 0) continue;
        int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        Serve(fd);
        close(fd);
    }
}

void LoopbackServer::Serve(int fd) {
    LoopbackReply reply;
    std::function<LoopbackReply(const std::string&)> responder;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!queue_.empty()) {
            reply = queue_.front();
            queue_.pop_front();
        } else if (responder_) {
            // The responder is copied out so it runs after the lock is released, without mutex_
            // held.
            responder = responder_;
        } else {
            reply = default_;
        }
    }
    int one = 1;
    // TCP_NODELAY keeps small pieces from being held back to merge with later ones.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // A full read is waited for when a responder will build the reply from it, or when the chosen
    // reply asks for it and is not a reset. Otherwise only bytes that have already arrived are
    // taken.
    std::string request = ReadRequest(fd, responder || (reply.readRequest && !reply.reset));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
    }
    if (responder) reply = responder(request);
    if (reply.reset) {
        // Linger on with a zero timeout makes the close in Run send a reset instead of a normal
        // shutdown.
        linger lg = {1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
        return;
    }
    SendReply(fd, reply);
    Hold(fd, reply.holdMs);
}

// Reads up to the blank line that ends the headers (or until the client stops
// sending); with wanted false it takes only what has already arrived.
std::string LoopbackServer::ReadRequest(int fd, bool wanted) {
    std::string got;
    char buf[65536];
    int quietMs = 0;
    while (!stop_ && got.size() < kMaxRequestBytes) {
        int ev = WaitFor(fd, POLLIN, kStepMs);
        if (ev < 0) break;
        if (ev == 0) {
            quietMs += kStepMs;
            // Without wanted, the first quiet poll ends the read. With it, 2000 ms of silence
            // does, and the count restarts whenever data arrives.
            if (!wanted || quietMs >= 2000) break;
            continue;
        }
        quietMs = 0;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
        if (!wanted || got.find("\r\n\r\n") != std::string::npos) break;
    }
    return got;
}

void LoopbackServer::SendReply(int fd, const LoopbackReply& reply) {
    const std::string& b = reply.bytes;
    std::vector<size_t> ends;
    if (reply.dripMs > 0) {
        for (size_t i = 1; i <= b.size(); i++) ends.push_back(i);
    } else {
        for (size_t c : reply.cuts) {
            // A cut is kept only if it lies strictly inside the bytes and is strictly past the
            // previous cut. For 10 bytes, cuts {4, 2, 10, 7} give ends {4, 7, 10}: pieces of 4, 3
            // and 3 bytes.
            if (c > 0 && c < b.size() && (ends.empty() || c > ends.back())) ends.push_back(c);
        }
        ends.push_back(b.size());
    }
    const int pause = reply.dripMs > 0 ? reply.dripMs : reply.pauseMs;
    size_t from = 0;
    for (size_t i = 0; i < ends.size(); i++) {
        if (i > 0 && !Pause(pause)) return;
        if (!SendBytes(fd, b.data() + from, ends[i] - from)) return;
        from = ends[i];
    }
}

// Keeps the connection open without sending, until ms pass, the client
// closes, or the server stops.
void LoopbackServer::Hold(int fd, int ms) {
    char buf[4096];
    for (int waited = 0; waited < ms && !stop_; waited += kStepMs) {
        int ev = WaitFor(fd, POLLIN, kStepMs);
        if (ev < 0) return;
        // Anything the client sends is read and thrown away. A recv of zero or less means the
        // client closed.
        if (ev != 0 && recv(fd, buf, sizeof buf, 0) <= 0) return;
    }
}

bool LoopbackServer::Pause(int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stop_ && std::chrono::steady_clock::now() < until) {
        // Sleeps in slices of at most kStepMs so a stop is noticed promptly.
        std::this_thread::sleep_for(std::chrono::milliseconds(ms < kStepMs ? ms : kStepMs));
    }
    return !stop_;
}
