// Local date and time as fields and fixed texts.
#include <gtest/gtest.h>

#include "MyGame.h"
#include "TestSupport.h"

TEST(DateTime, TextsFromAFixedTime) {
    FakeClock clock;
    // The fields go in as year, month, day, hour, minute, second, and every text pads single
    // digits to two places: day 7 and month 3 read "07/03/2018" with the day first, while the
    // fileb form puts the year first as "2018-03-07".
    clock.SetLocal(2018, 3, 7, 9, 5, 3);
    EXPECT_EQ(ThisGame.Date_str(), "07/03/2018");
    EXPECT_EQ(ThisGame.Time_str(), "09:05:03");
    EXPECT_EQ(ThisGame.DateTime_str(), "07/03/2018 09:05:03");
    EXPECT_EQ(ThisGame.DateTime_file(), "07-03-2018_09-05-03");
    EXPECT_EQ(ThisGame.DateTime_fileb(), "2018-03-07_09-05-03");
}

TEST(DateTime, Fields) {
    FakeClock clock;
    clock.SetLocal(2026, 12, 31, 23, 59, 58);
    EXPECT_EQ(ThisGame.Date_Day(), 31);
    EXPECT_EQ(ThisGame.Date_Month(), 12);
    EXPECT_EQ(ThisGame.Date_Year(), 2026);
    EXPECT_EQ(ThisGame.Time_Hour(), 23);
    EXPECT_EQ(ThisGame.Time_Minute(), 59);
    EXPECT_EQ(ThisGame.Time_Second(), 58);
}

TEST(DateTime, RealClockGivesAPlausibleDate) {
    // Only loose bounds can be checked against the real clock: a year of 2024 or later and a month
    // from 1 to 12.
    VorlUseRealClock();
    EXPECT_GE(ThisGame.Date_Year(), 2024);
    EXPECT_GE(ThisGame.Date_Month(), 1);
    EXPECT_LE(ThisGame.Date_Month(), 12);
}
