// URL fetch: the escape table, the request GetURL sends, and the connection
// gate (after a failure three calls answer empty at once, the fourth tries).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LoopbackServer.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Same literal as the Host header written by RequestFor, so changing one means changing the other.
const char kHost[] = "127.0.0.1";
// GetURL receives this prefix as its path, and the escaped data is appended after the final "=",
// with no separator added.
const char kPath[] = "Torvane2018.php?NextLevel=";

// Builds the exact bytes the loopback server must record for one GetURL call. The path gets a
// leading slash, then come Host, Connection: close and a blank line. The comparison is of the
// whole string, so any extra header or different order fails FetchRequest.
std::string RequestFor(const std::string& path) {
    return "GET /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

// ---- escaping ----

struct TokenCase {
    char c;
    const char* token;
    friend void PrintTo(const TokenCase& t, std::ostream* os) { *os << "character " << static_cast<int>(t.c); }
};

class EscapeToken : public ::testing::TestWithParam<TokenCase> {};

// Escapes the character alone and again between "x" and "y", which shows that its neighbours are
// copied unchanged around the token.
TEST_P(EscapeToken, CharacterBecomesItsFiveCharacterToken) {
    const TokenCase& t = GetParam();
    EXPECT_EQ(ThisGame.UrlEscape(std::string(1, t.c)), t.token);
    EXPECT_EQ(ThisGame.UrlEscape(std::string("x") + t.c + "y"), std::string("x") + t.token + "y");
}

// IsTokenCharacter and the copy test both read this table, so adding a row also removes that
// character from the set expected to pass through.
const TokenCase kTokens[] = {
    {'&', "*!A!*"}, {'\\', "*!B!*"}, {'\'', "*!C!*"}, {'`', "*!D!*"}, {'"', "*!E!*"},
    {'/', "*!F!*"}, {'>', "*!G!*"},  {'#', "*!H!*"},  {'^', "*!I!*"}, {'{', "*!J!*"},
    {'}', "*!K!*"}, {'<', "*!L!*"},  {'|', "*!M!*"},  {'%', "*!P!*"}, {'?', "*!Q!*"},
    {'+', "*!R!*"}, {'$', "*!S!*"},  {',', "*!T!*"},  {' ', "*!U!*"},
};

INSTANTIATE_TEST_SUITE_P(AllNineteen, EscapeToken, ::testing::ValuesIn(kTokens));

// A dropped row would only make the parameterised suite run fewer cases, so the count is checked
// on its own.
TEST(Escape, TableHasNineteenTokens) {
    EXPECT_EQ(sizeof kTokens / sizeof kTokens[0], 19u);
}

bool IsTokenCharacter(int c) {
    for (const TokenCase& t : kTokens) {
        if (t.c == c) return true;
    }
    return false;
}

// Printable ASCII 32..126 outside the table must come back as itself, for example 'A' gives "A"
// and '*' gives "*".
TEST(Escape, EveryOtherPrintableCharacterIsCopied) {
    for (int c = 32; c <= 126; c++) {
        if (IsTokenCharacter(c)) continue;
        std::string one(1, static_cast<char>(c));
        EXPECT_EQ(ThisGame.UrlEscape(one), one) << "character " << c;
    }
}

// Each byte from 128 to 255 disappears with no replacement, so "a" + byte 200 + "b" gives "ab".
TEST(Escape, BytesOf128AndAboveAreDropped) {
    for (int c = 128; c <= 255; c++) {
        std::string in = std::string("a") + static_cast<char>(c) + "b";
        EXPECT_EQ(ThisGame.UrlEscape(in), "ab") << "byte " << c;
    }
}

struct ControlCase {
    int byte;
    const char* encoded;
    friend void PrintTo(const ControlCase& c, std::ostream* os) { *os << "byte " << c.byte; }
};

class EscapeControl : public ::testing::TestWithParam<ControlCase> {};

// A control byte becomes "%" and two uppercase hex digits, for example 10 gives "%0A" and 127
// gives "%7F".
TEST_P(EscapeControl, ControlByteIsPercentEncoded) {
    std::string in = std::string("a") + static_cast<char>(GetParam().byte) + "b";
    EXPECT_EQ(ThisGame.UrlEscape(in), std::string("a") + GetParam().encoded + "b");
}

INSTANTIATE_TEST_SUITE_P(Table, EscapeControl,
                         ::testing::Values(ControlCase{0, "%00"}, ControlCase{1, "%01"}, ControlCase{9, "%09"},
                                           ControlCase{10, "%0A"}, ControlCase{13, "%0D"}, ControlCase{27, "%1B"},
                                           ControlCase{31, "%1F"}, ControlCase{127, "%7F"}));

// All 256 byte values in one string, starting with an embedded NUL. Every output byte must be
// printable, which holds only if tokens and percent codes are printable and high bytes are
// dropped.
TEST(Escape, NoControlByteEverSurvives) {
    std::string all;
    for (int c = 0; c < 256; c++) all += static_cast<char>(c);
    std::string out = ThisGame.UrlEscape(all);
    for (unsigned char c : out) {
        EXPECT_TRUE(c >= 32 && c < 127) << "byte " << static_cast<int>(c);
    }
}

// name becomes the test name through the lambda below, so it must be letters, digits or
// underscores.
struct PhraseCase {
    const char* name;
    friend void PrintTo(const PhraseCase& c, std::ostream* os) { *os << c.name; }
    std::string in;
    std::string out;
};

class EscapePhrase : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(EscapePhrase, EscapesInOrder) {
    EXPECT_EQ(ThisGame.UrlEscape(GetParam().in), GetParam().out);
}

// PercentThenCr shows a single pass: "%" becomes its token, CR becomes "%0D", and that new "%" is
// not escaped again. TokenLookalikeKept shows that '*' and '!' are copied as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, EscapePhrase,
    ::testing::Values(PhraseCase{"SpaceAndAmpersand", "a b&c", "a*!U!*b*!A!*c"},
                      PhraseCase{"Empty", "", ""},
                      PhraseCase{"PackNumber", "4", "4"},
                      // What the game uploads: pack text with its spaces made "_".
                      PhraseCase{"PackText", "Ab_cd*!=.-_09z", "Ab_cd*!=.-_09z"},
                      PhraseCase{"TokenLookalikeKept", "*!A!*", "*!A!*"},
                      PhraseCase{"PercentThenCr", "%\r", "*!P!*%0D"},
                      PhraseCase{"Character200Dropped", "x\xc8y", "xy"}),
    [](const ::testing::TestParamInfo<PhraseCase>& i) { return std::string(i.param.name); });

