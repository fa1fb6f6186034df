// The single open file, the bulk buffer and the file API over the home folder.
#include <gtest/gtest.h>

#include "MyGame.h"
#include "TestSupport.h"

class Files : public ::testing::Test {
protected:
    // snprintf bounds the copy to the size of the home buffer, so a temporary path longer than the
    // buffer is cut instead of running past it.
    void SetUp() override { snprintf(ThisGame.home, sizeof ThisGame.home, "%s", dir.path().c_str()); }
    // The game holds a single open file, so closing it here keeps a test that fails midway from
    // leaving its file open for the next test.
    void TearDown() override { ThisGame.CloseFile(); }
    TempDir dir;
    // Captures what the file code prints, so tests can look for its error lines.
    LogCapture log;
};

TEST_F(Files, WritingIntoAnExistingFileUpdatesInPlace) {
    std::vector<unsigned char> old(100, 7);
    WriteBytesTo(dir.file("data.bin"), old);
    // Opening for writing does not truncate. The 100 old bytes stay, and only the first 10 are
    // overwritten in place.
    ASSERT_EQ(ThisGame.WriteFile("data.bin"), 1);
    ThisGame.WriteBytes("0123456789", 10);
    ThisGame.CloseFile();
    std::vector<unsigned char> now = ReadBytes(dir.file("data.bin"));
    ASSERT_EQ(now.size(), 100u);
    EXPECT_EQ(std::string(now.begin(), now.begin() + 10), "0123456789");
    // Bytes 10 and 99 still hold the old value 7, so the file was neither cut short nor padded.
    EXPECT_EQ(now[10], 7);
    EXPECT_EQ(now[99], 7);
}

TEST_F(Files, WritingCreatesAMissingFileAndSeeksWithin) {
    ASSERT_EQ(ThisGame.WriteFile("new.bin"), 1);
    // -2 goes out as four little-endian bytes, 254 255 255 255. With the 'A' that puts the
    // position at 5. FileSeek(1) then returns 0 on success, and the 'z' overwrites byte 1.
    ThisGame.WriteInt(-2);
    ThisGame.WriteByte('A');
    EXPECT_EQ(ThisGame.FilePos(), 5);
    EXPECT_EQ(ThisGame.FileSeek(1), 0);
    ThisGame.WriteByte('z');
    ThisGame.CloseFile();
    EXPECT_EQ(ReadBytes(dir.file("new.bin")), (std::vector<unsigned char>{254, 'z', 255, 255, 'A'}));
}

TEST_F(Files, IntegersAreLittleEndianAndReadBack) {
    ASSERT_EQ(ThisGame.WriteFile("ints.bin"), 1);
    // The values cover a negative number, zero, a carry into the second byte (256 is 0 1 0 0) and
    // both ends of the range that are tested.
    for (int32_t v : {-2, 0, 1, 256, INT32_MAX, INT32_MIN + 1}) ThisGame.WriteInt(v);
    ThisGame.CloseFile();
    ASSERT_EQ(ThisGame.ReadFile("ints.bin"), 1);
    for (int32_t v : {-2, 0, 1, 256, INT32_MAX, INT32_MIN + 1}) EXPECT_EQ(ThisGame.ReadInt(), v);
    // Past the last full integer, ReadInt gives kNoValue and ReadByte gives -1. Neither gives the
    // 0 that means no file is open.
    EXPECT_EQ(ThisGame.ReadInt(), kNoValue);
    EXPECT_EQ(ThisGame.ReadByte(), -1);
}

TEST_F(Files, ShortTailReadsAsNoValue) {
    WriteBytesTo(dir.file("short.bin"), {1, 2, 3});
    ASSERT_EQ(ThisGame.ReadFile("short.bin"), 1);
    // Three bytes cannot make a four-byte integer, so the short tail reads as kNoValue rather than
    // as a partly filled number.
    EXPECT_EQ(ThisGame.ReadInt(), kNoValue);
}

