// The online pack exchange against a level-sharing server on the loopback
// address: the request bytes, the 70-second spacing of downloads, replies
// short and complete, the bound on downloaded packs, the upload's thanks,
// the pack load by global id, a start-up with no server, and the round trip
// of a pack from one home to another.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "FakeInput.h"
#include "GameFixture.h"
#include "LevelServer.h"

extern char** environ;

namespace {

const char* const OwnFile = "Torvane2018_MyLevels.lev";
const char* const OnlineFile = "Torvane2018_OnlineLevels.lev";
const int kRecordStart = 6;       // the count, CR, LF
const int kRecordBytes = 4098;    // pack text and CR LF

std::string RequestFor(const std::string& path) {
    return "GET /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

// A pack text of printable characters that differs from position to position.
std::string PackChars(int seed) {
    std::string s;
    for (int i = 0; i < kPackChars; i++) s += static_cast<char>('0' + (i * 7 + seed) % 75);
    return s;
}

// The text as an upload carries it: every space an underscore.
std::string Wire(std::string text) {
    for (char& c : text)
        if (c == ' ') c = '_';
    return text;
}

// Record k of a pack file as stored, or an empty text when the file is short.
std::string StoredRecord(const std::string& path, int k) {
    std::vector<unsigned char> bytes = ReadBytes(path);
    size_t at = static_cast<size_t>(kRecordStart) + static_cast<size_t>(k) * kRecordBytes;
    if (bytes.size() < at + kPackChars) return std::string();
    return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + kPackChars);
}

// The text as a pack record stores it: line breaks at the end of each level.
std::string AsStored(std::string text) {
    for (int level = 0; level < kPackLevels; level++) {
        text[static_cast<size_t>(level * kLevelChars + 1022)] = '\r';
        text[static_cast<size_t>(level * kLevelChars + 1023)] = '\n';
    }
    return text;
}

// Where two texts first differ, or -1 when they are equal; a failure names
// the place instead of printing 4,096 characters.
long FirstDifference(const std::string& a, const std::string& b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; i++)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

std::string Text(const MyGame& g) { return std::string(g.PackText, kPackChars); }

void PutText(MyGame& g, const std::string& text) { memcpy(g.PackText, text.data(), kPackChars); }

// A playable own pack: in each level a floor along the bottom with the Start,
// a sphere and the Exit on it, a theme, the pack's name, and a note in the
// unread part of level 0 made of characters that must be escaped on the way.
const char kNote[] = "Up&over #1? 5%+1,a/b";   // fits characters 1000..1021

void BuildPlayablePack(MyGame& g) {
    memset(g.PackText, ' ', kPackChars);
    for (int level = 0; level < kPackLevels; level++) {
        g.CurLevel = level;
        for (int x = 0; x < kGridWidth; x++) g.PutLev(x, 23, TileFloor);
        g.PutLev(2 + level, 22, TileStart);
        g.PutLev(20, 22, TileSphere);
        g.PutLev(36, 22, TileExit);
        g.PutLevDat(29, level + 2);
    }
    const std::string name = "Round Trip Tower";
    for (size_t i = 0; i < name.size(); i++) g.PackText[kDataRow + i] = name[i];
    memcpy(g.PackText + 1000, kNote, sizeof kNote - 1);
    g.CurLevel = 0;
}

// ---- the fixture: one game, one level-sharing server ----

struct Online : ::testing::Test {
    TempDir home;
    FakeClock clock;
    LevelServer server;
    std::unique_ptr<MyGame> g;
    int holder = -1;

