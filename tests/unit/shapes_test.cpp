// The drawing calls: the record each one queues, as tables of cases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Every test starts from PrepareDrawing on ThisGame; the expected positions below assume the
// centre of (400, 300) that the tables imply, and PortraitCanvasMovesTheCentre shows that this
// centre is taken from rw2 and rh2.
class Shapes : public ::testing::Test {
protected:
    void SetUp() override { PrepareDrawing(ThisGame); }
};

// One table row holds the call to make, the kind expected in slot 0, and the values expected from
// slot 1 on. Slots past the end of geometry are not checked.
struct RecordCase {
    std::string name;
    std::function<void()> draw;
    double kind;
    std::vector<double> geometry;   // slots 1.. onwards
};

// Expects exactly one record with the kind and the geometry slots.
static void ExpectOneRecord(const RecordCase& c) {
    // Resetting the queue index puts the one record at index 0, whatever an earlier case queued.
    ASys.DrawTo = 0;
    c.draw();
    // ASSERT returns from this helper when the count is wrong, so the slot checks never run
    // against a record the call did not write.
    ASSERT_EQ(ASys.DrawTo, 1) << c.name;
    const double* rec = QueuedRecord(0);
    EXPECT_EQ(rec[0], c.kind) << c.name;
    for (size_t i = 0; i < c.geometry.size(); i++)
        EXPECT_NEAR(rec[1 + i], c.geometry[i], 1e-3) << c.name << " slot " << 1 + i;
}

TEST_F(Shapes, CentredShapesStoreCentreWidthAndNegatedHeight) {
    // Positions are stored relative to the centre, with y as given and height negated: Rect(100,
    // 50, 10, 20) gives 100-400 = -300, 50-300 = -250, 10, -20. The _UL forms take a corner, so
    // Rect_UL(0, 0, 10, 20) centres at 0+5-400 = -395 and 0+10-300 = -290. A radius doubles into
    // both sizes (Oval 5 gives 10, -10; Fan 7 gives 14, -14), and Quad and FullTri corners are
    // only shifted. A Line becomes a quad offset by half the thickness on each side: thickness 2
    // along x gives y of +1 and -1.
    const std::vector<RecordCase> cases = {
        {"Rect", [] { ThisGame.Rect(100, 50, 10, 20); }, KindRect, {-300, -250, 10, -20}},
        {"Rect size", [] { ThisGame.Rect(400, 300, 6); }, KindRect, {0, 0, 6, -6}},
        {"Plot", [] { ThisGame.Plot(401, 302); }, KindRect, {1, 2, 1, -1}},
        {"Rect_UL", [] { ThisGame.Rect_UL(0, 0, 10, 20); }, KindRect, {-395, -290, 10, -20}},
        {"Rect_UL size", [] { ThisGame.Rect_UL(0, 0, 10); }, KindRect, {-395, -295, 10, -10}},
        {"Oval", [] { ThisGame.Oval(100, 50, 10, 20); }, KindOval, {-300, -250, 10, -20}},
        {"Oval radius", [] { ThisGame.Oval(0, 0, 5); }, KindOval, {-400, -300, 10, -10}},
        {"Circle", [] { ThisGame.Circle(0, 0, 5); }, KindOval, {-400, -300, 10, -10}},
        {"Circle w h", [] { ThisGame.Circle(0, 0, 4, 6); }, KindOval, {-400, -300, 4, -6}},
        {"Oval_UL", [] { ThisGame.Oval_UL(0, 0, 10, 20); }, KindOval, {-395, -290, 10, -20}},
        {"Oval_UL radius", [] { ThisGame.Oval_UL(0, 0, 5); }, KindOval, {-395, -295, 10, -10}},
        {"Circle_UL", [] { ThisGame.Circle_UL(0, 0, 5); }, KindOval, {-395, -295, 10, -10}},
        {"Fan", [] { ThisGame.Fan(400, 300, 7); }, KindFan, {0, 0, 14, -14}},
        {"Quad", [] { ThisGame.Quad(1, 2, 3, 4, 5, 6, 7, 8); }, KindQuad,
         {-399, -298, -397, -296, -395, -294, -393, -292}},
        {"FullTri", [] { ThisGame.FullTri(1, 2, 3, 4, 5, 6); }, KindTri, {-399, -298, -397, -296, -395, -294}},
        {"Tri", [] { ThisGame.Tri(500, 400, 10, 20); }, KindTri, {100, 80, 108.660, 110, 91.340, 110}},
        {"Tri_Fix", [] { ThisGame.Tri_Fix(500, 400, 10, 20, 1); }, KindTri, {100, 90, 108.660, 120, 91.340, 120}},
        {"Line", [] { ThisGame.SetLineThickness(2); ThisGame.Line(400, 300, 410, 300); }, KindQuad,
         {0, 1, 10, 1, 10, -1, 0, -1}},
        {"Line down", [] { ThisGame.SetLineThickness(4); ThisGame.Line(400, 300, 400, 310); }, KindQuad,
         {-2, 0, -2, 10, 2, 10, 2, 0}},
    };
    // Each case calls ResetDraw first, and each Line case sets its own thickness inside its
    // lambda, so no result depends on the row before it.
    for (const RecordCase& c : cases) {
        ThisGame.ResetDraw();
        ExpectOneRecord(c);
    }
}

