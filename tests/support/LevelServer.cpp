/*
 * Serves the level-sharing exchanges for tests on top of a LoopbackServer. The constructor
 * installs Reply as the responder. Each request is then cut down to its path on the server's
 * thread, matched against the two path prefixes, unescaped, and answered by Download or Upload
 * inside LoopbackServer::Envelope. Stored packs live in packs_, guarded by mutex_, because tests
 * call Store and Packs from their own thread while replies read and append on the server thread.
 */
#include "LevelServer.h"

#include <cstdlib>

const char* const LevelServer::DownloadPath = "Torvane2018.php?NextLevel=";
const char* const LevelServer::UploadPath = "Torvane2018.php?Upload=Internal&LevDat=";

namespace {

const size_t kPackChars = 4096;
const size_t kTokenLength = 5;   // "*!", a letter, "!*"

// The characters behind the tokens' letters A..U (N and O unused).
char TokenCharacter(char letter) {
    switch (letter) {
        case 'A': return '&';
        case 'B': return '\\';
        case 'C': return '\'';
        case 'D': return '`';
        case 'E': return '"';
        case 'F': return '/';
        case 'G': return '>';
        case 'H': return '#';
        case 'I': return '^';
        case 'J': return '{';
        case 'K': return '}';
        case 'L': return '<';
        case 'M': return '|';
        case 'P': return '%';
        case 'Q': return '?';
        case 'R': return '+';
        case 'S': return '$';
        case 'T': return ',';
        case 'U': return ' ';
        default: return 0;
    }
}

// Only digits and upper-case A..F count, so a lowercase escape such as "%2f" passes through
// Unescape unchanged.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of "GET /path HTTP/1.1", or an empty text for anything else.
std::string RequestPath(const std::string& request) {
    const std::string head = "GET /";
    const std::string tail = " HTTP/1.1";
    size_t end = request.find("\r\n");
    // The request must start with "GET /" and contain a CRLF. The path leaves out the leading
    // slash, so "GET /a?b HTTP/1.1\r\n..." gives "a?b".
    if (end == std::string::npos || request.compare(0, head.size(), head) != 0) return std::string();
    std::string line = request.substr(0, end);
    if (line.size() < head.size() + tail.size() ||
        line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
        return std::string();
    return line.substr(head.size(), line.size() - head.size() - tail.size());
}

bool StartsWith(const std::string& text, const char* start, std::string* rest) {
    std::string s(start);
    if (text.compare(0, s.size(), s) != 0) return false;
    *rest = text.substr(s.size());
    return true;
}

}  // namespace

LevelServer::LevelServer() {
    server_.Respond([this](const std::string& request) { return Reply(request); });
}

void LevelServer::Store(const std::string& pack) {
    std::lock_guard<std::mutex> lock(mutex_);
    packs_.push_back(pack);
}

std::vector<std::string> LevelServer::Packs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return packs_;
}

std::string LevelServer::Unescape(const std::string& data) {
    std::string out;
    for (size_t i = 0; i < data.size();) {
        // Tokens are tried before percent escapes: "*!A!*" becomes '&' and "%41" becomes 'A'. A
        // token whose letter has no mapping, such as "*!N!*", and any malformed escape are copied
        // one character at a time.
        if (i + kTokenLength <= data.size() && data.compare(i, 2, "*!") == 0 &&
            data.compare(i + 3, 2, "!*") == 0 && TokenCharacter(data[i + 2]) != 0) {
            out += TokenCharacter(data[i + 2]);
            i += kTokenLength;
        } else if (data[i] == '%' && i + 2 < data.size() && HexValue(data[i + 1]) >= 0 &&
                   HexValue(data[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(data[i + 1]) * 16 + HexValue(data[i + 2]));
            i += 3;
        } else {
            out += data[i++];
        }
    }
    return out;
}

LoopbackReply LevelServer::Reply(const std::string& request) {
    const std::string path = RequestPath(request);
    std::string rest;
    std::string body = "Unknown request";
    // A path that matches neither prefix, including the empty path from a malformed request, still
    // gets a 200 envelope whose body is "Unknown request".
    if (StartsWith(path, DownloadPath, &rest)) {
        body = Download(Unescape(rest));
    } else if (StartsWith(path, UploadPath, &rest)) {
        body = Upload(Unescape(rest));
    }
    return LoopbackReply(LoopbackServer::Envelope(body));
}

std::string LevelServer::Download(const std::string& number) {
    // A limit of nine digits keeps atoi within int range. Empty or non-numeric text is refused
    // before the lock is taken.
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
        return "No new levels";
    size_t n = static_cast<size_t>(atoi(number.c_str()));
    std::lock_guard<std::mutex> lock(mutex_);
    // Numbers start at 1: "1" serves packs_[0], and "0" or one past the end gives "No new levels".
    if (n < 1 || n > packs_.size()) return "No new levels";
    return "Y" + packs_[n - 1];
}

std::string LevelServer::Upload(const std::string& data) {
    // The length is checked after unescaping, so each escape counts as one character. An accepted
    // pack becomes the next number Download serves.
    if (data.size() != kPackChars) return "Bad pack";
    std::lock_guard<std::mutex> lock(mutex_);
    packs_.push_back(data);
    return "Thanks for the pack";
}
