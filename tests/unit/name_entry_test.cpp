// The name screens and their on-screen keyboard, stepped headless with
// scripted control values and pointer positions: the keyboard's moves,
// shift, delete, cursor and finish, the name's codes in settings 50..55, and
// the pack name and author written to the own pack.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DrawTestSupport.h"
#include "GameFixture.h"

namespace {

// The keyboard at 800 x 600: key (row, column) is centred here.
float KeyX(int row, int col) {
    const int offset[5] = {0, 0, 21, 0, 42};
    float x = 190.0f + static_cast<float>(offset[row] + 42 * col);
    if (row == 4 && col > 3) x += 168;
    return x;
}
float KeyY(int row) { return 400.0f + 42.0f * static_cast<float>(row); }

enum Screen { PlayerScreen, AuthorScreen, PackScreen };

struct NameFixture : DrawingGameTest {
    Screen screen = PlayerScreen;

    void SetUp() override {
        DrawingGameTest::SetUp();
        g->SetDefaultSettings();
        g->KeyDefaults();
        g->KeyboardState = 0;
        g->KeyboardShift = 0;
        g->MenuPage = PageEnterYourName;
        g->OptionSelected = 0;
        for (float& v : ASys.Keyv) v = 0;
        for (int32_t& b : ASys.Button) b = 0;
        Pointer(-100, -100, false);
    }
    void Pointer(float x, float y, bool down) { PointAt(*g, x, y, down); }
    // One update of the screen, while it is the one open (as the loop runs it).
    void Step() {
        ASys.DrawTo = 0;
        switch (screen) {
            case PlayerScreen:
                if (g->MenuPage == PageEnterYourName) g->EnterYourName();
                break;
            case AuthorScreen:
                if (g->EditorEntry == EditorEntryAuthor) g->EnterAuthorName();
                break;
            case PackScreen:
                if (g->EditorEntry == EditorEntryPackName) g->EnterLevelPackName();
                break;
        }
    }
    // Opens the screen: its first frame, then one with nothing held.
    void Open() {
        Step();
        Step();
    }
    void Press(int control, int times = 1) {
        for (int i = 0; i < times; i++) {
            ASys.Keyv[control] = 1;
            Step();
            ASys.Keyv[control] = 0;
            Step();
        }
    }
    void Click(int row, int col) {
        Pointer(KeyX(row, col), KeyY(row), true);
        Step();
        Pointer(KeyX(row, col), KeyY(row), false);
        Step();
    }
    void SetName(const char* text) {
        for (int p = 0; p < 12; p++) g->SetNameCode(p, p < static_cast<int>(strlen(text)) ? g->Int64b(text[p]) : 0);
    }
    // Own pack 0, all spaces, as a new pack in the editor.
    void NewOwnPack() {
        memset(g->PackText, ' ', kPackChars);
        g->CurPackSet = PackSetOwn;
        g->CurPack = 0;
        g->CurLevel = 0;
        g->GameMode = ModePlay;
        g->SubMode = SubModeEdit;
    }
    std::string PackFileText(int offset, int n) {
        std::vector<unsigned char> bytes = ReadBytes(home.file("Torvane2018_MyLevels.lev"));
        if (bytes.size() < static_cast<size_t>(offset + n)) return "";
        return std::string(bytes.begin() + offset, bytes.begin() + offset + n);
    }
};

// ---- the player's name ----

TEST_F(NameFixture, TypingBobWithTheKeysStoresItsCodesAndReturnsToTheOptions) {
    Open();
    EXPECT_EQ(g->OptionSelected, 0);
    Press(0);       // from SPACE up to c
    Press(3, 3);    // the shift
    Press(10);
    Press(1, 5);    // B
    Press(10);
    Press(0, 2);
    Press(1, 3);    // o
    Press(10);
    Press(2, 2);
    Press(3, 3);    // b
    Press(10);
    EXPECT_EQ(g->OptionSelected, 3);
    Press(1, 3);    // enter
    Press(10);
    EXPECT_EQ(g->MenuPage, PageOptions);
    EXPECT_EQ(g->OptionSelected, 0);
    EXPECT_EQ(g->KeyboardState, 1);
    EXPECT_EQ(g->ShowName(), "Bob         ");
    EXPECT_EQ(g->Settings[PlayerName], 13 | (52 << 8));
    EXPECT_EQ(g->Settings[PlayerName + 1], 39);
    for (int s = PlayerName + 2; s <= PlayerName + 5; s++) EXPECT_EQ(g->Settings[s], 0);
}

struct MoveCase {
    int row, col;
    int control;   // 0 up, 1 right, 2 down, 3 left
    int toRow, toCol;
};

TEST_F(NameFixture, KeyboardSelectionWrapsRowsAndColumns) {
    const MoveCase table[] = {
        {0, 10, 1, 0, 0},   // right from "+" gives "1"
        {0, 10, 2, 1, 0},   // down from "+" gives "q": row 1 has no column 10
        {0, 3, 0, 4, 3},    // up from the top row gives the bottom row
        {4, 5, 1, 4, 3},    // right from ">" gives SPACE
        {4, 3, 3, 4, 5},    // left from SPACE gives ">"
        {3, 8, 2, 4, 3},    // down from "enter" gives SPACE
        {2, 0, 3, 2, 8},    // left from "a" gives "l"
        {4, 4, 2, 0, 4},    // down from the bottom row gives the top row
    };
    Open();
    for (const MoveCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " by " << c.control);
        g->KeyboardRow = c.row;
        g->KeyboardCol = c.col;
        Press(c.control);
        EXPECT_EQ(g->KeyboardRow, c.toRow);
        EXPECT_EQ(g->KeyboardCol, c.toCol);
    }
}

