// Fixed encodings between numbers and printable text: the 64-symbol code,
// the six-letter code, run-length packing and a keyed text checksum.
#include "VorlCore.h"

#include "code64.h"

// Checksum: the running value is kept below this modulus; the weight of
// index i adds (i + addend) / divisor to spread nearby indices apart.
static const int64_t kChecksumModulus = 9999991;
static const int64_t kChecksumAddend = 3;
static const int64_t kChecksumDivisor = 7;

// Run-length packing: longest run one pair holds, and pairs per group.
static const size_t kLongestRun = 52;
static const int kPairsPerGroup = 10;

char VorlCore::Char64(int v) { return Code64::Symbol(v); }

char VorlCore::Char64b(int v) {
    int64_t k = TrueMod(v, 64);
    return k == 0 ? ' ' : Code64::kSymbols[k];
}

int VorlCore::Int64(char ch) { return Code64::Value(ch); }

int VorlCore::Int64b(char ch) {
    // The space, control characters and bytes of 128 and above are blanks.
    if (static_cast<signed char>(ch) <= ' ') return 0;
    return Int64(ch);
}

std::string VorlCore::Char64x4(int32_t n) {
    std::string out;
    int64_t v = n;
    for (int i = 0; i < 4; i++) {
        int64_t digit = TrueMod(v, 64);
        out += Char64(static_cast<int>(digit));
        v = (v - digit) / 64;  // an arithmetic shift right by 6 bits
    }
    return out;
}

int32_t VorlCore::Int64x4(const char* p) {
    // Reads at most four characters and stops at the terminator: a shorter
    // text has zero for its missing high digits.
    if (!p) return 0;
    int32_t value = 0, scale = 1;
    for (int i = 0; i < 4 && p[i]; i++, scale *= 64) value += Int64(p[i]) * scale;
    return value;
}

// The 5-bit code of a character of the six-letter code: 1..26 for a letter
// of either case, 0 for anything else.
static int32_t LetterCode(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    return 0;
}

int32_t VorlCore::SixDigitString(const std::string& text) {
    int32_t packed = 0;
    for (size_t i = 0; i < 6 && i < text.size(); i++)
        packed |= LetterCode(text[i]) << (25 - 5 * static_cast<int>(i));
    return packed;
}

std::string VorlCore::SixDigitString(int32_t n) {
    uint32_t bits = static_cast<uint32_t>(n);
    std::string out;
    for (int i = 0; i < 6; i++) {
        uint32_t code = (bits >> (25 - 5 * i)) & 31u;
        out += (code >= 1 && code <= 26) ? static_cast<char>(64 + code) : ' ';
    }
    return out;
}

std::string VorlCore::SixDigitString(int32_t a, int32_t b) { return SixDigitString(a) + SixDigitString(b); }

std::string VorlCore::SixDigitString(int32_t a, int32_t b, int32_t c) {
    return SixDigitString(a) + SixDigitString(b) + SixDigitString(c);
}

// The run letter of a run of 1..52: "A".."Z" for 1..26, "a".."z" for 27..52.
static char RunLetter(size_t len) {
    return len <= 26 ? static_cast<char>('A' + len - 1) : static_cast<char>('a' + len - 27);
}

std::string VorlCore::Qelrunch(const std::string& text) {
    // An empty text packs to an empty text.
    std::string out;
    int pairs = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t len = 1;
        while (len < kLongestRun && i + len < text.size() && text[i + len] == text[i]) len++;
        if (pairs > 0 && pairs % kPairsPerGroup == 0) out += ' ';
        out += RunLetter(len);
        out += text[i];
        pairs++;
        i += len;
    }
    return out;
}

std::string VorlCore::Qelurunch(const std::string& packed) {
    std::string out;
    size_t i = 0;
    while (i < packed.size()) {
        int code = static_cast<unsigned char>(packed[i]);
        if (code < 'A' || code > 'z') {  // spaces between groups, and strays
            i++;
            continue;
        }
        if (i + 1 >= packed.size()) break;  // a run letter with no character
        size_t count = static_cast<size_t>(code <= 'Z' ? code - 64 : code - 70);
        out.append(count, packed[i + 1]);
        i += 2;
    }
    return out;
}

int32_t VorlCore::Checksum(const std::string& text, int32_t key) {
    int64_t running = 0;
    for (size_t n = 0; n < text.size(); n++) {
        int64_t i = static_cast<int64_t>(n);
        // The weight is reduced first so the product stays within 64 bits;
        // the result is the same as with exact arithmetic.
        int64_t weight = TrueMod(i + (i + kChecksumAddend) / kChecksumDivisor +
                                     TrueMod(static_cast<int64_t>(key) * (i + 1), kChecksumModulus) + 1,
                                 kChecksumModulus);
        int64_t ch = static_cast<signed char>(text[n]);
        running = TrueMod(running + ch * weight, kChecksumModulus);
    }
    return static_cast<int32_t>(running);
}

int32_t VorlCore::Checksum(const std::string& text) { return Checksum(text, GameNum); }
