// The one open data file: binary and text reads and writes, plus the bulk
// buffer that gathers integers for one large write.
#include "VorlSys.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

unsigned char* OutBuf = nullptr;
int32_t OutBufTo = 0;
FILE* MyOpenFile = nullptr;
int32_t FileOpen = 0;

// Characters of one written text line, before its line feed; the rest is cut.
static const size_t kLongestWrittenLine = kTempstrSysBytes - 2;

// The bulk buffer may be used before start-up has made it.
static unsigned char* BulkBuffer() {
    if (!OutBuf) OutBuf = new unsigned char[kBulkBufferBytes]();
    return OutBuf;
}

int32_t VorlSys::WriteFile_Sys(const char* path) {
    CloseFile_Sys();
    // One open call that creates a missing file and keeps an existing one as
    // it is: bytes beyond what the caller writes survive (pack records are
    // rewritten in place).
    int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        MyOpenFile = fdopen(fd, "r+b");
        if (!MyOpenFile) close(fd);
    }
    if (!MyOpenFile) {
        VorlPrint("Error Writing File\n");
        return 0;
    }
    FileOpen = 1;
    return 1;
}

int32_t VorlSys::ReadFile_Sys(const char* path) {
    CloseFile_Sys();
    MyOpenFile = fopen(path, "rb");
    if (!MyOpenFile) {
        VorlPrint("Error Reading File\n");
        return 0;
    }
    FileOpen = 1;
    return 1;
}

// Whether everything written to the open file so far has reached the
// system: the runtime marks the file when any of its writes fails, so one
// look after a flush covers every write since the file was opened.
static bool WritesReachedTheFile() { return fflush(MyOpenFile) == 0 && !ferror(MyOpenFile); }

int32_t VorlSys::SyncFile_Sys() {
    if (!FileOpen) return 0;
    bool written = WritesReachedTheFile();
    bool synced = fsync(fileno(MyOpenFile)) == 0;
    return written && synced ? 1 : 0;
}

int32_t VorlSys::CloseFile_Sys() {
    if (!FileOpen) return 0;
    bool written = WritesReachedTheFile();
    bool closed = fclose(MyOpenFile) == 0;
    MyOpenFile = nullptr;
    FileOpen = 0;
    return written && closed ? 1 : 0;
}

static void PutInt(unsigned char* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    p[0] = u & 255;
    p[1] = (u >> 8) & 255;
    p[2] = (u >> 16) & 255;
    p[3] = (u >> 24) & 255;
}

void VorlSys::WriteInt_Sys(int32_t v) {
    if (!FileOpen) return;
    unsigned char b[4];
    PutInt(b, v);
    fwrite(b, 1, 4, MyOpenFile);
}

void VorlSys::WriteByte_Sys(char c) {
    if (!FileOpen) return;
    fputc(static_cast<unsigned char>(c), MyOpenFile);
}

void VorlSys::WriteBytes_Sys(const char* data, int32_t n) {
    if (!FileOpen || !data || n <= 0) return;
    fwrite(data, 1, static_cast<size_t>(n), MyOpenFile);
}

void VorlSys::WriteString_Sys(const char* text) {
    if (!FileOpen) return;
    // Written as it is, never formatted through TempstrSys first: the text
    // may be TempstrSys itself (a line just read, or an fstrSys result).
    const size_t n = text ? strnlen(text, kLongestWrittenLine) : 0;
    if (n > 0) fwrite(text, 1, n, MyOpenFile);
    fputc('\n', MyOpenFile);
}

void VorlSys::BulkInt_Sys(int32_t v) {
    unsigned char* buf = BulkBuffer();
    if (OutBufTo > kBulkBufferBytes - 10) return;
    PutInt(buf + OutBufTo, v);
    OutBufTo += 4;
}

void VorlSys::BulkClear_Sys() { OutBufTo = 0; }

int32_t VorlSys::BulkWrite_Sys() {
    int32_t written = 0;
    if (FileOpen && OutBufTo > 0)
        written = static_cast<int32_t>(fwrite(BulkBuffer(), 1, static_cast<size_t>(OutBufTo), MyOpenFile));
    OutBufTo = 0;
    return written;
}

int32_t VorlSys::ReadInt_Sys() {
    if (!FileOpen) return 0;
    unsigned char b[4];
    if (fread(b, 1, 4, MyOpenFile) != 4) return kNoValue;
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                                (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
}

int32_t VorlSys::ReadIntb_Sys() { return ReadInt_Sys(); }

int32_t VorlSys::ReadByte_Sys() {
    if (!FileOpen) return 0;
    int c = fgetc(MyOpenFile);
    return c == EOF ? -1 : c;
}

char* VorlSys::ReadString_Sys() {
    TempstrSys[0] = 0;
    if (!FileOpen) return TempstrSys;
    if (!fgets(TempstrSys, kTempstrSysBytes, MyOpenFile)) {
        TempstrSys[0] = 0;
        return TempstrSys;
    }
    // Only the line feed that ends a complete line goes; a last line without
    // one keeps all its characters.
    size_t n = strlen(TempstrSys);
    if (n > 0 && TempstrSys[n - 1] == '\n') TempstrSys[n - 1] = 0;
    return TempstrSys;
}

int32_t VorlSys::FilePos_Sys() {
    if (!FileOpen) return -1;
    return static_cast<int32_t>(ftell(MyOpenFile));
}

int32_t VorlSys::FileSeek_Sys(int32_t pos) {
    if (!FileOpen) return -1;
    return fseek(MyOpenFile, pos, SEEK_SET);
}