TEST_F(Shapes, SizeScalesShapesButNotFreeCorners) {
    ThisGame.SetSize(2);
    ThisGame.Rect(400, 300, 10, 20);
    ThisGame.Quad(400, 300, 410, 300, 410, 310, 400, 310);
    ThisGame.SetSize(1, 3);
    ThisGame.Oval(400, 300, 10, 10);
    // Size 2 doubles the rect to 20 and -40, and SetSize(1, 3) scales only the oval's height, from
    // 10 to -30. The Quad's free corners in slots 3 and 6 (410-400 and 310-300) stay at 10.
    EXPECT_NEAR(QueuedRecord(0)[3], 20, 1e-4);
    EXPECT_NEAR(QueuedRecord(0)[4], -40, 1e-4);
    EXPECT_NEAR(QueuedRecord(1)[3], 10, 1e-4);
    EXPECT_NEAR(QueuedRecord(1)[6], 10, 1e-4);
    EXPECT_NEAR(QueuedRecord(2)[3], 10, 1e-4);
    EXPECT_NEAR(QueuedRecord(2)[4], -30, 1e-4);
}

TEST_F(Shapes, RotationTurnsTriangleButNotLines) {
    ThisGame.SetRot(90);
    ThisGame.SetLineThickness(2);
    ThisGame.Tri(400, 300, 10, 20);
    ThisGame.Line(400, 300, 410, 300);
    // Corner 0 now points right: w across from the centre.
    EXPECT_NEAR(QueuedRecord(0)[1], 10, 1e-3);
    EXPECT_NEAR(QueuedRecord(0)[2], 0, 1e-3);
    // The line's quad is not turned: slot 2 keeps the +1 half-thickness offset it has with no
    // rotation.
    EXPECT_NEAR(QueuedRecord(1)[2], 1, 1e-3);
    EXPECT_EQ(QueuedRecord(1)[18], 90);   // carried, but the renderer ignores it for quads
}

TEST_F(Shapes, EveryRecordCarriesTheStateSnapshot) {
    ThisGame.SetGradient(1, 2, 3, 1, 4, 5, 6, 0.5f);
    ThisGame.SetRot(12);
    ThisGame.SetLineThickness(3);
    ThisGame.SetDepth(0.1f, 0.2f);
    ThisGame.Rect(0, 0, 1);
    const double* rec = QueuedRecord(0);
    // Slots 10 to 25 hold the state: the second colour's alpha 0.5 as 0.5 x 255 = 127.5 and its
    // RGB 4, 5, 6, then alpha 1 as 255 and RGB 1, 2, 3, then rotation 12, half the thickness (3
    // gives 1.5), a zero, and the two depth values.
    const double want[16] = {127.5, 4, 5, 6, 255, 1, 2, 3, 12, 1.5, 0, 0.1f, 0.2f, 0, 0, 0};
    for (int i = 0; i < 16; i++) EXPECT_NEAR(rec[10 + i], want[i], 1e-6) << "slot " << 10 + i;
}

TEST_F(Shapes, PortraitCanvasMovesTheCentre) {
    // With the centre moved to (256, 341), a rect drawn at that point lands at 0, 0.
    rw2 = 256;
    rh2 = 341;
    ThisGame.Rect(256, 341, 2);
    EXPECT_EQ(QueuedRecord(0)[1], 0);
    EXPECT_EQ(QueuedRecord(0)[2], 0);
}

