// Level files: reading and checking levels/pack_NN.txt, and turning a pack
// into its pack text and packed text.
#include "level_file.h"

#include <fstream>
#include <sstream>

#include "CheckValues.h"
#include "code64.h"

namespace {

// Tile types a built-in level may hold: the ones the play rules give a
// behaviour. 33..35 and 45..47 have none, and the types above 53 are states
// the play field makes from these.
bool HasRules(int type) {
    // The three ranges are inclusive, and LevelFileTile turns every type outside them into -1, so
    // a grid cell holding such a type fails to parse.
    return (type >= TileNothing && type <= TileTeleporter) ||
           (type >= TileFlameLeft && type <= TileWalker) ||
           (type >= TileGateRed && type <= TileKeyBlue);
}

// Pack names and authors: the characters the space form of the 64-symbol
// code shows as themselves.
bool IsNameChar(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '-' || ch == ' ';
}

// Only spaces and tabs count as blank: "  ab \t" gives "ab", and an all-blank or empty text gives
// "".
std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A text shorter than the prefix compares unequal, so it never matches.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Reads the whole number that is all of text (no sign, at most 3 digits).
bool WholeNumber(const std::string& text, int& value) {
    // The three-digit limit keeps the value at most 999, so it cannot overflow; "12" runs 0*10+1 =
    // 1, then 1*10+2 = 12. On a failure, value may be left partly built.
    if (text.empty() || text.size() > 3) return false;
    value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        value = value * 10 + (ch - '0');
    }
    return true;
}

// A line-by-line state machine: outside a grid it takes blank and '#' lines and the "pack:",
// "author:" and "level" headers; a level header switches it into grid mode for exactly kGridHeight
// rows, after which EndOfGrid switches it back and moves on to the next level.
struct Parser {
    const std::string& source;
    LevelFilePack& pack;
    std::string& error;
    int lineNo = 0;
    bool haveName = false, haveAuthor = false;
    int nextLevel = 0;     // the level header expected next
    int levelLine = 0;     // line of the current level's header
    int gridRow = -1;      // row of the grid being read, -1 outside a grid

    // Writes "source:line: what" into error and returns false, so every check can end with return
    // Fail(...) and parsing stops at the first error.
    bool Fail(int line, const std::string& what) {
        error = source + ":" + std::to_string(line) + ": " + what;
        return false;
    }

    // The value is trimmed before its length and characters are checked; out is written only once
    // every check passes.
    bool NameField(const std::string& value, const char* field, size_t limit, std::string& out) {
        std::string name = Trimmed(value);
        if (name.empty()) return Fail(lineNo, std::string(field) + " is empty");
        if (name.size() > limit)
            return Fail(lineNo, std::string(field) + " \"" + name + "\" has " + std::to_string(name.size()) +
                                    " characters, at most " + std::to_string(limit) + " fit");
        for (char ch : name)
            if (!IsNameChar(ch))
                return Fail(lineNo, std::string(field) + " \"" + name + "\" holds \"" + std::string(1, ch) +
                                        "\": only letters, digits, \"-\" and spaces");
        out = name;
        return true;
    }

    bool LevelHeader(const std::string& line) {
        std::istringstream words(line);
        std::string level, number, theme, themeNumber, extra;
        words >> level >> number >> theme >> themeNumber;
        int n = -1, t = -1;
        // The extra read fails the header if a fifth word follows; the numbers must be bare
        // digits, so "-1" or "+2" is reported as a malformed header, not as out of range.
        if (level != "level" || theme != "theme" || (words >> extra) || !WholeNumber(number, n) ||
            !WholeNumber(themeNumber, t))
            return Fail(lineNo, "expected \"level <0..3> theme <1..14>\", found \"" + line + "\"");
        if (!haveName || !haveAuthor)
            return Fail(lineNo, "\"pack:\" and \"author:\" lines must come before the first level");
        // Checked before the order test, so a fifth header gets this message rather than "level 4
        // found where level 4 was expected".
        if (nextLevel >= kPackLevels) return Fail(lineNo, "a pack has only the levels 0..3");
        if (n != nextLevel)
            return Fail(lineNo, "level " + std::to_string(n) + " found where level " +
                                    std::to_string(nextLevel) + " was expected (levels come in order 0..3)");
        if (t < kFirstTheme || t > kLastTheme)
            return Fail(lineNo, "theme " + std::to_string(t) + " is outside 1..14");
        pack.levels[n].theme = t;
        pack.levels[n].rows.clear();
        levelLine = lineNo;
        // The header's own line number is kept so EndOfGrid can blame the header for a bad Start
        // or Exit count.
        gridRow = 0;
        return true;
    }

