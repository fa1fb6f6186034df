// Number texts, cuts, trimming, padding, key=value halves and fields.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "MyGame.h"

// Hex writes the uppercase hexadecimal of the unsigned 32-bit pattern. Bin writes the unsigned
// decimal text of that pattern: 5 gives "5" and -1 gives "4294967295".
TEST(Strings, NumbersToTextAndBack) {
    EXPECT_EQ(ThisGame.Hex(255), "FF");
    EXPECT_EQ(ThisGame.Hex(0), "0");
    EXPECT_EQ(ThisGame.Hex(-1), "FFFFFFFF");
    EXPECT_EQ(ThisGame.Bin(5), "5");
    EXPECT_EQ(ThisGame.Bin(-1), "4294967295");

    struct Case {
        const char* text;
        int hex, bin, dec;
    };
    // HexToInt skips leading blanks, takes a sign and an "0x" prefix, and keeps the low 32 bits.
    // BinToInt reads "101" as 5 and gives 0 on the other short texts here. StrToInt and ToInt read
    // decimal up to the first non-digit, so "0x1A" is 0, and they clamp at INT_MAX or INT_MIN.
    const Case cases[] = {
        {"101", 0x101, 5, 101},
        {"  -42xyz", -0x42, 0, -42},
        {"0x1A", 0x1A, 0, 0},
        {"ff", 255, 0, 0},
        {"+7", 7, 0, 7},
        {"", 0, 0, 0},
        {"zz", 0, 0, 0},
        {"FFFFFFFF", -1, 0, 0},            // the hexadecimal text of -1 reads back as -1
        {"99999999999", -1717986919, 0, INT_MAX},  // hex keeps the low 32 bits, decimal stops at the bound
        {"-99999999999", 1717986919, 0, INT_MIN},
        // Beyond 64 bits the reading saturates; its low 32 bits are all ones.
        {"11111111111111111111111111111111", -1, -1, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThisGame.HexToInt(c.text), c.hex) << '"' << c.text << '"';
        EXPECT_EQ(ThisGame.BinToInt(c.text), c.bin) << '"' << c.text << '"';
        EXPECT_EQ(ThisGame.StrToInt(c.text), c.dec) << '"' << c.text << '"';
        EXPECT_EQ(ThisGame.ToInt(c.text), c.dec) << '"' << c.text << '"';
    }
    // Hex writes the bit pattern and HexToInt keeps the low 32 bits, so every int comes back
    // unchanged, INT_MIN and -1 included.
    for (int n : {0, 1, 255, 65535, INT_MAX, -1, -256, INT_MIN}) EXPECT_EQ(ThisGame.HexToInt(ThisGame.Hex(n)), n);
}

