// Packs between their stores and the pack text: the built-in packed texts,
// the own pack file and the online pack file.
//
// A pack file: the record count (4 bytes), CR, LF, then records of 4,096
// characters of pack text and CR LF, then the trailer line. Files are
// rewritten in place, so a longer old tail may follow the trailer; readers go
// by the count alone.
#include "MyGame.h"

#include <cstring>

static const char* const OwnPackFile = "Torvane2018_MyLevels.lev";
static const char* const OnlinePackFile = "Torvane2018_OnlineLevels.lev";

static int32_t RecordOffset(int32_t record) {
    return kPackFileHeader + record * kPackRecordBytes;
}

static bool IsPackByte(int c) { return c >= 32 && c <= 127; }

void MyGame::LoadPack(int set, int pack) {
    CurPackSet = set;
    CurPack = pack;
    if (set == PackSetBuiltIn) {
        const char* packed = BuiltInPack(pack);
        if (packed) Unpack(packed);
        return;
    }
    if (set != PackSetOwn && set != PackSetOnline) return;

    FinishSaveHoldingTheFile();
    ReadFile(set == PackSetOwn ? OwnPackFile : OnlinePackFile);
    int32_t count = ReadInt();
    if (count < 0) count = 0;
    if (count > kMaxPackRecords) {
        Debuglog("Pack file count out of range");
        count = kMaxPackRecords;
    }
    PackCount[set] = count;
    if (pack < 0 || pack >= count) {
        memset(PackText, ' ', kPackChars);
        CloseFile();
        return;
    }
    FileSeek(RecordOffset(pack));
    for (int i = 0; i < kPackChars; i++) {
        int c = ReadByte();
        PackText[i] = IsPackByte(c) ? static_cast<char>(c) : ' ';
    }
    CloseFile();
    if (set == PackSetOwn && !CheckChecksums()) SetScore(GridPackId(set, pack), 0);
}

// Writes the pack text as one record and the trailer after record count - 1,
// then the count. The record reaches the disk before the count that names
// it, so a failed write (a full disk) never leaves a count that claims a
// record that is not there. Returns 1 when the file took everything.
int MyGame::WritePackRecord(const char* fileName, int record, int count) {
    FinishSaveHoldingTheFile();
    for (int i = 0; i < kPackChars; i++)
        if (!IsPackByte(static_cast<unsigned char>(PackText[i]))) PackText[i] = ' ';
    PutRecordLineEnds();

    if (!WriteFile(fileName)) return 0;
    int ok = FileSeek(RecordOffset(record)) == 0;
    WriteBytes(PackText, kPackRecordBytes);
    ok = ok && FilePos() == RecordOffset(record) + kPackRecordBytes;
    FileSeek(RecordOffset(count));
    WriteString("Torvane2018");
    ok = ok && SyncFile();
    if (ok) {
        FileSeek(0);
        WriteInt(count);
        WriteByte('\r');
        WriteByte('\n');
    }
    ok = CloseFile() && ok;
    if (!ok) Debuglog("Error Writing File");
    return ok;
}

void MyGame::SaveMine() {
    StampName();
    if (CurPack < 0 || CurPack >= kMaxPackRecords) {
        Debuglog("No own pack to save");
        LevelEdited = 1;
        return;
    }
    int32_t count = PackCount[0] > CurPack + 1 ? PackCount[0] : CurPack + 1;
    if (!WritePackRecord(OwnPackFile, CurPack, count)) {
        // Not saved: the editor keeps showing unsaved changes.
        Debuglog("Own pack not saved");
        LevelEdited = 1;
        return;
    }
    LevelEdited = 0;
    PackCount[0] = count;
}

void MyGame::SaveNew() {
    int32_t count = PackCount[1] + 1;
    if (PackCount[1] < 0 || count > kMaxPackRecords) {
        Debuglog("Online pack file full");
        return;
    }
    if (!WritePackRecord(OnlinePackFile, count - 1, count)) {
        Debuglog("Online pack not saved");
        return;
    }
    LevelEdited = 0;
    PackCount[1] = count;
}

void MyGame::Unpack(const char* packed) {
    if (!packed) return;
    int to = 0;
    for (const char* p = packed; *p && to < kPackChars; p++) {
        int run = *p == '%' ? 5 : *p == '*' ? 20 : 0;
        if (!run) {
            PackText[to++] = *p;
            continue;
        }
        for (int k = 0; k < run && to < kPackChars; k++) PackText[to++] = '0';
    }
}
