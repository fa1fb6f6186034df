// The ring of 30 temporary strings that text-returning calls format into,
// and the framework's logging calls.
#include "VorlCore.h"

#include <cstdarg>
#include <cstring>

int32_t TempstrUse = 0;

// Advances the ring and formats into the new slot (at most 16,383 characters).
__attribute__((format(printf, 2, 0)))
static char* FormatIntoRing(VorlCore* core, const char* fmt, va_list ap) {
    TempstrUse = (TempstrUse + 1) % 30;
    char* slot = core->Tempstr[TempstrUse];
    memset(slot, 0, 1023);
    vsnprintf(slot, sizeof core->Tempstr[0], fmt, ap);
    return slot;
}

char* VorlCore::fstr(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    char* slot = FormatIntoRing(this, fmt, ap);
    va_end(ap);
    return slot;
}

void VorlCore::tstr(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    FormatIntoRing(this, fmt, ap);
    va_end(ap);
}

int32_t VorlCore::Print(const char* msg) {
    ASys.Debuglog(msg);
    return 1;
}

int32_t VorlCore::Debuglog(const char* msg) { return Print(msg); }
int32_t VorlCore::DebugLog(const char* msg) { return Print(msg); }
int32_t VorlCore::Debug(const char* msg) { return Print(msg); }

std::string VorlCore::MyName() { return ASys.SystemUsername(); }
