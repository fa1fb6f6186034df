// Launch with no window: the defaults it sets, the save it arms, and the
// quit at once through the quit flag, with the pending save finished.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "MyGame.h"
#include "TestSupport.h"

namespace {

// No display: the window cannot be made.
struct HeadlessLaunch : ::testing::Test {
    TempDir home;
    LogCapture log;
    void SetUp() override {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        std::string path = home.file("torvane");
        ThisGame.Launch(path.c_str());
    }
};

TEST_F(HeadlessLaunch, ANoWindowRunQuitsAtOnceAndStillWritesItsSave) {
    EXPECT_EQ(ThisGame.GameBreak, 1);
    EXPECT_TRUE(log.contains("No window: quitting"));
    EXPECT_TRUE(log.contains("Farewell happy gamer"));
    EXPECT_EQ(ThisGame.SaveStep, 0);
    EXPECT_EQ(FileSize(home.file("Settings.sav")), 4496);
    EXPECT_TRUE(FileExists(home.file(ThisGame.SaveFileName())));
    // The loader never ran: the loop quit before its first update.
    EXPECT_EQ(ThisGame.LoadTo, 1);
}

TEST_F(HeadlessLaunch, SetsTheLaunchValues) {
    EXPECT_STREQ(ThisGame.home, home.path().c_str());
    EXPECT_EQ(ThisGame.GameNum, 575);
    EXPECT_STREQ(ThisGame.GameTitle, "Torvane 2018");
    EXPECT_EQ(ThisGame.ThemeCount, 14);
    EXPECT_EQ(ThisGame.CurPackSet, PackSetNone);
    EXPECT_EQ(ThisGame.CurPack, -1);
    EXPECT_EQ(ThisGame.CurLevel, 0);
    EXPECT_EQ(ThisGame.LevelEdited, 0);
    EXPECT_EQ(ThisGame.GameMode, ModeMenu);
    EXPECT_EQ(ThisGame.SubMode, SubModeNone);
    EXPECT_EQ(ThisGame.MenuStage, 0);
    EXPECT_EQ(ThisGame.MenuPage, PageNone);
    EXPECT_FLOAT_EQ(ThisGame.LogoScale, 1.0f);
    EXPECT_EQ(ThisGame.NextUpdate, 0);
    EXPECT_EQ(ThisGame.NextRender, 0);
    EXPECT_EQ(ThisGame.DebugMode, 0);   // from the statistics setting, not the framework's default
}

TEST_F(HeadlessLaunch, GivesTheSettingsTheirDefaultsWhenNoFilesExist) {
    for (int s = 0; s < 100; s++) {
        if (s == SfxVolumeSetting || s == MusicVolumeSetting || s == InvertYSetting) continue;
        if (s >= UserId && s <= UserIdCheck) continue;   // a fresh user id is made
        EXPECT_EQ(ThisGame.Settings[s], 0) << "slot " << s;
    }
    EXPECT_EQ(ThisGame.Settings[SfxVolumeSetting], 7);
    EXPECT_EQ(ThisGame.Settings[MusicVolumeSetting], 7);
    EXPECT_EQ(ThisGame.Settings[InvertYSetting], 1);
    EXPECT_EQ(ThisGame.Settings[SaveFileTag], 2);
}

TEST_F(HeadlessLaunch, SetsAKeywordOf45PrintableCharacters) {
    ASSERT_EQ(strlen(ThisGame.GameKey), 45u);
    for (const char* p = ThisGame.GameKey; *p; p++) EXPECT_TRUE(*p >= 33 && *p <= 126) << *p;
}

TEST_F(HeadlessLaunch, PutsTheEndingVerseInItsLayout) {
    const char* t = ThisGame.EndingText;
    ASSERT_EQ(strlen(t), 265u);
    EXPECT_EQ(t[0], '\t');
    for (int line = 0; line < 6; line++) EXPECT_EQ(t[1 + 34 * line + 33], '|') << line;
    EXPECT_EQ(std::string(t + 205 + 20, 4), "    ");
    EXPECT_EQ(t[264], '[');
    EXPECT_EQ(strchr(t, '[') - t, 264);
}

TEST(LaunchSettings, ReadFilesReplaceTheDefaults) {
    TempDir home;
    // A first run writes the files; a second run reads them back.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string path = home.file("torvane");
    ThisGame.Launch(path.c_str());
    ThisGame.Settings[SfxVolumeSetting] = 2;
    ThisGame.Settings[DebugStatsSetting] = 1;
    ThisGame.Save();
    ThisGame.FinishSave();
    ThisGame.Launch(path.c_str());
    EXPECT_EQ(ThisGame.Settings[SfxVolumeSetting], 2);
    EXPECT_EQ(ThisGame.DebugMode, 1);
}

}  // namespace
