// The draw queue: reserving records, the state snapshot, the full-queue rule
// and the hand-over into the render copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "MyGame.h"

namespace {

// Each test runs PrepareDrawing on the shared game first, so the queue count starts at zero, as
// the first test shows.
class DrawQueue : public ::testing::Test {
protected:
    void SetUp() override { PrepareDrawing(ThisGame); }
};

TEST_F(DrawQueue, ReserveHandsOutConsecutiveRecordBases) {
    // ReserveRecord returns the base index of the next record in Draw, at 30 doubles per record,
    // and raises DrawTo by one: records 0, 1 and 2 start at 0, 30 and 60.
    EXPECT_EQ(ASys.ReserveRecord(), 0);
    EXPECT_EQ(ASys.ReserveRecord(), 30);
    EXPECT_EQ(ASys.ReserveRecord(), 60);
    EXPECT_EQ(ASys.DrawTo, 3);
}

TEST_F(DrawQueue, ReserveOnAFullQueueRefusesAndChangesNothing) {
    // With one record left, the reserve returns its base and fills the queue; the next reserve
    // returns -1 and leaves DrawTo at the limit.
    ASys.DrawTo = kDrawQueueRecords - 1;
    EXPECT_EQ(ASys.ReserveRecord(), (kDrawQueueRecords - 1) * kDrawRecordDoubles);
    EXPECT_EQ(ASys.DrawTo, kDrawQueueRecords);
    EXPECT_EQ(ASys.ReserveRecord(), -1);
    EXPECT_EQ(ASys.DrawTo, kDrawQueueRecords);
}

TEST_F(DrawQueue, GetdefCopiesTheSnapshotInItsOrder) {
    // Each DrawSet entry holds 100 plus its index, so every copied value shows which snapshot slot
    // it came from.
    for (int i = 0; i < 50; i++) ASys.DrawSet[i] = static_cast<float>(100 + i);
    ASys.Draw[30 + 26] = -7;   // not part of the snapshot
    // Getdef fills record 1 (base 30): slots 10 to 20 from DrawSet 0 to 10, slots 21 and 22 from
    // 31 and 32, slots 23 to 25 from 13 to 15, and it leaves slot 26 as it was.
    Getdef(30);
    const double* rec = QueuedRecord(1);
    for (int i = 0; i <= 10; i++) EXPECT_EQ(rec[10 + i], 100 + i) << "slot " << 10 + i;
    EXPECT_EQ(rec[21], 131);
    EXPECT_EQ(rec[22], 132);
    EXPECT_EQ(rec[23], 113);
    EXPECT_EQ(rec[24], 114);
    EXPECT_EQ(rec[25], 115);
    EXPECT_EQ(rec[26], -7);
}

TEST_F(DrawQueue, RenderBufferCopiesExactlyTheQueuedRecords) {
    ThisGame.Rect(10, 20, 5, 5);
    ThisGame.Oval(30, 40, 6, 6);
    // A value just past the two queued records shows that the hand-over copies only DrawTo records
    // into DrawR.
    DrawR[2 * kDrawRecordDoubles] = 99;   // beyond the count: left alone
    ASys.RenderBuffer();
    EXPECT_EQ(DrawToRT, 2);
    for (int i = 0; i < 2 * kDrawRecordDoubles; i++) EXPECT_EQ(DrawR[i], ASys.Draw[i]);
    EXPECT_EQ(DrawR[2 * kDrawRecordDoubles], 99);
}

TEST_F(DrawQueue, EmptyUpdateHandsOverAnEmptyCopy) {
    ThisGame.Rect(10, 20, 5, 5);
    ASys.RenderBuffer();
    // An update that queued nothing still hands over, and the render count drops to zero.
    ASys.DrawTo = 0;
    ASys.RenderBuffer();
    EXPECT_EQ(DrawToRT, 0);
}

TEST_F(DrawQueue, BlendChangeIsQueuedOnlyWhenTheModeChanges) {
    // SetBlend queues a record only when the mode differs from CurBlend; that record holds
    // KindBlend in slot 0 and the mode in slot 1.
    ThisGame.SetBlend(BlendAlpha);   // already in force after a hand-over
    EXPECT_EQ(ASys.DrawTo, 0);
    ThisGame.SetBlend(BlendAdd);
    ThisGame.SetBlend(BlendAdd);
    ASSERT_EQ(ASys.DrawTo, 1);
    EXPECT_EQ(QueuedRecord(0)[0], KindBlend);
    EXPECT_EQ(QueuedRecord(0)[1], BlendAdd);
    EXPECT_EQ(ASys.CurBlend, BlendAdd);
    ThisGame.SetBlend(BlendAlpha);
    EXPECT_EQ(ASys.DrawTo, 2);
}

TEST_F(DrawQueue, BufferGameEmptiesTheQueueAndRestoresAlphaBlending) {
    ThisGame.DebugMode = 0;
    ThisGame.SetBlend(BlendSoftAdd);
    ThisGame.Rect(1, 1, 1);
    // With DebugMode 0, BufferGame hands over both records (the blend change and the rect),
    // empties the queue and puts CurBlend back to alpha. A later SetBlend(BlendAlpha) therefore
    // queues nothing.
    ThisGame.BufferGame();
    EXPECT_EQ(DrawToRT, 2);
    EXPECT_EQ(ASys.DrawTo, 0);
    EXPECT_EQ(ASys.CurBlend, BlendAlpha);
    ThisGame.SetBlend(BlendAlpha);
    EXPECT_EQ(ASys.DrawTo, 0);
    ThisGame.SetBlend(BlendAdd);
    EXPECT_EQ(ASys.DrawTo, 1);
}

// Every producer follows the one full-queue rule: nothing appended, the queue
// and its count untouched, the blend mode in force unchanged.
TEST_F(DrawQueue, EveryProducerAppendsNothingOnAFullQueue) {
    // Slot 3 is the image slot used by DrawImg, DrawBlur and QuadImg below; its iFrames entry is
    // set before the queue is filled.
    ASys.iFrames[3] = 4;
    ASys.iFrames[102] = 1;
    const std::vector<std::pair<std::string, std::function<void()>>> producers = {
        {"Rect", [] { ThisGame.Rect(1, 2, 3, 4); }},
        {"Plot", [] { ThisGame.Plot(1, 2); }},
        {"Rect_UL", [] { ThisGame.Rect_UL(1, 2, 3); }},
        {"Oval", [] { ThisGame.Oval(1, 2, 3, 4); }},
        {"Circle", [] { ThisGame.Circle(1, 2, 3); }},
        {"Fan", [] { ThisGame.Fan(1, 2, 3); }},
        {"Quad", [] { ThisGame.Quad(1, 2, 3, 4, 5, 6, 7, 8); }},
        {"FullTri", [] { ThisGame.FullTri(1, 2, 3, 4, 5, 6); }},
        {"Tri", [] { ThisGame.Tri(1, 2, 3, 4); }},
        {"Tri_Fix", [] { ThisGame.Tri_Fix(1, 2, 3, 4, 1); }},
        {"Line", [] { ThisGame.Line(1, 2, 3, 4); }},
        {"DrawImg", [] { ThisGame.DrawImg(3, 1, 2, 1); }},
        {"DrawBlur", [] { ThisGame.DrawBlur(3, 1, 2, 1); }},
        {"QuadImg", [] { ThisGame.QuadImg(3, 1, 2, 3, 4, 5, 6, 7, 8, 0); }},
        {"DrawBuffer", [] { ThisGame.DrawBuffer(); }},
        {"CLSGradient", [] { ThisGame.CLSGradient(1, 2, 3, 1, 4, 5, 6, 1); }},
        {"SetBlend", [] { ThisGame.SetBlend(BlendAdd); }},
    };
    // The snapshot covers the whole queue plus 20 doubles past its end, so a write beyond the last
    // record would also be caught.
    std::vector<double> before(ASys.Draw, ASys.Draw + kDrawQueueRecords * kDrawRecordDoubles + 20);
    // The queue is marked full without writing any records.
    ASys.DrawTo = kDrawQueueRecords;
    for (const auto& p : producers) {
        p.second();
        EXPECT_EQ(ASys.DrawTo, kDrawQueueRecords) << p.first;
        // Even the SetBlend producer must leave CurBlend unchanged when it cannot queue its
        // record.
        EXPECT_EQ(ASys.CurBlend, BlendAlpha) << p.first;
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), ASys.Draw)) << "queue changed";
    // After the hand-over the queue accepts records again.
    ThisGame.DebugMode = 0;
    ThisGame.BufferGame();
    // The full count of records is handed over, and the queue then starts again from record 0.
    EXPECT_EQ(DrawToRT, kDrawQueueRecords);
    ThisGame.Rect(1, 2, 3, 4);
    EXPECT_EQ(ASys.DrawTo, 1);
}

}  // namespace
