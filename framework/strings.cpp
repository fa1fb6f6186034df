// Short text helpers: numbers to text and back, cuts, trimming, padding,
// key=value halves and field splitting.
#include "VorlCore.h"

#include <climits>
#include <cstdlib>

// The framework's text for a part that is not there.
static const char kMissingPart[] = "-=+=-";

// Longest padded text, the size of the framework's short text buffers less
// the terminator.
static const int kPadLimit = 1023;

// The number at the start of the text in the given base, as the runtime
// library reads it (leading blanks, a sign, "0x" in base 16), 0 when there is
// none.
static long long LeadingNumber(const std::string& text, int base) {
    return strtoll(text.c_str(), nullptr, base);
}

// Keeps the low 32 bits, so that a hexadecimal text of a negative number
// ("FFFFFFFF") reads back as that number.
static int LowBits32(long long v) {
    return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(v))));
}

std::string VorlCore::Hex(int n) { return fstr("%X", static_cast<unsigned int>(n)); }

int VorlCore::HexToInt(const std::string& text) { return LowBits32(LeadingNumber(text, 16)); }

std::string VorlCore::Bin(int n) { return fstr("%u", static_cast<unsigned int>(n)); }

int VorlCore::BinToInt(const std::string& text) { return LowBits32(LeadingNumber(text, 2)); }

int VorlCore::StrToInt(const std::string& text) {
    // A decimal number too large for 32 bits stops at the nearest bound.
    long long v = LeadingNumber(text, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int VorlCore::ToInt(const std::string& text) { return StrToInt(text); }

std::string VorlCore::iniLeft(const std::string& text) {
    size_t eq = text.find('=');
    if (eq == std::string::npos) return kMissingPart;
    return text.substr(0, eq);
}

std::string VorlCore::iniRight(const std::string& text) {
    size_t eq = text.find('=');
    if (eq == std::string::npos) return kMissingPart;
    return text.substr(eq + 1);
}

// Above the space, read as a signed byte: bytes of 128 and above are blanks.
static bool IsInk(char c) { return static_cast<signed char>(c) > ' '; }

std::string VorlCore::Trim(const std::string& text) {
    size_t first = 0;
    while (first < text.size() && !IsInk(text[first])) first++;
    if (first == text.size()) return std::string();
    size_t last = text.size() - 1;
    while (!IsInk(text[last])) last--;
    return text.substr(first, last - first + 1);
}

std::string VorlCore::Mid(const std::string& text, int start, int n) {
    size_t from = start < 0 ? 0 : static_cast<size_t>(start);
    if (from >= text.size()) return std::string();
    if (n < 0) return text.substr(from);
    return text.substr(from, static_cast<size_t>(n));
}

std::string VorlCore::Left(const std::string& text, int n) {
    if (n < 0 || static_cast<size_t>(n) >= text.size()) return text;
    return text.substr(0, static_cast<size_t>(n));
}

std::string VorlCore::Right(const std::string& text, int n) {
    if (n <= 0) return std::string();
    if (static_cast<size_t>(n) >= text.size()) return text;
    return text.substr(text.size() - static_cast<size_t>(n));
}

// The padded width: as asked, but no more than the room left beside the text
// in a short text buffer, and not below 0.
static size_t PadWidth(const std::string& text, int width) {
    long long room = kPadLimit - static_cast<long long>(text.size());
    long long w = width < room ? width : room;
    return w < 0 ? 0 : static_cast<size_t>(w);
}

std::string VorlCore::LeftPad(const std::string& text, int width, char c) {
    size_t w = PadWidth(text, width);
    std::string padded = text + std::string(w, c);
    return padded.substr(0, w);
}

std::string VorlCore::RightPad(const std::string& text, int width, char c) {
    size_t w = PadWidth(text, width);
    std::string padded = std::string(w, c) + text;
    return padded.substr(padded.size() - w);
}

std::string VorlCore::Strip(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string VorlCore::Split(const std::string& text, char sep, int k) {
    if (k < 1 || text.empty()) return kMissingPart;
    size_t from = 0;
    for (int field = 1; field < k; field++) {
        size_t cut = text.find(sep, from);
        if (cut == std::string::npos) return kMissingPart;
        from = cut + 1;
    }
    size_t end = text.find(sep, from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

int VorlCore::SplitCount(const std::string& text, char sep) {
    int count = 1;
    for (char c : text)
        if (c == sep) count++;
    return count;
}

char* VorlCore::nth(int n) {
    int last = n % 10;
    bool plain = n <= 20;
    if (n == 1 || (!plain && last == 1)) return fstr("%dst", n);
    if (n == 2 || (!plain && last == 2)) return fstr("%dnd", n);
    if (n == 3 || (!plain && last == 3)) return fstr("%drd", n);
    return fstr("%dth", n);
}