    bool GridRow(const std::string& line) {
        int level = nextLevel;
        std::string where = "row " + std::to_string(gridRow) + " of level " + std::to_string(level);
        if (static_cast<int>(line.size()) != kGridWidth)
            return Fail(lineNo, where + " has " + std::to_string(line.size()) + " characters, expected " +
                                    std::to_string(kGridWidth) + " (a level is 24 rows of 39 cells)");
        std::string cells(line);
        for (int x = 0; x < kGridWidth; x++) {
            int type = LevelFileTile(line[x]);
            if (type < 0)
                return Fail(lineNo, where + ", column " + std::to_string(x) + ": \"" + std::string(1, line[x]) +
                                        "\" is not a cell character (\".\" is an empty cell)");
            // Rows are stored as the 64-symbol code of type + 2, not as the file's characters;
            // everything reading pack.levels decodes with Code64::Value(ch) - 2.
            cells[x] = Code64::Symbol(type + 2);
        }
        pack.levels[level].rows.push_back(cells);
        if (++gridRow == kGridHeight) return EndOfGrid();
        return true;
    }

    bool EndOfGrid() {
        int level = nextLevel;
        // Both counts cover the whole level, so a level with no Start, or two Exits, fails with
        // the count it found.
        for (int type : {static_cast<int>(TileStart), static_cast<int>(TileExit)}) {
            int count = 0;
            for (const std::string& row : pack.levels[level].rows)
                for (char ch : row) count += Code64::Value(ch) - 2 == type;
            const char* name = type == TileStart ? "Start (\"8\")" : "Exit (\"9\")";
            if (count != 1)
                return Fail(levelLine, "level " + std::to_string(level) + " has " + std::to_string(count) + " " +
                                           name + ", exactly one is needed");
        }
        gridRow = -1;
        nextLevel++;
        return true;
    }

    bool Line(std::string line) {
        // Drops a carriage return left by CRLF line ends, which getline keeps.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (gridRow >= 0) {
            // Inside a grid, blank and comment lines are errors, so a level's 24 rows must be one
            // unbroken block.
            if (line.empty() || line[0] == '#')
                return Fail(lineNo, "level " + std::to_string(nextLevel) + " ends after " +
                                        std::to_string(gridRow) + " rows, expected 24 rows in one block");
            return GridRow(line);
        }
        // A comment needs '#' in the first column; an indented "# x" is an unexpected line.
        if (Trimmed(line).empty() || line[0] == '#') return true;
        if (StartsWith(line, "pack:")) {
            if (haveName) return Fail(lineNo, "a second \"pack:\" line");
            haveName = true;
            return NameField(line.substr(5), "pack name", kPackNameChars, pack.name);
        }
        if (StartsWith(line, "author:")) {
            if (haveAuthor) return Fail(lineNo, "a second \"author:\" line");
            haveAuthor = true;
            return NameField(line.substr(7), "author", kAuthorChars, pack.author);
        }
        // Any line beginning with "level", such as "levels", goes to LevelHeader and fails there
        // with the header message.
        if (StartsWith(line, "level")) return LevelHeader(line);
        return Fail(lineNo, "unexpected line \"" + line + "\"");
    }

    bool Finish() {
        // An unfinished grid is reported before a missing name or author, and the level count
        // last.
        if (gridRow >= 0)
            return Fail(lineNo, "the file ends in level " + std::to_string(nextLevel) + " after " +
                                    std::to_string(gridRow) + " rows, expected 24");
        if (!haveName) return Fail(lineNo, "no \"pack:\" line");
        if (!haveAuthor) return Fail(lineNo, "no \"author:\" line");
        if (nextLevel != kPackLevels)
            return Fail(lineNo, "the file ends after " + std::to_string(nextLevel) + " levels, a pack has 4");
        return true;
    }
};

}  // namespace