// ---- GetURL against a loopback server ----

class Fetch : public ::testing::Test {
protected:
    // HttpPort, CanConnect and ConnectRetry are globals that outlive a test. Without this reset, a
    // test following a gate failure would have its calls refused.
    void SetUp() override {
        ASSERT_TRUE(server.ok());
        HttpPort = server.port();
        CanConnect = 1;
        ConnectRetry = 0;
    }
    // Restores the default port and releases the socket that UseRefusedPort may have stored in
    // holder, which stays -1 when it was not used.
    void TearDown() override {
        HttpPort = 80;
        LoopbackServer::CloseHolder(holder);
    }
    // Points GetURL at a port from ClosedPort, which keeps its socket in holder until TearDown.
    void UseRefusedPort() {
        HttpPort = LoopbackServer::ClosedPort(&holder);
        ASSERT_GT(HttpPort, 0);
    }
    LoopbackServer server;
    int holder = -1;
};

struct FetchCase {
    const char* name;
    friend void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }
    std::string data;
    std::string sentPath;
};

class FetchRequest : public Fetch, public ::testing::WithParamInterface<FetchCase> {};

// The server queues one Envelope("Y") reply. GetURL must return just "Y", and exactly one request
// is recorded, matching RequestFor(sentPath).
TEST_P(FetchRequest, SendsThePathWithTheEscapedData) {
    server.Answer({LoopbackServer::Envelope("Y")});
    EXPECT_EQ(ThisGame.GetURL(kHost, kPath, GetParam().data), "Y");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0], RequestFor(GetParam().sentPath));
}

