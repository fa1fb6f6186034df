// Bitmap-font text: glyph records, placement along the writing direction,
// alignment, size, rotation, the overloads and the width table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyGame.h"
#include "TestSupport.h"

namespace {

// The sheet slot that SetUp gives a 96-frame font.
constexpr int kFont = 30;

struct Glyph {
    float x, y;
    int frame;
};

class TextDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // Every sheet but kFont is marked as having no frames, so SetFont(31) in a later test
        // selects a slot with no font.
        for (int32_t& f : ASys.iFrames) f = -1;
        ASys.iFrames[kFont] = 96;   // the font sheet: one frame per code 32..127
        ASys.VirtualWidth = 800.0f;
        ASys.VirtualScale = 1.0f;
        ViewScale = 0.0025f;
        // With both half-sizes zero, stored positions equal canvas positions.
        // PositionsAreStoredRelativeToTheCanvasCentre sets them to nonzero values.
        rw2 = rh2 = 0;
        ASys.DrawTo = 0;
        ThisGame.SetFont(kFont);
        ThisGame.ResetDraw();
    }
    // The glyph records queued so far.
    static std::vector<Glyph> Glyphs() {
        std::vector<Glyph> out;
        for (int i = 0; i < ASys.DrawTo; i++) {
            // Each record is 30 doubles. This test reads slot 0 as the kind, slots 1 and 2 as the
            // position, 18 as the rotation, 28 as the sheet slot and 29 as the frame.
            const double* r = ASys.Draw + 30 * i;
            EXPECT_EQ(r[0], KindImage);
            EXPECT_EQ(r[28], kFont);
            out.push_back(Glyph{static_cast<float>(r[1]), static_cast<float>(r[2]), static_cast<int>(r[29])});
        }
        return out;
    }
    static void ExpectGlyphs(const std::vector<Glyph>& want) {
        const std::vector<Glyph> got = Glyphs();
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); i++) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << "glyph " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << "glyph " << i;
            EXPECT_EQ(got[i].frame, want[i].frame) << "glyph " << i;
        }
    }
};

struct StringCase {
    const char* what;
    std::string text;
    float size, rot, align;
    std::vector<Glyph> glyphs;
    friend void PrintTo(const StringCase& c, std::ostream* os) { *os << c.what; }
};

class StringForm : public TextDraw, public ::testing::WithParamInterface<StringCase> {};

// Each glyph is drawn 14 times the size past the pen along the writing direction, and the pen then
// moves by that character's width. Alignment 1 starts the pen half the string width before x, and
// alignment 2 starts it the whole width before x.
TEST_P(StringForm, PlacesEachGlyph) {
    const StringCase& c = GetParam();
    ThisGame.SetSize(c.size);
    ThisGame.SetRot(c.rot);
    ThisGame.Text(100, 50, c.text, c.align);
    ExpectGlyphs(c.glyphs);
    for (int i = 0; i < ASys.DrawTo; i++) EXPECT_FLOAT_EQ(ASys.Draw[30 * i + 18], c.rot);
}

// A frame number is the character code minus 32, so the sheet starts at the space.
const int H = 'H' - 32, I = 'i' - 32, A = 'A' - 32, B = 'B' - 32;
// For "centred", "Hi" is 14 + 4 = 18 wide, so the pen starts at 91, H sits at 105 and i at 119.
// Code 127 is -1 wide: after A the pen is at 114, the glyph goes at 128, the pen falls back to 113
// and B lands at 127. A high byte is a negative char, so é gives frame -55 and width 0.
INSTANTIATE_TEST_SUITE_P(
    Table, StringForm,
    ::testing::Values(
        StringCase{"start", "Hi", 1, 0, 0, {{114, 50, H}, {128, 50, I}}},
        StringCase{"centred", "Hi", 1, 0, 1, {{105, 50, H}, {119, 50, I}}},
        StringCase{"ended", "Hi", 1, 0, 2, {{96, 50, H}, {110, 50, I}}},
        StringCase{"half size", "Hi", 0.5f, 0, 0, {{107, 50, H}, {114, 50, I}}},
        StringCase{"double size", "Hi", 2, 0, 0, {{128, 50, H}, {156, 50, I}}},
        StringCase{"rotated 90 runs down", "Hi", 1, 90, 0, {{100, 64, H}, {100, 78, I}}},
        StringCase{"rotated 90 centred", "Hi", 1, 90, 1, {{100, 55, H}, {100, 69, I}}},
        StringCase{"rotated 180 runs left", "Hi", 1, 180, 0, {{86, 50, H}, {72, 50, I}}},
        StringCase{"a tab is a blank glyph that does not advance", "A\tB", 1, 0, 0,
                   {{114, 50, A}, {128, 50, '\t' - 32}, {128, 50, B}}},
        StringCase{"code 127 steps back by the size", "A\x7f" "B", 1, 0, 0,
                   {{114, 50, A}, {128, 50, 95}, {127, 50, B}}},
        StringCase{"code 127 at size 2", "A\x7f" "B", 2, 0, 0, {{128, 50, A}, {156, 50, 95}, {154, 50, B}}},
        StringCase{"high bytes are negative codes", "A\xe9" "B", 1, 0, 0,
                   {{114, 50, A}, {128, 50, -23 - 32}, {128, 50, B}}},
        StringCase{"stops at the first NUL", std::string("A\0B", 3), 1, 0, 0, {{114, 50, A}}},
        StringCase{"empty", "", 1, 0, 1, {}},
        StringCase{"space advances", "A B", 1, 0, 0, {{114, 50, A}, {128, 50, 0}, {142, 50, B}}}));

