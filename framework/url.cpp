// URL fetch: escapes the query data, asks the back end for the reply body and
// keeps the connection gate, so that after a failed exchange the game does
// not block on the network again for the next three calls.
#include "VorlCore.h"

int32_t CanConnect = 1;
int32_t ConnectRetry = 0;

namespace {

// The five-character token of a character the server wants escaped, or null.
const char* EscapeToken(unsigned char c) {
    switch (c) {
        case '&': return "*!A!*";
        case '\\': return "*!B!*";
        case '\'': return "*!C!*";
        case '`': return "*!D!*";
        case '"': return "*!E!*";
        case '/': return "*!F!*";
        case '>': return "*!G!*";
        case '#': return "*!H!*";
        case '^': return "*!I!*";
        case '{': return "*!J!*";
        case '}': return "*!K!*";
        case '<': return "*!L!*";
        case '|': return "*!M!*";
        case '%': return "*!P!*";
        case '?': return "*!Q!*";
        case '+': return "*!R!*";
        case '$': return "*!S!*";
        case ',': return "*!T!*";
        case ' ': return "*!U!*";
        default: return nullptr;
    }
}

// Control bytes go out percent-encoded, so that a CR or LF in the data can
// never end the request line. "%" itself has its own token above.
void AppendPercent(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// Refused calls while the gate is closed; the fourth call opens it again.
bool GateOpens() {
    if (CanConnect == 0) {
        ConnectRetry += 1;
        if (ConnectRetry > 3) {
            ConnectRetry = 0;
            CanConnect = 1;
        }
    }
    return CanConnect != 0;
}

}  // namespace

std::string VorlCore::UrlEscape(const std::string& data) {
    std::string out;
    out.reserve(data.size());
    for (char ch : data) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 128) continue;
        const char* token = EscapeToken(c);
        if (token) {
            out += token;
        } else if (c < 32 || c == 127) {
            AppendPercent(out, c);
        } else {
            out += ch;
        }
    }
    return out;
}

std::string VorlCore::GetURL(const std::string& host, const std::string& path, const std::string& data) {
    if (!GateOpens()) {
        VorlPrint("No Connection \n");
        return std::string();
    }
    if (ASys.URLData(host, path + UrlEscape(data)) == 0) {
        CanConnect = 0;
        return std::string();
    }
    return ASys.URLGrabbed;
}