// Keys drawn in the selected colours in the frame just drawn.
int SelectedKeysDrawn() {
    int n = 0;
    for (int i = 0; i < ASys.DrawTo; i++) {
        const double* r = QueuedRecord(i);
        n += r[0] == KindRect && r[11] == 160 && r[12] == 200 && r[13] == 255;
    }
    return n;
}

// A move off the top or bottom row leaves no key selected in its own frame;
// the row wraps at the start of the next one.
TEST_F(NameFixture, ARowMovedPastAnEndIsSelectedOnTheNextFrame) {
    const MoveCase table[] = {
        {0, 3, 0, 4, 3},   // up from "4" gives SPACE
        {4, 4, 2, 0, 4},   // down from "<" gives "5"
    };
    Open();
    for (const MoveCase& c : table) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " by " << c.control);
        g->KeyboardRow = c.row;
        g->KeyboardCol = c.col;
        ASys.Keyv[c.control] = 1;
        Step();
        EXPECT_EQ(SelectedKeysDrawn(), 0);
        ASys.Keyv[c.control] = 0;
        Step();
        EXPECT_EQ(SelectedKeysDrawn(), 1);
        EXPECT_EQ(g->KeyboardRow, c.toRow);
        EXPECT_EQ(g->KeyboardCol, c.toCol);
    }
}

TEST_F(NameFixture, AHeldDirectionMovesTheSelectionOnce) {
    Open();
    ASys.Keyv[3] = 1;
    for (int i = 0; i < 10; i++) Step();
    EXPECT_EQ(g->KeyboardCol, 5);   // SPACE, one left wraps to ">"
}

TEST_F(NameFixture, ShiftAppliesToOneKeyOnly) {
    Open();
    Click(3, 0);   // shift
    EXPECT_EQ(g->KeyboardShift, 1);
    Click(2, 0);   // A
    Click(2, 0);   // a
    Click(3, 0);
    Click(3, 0);   // shift twice: back to small letters
    Click(2, 1);   // s
    EXPECT_EQ(g->ShowName(), "Aas         ");
}

TEST_F(NameFixture, AClickTypesOnceHoweverLongTheButtonIsHeld) {
    Open();
    Pointer(KeyX(1, 0), KeyY(1), true);
    for (int i = 0; i < 30; i++) Step();
    Pointer(KeyX(1, 0), KeyY(1), false);
    Step();
    EXPECT_EQ(g->ShowName(), "q           ");
    EXPECT_EQ(g->KeyboardRow, 1);   // the clicked key is selected
    EXPECT_EQ(g->KeyboardCol, 0);
}

