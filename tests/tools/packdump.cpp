// Prints one pack of a home folder's own pack file as the game reads it, for
// the end-to-end tests. The pack is loaded with the game's own reader and its
// row checks are tested with the game's own check code; the file's layout
// (count, line ends, records of printable bytes, trailer) is checked byte by
// byte. Output:
//   count <records in the file>
//   layout ok | layout bad: <what is wrong>
//   checks 1 | 0              (all 96 row checks hold, or not)
//   rows <ok> <unchecked> <other>   (row checks that hold, "_", anything else)
//   <level> <row> <39 cells in the level-file form> ok|unchecked|bad
// for every row of the four levels that holds a tile.
//   packdump HOME [PACK]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "MyGame.h"
#include "level_file.h"

static const char* const kOwnPackFile = "Torvane2018_MyLevels.lev";
static const char kTrailer[] = "Torvane2018\n";
static const char kUncheckedMark = '_';

static int32_t LittleInt(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; i--) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return static_cast<int32_t>(v);
}

// Whether a record position holds one of the CR LF pairs that end each level
// block in a stored record.
static bool IsLineEnd(int offset) {
    const int inLevel = offset % kLevelChars;
    return inLevel == kLevelChars - 2 || inLevel == kLevelChars - 1;
}

// What is wrong with the file's layout, or "" when nothing is.
static std::string LayoutFault(const std::string& b) {
    if (b.size() < static_cast<size_t>(kPackFileHeader)) return "shorter than its header";
    const int32_t count = LittleInt(b, 0);
    if (b[4] != '\r' || b[5] != '\n') return "no CR LF after the count";
    if (count < 0 || count > kMaxPackRecords) return "count out of range";
    const size_t trailerAt = kPackFileHeader + static_cast<size_t>(count) * kPackRecordBytes;
    if (b.size() < trailerAt + sizeof kTrailer - 1) return "shorter than its records and trailer";
    if (b.compare(trailerAt, sizeof kTrailer - 1, kTrailer) != 0) return "no trailer after the last record";
    for (int32_t k = 0; k < count; k++) {
        const size_t base = kPackFileHeader + static_cast<size_t>(k) * kPackRecordBytes;
        for (int i = 0; i < kPackRecordBytes; i++) {
            const int c = static_cast<unsigned char>(b[base + i]);
            const bool end = i >= kPackChars || IsLineEnd(i);
            const bool fits = end ? c == ((i % 2 == 0) ? '\r' : '\n') : (c >= 32 && c <= 127);
            if (!fits) return "record " + std::to_string(k) + " byte " + std::to_string(i) + " out of place";
        }
    }
    return "";
}

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: packdump HOME [PACK]\n");
        return 2;
    }
    const int pack = argc == 3 ? atoi(argv[2]) : 0;
    std::ifstream in(std::string(argv[1]) + "/" + kOwnPackFile, std::ios::binary);
    if (!in) {
        fprintf(stderr, "packdump: no %s in %s\n", kOwnPackFile, argv[1]);
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // The game object is megabytes: never on the stack.
    std::unique_ptr<MyGame> g(new MyGame());
    snprintf(g->home, sizeof g->home, "%s", argv[1]);
    g->LoadPack(PackSetOwn, pack);
    printf("count %d\n", g->PackCount[PackSetOwn]);
    const std::string fault = LayoutFault(bytes);
    printf("layout %s\n", fault.empty() ? "ok" : ("bad: " + fault).c_str());
    printf("checks %d\n", g->CheckChecksums());

    int rows[3] = {0, 0, 0};
    std::string lines;
    for (int level = 0; level < kPackLevels; level++) {
        for (int row = 0; row < kGridHeight; row++) {
            const char* cells = g->PackText + level * kLevelChars + row * kPackStride;
            std::string shown;
            bool empty = true;
            for (int x = 0; x < kGridWidth; x++) {
                int type = g->Int64b(cells[x]) - 2;
                if (type < 0) type = TileNothing;
                if (type != TileNothing) empty = false;
                shown += LevelFileChar(type);
            }
            const char check = cells[kGridWidth];
            const bool holds = check == g->Char64(g->RowCheck(level, row));
            const int state = holds ? 0 : check == kUncheckedMark ? 1 : 2;
            rows[state]++;
            if (empty) continue;
            static const char* const kStates[] = {"ok", "unchecked", "bad"};
            lines += std::to_string(level) + " " + std::to_string(row) + " " + shown + " " + kStates[state] + "\n";
        }
    }
    printf("rows %d %d %d\n%s", rows[0], rows[1], rows[2], lines.c_str());
    return 0;
}
