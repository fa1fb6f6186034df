// The pack text: four level blocks of 1,024 characters, cell by cell, with
// the data row (theme, pack name, author) and the row checks.
#include "MyGame.h"

#include "CheckValues.h"

int MyGame::CurLevelBase() {
    if (CurLevel < 0 || CurLevel >= kPackLevels) return -1;
    return CurLevel * kLevelChars;
}

// ---- where things stand in the pack text; callers keep within the block ----

char& MyGame::LevelCell(int level, int x, int y) { return PackText[PackCellIndex(level, x, y)]; }

char& MyGame::LevelData(int level, int column) { return PackText[PackDataIndex(level, column)]; }

char& MyGame::UploadMark() { return PackText[kUploadedMark]; }

// The last two characters of each level block, and the two after the pack,
// end its lines in a pack file's record.
void MyGame::PutRecordLineEnds() {
    for (int level = 0; level < kPackLevels; level++) {
        PackText[(level + 1) * kLevelChars - 2] = '\r';
        PackText[(level + 1) * kLevelChars - 1] = '\n';
    }
    PackText[kPackChars] = '\r';
    PackText[kPackChars + 1] = '\n';
}

void MyGame::PutLev(int x, int y, int type) {
    LevelEdited = 1;
    if (x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) return;
    if (CurLevelBase() < 0) return;
    if (type == TileStart || type == TileExit) {
        // At most one Start and one Exit: placing one moves it.
        for (int j = 0; j < kGridHeight; j++)
            for (int i = 0; i < kGridWidth; i++) {
                int t = Int64b(LevelCell(CurLevel, i, j)) - 2;
                if (t == type) PutLev(i, j, 0);
            }
    }
    LevelCell(CurLevel, x, y) = Char64(type + 2);
    LevelCell(CurLevel, kGridWidth, y) = '_';
}

void MyGame::PutLevDat(int column, int value) {
    LevelEdited = 1;
    if (column < 0 || column > kGridWidth - 1) return;
    if (CurLevelBase() < 0) return;
    LevelData(CurLevel, column) = Char64(value);
    LevelData(CurLevel, kGridWidth) = '_';
}

int MyGame::GetLevData(int column) {
    if (column < 0 || column > kGridWidth - 1) return 0;
    if (CurLevelBase() < 0) return 0;
    return Int64b(LevelData(CurLevel, column));
}

// A name field of the data row: the space form of each code, trimmed; the
// fallback when no character holds a value.
static std::string NameField(MyGame& g, int level, int length, const char* fallback) {
    std::string text;
    bool any = false;
    for (int c = 0; c < length; c++) {
        int v = g.Int64b(g.LevelData(level, c));
        if (v < 1 || v > 63) v = 0;
        if (v) any = true;
        text += g.Char64b(v);
    }
    if (!any) return fallback;
    return g.Trim(text);
}

std::string MyGame::PackName() { return NameField(*this, 0, kPackNameChars, "Untitled Level Pack"); }

std::string MyGame::PackAuthor() { return NameField(*this, 1, kAuthorChars, "Unknown"); }

int MyGame::RowCheck(int level, int row) {
    return CheckValues::RowCheckOf(&LevelCell(level, 0, row), kGridWidth, row);
}

void MyGame::AddChecksums() {
    for (int level = 0; level < kPackLevels; level++)
        for (int row = 0; row < kGridHeight; row++)
            LevelCell(level, kGridWidth, row) = Char64(RowCheck(level, row));
    SaveMine();
}

int MyGame::CheckChecksums() {
    for (int level = 0; level < kPackLevels; level++)
        for (int row = 0; row < kGridHeight; row++)
            if (LevelCell(level, kGridWidth, row) != Char64(RowCheck(level, row)))
                return 0;
    return 1;
}