TEST_F(NameFixture, DeleteEmptiesThePositionAndStepsBackUnlessAtTheStart) {
    SetName("Abcdefgh");
    Open();
    EXPECT_EQ(g->OptionSelected, 8);   // just after the text
    g->OptionSelected = 5;
    Press(11);
    EXPECT_EQ(g->NameCode(5), 0);
    EXPECT_EQ(g->OptionSelected, 4);
    g->OptionSelected = 0;
    Click(0, 10);   // "del"
    EXPECT_EQ(g->NameCode(0), 0);
    EXPECT_EQ(g->OptionSelected, 0);
    EXPECT_EQ(g->ShowName(), " bcde gh    ");
}

TEST_F(NameFixture, CursorKeysAndShortcutsMoveTheCursorAroundTheField) {
    Open();
    Press(14);   // left from 0 wraps to 11
    EXPECT_EQ(g->OptionSelected, 11);
    Press(15);
    EXPECT_EQ(g->OptionSelected, 0);
    Click(4, 5);   // ">"
    Click(4, 5);
    EXPECT_EQ(g->OptionSelected, 2);
    Click(4, 4);   // "<"
    EXPECT_EQ(g->OptionSelected, 1);
}

TEST_F(NameFixture, AShortcutWinsOverAKeyPressedInTheSameFrame) {
    Open();
    ASys.Keyv[10] = 1;   // types the selected SPACE...
    ASys.Keyv[15] = 1;   // ...but the cursor-right shortcut wins
    Step();
    EXPECT_EQ(g->OptionSelected, 1);
    EXPECT_EQ(g->ShowName(), "Enter Your Name");
}

TEST_F(NameFixture, EscapeHeldWhileOpeningDoesNotCloseUntilPressedAgain) {
    ASys.Button[FlagEscape] = 1;
    for (int i = 0; i < 5; i++) Step();
    EXPECT_EQ(g->MenuPage, PageEnterYourName);
    ASys.Button[FlagEscape] = 0;
    Step();
    ASys.Button[FlagEscape] = 1;
    Step();
    EXPECT_EQ(g->MenuPage, PageOptions);
}

struct DoneCase {
    const char* name;
    int control;   // -1: none
    int flag;      // -1: none
};

TEST_F(NameFixture, ButtonsThreeAndFourEscapeAndEnterFinish) {
    const DoneCase table[] = {{"button 3", 12, -1}, {"button 4", 13, -1}, {"Escape", -1, FlagEscape},
                              {"Enter", -1, FlagEnter}};
    for (const DoneCase& c : table) {
        SCOPED_TRACE(c.name);
        g->MenuPage = PageEnterYourName;
        g->KeyboardState = 0;
        Open();
        if (c.control >= 0) ASys.Keyv[c.control] = 1;
        if (c.flag >= 0) ASys.Button[c.flag] = 1;
        Step();
        EXPECT_EQ(g->MenuPage, PageOptions);
        for (float& v : ASys.Keyv) v = 0;
        for (int32_t& b : ASys.Button) b = 0;
    }
}

// ---- fields held to their length ----

// The canvas x of the cursor's box (the one green box of the row) in the
// frame just drawn; -1 when there is none.
float CursorBoxX() {
    for (int i = 0; i < ASys.DrawTo; i++) {
        const double* r = QueuedRecord(i);
        if (r[0] == KindRect && r[11] == 0 && r[12] > 0 && r[13] == 0) return static_cast<float>(r[1] + 400);
    }
    return -1;
}

// The first frame draws the boxes with the cursor where the opener put it;
// the jump past the text shows from the next frame on.
TEST_F(NameFixture, TheCursorJumpsPastTheTextAfterTheFirstFrameIsDrawn) {
    SetName("Bob");
    const float firstBox = 400 - 220;
    Step();
    EXPECT_FLOAT_EQ(CursorBoxX(), firstBox);
    EXPECT_EQ(g->OptionSelected, 3);
    Step();
    EXPECT_FLOAT_EQ(CursorBoxX(), firstBox + 3 * 40);
}

