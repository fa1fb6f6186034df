// The 64-symbol code, the six-letter code, run-length packing and checksums.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <string>

#include "MyGame.h"

// The 64 symbols in value order: index v is the character the code writes for value v, so
// kAlphabet[0] is '_', kAlphabet[12] is 'A' and kAlphabet[63] is 'z'.
static const std::string kAlphabet = "_-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Char64 writes value 0 as '_' while Char64b writes it as a space, and every other value has the
// same character in both forms. Int64b must accept both the space and '_' for zero, so text
// written in either form reads back with it.
TEST(Code64, RoundTripsOverAllValuesInBothForms) {
    for (int v = 0; v < 64; v++) {
        char under = ThisGame.Char64(v);
        char space = ThisGame.Char64b(v);
        EXPECT_EQ(under, kAlphabet[static_cast<size_t>(v)]) << v;
        // For example, v = 0 expects ' ' from Char64b, and v = 12 expects the same 'A' that Char64
        // gives.
        EXPECT_EQ(space, v == 0 ? ' ' : under) << v;
        EXPECT_EQ(ThisGame.Int64(under), v) << v;
        EXPECT_EQ(ThisGame.Int64b(space), v) << v;
        EXPECT_EQ(ThisGame.Int64b(under), v) << v;
    }
}

// The cases expect the value's low six bits to pick the character, negatives included: -1 has all
// low bits set and gives 'z' (63), 65 gives '-' (1), and INT_MIN has its low six bits clear, so it
// gives '_' or, in the blank form, a space.
TEST(Code64, ValuesWrapModulo64) {
    struct Case {
        int v;
        char under, space;
    };
    const Case cases[] = {
        {0, '_', ' '},  {64, '_', ' '}, {-1, 'z', 'z'},   {-2, 'y', 'y'},
        {65, '-', '-'}, {-64, '_', ' '}, {INT_MIN, '_', ' '}, {INT_MAX, 'z', 'z'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThisGame.Char64(c.v), c.under) << c.v;
        EXPECT_EQ(ThisGame.Char64b(c.v), c.space) << c.v;
    }
}

// plain is what Int64 should return, with -1 meaning that byte is checked only by the range loop
// below; blankForm is what Int64b should return.
TEST(Code64, EveryByteReadsAsSomeValue) {
    struct Case {
        int byte, plain, blankForm;
    };
    // Bytes outside the alphabet still read as some value: per these cases Int64 reads a space as
    // 50 and '{' or '.' as 0, while Int64b reads a space, control bytes and bytes of 128 and above
    // as 0; '/' reads as 1, like '-'.
    const Case cases[] = {
        {' ', 50, 0}, {'{', 0, 0},  {200, -1, 0}, {0, -1, 0}, {'\t', -1, 0},
        {'.', 0, 0},  {'/', 1, 1},  {'_', 0, 0},  {'-', 1, 1},
    };
    for (const Case& c : cases) {
        char ch = static_cast<char>(c.byte);
        if (c.plain >= 0) {
            EXPECT_EQ(ThisGame.Int64(ch), c.plain) << c.byte;
        }
        EXPECT_EQ(ThisGame.Int64b(ch), c.blankForm) << c.byte;
    }
    // Each of the 256 byte values must give Int64 a result in 0..63, so decoding never yields an
    // out-of-range digit; the Int64b check to 0 covers only bytes 0 to 32 and 128 and above.
    for (int b = 0; b < 256; b++) {
        int v = ThisGame.Int64(static_cast<char>(b));
        EXPECT_GE(v, 0) << b;
        EXPECT_LT(v, 64) << b;
        if (b <= 32 || b >= 128) {
            EXPECT_EQ(ThisGame.Int64b(static_cast<char>(b)), 0) << b;
        }
    }
}

// Char64x4 writes four six-bit digits, lowest first: 100 = 36 + 1*64, so the digits are
// kAlphabet[36] 'Y', kAlphabet[1] '-', then two '_'. 16777215 is 2^24 - 1, with all four digits
// 63, giving "zzzz".
TEST(Code64, FourDigitNumbers) {
    EXPECT_EQ(ThisGame.Char64x4(100), "Y-__");
    EXPECT_EQ(ThisGame.Int64x4("Y-__"), 100);
    EXPECT_EQ(ThisGame.Char64x4(0), "____");
    EXPECT_EQ(ThisGame.Char64x4(16777215), "zzzz");
    // Negative numbers shift arithmetically: -1 is all ones in every digit.
    EXPECT_EQ(ThisGame.Char64x4(-1), "zzzz");
    // -64 has its lowest six bits clear and every higher bit set, so digit 0 is '_' and the other
    // three are 'z'.
    EXPECT_EQ(ThisGame.Char64x4(-64), "_zzz");
    // Every value from 0 to 2^24 - 1 fits in four digits and must read back unchanged; the list
    // probes each digit boundary (64, 4096, 262144) and the value one below it.
    for (int32_t n : {0, 1, 63, 64, 4095, 4096, 262143, 262144, 1234567, 16777214, 16777215})
        EXPECT_EQ(ThisGame.Int64x4(ThisGame.Char64x4(n).c_str()), n) << n;
    // The sweep in steps of 4093 spans the whole 24-bit range; ASSERT stops at the first mismatch,
    // so a broken codec gives one failure rather than thousands.
    for (int32_t n = 0; n < 16777216; n += 4093) ASSERT_EQ(ThisGame.Int64x4(ThisGame.Char64x4(n).c_str()), n) << n;
}

