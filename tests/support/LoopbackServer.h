// A small HTTP server on 127.0.0.1 for tests, run on a thread of the test
// binary. It takes one connection at a time, records the bytes of each
// request (up to the blank line that ends the headers) and answers with a
// canned byte stream, sent whole, cut into pieces at chosen offsets, or
// dripped one byte at a time. It never interprets the request.
//
//   LoopbackServer server;                 // listens on a free port
//   HttpPort = server.port();              // point the client at it
//   server.Answer({LoopbackServer::Envelope("Y...")});
//   ... ASys.URLData("127.0.0.1", "path") ...
//   server.Requests()[0]                   // the bytes the client sent
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct LoopbackReply {
    LoopbackReply() = default;
    // The given bytes, sent whole or cut into pieces at the given offsets.
    LoopbackReply(std::string b, std::vector<size_t> c = {}) : bytes(std::move(b)), cuts(std::move(c)) {}

    std::string bytes;              // everything the server sends back
    std::vector<size_t> cuts;       // offsets at which the bytes are cut into pieces
    int pauseMs = 20;               // pause between pieces, so each arrives on its own
    int dripMs = 0;                 // > 0: one byte per piece, this far apart
    int holdMs = 0;                 // stay silent this long after the last byte before closing
                                    // (ends early when the client closes)
    bool readRequest = true;        // wait for the request's blank line before answering
    bool reset = false;             // instead of answering, close at once with a reset
};

class LoopbackServer {
public:
    LoopbackServer();               // binds 127.0.0.1 on a free port and starts the thread
    ~LoopbackServer();              // stops the thread and closes every socket
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    bool ok() const { return listenFd_ >= 0; }

    // Queues the reply for the next connection; with nothing queued, a
    // connection gets the default reply (an empty 200 response).
    void Answer(const LoopbackReply& reply);
    void SetDefault(const LoopbackReply& reply);
    // With nothing queued, makes the reply from the request's bytes instead
    // of the default. It runs on the server's thread.
    void Respond(std::function<LoopbackReply(const std::string& request)> responder);

    std::vector<std::string> Requests() const;   // request bytes, one per connection
    int Connections() const;

    // A minimal HTTP response whose body is the data marker, body, end marker.
    static std::string Envelope(const std::string& body);
    static std::string Headers();  // status line and headers up to the blank line

    // A loopback port on which nothing listens (connecting is refused at
    // once) while the returned holder lives; close it with CloseHolder.
    static int ClosedPort(int* holderFd);
    static void CloseHolder(int fd);

private:
    void Run();
    void Serve(int fd);
    std::string ReadRequest(int fd, bool wanted);
    void SendReply(int fd, const LoopbackReply& reply);
    void Hold(int fd, int ms);
    bool Pause(int ms);             // false when the server is stopping

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::deque<LoopbackReply> queue_;
    LoopbackReply default_;
    std::function<LoopbackReply(const std::string&)> responder_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
