// Online pack exchange with the level-sharing server: the download of the
// next pack the player does not have yet (at start-up and when the player
// opens the downloaded packs), the upload of one of the player's own packs,
// and the load of the pack selected on the main menu's grid.
//
// Each exchange is one blocking GET through GetURL, so it holds up its update
// for at most the HTTP client's time-outs; after a failed one the connection
// gate answers the next calls at once. The reply body starts with a word
// that says whether the exchange worked; anything else means nothing happened.
#include "MyGame.h"

#include <cstdio>
#include <cstring>

std::string LevelServerHost = TORVANE_SERVER_HOST;

static const char* const DownloadPath = "Torvane2018.php?NextLevel=";
static const char* const UploadPath = "Torvane2018.php?Upload=Internal&LevDat=";

// The server is asked for a new pack at most once in this time.
static const int32_t DownloadSpacingMs = 70000;

// A download reply carrying a pack: "Y" and the pack text after it.
static const char PackFollows = 'Y';
// An upload reply of the server that took the pack starts with these.
static const char UploadThanks[] = "Tha";
static const size_t UploadThanksLength = sizeof UploadThanks - 1;

static_assert(static_cast<int>(PackIdOnline) + kMaxPackRecords == kScoreWords * 8,
              "the last downloaded pack's id is the last one the results hold");

// Due once the spacing has passed since the last request, and also when the
// clock is behind it (the clock was started again).
static bool DownloadDue(int32_t now, int32_t last) {
    return static_cast<int64_t>(last) < static_cast<int64_t>(now) - DownloadSpacingMs || now < last;
}

// Keeps a received pack as the new last record of the online pack file. The
// buffer then holds that pack, and the current pack names it; when the file
// could not take it, the buffer gets its previous pack back, so the text and
// the names of the current pack always agree.
static void StoreDownloadedPack(MyGame& g, const char* text) {
    char previous[kPackChars];
    memcpy(previous, g.PackText, kPackChars);
    memcpy(g.PackText, text, kPackChars);
    const int32_t record = g.PackCount[PackSetOnline];
    g.SaveNew();
    if (g.PackCount[PackSetOnline] == record) {
        memcpy(g.PackText, previous, kPackChars);
        return;
    }
    g.CurPackSet = PackSetOnline;
    g.CurPack = record;
}

void MyGame::DownloadHandler() {
    const int32_t now = Mills();
    if (!DownloadDue(now, LastLevelRequest)) return;
    // Every downloaded pack needs a global pack id with room in the results.
    const int32_t have = PackCount[PackSetOnline];
    if (have < 0 || have >= kMaxPackRecords) {
        Debuglog("Downloaded packs full: no new pack asked for");
        return;
    }
    LastLevelRequest = now;
    VorlPrint("Requesting new levels\n");
    char number[16];
    snprintf(number, sizeof number, "%i", have + 1);
    const std::string reply = GetURL(LevelServerHost, DownloadPath, number);
    if (reply.empty() || reply[0] != PackFollows) return;
    if (reply.size() < 1 + static_cast<size_t>(kPackChars)) {
        // No complete pack: never read past the end of what came.
        Debuglog("Incomplete pack from the server ignored");
        return;
    }
    VorlPrint("Hurray! New Levels\n");
    StoreDownloadedPack(*this, reply.data() + 1);
}

void MyGame::UploadHandler() {
    if (UploadMark() == '1') return;
    // The thanks rewrites the record CurPack of the own pack file: only a pack
    // read from that file may take its place.
    if (CurPackSet != PackSetOwn || CurPack < 0 || CurPack >= PackCount[PackSetOwn]) {
        Debuglog("Upload refused: the pack is not one of the player's own");
        return;
    }
    std::string data(PackText, kPackChars);
    for (char& c : data)
        if (c == ' ') c = '_';
    Debuglog("Sending Level Pack");
    const std::string reply = GetURL(LevelServerHost, UploadPath, data);
    if (reply.compare(0, UploadThanksLength, UploadThanks) != 0) return;
    UploadMark() = '1';
    SaveMine();
}

void MyGame::FetchPack() {
    int set = PackSetBuiltIn, pack = 0;
    PackOfId(SelectedPack, set, pack);
    LoadPack(set, pack);
}