    void SetUp() override {
        ASSERT_TRUE(server.ok());
        GameStartTime = clock.Now();
        clock.Advance(500000);
        g = NewGame(home);
        HttpPort = server.port();
        CanConnect = 1;
        ConnectRetry = 0;
    }
    void TearDown() override {
        HttpPort = 80;
        NETWORK_TIMEOUT = 7;
        LoopbackServer::CloseHolder(holder);
    }
    // As the loader does before its request: the spacing lies behind us.
    void ArmDownload() { g->LastLevelRequest = g->Mills() - 140000; }
    void Download() {
        ArmDownload();
        g->DownloadHandler();
    }
    // Own pack `pack` saved with this text, as the editor leaves it.
    void SaveOwn(int pack, const std::string& text) {
        PutText(*g, text);
        g->CurPackSet = PackSetOwn;
        g->CurPack = pack;
        g->SaveMine();
    }
    void SaveOnline(const std::string& text) {
        PutText(*g, text);
        g->SaveNew();
    }
    void CloseServerPort() {
        HttpPort = LoopbackServer::ClosedPort(&holder);
        ASSERT_GT(HttpPort, 0);
    }
};

// ---- request bytes ----

TEST_F(Online, DownloadAsksForTheNumberAfterTheDownloadedPacks) {
    g->PackCount[PackSetOnline] = 3;
    LogCapture log;
    Download();
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0], RequestFor("Torvane2018.php?NextLevel=4"));
    EXPECT_TRUE(log.contains("Requesting new levels\n"));
    // The server has no fourth pack: nothing arrives.
    EXPECT_FALSE(log.contains("Hurray"));
    EXPECT_EQ(g->PackCount[PackSetOnline], 3);
    EXPECT_FALSE(FileExists(home.file(OnlineFile)));
}