TEST_F(TextDraw, PositionsAreStoredRelativeToTheCanvasCentre) {
    rw2 = 400;
    rh2 = 300;
    ThisGame.Text(100, 50, "H");
    // Stored positions have rw2 and rh2 subtracted from them.
    ExpectGlyphs({{114 - 400, 50 - 300, H}});
}

TEST_F(TextDraw, IntegersAreWrittenInDecimal) {
    ThisGame.Text(10, 10, 42);
    // Digits are 15 wide, so '2' sits 15 past '4'.
    ExpectGlyphs({{24, 10, '4' - 32}, {39, 10, '2' - 32}});
    ASys.DrawTo = 0;
    ThisGame.Text(10, 10, -7, 2.0f);   // "-7": width 14 + 15 = 29, ended at x
    ExpectGlyphs({{10 - 29 + 14, 10, '-' - 32}, {10 - 29 + 28, 10, '7' - 32}});
    ASys.DrawTo = 0;
    // The glyph lands at 24, as at size 1 with start alignment, so the fifth argument does not
    // move it here.
    ThisGame.Text(10, 10, 5, 0.0f, 3.0f);
    ExpectGlyphs({{24, 10, '5' - 32}});
}

TEST_F(TextDraw, FloatsAreWrittenWithSixDecimals) {
    const std::string text = "1.500000";
    for (int form = 0; form < 4; form++) {
        ASys.DrawTo = 0;
        if (form == 0) ThisGame.Text(10, 10, 1.5f);
        if (form == 1) ThisGame.Text(10, 10, 1.5);   // a double literal works too
        if (form == 2) ThisGame.Text(10, 10, 1.5, 0.0f);
        if (form == 3) ThisGame.Text(10, 10, 1.5f, 0.0f, 1.0f);
        const std::vector<Glyph> got = Glyphs();
        ASSERT_EQ(got.size(), text.size()) << form;
        for (size_t i = 0; i < text.size(); i++) EXPECT_EQ(got[i].frame, text[i] - 32) << form;
        // Every float form places the first glyph at 10 + 14, so with no alignment given, numbers
        // start at x, unlike a single character.
        EXPECT_NEAR(got[0].x, 24, 1e-3);
    }
    ASys.DrawTo = 0;
    ThisGame.Text(100, 10, 2.25, 1.0f);
    // For centring, the pen starts half of StringWidth before x, and the first glyph lies 14
    // further on.
    EXPECT_NEAR(Glyphs()[0].x, 100 - ThisGame.StringWidth("2.250000") / 2 + 14, 1e-3);
}

struct CharCase {
    const char* what;
    char ch;
    float size, rot, align;
    Glyph glyph;
    friend void PrintTo(const CharCase& c, std::ostream* os) { *os << c.what; }
};

class CharForm : public TextDraw, public ::testing::WithParamInterface<CharCase> {};

TEST_P(CharForm, PlacesTheGlyph) {
    const CharCase& c = GetParam();
    ThisGame.SetSize(c.size);
    ThisGame.SetRot(c.rot);
    ThisGame.Text(100.0f, 50.0f, c.ch, c.align);
    ExpectGlyphs({c.glyph});
}

// A single character sits 7 times the size past x. Centring then subtracts its size-1 width plus
// 0.5, not scaled: A gives 107 - 14.5 = 92.5, and at size 2 gives 114 - 14.5 = 99.5. Code 127
// gives 107 + 0.5. A tab or a high byte gives no shift.
INSTANTIATE_TEST_SUITE_P(
    Table, CharForm,
    ::testing::Values(CharCase{"centred", 'A', 1, 0, 1, {92.5f, 50, A}},
                      CharCase{"start", 'A', 1, 0, 0, {107, 50, A}},
                      CharCase{"alignment shift is not scaled", 'A', 2, 0, 1, {99.5f, 50, A}},
                      CharCase{"narrow glyph", 'i', 1, 0, 1, {102.5f, 50, I}},
                      CharCase{"rotated 90", 'A', 1, 90, 1, {100, 42.5f, A}},
                      CharCase{"control character has no width", '\t', 1, 0, 1, {107, 50, '\t' - 32}},
                      CharCase{"code 127", '\x7f', 1, 0, 1, {107.5f, 50, 95}},
                      CharCase{"high byte", '\xe9', 1, 0, 1, {107, 50, -55}}));