// Int64x4 stops at a terminator or a null pointer, and the missing digits count as zero: "Y-"
// reads as 100, and "" or nullptr read as 0.
TEST(Code64, FourDigitReadStopsAtTheEndOfAShortText) {
    EXPECT_EQ(ThisGame.Int64x4("Y-"), 100);
    EXPECT_EQ(ThisGame.Int64x4(""), 0);
    EXPECT_EQ(ThisGame.Int64x4(nullptr), 0);
    const char exact[4] = {'z', 'z', 'z', 'z'};  // no terminator: exactly four read
    EXPECT_EQ(ThisGame.Int64x4(exact), 16777215);
}

TEST(SixLetterCode, LettersPackFromTheTop) {
    int32_t abc = ThisGame.SixDigitString(std::string("abc"));
    EXPECT_EQ((abc >> 25) & 31, 1);
    EXPECT_EQ((abc >> 20) & 31, 2);
    EXPECT_EQ((abc >> 15) & 31, 3);
    EXPECT_EQ(abc & 0x7fff, 0);
    EXPECT_EQ(ThisGame.SixDigitString(abc), "ABC   ");

    struct Case {
        const char* text;
        const char* back;
    };
    // Per these cases, both cases of a letter give the same code, digits and high bytes become
    // blanks in their own positions, an empty text gives six blanks, and anything past six
    // characters is dropped.
    const Case cases[] = {
        {"ZzAaQq", "ZZAAQQ"}, {"A1B2C3", "A B C "}, {"", "      "},
        {"LONGERTHANSIX", "LONGER"}, {"\xC1\xDA" "ab", "  AB  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThisGame.SixDigitString(ThisGame.SixDigitString(std::string(c.text))), c.back) << c.text;
}

// n holds the codes 27, 26, 31, 1, 0 and 13 from the top down, so it reads as blank, 'Z', blank,
// 'A', blank, 'M'.
TEST(SixLetterCode, CodesOutsideTheLettersAreBlanks) {
    // Codes 27..31 and 0 are blanks; bits above 29 are ignored.
    int32_t n = (27 << 25) | (26 << 20) | (31 << 15) | (1 << 10) | (0 << 5) | 13;
    EXPECT_EQ(ThisGame.SixDigitString(n), " Z A M");
    // Setting bits 30 and 31 must leave the reading unchanged, since only bits 0..29 hold codes.
    EXPECT_EQ(ThisGame.SixDigitString(n | INT_MIN | (1 << 30)), " Z A M");
    // -1 sets every code to 31, which reads as a blank in all six positions.
    EXPECT_EQ(ThisGame.SixDigitString(-1), "      ");
}

// The two- and three-word forms join the six-character reading of each word in order, so a short
// word such as "XY" keeps its blank padding in the result.
TEST(SixLetterCode, SeveralWordsInARow) {
    int32_t a = ThisGame.SixDigitString(std::string("TORVAN"));
    int32_t b = ThisGame.SixDigitString(std::string("EGAMES"));
    int32_t c = ThisGame.SixDigitString(std::string("XY"));
    EXPECT_EQ(ThisGame.SixDigitString(a, b), "TORVANEGAMES");
    EXPECT_EQ(ThisGame.SixDigitString(a, b, c), "TORVANEGAMESXY    ");
}

// Qelrunch writes each run as a count letter and then the byte: 'A'..'Z' stand for 1..26 and
// 'a'..'z' for 27..52, so "aab" becomes "Ba" + "Ab". A run longer than 52 is split, so 60 x's
// become "zx" (52) and then "Hx" (8).
TEST(RunLength, ExplicitCases) {
    struct Case {
        std::string text, packed;
    };
    const Case cases[] = {
        {"", ""},
        {"aab", "BaAb"},
        {std::string(60, 'x'), "zxHx"},
        {std::string(52, 'x'), "zx"},
        {std::string(53, 'x'), "zxAx"},
        {std::string(27, 'q'), "aq"},
        {std::string(26, 'q'), "Zq"},
        {"abcdefghij", "AaAbAcAdAeAfAgAhAiAj"},         // ten pairs: no trailing space
        {"abcdefghijk", "AaAbAcAdAeAfAgAhAiAj Ak"},     // a space after every tenth pair
        {"  ", "B "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThisGame.Qelrunch(c.text), c.packed) << c.text;
        EXPECT_EQ(ThisGame.Qelurunch(c.packed), c.text) << c.packed;
    }
}

// Qelurunch must cope with malformed input. A trailing count letter with no byte produces nothing,
// and blanks, a digit or a high byte before a pair are skipped. NUL bytes are carried as data:
// "A\0B\0" gives 1 + 2 = 3 of them. '[' giving 21 and '`' giving 26 both fit the lower-case rule,
// byte - 'a' + 27.
TEST(RunLength, UnpackingOddInput) {
    struct Case {
        std::string packed, text;
    };
    const Case cases[] = {
        {"", ""},
        {"C", ""},              // a run letter with nothing after it
        {"BaC", "aa"},
        {"  Bx  ", "xx"},       // stray blanks are skipped
        {"[x", std::string(21, 'x')},  // codes between Z and a count 21..26
        {"`y", std::string(26, 'y')},
        {"1Ax", "x"},
        {"\xC8" "Bz", "zz"},
        {std::string("A\0B\0", 4), std::string("\0\0\0", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(ThisGame.Qelurunch(c.packed), c.text);
}

// Most runs are 1 to 5 copies of one of three letters, but a quarter are up to 200 long and a
// quarter use any byte, including NUL and bytes of 128 and above. Packing therefore has to split
// long runs and carry every byte value, and the fixed seed keeps any failure repeatable.
TEST(RunLength, RoundTripsRandomTextsWithLongRuns) {
    std::mt19937 gen(20180575);
    for (int t = 0; t < 300; t++) {
        std::string text;
        int runs = static_cast<int>(gen() % 40);
        for (int r = 0; r < runs; r++) {
            size_t len = gen() % 4 == 0 ? 1 + gen() % 200 : 1 + gen() % 5;
            char c = static_cast<char>(gen() % 4 == 0 ? gen() % 256 : 'a' + gen() % 3);
            text.append(len, c);
        }
        std::string packed = ThisGame.Qelrunch(text);
        ASSERT_EQ(ThisGame.Qelurunch(packed), text) << "case " << t;
        // The bound allows two characters per input byte (every run one long), a space after every
        // tenth pair, and one more.
        EXPECT_LE(packed.size(), text.size() * 2 + text.size() / 10 + 1);
    }
}

// Checksum(text) keys itself with GameNum, so after GameNum is set it must equal the explicit-key
// call, and the empty text gives 0. The six short texts must all differ, including "ab" and its
// reverse "ba", and one text must give different values under keys 1 and 2.
TEST(Checksum, KeyedAndOrderSensitive) {
    ThisGame.GameNum = 575;
    EXPECT_EQ(ThisGame.Checksum("Torvane"), ThisGame.Checksum("Torvane", 575));
    EXPECT_EQ(ThisGame.Checksum("Torvane", 9), ThisGame.Checksum("Torvane", 9));
    EXPECT_EQ(ThisGame.Checksum(""), 0);
    std::set<int32_t> values;
    for (const char* text : {"ab", "ba", "abc", "abd", "a", "b"}) values.insert(ThisGame.Checksum(text, 575));
    EXPECT_EQ(values.size(), 6u);
    EXPECT_NE(ThisGame.Checksum("ab", 1), ThisGame.Checksum("ab", 2));
}

// Every pairing of these high-byte or 5000-byte texts with keys 0, 1, -1, INT_MAX and INT_MIN must
// give a non-negative result. The last check requires byte 0xC8 to differ from 'H' (0x48), which
// has the same low seven bits, so the top bit has to count.
TEST(Checksum, NeverNegativeForHighBytesOrExtremeKeys) {
    // Bytes of 128 and above read as negative; keys of any size are fine.
    const std::string texts[] = {"\xC8", "\xFF\xFF\xFF", std::string(5000, '\x80'), std::string(5000, 'z')};
    for (const std::string& text : texts)
        for (int32_t key : {0, 1, -1, 575, INT_MAX, INT_MIN}) {
            int32_t v = ThisGame.Checksum(text, key);
            EXPECT_GE(v, 0) << key;
        }
    EXPECT_NE(ThisGame.Checksum("\xC8", 0), ThisGame.Checksum("H", 0));
}