TEST_F(Files, EmptyFileAndNoFileResults) {
    WriteBytesTo(dir.file("empty.bin"), {});
    ASSERT_EQ(ThisGame.ReadFile("empty.bin"), 1);
    // An empty file that is open gives -1 at once. With no file open the same call gives 0, as the
    // next lines show.
    EXPECT_EQ(ThisGame.ReadByte(), -1);
    ThisGame.CloseFile();
    // No file open: reads give 0 and empty text, positions -1, writes nothing.
    EXPECT_EQ(ThisGame.ReadByte(), 0);
    EXPECT_EQ(ThisGame.ReadInt(), 0);
    EXPECT_EQ(ThisGame.ReadLine(), "");
    EXPECT_EQ(ThisGame.FilePos(), -1);
    EXPECT_EQ(ThisGame.FileSeek(0), -1);
    // With nothing open the write is dropped, and BulkWrite reports that 0 bytes were written.
    ThisGame.WriteInt(5);
    EXPECT_EQ(ThisGame.BulkWrite(), 0);
}

TEST_F(Files, MissingFileFailsWithItsLineAndLeavesNothingOpen) {
    // A failed open returns 0 and prints its own error line. ReadInt then gives 0 because no file
    // is left open.
    EXPECT_EQ(ThisGame.ReadFile("absent.bin"), 0);
    EXPECT_TRUE(log.contains("Error Reading File\n"));
    EXPECT_EQ(ThisGame.ReadInt(), 0);
    // A folder that does not exist makes the write open fail, with a different error line from the
    // read case.
    EXPECT_EQ(ThisGame.WriteFile("no/such/folder/x.bin"), 0);
    EXPECT_TRUE(log.contains("Error Writing File\n"));
}

TEST_F(Files, LinesDropOnlyTheTrailingLineFeed) {
    // Only the line feed is removed, so the CR of a CRLF stays. A last line with no line feed is
    // still returned, and reading past the end gives empty text.
    WriteTextTo(dir.file("lines.txt"), "abc\nde\r\nxyz");
    ASSERT_EQ(ThisGame.ReadFile("lines.txt"), 1);
    EXPECT_EQ(ThisGame.ReadLine(), "abc");
    EXPECT_EQ(ThisGame.ReadLine(), "de\r");
    EXPECT_EQ(ThisGame.ReadLine(), "xyz");
    EXPECT_EQ(ThisGame.ReadLine(), "");
}

TEST_F(Files, ReadStringUsesTheNextRingSlot) {
    WriteTextTo(dir.file("l.txt"), "one\ntwo\n");
    ASSERT_EQ(ThisGame.ReadFile("l.txt"), 1);
    // Starting the ring at 28, the first read fills slot 29 and returns its index. The next read
    // wraps to slot 0.
    TempstrUse = 28;
    EXPECT_EQ(ThisGame.ReadString(), 29);
    EXPECT_STREQ(ThisGame.Tempstr[29], "one");
    EXPECT_EQ(ThisGame.ReadString(), 0);
    EXPECT_STREQ(ThisGame.Tempstr[0], "two");
}

TEST_F(Files, WriteStringAddsALineFeedAndCutsLongText) {
    ASSERT_EQ(ThisGame.WriteFile("w.txt"), 1);
    ThisGame.WriteString("hello");
    // WriteString and WriteLine both append a line feed. The 2000 characters are cut to 1022 plus
    // the line feed, which is the 1023 counted below.
    ThisGame.WriteLine(std::string(2000, 'a'));
    // Writes with a count of zero or a negative count add nothing to the file.
    ThisGame.WriteBytes("x", 0);
    ThisGame.WriteBytes("x", -5);
    ThisGame.CloseFile();
    std::vector<unsigned char> b = ReadBytes(dir.file("w.txt"));
    ASSERT_EQ(b.size(), 6u + 1023u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 6), "hello\n");
    EXPECT_EQ(b.back(), '\n');
}