TEST_F(TextDraw, SingleCharacterIsCentredByDefault) {
    ThisGame.Text(100.0f, 50.0f, 'A');
    ExpectGlyphs({{92.5f, 50, A}});
}

TEST_F(TextDraw, NothingIsDrawnWithoutAFont) {
    ThisGame.SetFont(31);
    ThisGame.Text(10, 10, "Hello");
    ThisGame.Text(10.0f, 10.0f, 'x');
    ThisGame.Text(10, 10, 42);
    EXPECT_EQ(ASys.DrawTo, 0);
    // Widths are measured from the table even when no font sheet is loaded.
    EXPECT_FLOAT_EQ(ThisGame.StringWidth("Hi"), 18);
}

struct WidthCase {
    char ch;
    float width;   // at size 1
};

class Width : public TextDraw, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(Width, OfEachKindOfCharacter) {
    // CharWidth is the table entry minus one, times the size. fontw[0] = 15 gives the space 14,
    // '~' gives 25 - 1 = 24, and code 127's zero entry gives -1. Codes outside 32..127 are 0 wide.
    EXPECT_FLOAT_EQ(ThisGame.CharWidth(GetParam().ch), GetParam().width);
    EXPECT_FLOAT_EQ(ThisGame.StringWidth(GetParam().ch), GetParam().width);
    EXPECT_FLOAT_EQ(ThisGame.StringWidth(std::string(1, GetParam().ch)), GetParam().width);
    ThisGame.SetSize(0.5f);
    EXPECT_FLOAT_EQ(ThisGame.CharWidth(GetParam().ch), GetParam().width * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Width,
    ::testing::Values(WidthCase{' ', 14}, WidthCase{'!', 4}, WidthCase{'"', 11}, WidthCase{'#', 18},
                      WidthCase{'%', 21}, WidthCase{'\'', 4}, WidthCase{'(', 9}, WidthCase{',', 4},
                      WidthCase{'/', 14}, WidthCase{'0', 15}, WidthCase{'9', 15}, WidthCase{':', 4},
                      WidthCase{'?', 14}, WidthCase{'@', 24}, WidthCase{'A', 14}, WidthCase{'M', 21},
                      WidthCase{'O', 14}, WidthCase{'P', 14}, WidthCase{'V', 15}, WidthCase{'W', 21},
                      WidthCase{'Z', 14}, WidthCase{'[', 9}, WidthCase{'\\', 14}, WidthCase{']', 9},
                      WidthCase{'^', 11}, WidthCase{'_', 15}, WidthCase{'`', 4}, WidthCase{'a', 14},
                      WidthCase{'i', 4}, WidthCase{'j', 9}, WidthCase{'l', 4}, WidthCase{'m', 24},
                      WidthCase{'o', 14}, WidthCase{'p', 14}, WidthCase{'w', 21}, WidthCase{'z', 14},
                      WidthCase{'{', 10}, WidthCase{'|', 4}, WidthCase{'}', 11}, WidthCase{'~', 24},
                      WidthCase{'\x7f', -1}, WidthCase{'\t', 0}, WidthCase{'\0', 0},
                      WidthCase{'\x80', 0}, WidthCase{'\xff', 0}));

TEST_F(TextDraw, StringWidthSumsUpToTheFirstNul) {
    EXPECT_FLOAT_EQ(ThisGame.StringWidth("Hi"), 18);
    EXPECT_FLOAT_EQ(ThisGame.StringWidth(""), 0);
    // A and B are 14 each, and the tab and é add nothing: 28.
    EXPECT_FLOAT_EQ(ThisGame.StringWidth("A\tB\xe9"), 28);
    EXPECT_FLOAT_EQ(ThisGame.StringWidth(std::string("Hi\0Hi", 5)), 18);
    ThisGame.SetSize(0.5f);
    EXPECT_FLOAT_EQ(ThisGame.StringWidth("Hi"), 9);
}

TEST_F(TextDraw, WidthTableHas136EntriesAndEndsInZeros) {
    EXPECT_EQ(sizeof fontw / sizeof fontw[0], 136u);
    EXPECT_EQ(fontw[0], 15);
    EXPECT_EQ(fontw[126 - 32], 25);
    // The entries from code 127 onwards are zero, which is why code 127 measures -1.
    for (int i = 127 - 32; i < 136; i++) EXPECT_EQ(fontw[i], 0) << i;
}

TEST_F(TextDraw, AFullQueueTakesNoGlyphs) {
    // One record is left free. The queue counter ends at its limit and does not run past it,
    // however many glyphs "Hi" offers.
    ASys.DrawTo = kDrawQueueRecords - 1;
    ThisGame.Text(10, 10, "Hi");
    EXPECT_EQ(ASys.DrawTo, kDrawQueueRecords);
}

}  // namespace