TEST_F(NameFixture, AFullNameOpensWithTheCursorOnItsLastPosition) {
    SetName("ABCDEFGHIJKL");
    for (int s = PlayerName + 6; s < PlayerName + 20; s++) g->Settings[s] = 1234;
    Open();
    EXPECT_EQ(g->OptionSelected, 11);
    Click(1, 0);   // q over the L
    EXPECT_EQ(g->ShowName(), "ABCDEFGHIJKq");
    EXPECT_EQ(g->OptionSelected, 0);
    for (int s = PlayerName + 6; s < PlayerName + 20; s++) EXPECT_EQ(g->Settings[s], 1234);
}

TEST_F(NameFixture, ACursorLeftByThePackNameIsBroughtIntoTheAuthorsField) {
    screen = AuthorScreen;
    NewOwnPack();
    g->EditorEntry = EditorEntryAuthor;
    g->KeyboardState = 4;      // running: no jump past the text
    g->OptionSelected = 23;    // where the pack-name screen left it
    for (int s = PlayerName + 6; s < PlayerName + 20; s++) g->Settings[s] = 1234;
    Step();
    EXPECT_EQ(g->OptionSelected, 11);
    Click(1, 1);   // w
    EXPECT_EQ(g->NameCode(11), g->Int64('w'));
    for (int s = PlayerName + 6; s < PlayerName + 20; s++) EXPECT_EQ(g->Settings[s], 1234);
}

// ---- the pack's name and author ----

TEST_F(NameFixture, TwentyFourCharactersFillThePackNameAndWrapTheCursor) {
    screen = PackScreen;
    NewOwnPack();
    g->OpenPackNameEntry();
    EXPECT_EQ(g->EditorEntry, EditorEntryPackName);
    Open();
    for (int i = 0; i < 24; i++) Click(1, i % 10);
    EXPECT_EQ(g->OptionSelected, 0);
    EXPECT_EQ(std::string(g->PackText + kDataRow, 24), "qwertyuiopqwertyuiopqwer");
    EXPECT_EQ(g->PackText[kDataRow + 24], ' ');   // nothing past the field
    ASys.Keyv[12] = 1;
    Step();
    EXPECT_EQ(g->EditorEntry, EditorEntryEditor);
    EXPECT_EQ(g->PackName(), "qwertyuiopqwertyuiopqwer");
    EXPECT_EQ(PackFileText(6 + kDataRow, 24), "qwertyuiopqwertyuiopqwer");
}

TEST_F(NameFixture, ThePackNameKeepsItsTextAndTypesAfterIt) {
    screen = PackScreen;
    NewOwnPack();
    memcpy(g->PackText + kDataRow, "Ice", 3);
    g->PackText[kDataRow + 5] = '\t';   // a control character shows as a space
    g->OpenPackNameEntry();
    Open();
    EXPECT_EQ(g->OptionSelected, 3);
    Click(4, 3);   // SPACE
    Click(3, 1);   // z
    EXPECT_EQ(g->PackName(), "Ice z");
}

TEST_F(NameFixture, TheAuthorScreenEditsThePlayersNameAndStampsItOnThePack) {
    screen = AuthorScreen;
    NewOwnPack();
    g->OpenAuthorEntry();
    Open();
    Click(3, 0);
    Click(2, 0);   // A
    Click(2, 8);   // l
    ASys.Keyv[13] = 1;
    Step();
    EXPECT_EQ(g->EditorEntry, EditorEntryEditor);
    EXPECT_EQ(g->ShowName(), "Al          ");
    EXPECT_EQ(g->PackAuthor(), "Al");
    EXPECT_EQ(PackFileText(6 + kLevelChars + kDataRow, 12), "Al          ");
}

TEST_F(NameFixture, SavingThePackFinishesASettingsSaveAlreadyWriting) {
    screen = PackScreen;
    NewOwnPack();
    g->Save();
    g->SaveBit();
    g->SaveBit();   // the settings file is open and half written
    ASSERT_GT(g->SaveStep, 1);
    g->OpenPackNameEntry();
    Open();
    Click(2, 2);   // d
    ASys.Keyv[12] = 1;
    Step();
    EXPECT_EQ(g->SaveStep, 0);
    EXPECT_EQ(FileSize(home.file("Settings.sav")), (100 + kControls * kBindingRows) * 4);
    EXPECT_TRUE(FileExists(home.file(g->SaveFileName())));
    EXPECT_EQ(PackFileText(6 + kDataRow, 1), "d");
}

}  // namespace
