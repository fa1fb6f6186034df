// The draw queue that every drawing call appends to, the snapshot of the draw
// state each record carries, and the hand-over into the render copy.
#include "VorlSys.h"

#include <cstring>

double DrawR[kRenderCopyRecords * kDrawRecordDoubles];
int32_t DrawToRT = 0;

// The one way a record gets into the queue. On a full queue nothing is
// reserved and nothing changes, so no producer can write past the queue.
int VorlSys::ReserveRecord() {
    if (DrawTo < 0 || DrawTo >= kDrawQueueRecords) return -1;
    const int base = DrawTo * kDrawRecordDoubles;
    DrawTo += 1;
    return base;
}

void Getdef(int base) {
    if (base < 0 || base > (kDrawQueueRecords - 1) * kDrawRecordDoubles) return;
    double* rec = ASys.Draw + base;
    const float* set = ASys.DrawSet;
    for (int i = 0; i <= 10; i++) rec[10 + i] = set[i];   // both colours, rotation, line, spare
    rec[21] = set[DS_Depth];
    rec[22] = set[DS_Depth + 1];
    rec[23] = set[13];
    rec[24] = set[14];
    rec[25] = set[15];
}

void VorlSys::RenderBuffer() {
    int32_t n = DrawTo;
    if (n < 0) n = 0;
    if (n > kDrawQueueRecords) n = kDrawQueueRecords;
    DrawToRT = n;
    memcpy(DrawR, Draw, sizeof(double) * static_cast<size_t>(n) * kDrawRecordDoubles);
}
