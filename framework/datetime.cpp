// The local calendar date and time, field by field and as fixed texts.
#include "VorlCore.h"

#include <ctime>

// The struct starts zeroed, so any field the clock source leaves unwritten reads as zero.
static struct tm LocalNow() {
    struct tm t = {};
    VorlClockSource.LocalNow(&t);
    return t;
}

// Each field reads the clock again, so reading day, month and year by separate calls can straddle
// midnight; the text forms take one reading for all fields.
int VorlCore::Date_Day() { return LocalNow().tm_mday; }
// tm_mon counts from 0, hence the +1; tm_year counts from 1900.
int VorlCore::Date_Month() { return LocalNow().tm_mon + 1; }
int VorlCore::Date_Year() { return LocalNow().tm_year + 1900; }
int VorlCore::Time_Hour() { return LocalNow().tm_hour; }
int VorlCore::Time_Minute() { return LocalNow().tm_min; }
int VorlCore::Time_Second() { return LocalNow().tm_sec; }

std::string VorlCore::Date_str() {
    struct tm t = LocalNow();
    return fstr("%02i/%02i/%i", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
}

std::string VorlCore::Time_str() {
    struct tm t = LocalNow();
    return fstr("%02i:%02i:%02i", t.tm_hour, t.tm_min, t.tm_sec);
}

std::string VorlCore::DateTime_str() {
    struct tm t = LocalNow();
    return fstr("%02i/%02i/%i %02i:%02i:%02i", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                t.tm_hour, t.tm_min, t.tm_sec);
}

// Only dashes and an underscore separate fields, so the text can go into a file name, which
// slashes and colons could not.
std::string VorlCore::DateTime_file() {
    struct tm t = LocalNow();
    return fstr("%02i-%02i-%i_%02i-%02i-%02i", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                t.tm_hour, t.tm_min, t.tm_sec);
}

// Year first with padded fields, so names sort in time order as plain text; NameNextScreenshot
// uses this form.
std::string VorlCore::DateTime_fileb() {
    struct tm t = LocalNow();
    return fstr("%i-%02i-%02i_%02i-%02i-%02i", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
}