TEST(Strings, KeyValueHalves) {
    struct Case {
        const char* text;
        const char* left;
        const char* right;
    };
    // Both halves split at the first '=' only, so "a=b=c" gives "a" and "b=c". With no '=' both
    // give the marker "-=+=-"; Split uses the same marker for a missing field.
    const Case cases[] = {
        {"volume=7", "volume", "7"},
        {"a=b=c", "a", "b=c"},
        {"=x", "", "x"},
        {"x=", "x", ""},
        {"no equals", "-=+=-", "-=+=-"},
        {"", "-=+=-", "-=+=-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThisGame.iniLeft(c.text), c.left) << c.text;
        EXPECT_EQ(ThisGame.iniRight(c.text), c.right) << c.text;
    }
}

TEST(Strings, TrimAndStrip) {
    struct Case {
        std::string text, trimmed, stripped;
    };
    // Trim drops bytes up to space and bytes 128 and above from both ends only. Strip removes only
    // ' ' characters, wherever they are, so tabs, line ends and control bytes stay.
    const Case cases[] = {
        {"  ab c \t", "ab c", "abc\t"},
        {"   ", "", ""},
        {"", "", ""},
        {"x", "x", "x"},
        {"\n\r a b \x01", "a b", "\n\rab\x01"},
        // Bytes of 128 and above are blanks at the ends but stay in between.
        {"\xC8" "ab\xC8" "c\xFF", "ab\xC8" "c", "\xC8" "ab\xC8" "c\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThisGame.Trim(c.text), c.trimmed) << c.text;
        EXPECT_EQ(ThisGame.Strip(c.text), c.stripped) << c.text;
    }
}

TEST(Strings, Cuts) {
    struct Case {
        int kind;  // 0 Mid, 1 Left, 2 Right
        int start, n;
        const char* expected;
    };
    // Mid counts start from 0 and treats a negative start as 0 ("-3,2" gives "he"). A negative n
    // takes the rest, and a start at or past the end gives "". Left with a negative n gives the
    // whole text, while Right with a negative n gives "". An n beyond the length is clamped.
    const Case cases[] = {
        {0, 1, 3, "ell"},   {0, 1, -1, "ello"}, {0, 3, 100, "lo"}, {0, 5, 2, ""},
        {0, 10, 2, ""},     {0, -3, 2, "he"},   {0, 0, 0, ""},
        {1, 0, 2, "he"},    {1, 0, 10, "hello"}, {1, 0, -1, "hello"}, {1, 0, 0, ""},
        {2, 0, 2, "lo"},    {2, 0, 10, "hello"}, {2, 0, 5, "hello"}, {2, 0, 0, ""}, {2, 0, -1, ""},
    };
    const std::string text = "hello";
    for (const Case& c : cases) {
        std::string got = c.kind == 0 ? ThisGame.Mid(text, c.start, c.n)
                        : c.kind == 1 ? ThisGame.Left(text, c.n)
                                      : ThisGame.Right(text, c.n);
        EXPECT_EQ(got, c.expected) << c.kind << " " << c.start << " " << c.n;
    }
    EXPECT_EQ(ThisGame.Right("abc", 10), "abc");
    EXPECT_EQ(ThisGame.Right("level.PNG", 4), ".PNG");
}

TEST(Strings, Pads) {
    struct Case {
        std::string text;
        int width;
        const char* left;
        const char* right;
    };
    // LeftPad keeps the text at the left, padding on the right or keeping the first width
    // characters. RightPad pads on the left or keeps the last width characters. A width of zero or
    // below gives "".
    const Case cases[] = {
        {"ab", 5, "ab...", "...ab"},
        {"ab", 1, "a", "b"},
        {"ab", 2, "ab", "ab"},
        {"ab", 0, "", ""},
        {"ab", -3, "", ""},
        {"", 3, "...", "..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThisGame.LeftPad(c.text, c.width, '.'), c.left) << c.text << " " << c.width;
        EXPECT_EQ(ThisGame.RightPad(c.text, c.width, '.'), c.right) << c.text << " " << c.width;
    }
    // The width is capped so text and padding fit in 1,023 characters.
    std::string longText(1020, 'x');
    longText[0] = 'A';
    longText[1019] = 'Z';
    // The 1,020-character text leaves 1,023 - 1,020 = 3 characters of width, so LeftPad keeps the
    // first three and RightPad the last three. A 2,000-character text leaves no room and gives "".
    EXPECT_EQ(ThisGame.LeftPad(longText, 10, '.'), "Axx");
    EXPECT_EQ(ThisGame.RightPad(longText, 10, '.'), "xxZ");
    EXPECT_EQ(ThisGame.LeftPad(std::string(2000, 'x'), 5, '.'), "");
}

TEST(Strings, Fields) {
    struct Case {
        const char* text;
        int k;
        const char* field;
    };
    // Fields are counted from 1. A k below 1 or above the count gives the marker, while an empty
    // field between, before or after separators gives "". An empty text gives the marker for k=1,
    // yet SplitCount still counts it as one field.
    const Case cases[] = {
        {"a,b,c", 1, "a"},  {"a,b,c", 3, "c"},   {"a,b,c", 4, "-=+=-"}, {"a,b,c", 0, "-=+=-"},
        {"a,b,c", -1, "-=+=-"}, {"a,,b", 2, ""}, {"a,,b", 3, "b"},      {",a", 1, ""},
        {"a,", 2, ""},      {"abc", 1, "abc"},   {"", 1, "-=+=-"},
    };
    for (const Case& c : cases) EXPECT_EQ(ThisGame.Split(c.text, ',', c.k), c.field) << c.text << " " << c.k;

    struct Count {
        const char* text;
        int n;
    };
    // The count is the number of separators plus one: "," has two empty fields.
    const Count counts[] = {{"a,b,c", 3}, {"a,,b", 3}, {"", 1}, {"abc", 1}, {",", 2}};
    for (const Count& c : counts) EXPECT_EQ(ThisGame.SplitCount(c.text, ','), c.n) << c.text;
}

TEST(Strings, Ordinals) {
    struct Case {
        int n;
        const char* text;
    };
    // The suffix follows the last digit, except that exactly 11, 12 and 13 take "th". 111 gives
    // "111st", and zero and negatives take "th".
    const Case cases[] = {
        {1, "1st"},   {21, "21st"}, {101, "101st"}, {111, "111st"}, {2, "2nd"},  {22, "22nd"},
        {3, "3rd"},   {23, "23rd"}, {4, "4th"},     {11, "11th"},   {12, "12th"}, {13, "13th"},
        {0, "0th"},   {20, "20th"}, {-1, "-1th"},
    };
    for (const Case& c : cases) EXPECT_STREQ(ThisGame.nth(c.n), c.text);
}

TEST(Strings, OrdinalsComeFromTheTemporaryRing) {
    char* a = ThisGame.nth(1);
    // nth writes into the temporary ring, so its result lasts only until the ring comes round to
    // that slot again.
    EXPECT_EQ(a, ThisGame.Tempstr[TempstrUse]);
    char* b = ThisGame.nth(2);
    EXPECT_NE(a, b);
    EXPECT_STREQ(a, "1st");
}
