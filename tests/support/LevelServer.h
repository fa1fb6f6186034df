// A small level-sharing server for tests, on a loopback server of its own.
// It speaks the game's two exchanges:
//
//   GET /Torvane2018.php?NextLevel=n                 pack n (from 1) as "Y" and its
//                                                    4,096 characters, or "No new levels"
//   GET /Torvane2018.php?Upload=Internal&LevDat=d    d unescaped; a pack of 4,096
//                                                    characters is stored and thanked
//                                                    ("Thanks for the pack"), anything else "Bad pack"
//
// Packs are stored as they arrive, in upload order, and served by that order.
//
//   LevelServer server;
//   HttpPort = server.port();
//   LevelServerHost = "127.0.0.1";
//   ... game uploads, game downloads ...
//   server.Packs()[0]                 // the first pack stored
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "LoopbackServer.h"

class LevelServer {
public:
    LevelServer();
    LevelServer(const LevelServer&) = delete;
    LevelServer& operator=(const LevelServer&) = delete;

    int port() const { return server_.port(); }
    bool ok() const { return server_.ok(); }

    void Store(const std::string& pack);            // as if uploaded earlier
    std::vector<std::string> Packs() const;         // every pack stored, in order
    std::vector<std::string> Requests() const { return server_.Requests(); }
    int Connections() const { return server_.Connections(); }
    // A canned reply queued here answers the next connection instead.
    LoopbackServer& loopback() { return server_; }

    // The data of a request back from the client's escaping: the five-
    // character tokens and percent-encoded bytes become their characters.
    static std::string Unescape(const std::string& data);

    static const char* const DownloadPath;
    static const char* const UploadPath;

private:
    LoopbackReply Reply(const std::string& request);
    std::string Download(const std::string& number);
    std::string Upload(const std::string& data);

    mutable std::mutex mutex_;
    std::vector<std::string> packs_;
    LoopbackServer server_;           // last: its thread stops before the packs go
};