TEST_F(Shapes, ImageRecordsCarrySlotFrameAndImageFactors) {
    // A non-zero iFrames entry lets slot 4 draw, while slot 7, left unset in the later tests,
    // queues nothing.
    ASys.iFrames[4] = 10;
    ASys.VirtualScale = 1.5625f;
    ThisGame.SetSize(2);
    ThisGame.DrawImg(4, 410, 320, 7);
    ThisGame.DrawImg(4, 400, 300);
    ThisGame.DrawBlur(4, 400, 300, 3);
    ThisGame.DrawBlur(4, 400, 300);
    ThisGame.QuadImg(4, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    ASSERT_EQ(ASys.DrawTo, 5);
    const double* img = QueuedRecord(0);
    EXPECT_EQ(img[0], KindImage);
    // Slots 1 and 2 are 410-400 and 320-300. The 1250 and -1250 in slots 3 and 4 equal 400 x size
    // 2 x VirtualScale 1.5625.
    EXPECT_EQ(img[1], 10);
    EXPECT_EQ(img[2], 20);
    EXPECT_NEAR(img[3], 1250, 1e-3);
    EXPECT_NEAR(img[4], -1250, 1e-3);
    // The trailing argument 7 shows in both slot 27 and slot 29, and slot 28 holds the image slot.
    // The forms without that argument leave slot 29 at 0, and DrawBlur's 3 lands there too.
    EXPECT_EQ(img[27], 7);
    EXPECT_EQ(img[28], 4);
    EXPECT_EQ(img[29], 7);
    EXPECT_EQ(QueuedRecord(1)[29], 0);
    EXPECT_EQ(QueuedRecord(2)[0], KindImageBlur);
    EXPECT_NEAR(QueuedRecord(2)[4], -1250, 1e-3);
    EXPECT_EQ(QueuedRecord(2)[29], 3);
    EXPECT_EQ(QueuedRecord(3)[29], 0);
    const double* quad = QueuedRecord(4);
    EXPECT_EQ(quad[0], KindQuadImage);
    // Corners shift the same way as Quad's: 1 gives -399 and 8 gives 8-300 = -292. The tenth
    // argument, 9, goes in slot 29.
    EXPECT_EQ(quad[1], -399);
    EXPECT_EQ(quad[8], -292);
    EXPECT_EQ(quad[28], 4);
    EXPECT_EQ(quad[29], 9);
}

TEST_F(Shapes, UnloadedOrOutOfRangeSlotsQueueNothing) {
    LogCapture log;
    // Slot 7 is in range but never loaded; -1 and -4 fall below the range, and 105 and 1000 fall
    // above it.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"DrawImg unloaded", [] { ThisGame.DrawImg(7, 1, 1); }},
        {"DrawImg below", [] { ThisGame.DrawImg(-1, 1, 1); }},
        {"DrawImg above", [] { ThisGame.DrawImg(105, 1, 1, 0, 0.5f); }},
        {"DrawBlur below", [] { ThisGame.DrawBlur(-4, 1, 1); }},
        {"DrawBlur above", [] { ThisGame.DrawBlur(1000, 1, 1, 2); }},
        {"QuadImg above", [] { ThisGame.QuadImg(105, 0, 0, 0, 0, 0, 0, 0, 0, 0); }},
    };
    for (const auto& c : calls) {
        c.second();
        EXPECT_EQ(ASys.DrawTo, 0) << c.first;
    }
    EXPECT_EQ(log.text(), "");
}

TEST_F(Shapes, MissingImagesAreLoggedByBlurQuadImageAndBuffer) {
    LogCapture log;
    // Unlike DrawImg, DrawBlur and QuadImg log an unloaded in-range slot, and DrawBuffer logs when
    // no grab is held.
    ThisGame.DrawBlur(7, 1, 1);
    ThisGame.QuadImg(8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ThisGame.DrawBuffer();
    EXPECT_EQ(ASys.DrawTo, 0);
    std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("> Missing Image 7"), std::string::npos);
    EXPECT_NE(lines[1].find("> Missing Image 8"), std::string::npos);
    EXPECT_NE(lines[2].find("> Previous Buffer Missing"), std::string::npos);
}

TEST_F(Shapes, DrawBufferFillsTheCanvasFromTheGrab) {
    // A non-zero iFrames[102] stands for a held grab; without it, DrawBuffer only logs, as the
    // previous test shows.
    ASys.iFrames[102] = 1;
    ASys.Draw[27] = -5;
    ThisGame.DrawBuffer();
    ASSERT_EQ(ASys.DrawTo, 1);
    const double* rec = QueuedRecord(0);
    EXPECT_EQ(rec[0], KindImage);
    EXPECT_EQ(rec[1], 0);
    EXPECT_EQ(rec[2], 0);
    EXPECT_FLOAT_EQ(rec[3], 400);
    EXPECT_FLOAT_EQ(rec[4], -400);
    EXPECT_EQ(rec[27], -5);   // not written by the grab form
    EXPECT_EQ(rec[28], 102);
    EXPECT_EQ(rec[29], 0);
}

}  // namespace
