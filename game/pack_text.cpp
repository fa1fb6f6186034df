// The pack text: four level blocks of 1,024 characters, cell by cell, with
// the data row (theme, pack name, author) and the row checks.
#include "MyGame.h"

#include "CheckValues.h"

int MyGame::CurLevelBase() {
    if (CurLevel < 0 || CurLevel >= kPackLevels) return -1;
    return CurLevel * kLevelChars;
}

void MyGame::PutLev(int x, int y, int type) {
    LevelEdited = 1;
    if (x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) return;
    int base = CurLevelBase();
    if (base < 0) return;
    if (type == TileStart || type == TileExit) {
        // At most one Start and one Exit: placing one moves it.
        for (int j = 0; j < kGridHeight; j++)
            for (int i = 0; i < kGridWidth; i++) {
                int t = Int64b(PackText[base + j * kPackStride + i]) - 2;
                if (t == type) PutLev(i, j, 0);
            }
    }
    PackText[base + y * kPackStride + x] = Char64(type + 2);
    PackText[base + y * kPackStride + kGridWidth] = '_';
}

void MyGame::PutLevDat(int column, int value) {
    LevelEdited = 1;
    if (column < 0 || column > kGridWidth - 1) return;
    int base = CurLevelBase();
    if (base < 0) return;
    PackText[base + kDataRow + column] = Char64(value);
    PackText[base + kDataRow + kGridWidth] = '_';
}

int MyGame::GetLevData(int column) {
    if (column < 0 || column > kGridWidth - 1) return 0;
    int base = CurLevelBase();
    if (base < 0) return 0;
    return Int64b(PackText[base + kDataRow + column]);
}

// A name field of the data row: the space form of each code, trimmed; the
// fallback when no character holds a value.
static std::string NameField(MyGame& g, int level, int length, const char* fallback) {
    std::string text;
    bool any = false;
    for (int c = 0; c < length; c++) {
        int v = g.Int64b(g.PackText[level * kLevelChars + kDataRow + c]);
        if (v < 1 || v > 63) v = 0;
        if (v) any = true;
        text += g.Char64b(v);
    }
    if (!any) return fallback;
    return g.Trim(text);
}

std::string MyGame::PackName() { return NameField(*this, 0, 24, "Untitled Level Pack"); }

std::string MyGame::PackAuthor() { return NameField(*this, 1, 12, "Unknown"); }

int MyGame::RowCheck(int level, int row) {
    return CheckValues::RowCheckOf(PackText + level * kLevelChars + row * kPackStride, kGridWidth, row);
}

void MyGame::AddChecksums() {
    for (int level = 0; level < kPackLevels; level++)
        for (int row = 0; row < kGridHeight; row++)
            PackText[level * kLevelChars + row * kPackStride + kGridWidth] =
                Char64(RowCheck(level, row));
    SaveMine();
}

int MyGame::CheckChecksums() {
    for (int level = 0; level < kPackLevels; level++)
        for (int row = 0; row < kGridHeight; row++)
            if (PackText[level * kLevelChars + row * kPackStride + kGridWidth] !=
                Char64(RowCheck(level, row)))
                return 0;
    return 1;
}
