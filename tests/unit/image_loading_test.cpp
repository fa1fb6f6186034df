// Loading pictures and fonts by name from the data folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ImageFixtures.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Each test gets a fresh temporary folder as the game's home and game number 575, so a name passed
// to the loader resolves under <tmp>/Data/575. All slots start unloaded (-1) and slot 0 as the
// current font.
class LoadByName : public ::testing::Test {
protected:
    void SetUp() override {
        for (int32_t& f : ASys.iFrames) f = -1;
        ASys.VirtualWidth = 800.0f;
        ASys.FontImage = 0;
        // The "%s" format copies the path literally, and snprintf cuts it to fit home.
        snprintf(ThisGame.home, sizeof ThisGame.home, "%s", dir.path().c_str());
        ThisGame.GameNum = 575;
        MakeFolder("Data");
        MakeFolder("Data/575");
    }
    void MakeFolder(const std::string& rel) { mkdir(dir.file(rel).c_str(), 0755); }
    // A 64 x 64 picture at <home>/Data/575/<rel>.
    void Picture(const std::string& rel) {
        ASSERT_TRUE(WriteFlatPng(dir.file("Data/575/" + rel), 64, 64, Rgba{9, 8, 7, 255}));
    }
    TempDir dir;
};

// One row of the path table: the name LoadImg receives, the file that must exist for the load to
// succeed, and how the name is echoed in the log.
struct NameCase {
    const char* name;      // as the game passes it
    const char* file;      // the file it must find under Data/575
    const char* logged;    // the name in the log line
};

class PathRule : public LoadByName, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PathRule, FindsTheFile) {
    const NameCase& c = GetParam();
    // The folder is made for every row, so the backslash rows have a place for their file.
    MakeFolder("Data/575/sprites");
    Picture(c.file);
    LogCapture log;
    // A 64x64 picture with cell 64 gives exactly one frame, so iFrames[12] == 1 shows the file was
    // found and decoded.
    ThisGame.LoadImg(12, c.name, 64);
    EXPECT_EQ(ASys.iFrames[12], 1) << log.text();
    EXPECT_TRUE(log.contains(std::string("> Load Image : ") + c.logged + " \n")) << log.text();
}

// The rows show the rule. A name ending in .png, .Png or .PNG is used as it is. Any other ending,
// including the mixed case .pNg, gets ".png" appended, so "hero.jpg" looks for hero.jpg.png.
// Backslashes become forward slashes for both the lookup and the log. A bare "png" counts as a
// name, not an extension.
INSTANTIATE_TEST_SUITE_P(Table, PathRule,
                         ::testing::Values(NameCase{"gfx", "gfx.png", "gfx"},
                                           NameCase{"gfx.png", "gfx.png", "gfx.png"},
                                           NameCase{"gfx.Png", "gfx.Png", "gfx.Png"},
                                           NameCase{"gfx.PNG", "gfx.PNG", "gfx.PNG"},
                                           NameCase{"hero.jpg", "hero.jpg.png", "hero.jpg"},
                                           NameCase{"gfx.pNg", "gfx.pNg.png", "gfx.pNg"},
                                           NameCase{"sprites\\hero.PNG", "sprites/hero.PNG", "sprites/hero.PNG"},
                                           NameCase{"sprites\\hero", "sprites/hero.png", "sprites/hero"},
                                           NameCase{"png", "png.png", "png"}));

// Only hero.jpg exists, so the lookup of hero.jpg.png fails in the decoder, the log gets OMGERRORZ
// and the slot stays -1.
TEST_F(LoadByName, ANameWithoutItsExtensionIsNotFoundUnderTheBareName) {
    Picture("hero.jpg");   // the loader looks for hero.jpg.png
    LogCapture log;
    ThisGame.LoadImg(12, "hero.jpg", 64);
    EXPECT_EQ(ASys.iFrames[12], -1);
    EXPECT_TRUE(log.contains("OMGERRORZ"));
}

TEST_F(LoadByName, LoadImgFullIsTheSame) {
    Picture("a.png");
    // Cell 32 on a 64x64 picture gives a 2 x 2 sheet, hence 4 frames.
    ThisGame.LoadImgFull(3, "a", 32);
    EXPECT_EQ(ASys.iFrames[3], 4);
}

// Each refused cell must leave the slot unloaded and allocate no pixel buffer.
TEST_F(LoadByName, CellBelowOneIsRefusedWithoutAHugeTexture) {
    Picture("a.png");
    for (int cell : {0, -1, -64}) {
        ThisGame.LoadImg(3, "a", cell);
        EXPECT_EQ(ASys.iFrames[3], -1) << cell;
        EXPECT_TRUE(Image[3].empty());
    }
}

// A font always uses cell 32 (64x64 gives 4 frames) and logs under its own label. A missing font
// still becomes the current font while its slot stays -1.
TEST_F(LoadByName, FontBecomesTheCurrentFontEvenWhenMissing) {
    Picture("font.png");
    LogCapture log;
    ThisGame.LoadFont(20, "font");
    EXPECT_EQ(ASys.FontImage, 20);
    EXPECT_EQ(ASys.iFramesSquare[20], 32);
    EXPECT_EQ(ASys.iFrames[20], 4);
    EXPECT_TRUE(log.contains("> Load Font  : font \n")) << log.text();
    EXPECT_FALSE(log.contains("Load Image"));
    ThisGame.LoadFont(21, "nothing");
    EXPECT_EQ(ASys.FontImage, 21);
    EXPECT_EQ(ASys.iFrames[21], -1);
    ThisGame.SetFont(20);
    EXPECT_EQ(ASys.FontImage, 20);
}

// The percent signs must reach the log literally. No such file exists, so the slot stays -1.
TEST_F(LoadByName, NamesAreNeverFormats) {
    LogCapture log;
    ThisGame.LoadImg(3, "%s%n%x", 32);
    EXPECT_TRUE(log.contains("Load Image : %s%n%x \n")) << log.text();
    EXPECT_EQ(ASys.iFrames[3], -1);
}

// A 17000-character name is refused and logged as "too long".
TEST_F(LoadByName, APathTooLongForTheRingIsNotLoaded) {
    LogCapture log;
    ThisGame.LoadImg(3, std::string(17000, 'a'), 32);
    EXPECT_EQ(ASys.iFrames[3], -1);
    EXPECT_TRUE(log.contains("too long"));
}

// Slot 100 is one past the last slot.
TEST_F(LoadByName, OutOfRangeSlotSaysSo) {
    Picture("a.png");
    LogCapture log;
    ThisGame.LoadImg(100, "a", 64);
    EXPECT_TRUE(log.contains("Image number out of bounds"));
    EXPECT_EQ(ASys.iFrames[100], -1);
}

}  // namespace