// LineBreaksEncoded traces "1\r\nX-Evil: 1" to "1%0D%0AX-Evil:*!U!*1": CR and LF become percent
// codes, the space becomes a token and ':' is copied.
INSTANTIATE_TEST_SUITE_P(
    Table, FetchRequest,
    ::testing::Values(FetchCase{"Number", "4", std::string(kPath) + "4"},
                      FetchCase{"EmptyDataSendsPathAlone", "", kPath},
                      FetchCase{"SpaceAndAmpersand", "a b&c", std::string(kPath) + "a*!U!*b*!A!*c"},
                      FetchCase{"Character200Dropped", "1\xc8" "2", std::string(kPath) + "12"},
                      // A CR LF in the data cannot start a header of its own.
                      FetchCase{"LineBreaksEncoded", "1\r\nX-Evil: 1", std::string(kPath) + "1%0D%0AX-Evil:*!U!*1"}),
    [](const ::testing::TestParamInfo<FetchCase>& i) { return std::string(i.param.name); });

// The body is returned verbatim, CR LF and spaces included, with nothing escaped or unescaped.
TEST_F(Fetch, ReturnsTheBodyOfTheExchange) {
    server.Answer({LoopbackServer::Envelope("Thanks\r\nfor the pack")});
    EXPECT_EQ(ThisGame.GetURL(kHost, "Torvane2018.php?Upload=Internal&LevDat=", "abc"), "Thanks\r\nfor the pack");
}

// Replies are served in the order queued. The first lacks the Envelope markers, so GetURL answers
// "" but CanConnect stays 1. The second call therefore connects at once, and Connections() == 2
// shows both reached the server.
TEST_F(Fetch, ReplyWithoutMarkersIsEmptyAndLeavesTheGateOpen) {
    server.Answer({LoopbackServer::Headers() + "<html>maintenance</html>"});
    server.Answer({LoopbackServer::Envelope("second")});
    EXPECT_EQ(ThisGame.GetURL(kHost, kPath, "1"), "");
    EXPECT_EQ(CanConnect, 1);
    EXPECT_EQ(ThisGame.GetURL(kHost, kPath, "2"), "second");
    EXPECT_EQ(server.Connections(), 2);
}

// Per call on an unreachable server: what is printed and whether the network
// was tried.
struct GateStep {
    const char* printed;
    int canConnectAfter;
};

// Call 1 fails and prints "Unable to Connect". Calls 2 to 4 print "No Connection" without trying.
// Call 5 tries again and fails, so CanConnect stays 0 throughout.
TEST_F(Fetch, GateRefusesThreeCallsAfterAFailureThenTriesAgain) {
    UseRefusedPort();
    const GateStep steps[] = {
        {"\n-=Unable to Connect=-\n\n", 0},  // 1: tries and fails
        {"No Connection \n", 0},             // 2..4: refused at once
        {"No Connection \n", 0},
        {"No Connection \n", 0},
        {"\n-=Unable to Connect=-\n\n", 0},  // 5: tries again, fails again
        {"No Connection \n", 0},
    };
    int call = 0;
    for (const GateStep& s : steps) {
        call++;
        // A fresh capture on each pass makes log.text() hold only what that call printed.
        LogCapture log;
        EXPECT_EQ(ThisGame.GetURL(kHost, kPath, "1"), "") << "call " << call;
        EXPECT_EQ(log.text(), s.printed) << "call " << call;
        EXPECT_EQ(CanConnect, s.canConnectAfter) << "call " << call;
    }
}

// The gate counts calls, not server state: with the server back, three calls still answer "" and
// make no connection. The fourth succeeds, and the success reopens the gate, putting CanConnect to
// 1 and ConnectRetry to 0.
TEST_F(Fetch, FourthCallAfterAFailureReachesTheServerAgain) {
    UseRefusedPort();
    EXPECT_EQ(ThisGame.GetURL(kHost, kPath, "1"), "");
    HttpPort = server.port();   // the server is back
    for (int i = 0; i < 3; i++) EXPECT_EQ(ThisGame.GetURL(kHost, kPath, "1"), "");
    EXPECT_EQ(server.Connections(), 0);
    server.Answer({LoopbackServer::Envelope("Yback")});
    EXPECT_EQ(ThisGame.GetURL(kHost, kPath, "1"), "Yback");
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(CanConnect, 1);
    EXPECT_EQ(ConnectRetry, 0);
}

// Names under ".invalid" never resolve. Unlike a refused connection, this failure prints nothing,
// yet it still closes the gate.
TEST_F(Fetch, UnresolvableHostClosesTheGateSilently) {
    LogCapture log;
    EXPECT_EQ(ThisGame.GetURL(std::string(64, 'x') + ".invalid", kPath, "1"), "");
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(CanConnect, 0);
}

}  // namespace
