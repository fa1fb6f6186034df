// The file API: every name is taken relative to the home folder.
#include "VorlCore.h"

// The name is always joined to home with a slash, so even a name starting with a slash stays under
// the home folder.
int32_t VorlCore::WriteFile(const std::string& name) {
    return ASys.WriteFile_Sys(fstr("%s/%s", home, name.c_str()));
}

int32_t VorlCore::ReadFile(const std::string& name) {
    return ASys.ReadFile_Sys(fstr("%s/%s", home, name.c_str()));
}

int32_t VorlCore::CloseFile() { return ASys.CloseFile_Sys(); }
int32_t VorlCore::SyncFile() { return ASys.SyncFile_Sys(); }
void VorlCore::WriteInt(int32_t v) { ASys.WriteInt_Sys(v); }
void VorlCore::WriteByte(char c) { ASys.WriteByte_Sys(c); }
void VorlCore::WriteBytes(const char* data, int32_t n) { ASys.WriteBytes_Sys(data, n); }
void VorlCore::WriteString(const std::string& text) { ASys.WriteString_Sys(text.c_str()); }
// The same call as WriteString; nothing here adds a line ending.
void VorlCore::WriteLine(const std::string& text) { ASys.WriteString_Sys(text.c_str()); }
// BulkInt only adds to a buffer held by the back end; BulkWrite hands that buffer to the file and
// BulkClear empties it.
void VorlCore::BulkInt(int32_t v) { ASys.BulkInt_Sys(v); }
void VorlCore::BulkClear() { ASys.BulkClear_Sys(); }
int32_t VorlCore::BulkWrite() { return ASys.BulkWrite_Sys(); }
int32_t VorlCore::ReadInt() { return ASys.ReadInt_Sys(); }
int32_t VorlCore::ReadByte() { return ASys.ReadByte_Sys(); }
std::string VorlCore::ReadLine() { return ASys.ReadString_Sys(); }

// The "%s" format keeps any percent signs in the line from being read as directives; the caller
// gets TempstrUse, not the text.
int32_t VorlCore::ReadString() {
    const char* line = ASys.ReadString_Sys();
    tstr("%s", line);
    return TempstrUse;
}

int32_t VorlCore::FilePos() { return ASys.FilePos_Sys(); }
int32_t VorlCore::FileSeek(int32_t pos) { return ASys.FileSeek_Sys(pos); }