// The back end's own text buffer as the text: a line just read, and a
// formatted text, are written as they are.
TEST_F(Files, WriteStringTakesTheBackEndsOwnTextBuffer) {
    WriteTextTo(dir.file("in.txt"), "first line\n");
    ASSERT_EQ(ThisGame.ReadFile("in.txt"), 1);
    // ReadString_Sys hands back the back end's own buffer rather than a copy, and the next lines
    // write straight from that buffer.
    const char* line = ASys.ReadString_Sys();
    ASSERT_EQ(line, TempstrSys);
    ASSERT_EQ(ThisGame.WriteFile("out.txt"), 1);
    ASys.WriteString_Sys(line);
    // The "%s" passed as an argument is copied as text, not read as a second format, so the
    // written line holds a literal %s.
    ASys.WriteString_Sys(ASys.fstrSys("%d %s", 42, "%s"));
    // Formatted text over the limit is cut as WriteString cuts it, to 1022 characters before the
    // line feed.
    ASys.WriteString_Sys(ASys.fstrSys("%s", std::string(1500, 'b').c_str()));
    ThisGame.CloseFile();
    std::vector<unsigned char> b = ReadBytes(dir.file("out.txt"));
    const std::string want = "first line\n42 %s\n" + std::string(1022, 'b') + "\n";
    EXPECT_EQ(std::string(b.begin(), b.end()), want);
}

// BulkClear empties the buffer first. 5000 integers are offered, but only 4998 are kept: 4998 × 4
// = 19992 bytes.
TEST_F(Files, BulkBufferTakesAtMost4998Integers) {
    ASSERT_EQ(ThisGame.WriteFile("bulk.bin"), 1);
    ThisGame.BulkClear();
    for (int i = 0; i < 5000; i++) ThisGame.BulkInt(i);
    EXPECT_EQ(ThisGame.BulkWrite(), 19992);
    // A BulkWrite empties the buffer, so a second one writes nothing.
    EXPECT_EQ(ThisGame.BulkWrite(), 0);
    ThisGame.CloseFile();
    std::vector<unsigned char> b = ReadBytes(dir.file("bulk.bin"));
    ASSERT_EQ(b.size(), 19992u);
    // Byte 4 × 4997 is the low byte of the last integer kept, 4997. That shows the extra integers
    // were dropped from the end.
    EXPECT_EQ(b[4 * 4997], 4997 & 255);
}

TEST_F(Files, BulkBufferKeepsItsContentAcrossOpensAndWorksBeforeStartUp) {
    ThisGame.BulkClear();
    // The buffer is filled before any file is open and survives the open and close of a.bin.
    // 0x01020304 is later written little-endian as 4 3 2 1.
    ThisGame.BulkInt(0x01020304);
    ASSERT_EQ(ThisGame.WriteFile("a.bin"), 1);
    ThisGame.CloseFile();
    ASSERT_EQ(ThisGame.WriteFile("b.bin"), 1);
    EXPECT_EQ(ThisGame.BulkWrite(), 4);
    ThisGame.CloseFile();
    EXPECT_EQ(ReadBytes(dir.file("b.bin")), (std::vector<unsigned char>{4, 3, 2, 1}));
}

TEST_F(Files, OpeningAnotherFileClosesTheFirst) {
    ASSERT_EQ(ThisGame.WriteFile("first.bin"), 1);
    ThisGame.WriteInt(1);
    // Opening second.bin closes first.bin, so each file ends with exactly its own four bytes.
    ASSERT_EQ(ThisGame.WriteFile("second.bin"), 1);
    ThisGame.WriteInt(2);
    ThisGame.CloseFile();
    EXPECT_EQ(FileSize(dir.file("first.bin")), 4);
    EXPECT_EQ(FileSize(dir.file("second.bin")), 4);
}

TEST(FileApi, HomeDotNamesTheCurrentFolder) {
    // This test uses no fixture, so it sets the home folder itself.
    snprintf(ThisGame.home, sizeof ThisGame.home, ".");
    EXPECT_STREQ(ThisGame.fstr("%s/%s", ThisGame.home, "Settings.sav"), "./Settings.sav");
}