int LevelFileTile(char ch) {
    if (ch == kLevelFileEmpty) return TileNothing;
    if (ch == '0') return -1;   // one spelling for the empty cell
    // The scan starts at symbol 2, so the first two symbols never map to a cell type.
    for (int v = 2; v < 64; v++)
        if (Code64::kSymbols[v] == ch) return HasRules(v - 2) ? v - 2 : -1;
    return -1;
}

// Maps an accepted type back to the character LevelFileTile reads as it.
char LevelFileChar(int type) { return type == TileNothing ? kLevelFileEmpty : Code64::Symbol(type + 2); }

bool ParseLevelFile(const std::string& text, const std::string& source, LevelFilePack& pack,
                    std::string& error) {
    // The pack is cleared first; after a failure it keeps whatever was read before the error.
    pack = LevelFilePack();
    Parser parser{source, pack, error};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        parser.lineNo++;
        if (!parser.Line(line)) return false;
    }
    return parser.Finish();
}

bool ReadLevelFile(const std::string& path, LevelFilePack& pack, std::string& error) {
    // Binary mode keeps any carriage returns for Line to strip, so CRLF and LF files parse alike.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevelFile(text.str(), path, pack, error);
}

// Writes in the layout ParseLevelFile reads: comment lines, name, author, then each level header
// followed by its rows turned back from stored symbols into file characters.
std::string LevelFileText(const LevelFilePack& pack, const std::vector<std::string>& comments) {
    std::string out;
    for (const std::string& c : comments) out += "# " + c + "\n";
    out += "pack: " + pack.name + "\n";
    out += "author: " + pack.author + "\n";
    for (int level = 0; level < kPackLevels; level++) {
        const LevelFileLevel& l = pack.levels[level];
        out += "level " + std::to_string(level) + " theme " + std::to_string(l.theme) + "\n";
        for (const std::string& row : l.rows) {
            for (char ch : row) out += LevelFileChar(Code64::Value(ch) - 2);
            out += "\n";
        }
    }
    return out;
}

std::string PackTextOf(const LevelFilePack& pack) {
    // Every position not written below stays '0', including rows or cells a short level lacks.
    std::string text(kPackChars, '0');
    for (int level = 0; level < kPackLevels; level++) {
        const LevelFileLevel& l = pack.levels[level];
        for (int y = 0; y < kGridHeight && y < static_cast<int>(l.rows.size()); y++) {
            char* row = &text[PackCellIndex(level, 0, y)];
            for (int x = 0; x < kGridWidth && x < static_cast<int>(l.rows[y].size()); x++) row[x] = l.rows[y][x];
            // Each row gets a check symbol in the column after its cells, computed from the row's
            // symbols and its row index y.
            row[kGridWidth] = Code64::Symbol(CheckValues::RowCheckOf(row, kGridWidth, y));
        }
        // The name fields are written in full (spaces after the name), so
        // no "0" of the packed text lands in them.
        char* data = &text[PackDataIndex(level, 0)];
        if (level == 0)
            for (int c = 0; c < kPackNameChars; c++) data[c] = c < static_cast<int>(pack.name.size()) ? pack.name[c] : ' ';
        if (level == 1)
            for (int c = 0; c < kAuthorChars; c++) data[c] = c < static_cast<int>(pack.author.size()) ? pack.author[c] : ' ';
        // Themes 1..14 are stored as symbols 0..13.
        data[kThemeColumn] = Code64::Symbol(l.theme - 1);
        data[kGridWidth] = '_';
    }
    return text;
}

// Runs of '0' shrink: each 20 become '*', each 5 of the rest '%', and the remainder stay as '0'; a
// run of 47 gives "**%00" (40 + 5 + 2). Other characters are copied unchanged.
std::string PackedTextOf(const std::string& packText) {
    const size_t kLongRun = 20, kShortRun = 5;
    std::string out;
    for (size_t i = 0; i < packText.size();) {
        if (packText[i] != '0') {
            out += packText[i++];
            continue;
        }
        size_t run = 0;
        while (i + run < packText.size() && packText[i + run] == '0') run++;
        i += run;
        out.append(run / kLongRun, '*');
        run %= kLongRun;
        out.append(run / kShortRun, '%');
        out.append(run % kShortRun, '0');
    }
    return out;
}