// What the client must send for each character of the pack text: spaces as
// underscores, the server's special characters as their tokens.
std::string ExpectedUploadData(const std::string& text) {
    struct Token {
        char c;
        const char* sent;
    };
    static const Token kTokens[] = {
        {' ', "_"},     {'&', "*!A!*"}, {'#', "*!H!*"}, {'?', "*!Q!*"}, {'%', "*!P!*"},
        {'+', "*!R!*"}, {',', "*!T!*"}, {'/', "*!F!*"},
    };
    std::string out;
    for (char c : text) {
        const char* sent = nullptr;
        for (const Token& t : kTokens)
            if (t.c == c) sent = t.sent;
        if (sent) {
            out += sent;
        } else {
            EXPECT_TRUE(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') << "'" << c << "'";
            out += c;
        }
    }
    return out;
}

TEST_F(Online, UploadSendsThePackWithUnderscoresForSpacesAndEscapedCharacters) {
    BuildPlayablePack(*g);
    g->CurPackSet = PackSetOwn;
    g->CurPack = 0;
    g->AddChecksums();
    g->SelectedPack = PackIdOwn + 0;
    g->FetchPack();
    const std::string loaded = Text(*g);
    LogCapture log;
    g->UploadHandler();
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(FirstDifference(server.Requests()[0],
                              RequestFor("Torvane2018.php?Upload=Internal&LevDat=" + ExpectedUploadData(loaded))),
              -1);
    EXPECT_TRUE(log.contains("Sending Level Pack"));
    // The server reads back exactly the text with its spaces as underscores.
    ASSERT_EQ(server.Packs().size(), 1u);
    EXPECT_EQ(FirstDifference(server.Packs()[0], Wire(loaded)), -1);
}

// The test server reads back every printable character the client escapes.
TEST(LevelServerData, UnescapesWhatTheClientEscapes) {
    std::string printable;
    for (int c = 32; c < 127; c++) printable += static_cast<char>(c);
    EXPECT_EQ(LevelServer::Unescape(ThisGame.UrlEscape(printable)), printable);
    EXPECT_EQ(LevelServer::Unescape(ThisGame.UrlEscape("a\r\nb")), "a\r\nb");
}

// ---- the 70-second spacing ----

struct SpacingCase {
    const char* name;
    int64_t sinceLastMs;   // clock movement after the last request
    bool asks;
};

class DownloadSpacing : public Online, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(DownloadSpacing, AsksOnlyOnceSeventySecondsHavePassed) {
    const SpacingCase& c = GetParam();
    g->LastLevelRequest = g->Mills();
    clock.Advance(c.sinceLastMs);
    LogCapture log;
    g->DownloadHandler();
    EXPECT_EQ(server.Connections(), c.asks ? 1 : 0);
    EXPECT_EQ(log.contains("Requesting new levels"), c.asks);
    if (!c.asks) {
        EXPECT_EQ(log.text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DownloadSpacing,
    ::testing::Values(SpacingCase{"Now", 0, false}, SpacingCase{"SixtySeconds", 60000, false},
                      SpacingCase{"ExactlySeventySeconds", 70000, false},
                      SpacingCase{"JustPastSeventySeconds", 70001, true},
                      // The clock behind the last request: it was started again.
                      SpacingCase{"ClockRestarted", -1, true}),
    [](const ::testing::TestParamInfo<SpacingCase>& i) { return std::string(i.param.name); });

TEST_F(Online, ASecondDownloadSixtySecondsLaterSendsNothingTheNextOneAsksAgain) {
    Download();
    EXPECT_EQ(server.Connections(), 1);
    clock.Advance(60000);
    g->DownloadHandler();
    EXPECT_EQ(server.Connections(), 1);
    clock.Advance(10001);
    g->DownloadHandler();
    EXPECT_EQ(server.Connections(), 2);
}

// ---- replies to a download ----

struct ReplyCase {
    const char* name;
    friend void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }
    std::string bytes;       // the whole HTTP reply
};

class IgnoredReply : public Online, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(IgnoredReply, StoresNothingAndKeepsTheCurrentPack) {
    PutText(*g, PackChars(1));
    g->CurPackSet = PackSetBuiltIn;
    g->CurPack = 0;
    server.loopback().Answer(LoopbackReply(GetParam().bytes));
    LogCapture log;
    Download();
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_FALSE(log.contains("Hurray"));
    EXPECT_EQ(g->PackCount[PackSetOnline], 0);
    EXPECT_FALSE(FileExists(home.file(OnlineFile)));
    EXPECT_EQ(FirstDifference(Text(*g), PackChars(1)), -1);
    EXPECT_EQ(g->CurPackSet, PackSetBuiltIn);
    EXPECT_EQ(g->CurPack, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IgnoredReply,
    ::testing::Values(
        ReplyCase{"YAlone", LoopbackServer::Envelope("Y")},
        ReplyCase{"YAndAHundred", LoopbackServer::Envelope("Y" + PackChars(2).substr(0, 100))},
        ReplyCase{"OneCharacterShort", LoopbackServer::Envelope("Y" + PackChars(2).substr(0, 4095))},
        ReplyCase{"NoFurtherPack", LoopbackServer::Envelope("N" + PackChars(2))},
        ReplyCase{"SmallY", LoopbackServer::Envelope("y" + PackChars(2))},
        ReplyCase{"EmptyBody", LoopbackServer::Envelope("")},
        ReplyCase{"NoMarkers", LoopbackServer::Headers() + "Y" + PackChars(2)}),
    [](const ::testing::TestParamInfo<ReplyCase>& i) { return std::string(i.param.name); });

struct CompleteCase {
    const char* name;
    friend void PrintTo(const CompleteCase& c, std::ostream* os) { *os << c.name; }
    std::string body;
    std::string stored;
};

// A pack text with a line break in the middle of level 0.
std::string WithLineBreak() {
    std::string s = PackChars(3);
    s[500] = '\r';
    s[501] = '\n';
    return s;
}

class CompleteReply : public Online, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(CompleteReply, StoresTheFirst4096CharactersAsTheNextDownloadedPack) {
    const CompleteCase& c = GetParam();
    SaveOnline(PackChars(9));
    server.loopback().Answer(LoopbackReply(LoopbackServer::Envelope(c.body)));
    LogCapture log;
    Download();
    EXPECT_TRUE(log.contains("Hurray! New Levels\n"));
    EXPECT_EQ(server.Requests()[0], RequestFor("Torvane2018.php?NextLevel=2"));
    EXPECT_EQ(g->PackCount[PackSetOnline], 2);
    // The buffer holds the new pack, and the current pack names it.
    EXPECT_EQ(g->CurPackSet, PackSetOnline);
    EXPECT_EQ(g->CurPack, 1);
    EXPECT_EQ(FirstDifference(StoredRecord(home.file(OnlineFile), 0), AsStored(PackChars(9))), -1);
    g->LoadPack(PackSetOnline, 1);
    EXPECT_EQ(FirstDifference(Text(*g), c.stored), -1);
}

std::string Spaced(std::string text, std::vector<int> at) {
    for (int i : at) text[static_cast<size_t>(i)] = ' ';
    return text;
}
// The line-break places of a stored record read back as spaces.
const std::vector<int> kRecordBreaks = {1022, 1023, 2046, 2047, 3070, 3071, 4094, 4095};

INSTANTIATE_TEST_SUITE_P(
    Table, CompleteReply,
    ::testing::Values(
        CompleteCase{"Exactly4096", "Y" + PackChars(4), Spaced(PackChars(4), kRecordBreaks)},
        CompleteCase{"MoreAfterThePack", "Y" + PackChars(4) + "trailing", Spaced(PackChars(4), kRecordBreaks)},
        // Downloaded text is kept only as pack characters.
        CompleteCase{"LineBreakInside", "Y" + WithLineBreak(),
                     Spaced(PackChars(3), {500, 501, 1022, 1023, 2046, 2047, 3070, 3071, 4094, 4095})}),
    [](const ::testing::TestParamInfo<CompleteCase>& i) { return std::string(i.param.name); });

TEST_F(Online, EachRequestBringsAtMostOnePackInTheServersOrder) {
    server.Store(PackChars(5));
    server.Store(PackChars(6));
    for (int i = 0; i < 3; i++) {
        Download();
        clock.Advance(70001);
    }
    std::vector<std::string> req = server.Requests();
    ASSERT_EQ(req.size(), 3u);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(req[i], RequestFor("Torvane2018.php?NextLevel=" + std::to_string(i + 1)));
    EXPECT_EQ(g->PackCount[PackSetOnline], 2);
    g->LoadPack(PackSetOnline, 0);
    EXPECT_EQ(FirstDifference(Text(*g), Spaced(PackChars(5), kRecordBreaks)), -1);
    g->LoadPack(PackSetOnline, 1);
    EXPECT_EQ(FirstDifference(Text(*g), Spaced(PackChars(6), kRecordBreaks)), -1);
}

TEST_F(Online, APackTheFileCannotTakeLeavesTheCurrentPackInTheBuffer) {
    ASSERT_EQ(mkdir(home.file(OnlineFile).c_str(), 0700), 0);   // not writable as a file
    PutText(*g, PackChars(1));
    g->CurPackSet = PackSetBuiltIn;
    g->CurPack = 3;
    server.Store(PackChars(2));
    Download();
    EXPECT_EQ(g->PackCount[PackSetOnline], 0);
    EXPECT_EQ(FirstDifference(Text(*g), PackChars(1)), -1);
    EXPECT_EQ(g->CurPackSet, PackSetBuiltIn);
    EXPECT_EQ(g->CurPack, 3);
}

// ---- the bound on downloaded packs ----

TEST_F(Online, AFullDownloadedSetAsksForNothing) {
    g->PackCount[PackSetOnline] = kMaxPackRecords;
    LogCapture log;
    Download();
    EXPECT_EQ(server.Connections(), 0);
    EXPECT_FALSE(log.contains("Requesting new levels"));
    EXPECT_EQ(g->PackCount[PackSetOnline], kMaxPackRecords);
}

TEST_F(Online, TheLastPackThatFitsIsAskedForAndItsIdHasAResult) {
    g->PackCount[PackSetOnline] = kMaxPackRecords - 1;
    Download();
    ASSERT_EQ(server.Connections(), 1);
    EXPECT_EQ(server.Requests()[0],
              RequestFor("Torvane2018.php?NextLevel=" + std::to_string(kMaxPackRecords)));
    const int lastId = PackIdOnline + kMaxPackRecords - 1;
    g->SetScore(lastId, 3);
    EXPECT_EQ(g->GetScore(lastId), 3);
    g->SetScore(lastId + 1, 3);
    EXPECT_EQ(g->GetScore(lastId + 1), 0);   // beyond the results: never a pack's id
}

// ---- the upload ----

struct ThanksCase {
    const char* name;
    const char* body;
    bool marked;
};

class UploadReply : public Online, public ::testing::WithParamInterface<ThanksCase> {};

TEST_P(UploadReply, OnlyAThanksMarksAndSavesThePack) {
    const ThanksCase& c = GetParam();
    SaveOwn(0, PackChars(1));
    SaveOwn(1, Spaced(PackChars(2), {kUploadedMark}));
    const std::string otherPack = StoredRecord(home.file(OwnFile), 0);
    g->SelectedPack = PackIdOwn + 1;
    g->FetchPack();
    ASSERT_EQ(g->PackText[kUploadedMark], ' ');
    server.loopback().Answer(LoopbackReply(LoopbackServer::Envelope(c.body)));
    g->UploadHandler();
    EXPECT_EQ(server.Connections(), 1);
    const char mark = c.marked ? '1' : ' ';
    EXPECT_EQ(g->PackText[kUploadedMark], mark);
    EXPECT_EQ(StoredRecord(home.file(OwnFile), 1)[kUploadedMark], mark);
    EXPECT_EQ(StoredRecord(home.file(OwnFile), 0), otherPack);
    // A marked pack is never sent again; an unmarked one can be tried again.
    g->FetchPack();
    g->UploadHandler();
    EXPECT_EQ(server.Connections(), c.marked ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UploadReply,
    ::testing::Values(ThanksCase{"Thanks", "Thanks for the pack", true}, ThanksCase{"ThaAlone", "Tha", true},
                      ThanksCase{"ThAndAnotherLetter", "The pack was refused", false},
                      ThanksCase{"ThAlone", "Th", false}, ThanksCase{"SmallT", "thanks", false},
                      ThanksCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<ThanksCase>& i) { return std::string(i.param.name); });

TEST_F(Online, AFailedUploadLeavesThePackUnmarked) {
    SaveOwn(0, Spaced(PackChars(2), {kUploadedMark}));
    CloseServerPort();
    g->SelectedPack = PackIdOwn;
    g->FetchPack();
    g->UploadHandler();
    EXPECT_EQ(g->PackText[kUploadedMark], ' ');
    EXPECT_EQ(StoredRecord(home.file(OwnFile), 0)[kUploadedMark], ' ');
}

struct NotOwnCase {
    const char* name;
    int selected;
};

class UploadRefused : public Online, public ::testing::WithParamInterface<NotOwnCase> {};

// Only a pack read from the own pack file is sent, so that the thanks can
// never write another pack over an own pack's record.
TEST_P(UploadRefused, APackNotReadFromTheOwnFileIsNotSent) {
    SaveOwn(0, PackChars(1));
    SaveOnline(PackChars(2));
    const std::vector<unsigned char> before = ReadBytes(home.file(OwnFile));
    g->SelectedPack = GetParam().selected;
    g->FetchPack();
    g->UploadHandler();
    EXPECT_EQ(server.Connections(), 0);
    EXPECT_EQ(ReadBytes(home.file(OwnFile)), before);
}

INSTANTIATE_TEST_SUITE_P(Table, UploadRefused,
                         ::testing::Values(NotOwnCase{"BuiltIn", 3}, NotOwnCase{"Downloaded", PackIdOnline},
                                           NotOwnCase{"NewPackCell", PackIdOwn + 1}),
                         [](const ::testing::TestParamInfo<NotOwnCase>& i) { return std::string(i.param.name); });

// ---- loading by global pack id ----

struct FetchIdCase {
    const char* name;
    int selected;
    int set, pack;
};

class FetchById : public Online, public ::testing::WithParamInterface<FetchIdCase> {};

TEST_P(FetchById, LoadsThePackOfTheGlobalId) {
    const FetchIdCase& c = GetParam();
    g->SelectedPack = c.selected;
    g->FetchPack();
    EXPECT_EQ(g->CurPackSet, c.set);
    EXPECT_EQ(g->CurPack, c.pack);
}

INSTANTIATE_TEST_SUITE_P(Table, FetchById,
                         ::testing::Values(FetchIdCase{"Downloaded5", 2105, PackSetOnline, 5},
                                           FetchIdCase{"Own4", 104, PackSetOwn, 4},
                                           FetchIdCase{"BuiltIn24", 24, PackSetBuiltIn, 24},
                                           FetchIdCase{"FirstDownloaded", 2100, PackSetOnline, 0},
                                           FetchIdCase{"FirstOwn", 100, PackSetOwn, 0},
                                           FetchIdCase{"FirstBuiltIn", 0, PackSetBuiltIn, 0}),
                         [](const ::testing::TestParamInfo<FetchIdCase>& i) { return std::string(i.param.name); });

TEST_F(Online, FetchPackReadsTheRightRecordOfEachSet) {
    SaveOwn(0, PackChars(1));
    SaveOwn(1, PackChars(2));
    SaveOnline(PackChars(3));
    SaveOnline(PackChars(4));
    g->SelectedPack = PackIdOwn + 1;
    g->FetchPack();
    EXPECT_EQ(Text(*g).substr(0, 1000), PackChars(2).substr(0, 1000));
    g->SelectedPack = PackIdOnline + 1;
    g->FetchPack();
    EXPECT_EQ(FirstDifference(Text(*g), Spaced(PackChars(4), kRecordBreaks)), -1);
}

// ---- start-up without a server ----

// A game started through its loader, update by update, as the main loop runs it.
struct StartUp {
    FakeClock& clock;
    MyGame& g;
    FakeInput input;
    StartUp(FakeClock& c, MyGame& game) : clock(c), g(game) {
        PrepareDrawing(g);
        g.LoadTo = 1;
        g.GameMode = ModeMenu;
        input.Focus(true);
    }
    void Updates(int n) {
        for (int i = 0; i < n; i++) {
            clock.Advance(16);
            g.Update();
        }
    }
};

TEST_F(Online, StartUpWithTheServersPortClosedLoadsAndStaysUsableOffline) {
    SaveOnline(PackChars(7));
    g->PackCount[PackSetOnline] = 0;
    CloseServerPort();
    LogCapture log;
    StartUp start(clock, *g);
    start.Updates(102);
    EXPECT_EQ(g->LoadTo, 0);
    EXPECT_TRUE(log.contains("Requesting new levels"));
    EXPECT_TRUE(log.contains("-=Unable to Connect=-"));
    EXPECT_EQ(g->PackCount[PackSetOnline], 1);
    EXPECT_EQ(FirstDifference(StoredRecord(home.file(OnlineFile), 0), AsStored(PackChars(7))), -1);
    // Opening the downloaded packs later: the gate answers at once.
    clock.Advance(70001);
    log.clear();
    g->DownloadHandler();
    EXPECT_TRUE(log.contains("No Connection "));
    EXPECT_EQ(g->GameMode, ModeMenu);
    g->LoadPack(PackSetOnline, 0);
    EXPECT_EQ(FirstDifference(Text(*g), Spaced(PackChars(7), kRecordBreaks)), -1);
}

TEST_F(Online, ASilentServerHoldsTheDownloadOnlyForTheClientsTimeOut) {
    NETWORK_TIMEOUT = 1;
    LoopbackReply silent(LoopbackServer::Headers());
    silent.holdMs = 5000;
    server.loopback().Answer(silent);
    Download();
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(g->PackCount[PackSetOnline], 0);
    EXPECT_FALSE(FileExists(home.file(OnlineFile)));
}

// ---- the round trip between two homes ----

const char* const kPortVariable = "TORVANE_TEST_LEVEL_SERVER_PORT";
const char* const kHomeVariable = "TORVANE_TEST_GAME_A_HOME";

// Game A: a player who finished an own pack uploads it from the main menu.
// Run alone it has a server and a home of its own; the round trip runs it in
// a process of its own against the round trip's server and home.
TEST(OnlineRoundTrip, GameAUploadsAFinishedOwnPack) {
    std::unique_ptr<LevelServer> ownServer;
    std::unique_ptr<TempDir> ownHome;
    const char* port = getenv(kPortVariable);
    const char* homePath = getenv(kHomeVariable);
    if (!port || !homePath) {
        ownServer.reset(new LevelServer());
        ownHome.reset(new TempDir());
        ASSERT_TRUE(ownServer->ok());
    }
    TempDir scratch;
    std::unique_ptr<MyGame> g = NewGame(scratch);
    snprintf(g->home, sizeof g->home, "%s", ownHome ? ownHome->path().c_str() : homePath);
    HttpPort = ownServer ? ownServer->port() : atoi(port);
    // The player's name, stamped into the pack as its author.
    const char name[] = "ALICE";
    for (int i = 0; i < 5; i++) g->SetNameCode(i, g->Int64b(name[i]));

    BuildPlayablePack(*g);
    g->CurPackSet = PackSetOwn;
    g->CurPack = 0;
    // Finishing level 3 writes the row checks and saves; the result is 4 levels.
    g->AddChecksums();
    g->SetScore(PackIdOwn, 4);

    // The main menu's upload: load the pack under the cursor, then send it.
    g->SelectedPack = PackIdOwn;
    g->FetchPack();
    ASSERT_EQ(g->CheckChecksums(), 1);
    ASSERT_EQ(g->PackText[kUploadedMark], ' ');
    const std::string sent = Wire(Text(*g));
    g->UploadHandler();
    EXPECT_EQ(g->PackText[kUploadedMark], '1');
    g->FetchPack();
    EXPECT_EQ(g->PackText[kUploadedMark], '1');
    EXPECT_EQ(g->CheckChecksums(), 1);
    if (ownServer) {
        ASSERT_EQ(ownServer->Packs().size(), 1u);
        EXPECT_EQ(FirstDifference(ownServer->Packs()[0], sent), -1);
    }
    HttpPort = 80;
}

// Runs game A as another process of this test program and waits for it.
int RunGameA(const LevelServer& server, const TempDir& homeA) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = 0;
    setenv(kPortVariable, std::to_string(server.port()).c_str(), 1);
    setenv(kHomeVariable, homeA.path().c_str(), 1);
    std::string filter = "--gtest_filter=OnlineRoundTrip.GameAUploadsAFinishedOwnPack";
    char* argv[] = {self, &filter[0], nullptr};
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, self, nullptr, nullptr, argv, environ);
    unsetenv(kPortVariable);
    unsetenv(kHomeVariable);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The text as both games see it: the upload turned spaces into underscores,
// and game B's record reads back spaces where it stores line breaks. The
// uploaded mark belongs to the uploader's own copy.
std::string SameText(std::string text) {
    for (char& c : text)
        if (c == '_') c = ' ';
    text[kUploadedMark] = ' ';
    return text;
}

struct RoundTrip : Online {
    TempDir homeA;
    std::string textA;   // game A's pack as its own pack file holds it

    // Game A uploads in its own process; game B, in this one, starts up.
    void UploadFromAThenStartB() {
        ASSERT_EQ(RunGameA(server, homeA), 0);
        ASSERT_EQ(server.Packs().size(), 1u);
        std::unique_ptr<MyGame> reader = NewGame(homeA);
        reader->LoadPack(PackSetOwn, 0);
        textA = Text(*reader);
        ASSERT_EQ(textA[kUploadedMark], '1');
        StartUp start(clock, *g);
        start.Updates(102);
        ASSERT_EQ(g->LoadTo, 0);
    }
};

TEST_F(RoundTrip, APackUploadedFromOneHomeIsDownloadedAtStartUpInAnother) {
    UploadFromAThenStartB();
    std::string sent = textA;
    sent[kUploadedMark] = ' ';
    EXPECT_EQ(FirstDifference(server.Packs()[0], Wire(sent)), -1);
    EXPECT_EQ(server.Requests().back(), RequestFor("Torvane2018.php?NextLevel=1"));
    ASSERT_EQ(g->PackCount[PackSetOnline], 1);
    // Loading ends with the new pack in the buffer, named as the current pack.
    EXPECT_EQ(g->CurPackSet, PackSetOnline);
    EXPECT_EQ(g->CurPack, 0);
    g->SelectedPack = PackIdOnline;
    g->FetchPack();
    EXPECT_EQ(FirstDifference(SameText(Text(*g)), SameText(textA)), -1);
    EXPECT_EQ(g->PackName(), "Round Trip Tower");
    EXPECT_EQ(g->PackAuthor(), "ALICE");
    EXPECT_EQ(Text(*g).substr(1000, sizeof kNote - 1), Wire(kNote));
}

// The downloaded pack's first level starts play at its Start cell.
TEST_F(RoundTrip, TheDownloadedPacksFirstLevelLoads) {
    UploadFromAThenStartB();
    g->GameMode = ModeStartGame;
    g->SubMode = SubModePlay;
    g->InEditor = 0;
    g->GetLev(PackSetOnline, 0, 0);
    EXPECT_EQ(g->CurPackSet, PackSetOnline);
    EXPECT_EQ(g->CurPack, 0);
    EXPECT_EQ(g->GameMode, ModePlay);
    EXPECT_EQ(g->PlayState[PlayerX], 2);
    EXPECT_EQ(g->PlayState[PlayerY], 22);
    EXPECT_EQ(static_cast<int>(g->isAt(36, 22, 0)), TileExit);
}

}  // namespace
