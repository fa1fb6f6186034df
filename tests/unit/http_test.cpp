// The HTTP client against a loopback server: the request bytes, the reply
// envelope (markers found across pieces, dropped bytes, missing markers), and
// the failures: refused port, unresolvable host, failed send, silent server,
// slow drip past the deadline, oversized body.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "MyGame.h"
#include "TestSupport.h"

namespace {

// Every request goes to loopback, to the port of the test's own server.
const char kHost[] = "127.0.0.1";
const std::string kDataMark = "[-\r\nData-]";
const std::string kEndMark = "[-\r\nEnd-]";

// 4,096 characters of the kind a pack text holds.
std::string PackChars() {
    std::string s;
    // The characters run from '0' to 'z', all printable, so the envelope filter drops none of
    // them.
    for (int i = 0; i < 4096; i++) s += static_cast<char>('0' + (i * 7) % 75);
    return s;
}

// A host name that no resolver accepts (a label over 63 characters), so the
// lookup fails on this machine without asking any name server.
std::string UnresolvableHost() {
    return std::string(64, 'x') + ".invalid";
}


// A loopback port whose listen queue is full and never accepted from: a
// further connect gets no answer at all, as from a server that is down.
class UnansweredPort {
public:
    UnansweredPort() {
        // Binding with no port set lets the system choose one, which getsockname reads back below.
        listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // If the socket, bind or listen fails, port_ stays 0, and the tests assert that it is
        // above zero.
        if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(listenFd_, 0) != 0)
            return;
        socklen_t len = sizeof addr;
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        for (int i = 0; i < 16; i++) {
            int fd = socket(AF_INET, SOCK_STREAM, 0);
            // A non-blocking connect returns at once, so poll can wait up to 200 ms to see whether
            // the handshake completes.
            fcntl(fd, F_SETFL, O_NONBLOCK);
            fillers_.push_back(fd);
            connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            pollfd p = {fd, POLLOUT, 0};
            // Earlier sockets filled the queue of size zero. The first connect that does not
            // finish in time marks the port as unanswered.
            if (poll(&p, 1, 200) == 0) {   // this one hangs: the queue is full
                port_ = ntohs(addr.sin_port);
                return;
            }
        }
    }
    ~UnansweredPort() {
        // Closing every filler and the listener frees the port when the test ends.
        for (int fd : fillers_) close(fd);
        if (listenFd_ >= 0) close(listenFd_);
    }
    int port() const { return port_; }

private:
    int listenFd_ = -1;
    // 0 means no hanging connect was reached.
    int port_ = 0;
    std::vector<int> fillers_;
};

class Http : public ::testing::Test {
protected:
    void SetUp() override {
        // The client's port is a global pointed at the test server. URLGrabbed is set to
        // "previous" so a failed call can be seen to leave it untouched.
        ASSERT_TRUE(server.ok());
        HttpPort = server.port();
        ASys.URLGrabbed = "previous";
    }
    void TearDown() override {
        // The port and time-out are restored to 80 and 7 because they are globals shared with
        // other tests.
        HttpPort = 80;
        NETWORK_TIMEOUT = 7;
    }
    LoopbackServer server;
};

// ---- request bytes ----

struct RequestCase {
    const char* name;
    // PrintTo makes gtest print the case name instead of raw bytes.
    friend void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }
    std::string host;
    std::string path;
};

class HttpRequest : public Http, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(HttpRequest, SendsExactlyTheRequestLineHostAndConnectionHeaders) {
    const RequestCase& c = GetParam();
    server.Answer({LoopbackServer::Envelope("ok")});
    ASSERT_EQ(ASys.URLData(c.host, c.path), 1);
    std::vector<std::string> req = server.Requests();
    ASSERT_EQ(req.size(), 1u);
    // The request must be exactly the GET line, Host and Connection: close, then a blank line. An
    // empty path still sends "GET / ".
    EXPECT_EQ(req[0], "GET /" + c.path + " HTTP/1.1\r\nHost: " + c.host + "\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(ASys.URLGrabbed, "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HttpRequest,
    ::testing::Values(RequestCase{"Download", kHost, "Torvane2018.php?NextLevel=4"},
                      RequestCase{"EmptyPath", kHost, ""},
                      RequestCase{"EscapedData", kHost, "Torvane2018.php?NextLevel=a*!U!*b"},
                      // An upload as long as escaping can make it: sent whole.
                      RequestCase{"LongPath", kHost,
                                  "Torvane2018.php?Upload=Internal&LevDat=" + std::string(20480, 'q')}),
    [](const ::testing::TestParamInfo<RequestCase>& i) { return std::string(i.param.name); });

// ---- reply envelope ----

struct EnvelopeCase {
    const char* name;
    friend void PrintTo(const EnvelopeCase& c, std::ostream* os) { *os << c.name; }
    std::string reply;
    // The byte offsets where the server splits the reply into separate sends.
    std::vector<size_t> cuts;
    std::string body;
};

const std::string kHead = LoopbackServer::Headers();
// The body is "Y" and 4096 characters, 4097 in all, between the data and end markers.
const std::string kPackReply = kHead + kDataMark + "Y" + PackChars() + kEndMark + "\r\n";
const size_t kDataAt = kHead.size();                       // start of the data marker
// The end marker starts after the headers, the 10-byte data marker and the 4097-byte body.
const size_t kEndAt = kHead.size() + kDataMark.size() + 4097;  // start of the end marker

std::vector<EnvelopeCase> EnvelopeCases() {
    std::vector<size_t> many;
    // Cuts fall every 500 bytes, with one inside each marker, sorted into ascending order.
    for (size_t at = 500; at < kPackReply.size(); at += 500) many.push_back(at);
    many.push_back(kDataAt + 5);
    many.push_back(kEndAt + 2);
    std::sort(many.begin(), many.end());
    return {
        {"PackWhole", kPackReply, {}, "Y" + PackChars()},
        {"PackDataMarkerSplit", kPackReply, {kDataAt + 3}, "Y" + PackChars()},
        {"PackDataMarkerSplitAtLastByte", kPackReply, {kDataAt + 9}, "Y" + PackChars()},
        {"PackEndMarkerSplit", kPackReply, {kEndAt + 4}, "Y" + PackChars()},
        {"PackEndMarkerSplitAtFirstByte", kPackReply, {kEndAt + 1}, "Y" + PackChars()},
        {"PackManyPieces", kPackReply, many, "Y" + PackChars()},
        {"TabDropped", kHead + kDataMark + "a\tb" + kEndMark, {}, "ab"},
        {"OtherBytesDropped", kHead + kDataMark + "a\x01\x1f\x80\xc8\xffz" + kEndMark, {}, "az"},
        {"CrLfKept", kHead + kDataMark + "line1\r\nline2\n" + kEndMark, {}, "line1\r\nline2\n"},
        {"Byte127Kept", kHead + kDataMark + "a\x7f" "b" + kEndMark, {}, "a\x7f" "b"},
        {"MarkerWithTabInside", kHead + "[-\r\n\tData-]body[-\r\nEn\td-]", {}, "body"},
        {"NoDataMarker", kHead + "Y1234" + kEndMark, {}, ""},
        {"NoMarkersAtAll", kHead + "<html>nothing</html>", {}, ""},
        {"NoEndMarker", kHead + kDataMark + "runs to the end\r\n", {}, "runs to the end\r\n"},
        {"EndMarkerCutAtStreamEnd", kHead + kDataMark + "abc[-\r\nEn", {}, "abc[-\r\nEn"},
        {"EmptyReply", "", {}, ""},
        {"EmptyBody", kHead + kDataMark + kEndMark, {}, ""},
        {"FalseStartBeforeDataMarker", kHead + "[-\r\n[-\r\nData-]X" + kEndMark, {}, "X"},
        {"FalseStartBeforeEndMarker", kHead + kDataMark + "[-\r\nEn[-\r\nEnd-]", {}, "[-\r\nEn"},
        {"SecondDataMarkerIsBody", kHead + kDataMark + "a" + kDataMark + "b" + kEndMark, {}, "a" + kDataMark + "b"},
        {"AfterEndIgnored", kHead + kDataMark + "a" + kEndMark + "b" + kDataMark + "c" + kEndMark, {}, "a"},
    };
}

class HttpEnvelope : public Http, public ::testing::WithParamInterface<EnvelopeCase> {};

TEST_P(HttpEnvelope, KeepsOnlyTheBodyBetweenTheMarkers) {
    const EnvelopeCase& c = GetParam();
    LoopbackReply reply;
    reply.bytes = c.reply;
    reply.cuts = c.cuts;
    server.Answer(reply);
    ASSERT_EQ(ASys.URLData(kHost, "x"), 1);
    EXPECT_EQ(ASys.URLGrabbed, c.body);
}

INSTANTIATE_TEST_SUITE_P(Table, HttpEnvelope, ::testing::ValuesIn(EnvelopeCases()),
                         [](const ::testing::TestParamInfo<EnvelopeCase>& i) { return std::string(i.param.name); });

TEST_F(Http, PackBodyIsFourThousandNinetySevenCharacters) {
    // The body is exactly 4097 characters, with a cut inside each marker.
    server.Answer({kPackReply, {kDataAt + 4, kEndAt + 6}});
    ASSERT_EQ(ASys.URLData(kHost, "x"), 1);
    EXPECT_EQ(ASys.URLGrabbed.size(), 4097u);
}

TEST_F(Http, OneByteAtATimeFindsBothMarkers) {
    LoopbackReply reply;
    reply.bytes = "junk[-\r\nData-]drip[-\r\nEnd-]tail";
    // With one byte every millisecond, both markers must be found across one-byte pieces.
    reply.dripMs = 1;
    server.Answer(reply);
    ASSERT_EQ(ASys.URLData(kHost, "x"), 1);
    EXPECT_EQ(ASys.URLGrabbed, "drip");
}

// ---- a server that stops early ----

struct EarlyCase {
    const char* name;
    friend void PrintTo(const EarlyCase& c, std::ostream* os) { *os << c.name; }
    std::string bytes;
    std::string body;
};

class HttpEarlyClose : public Http, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(HttpEarlyClose, CompletesWithWhatArrived) {
    // A server that closes early still completes with 1 and whatever body had arrived, possibly
    // empty.
    server.Answer({GetParam().bytes});
    ASSERT_EQ(ASys.URLData(kHost, "x"), 1);
    EXPECT_EQ(ASys.URLGrabbed, GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HttpEarlyClose,
    ::testing::Values(EarlyCase{"NothingSent", "", ""},
                      EarlyCase{"HeadersOnly", LoopbackServer::Headers(), ""},
                      EarlyCase{"InsideDataMarker", LoopbackServer::Headers() + "[-\r\nDa", ""},
                      EarlyCase{"InsideBody", LoopbackServer::Headers() + kDataMark + "Y12", "Y12"}),
    [](const ::testing::TestParamInfo<EarlyCase>& i) { return std::string(i.param.name); });

TEST_F(Http, SilentServerEndsAfterTheReceiveTimeOutWithTheBodySoFar) {
    NETWORK_TIMEOUT = 1;
    LoopbackReply reply;
    reply.bytes = LoopbackServer::Headers() + kDataMark + "Y0123";
    // The server sends its bytes, then says nothing for 10 s. The one-second receive time-out ends
    // the exchange with the partial body and prints nothing.
    reply.holdMs = 10000;
    server.Answer(reply);
    LogCapture log;
    EXPECT_EQ(ASys.URLData(kHost, "x"), 1);
    EXPECT_EQ(ASys.URLGrabbed, "Y0123");
    EXPECT_EQ(log.text(), "");
}

// A server that drips bytes, never silent for a receive time-out, holds the
// exchange for one time-out to connect and one for the reply, no longer:
// 2 seconds here, 14 with the game's time-out of 7.
TEST_F(Http, ASlowDripIsCutAtTwiceTheTimeOut) {
    NETWORK_TIMEOUT = 1;
    const int dripMs = 5;
    LoopbackReply reply;
    const std::string body(5000, 'd');
    reply.bytes = kDataMark + body + kEndMark;
    reply.dripMs = dripMs;   // 25 seconds for the whole reply
    server.Answer(reply);
    EXPECT_EQ(ASys.URLData(kHost, "x"), 1);
    // The server begins after the client and waits at least dripMs before
    // each byte, so 2 seconds see at most this many of them: a busy machine
    // only makes fewer.
    const size_t mostBytes = 2000 / dripMs + 1;
    // The data marker comes first and is not body, so its bytes are taken off the bound.
    EXPECT_LE(ASys.URLGrabbed.size(), mostBytes - kDataMark.size());
    EXPECT_GT(ASys.URLGrabbed.size(), 0u);
    // Whatever was kept must be a prefix of the dripped body.
    EXPECT_EQ(ASys.URLGrabbed, body.substr(0, ASys.URLGrabbed.size()));
}

TEST_F(Http, BodyIsCappedAtOneMebibyte) {
    const std::string body(kHttpBodyCap + 5000, 'b');
    // A body 5000 bytes over kHttpBodyCap is cut to the cap, and the printed message names
    // 1048576.
    server.Answer({kDataMark + body + kEndMark});
    LogCapture log;
    EXPECT_EQ(ASys.URLData(kHost, "x"), 1);
    EXPECT_EQ(ASys.URLGrabbed.size(), static_cast<size_t>(kHttpBodyCap));
    EXPECT_TRUE(log.contains("1048576")) << log.text();
}

TEST_F(Http, BodyOfExactlyOneMebibyteIsKeptWhole) {
    std::string body(kHttpBodyCap, 'c');
    // A different last byte shows that the final byte at the cap is kept. The text after the end
    // marker is ignored without any message.
    body[kHttpBodyCap - 1] = 'z';
    server.Answer({kDataMark + body + kEndMark + "after"});
    LogCapture log;
    EXPECT_EQ(ASys.URLData(kHost, "x"), 1);
    EXPECT_EQ(ASys.URLGrabbed, body);
    EXPECT_EQ(log.text(), "");
}

// ---- failures ----

TEST_F(Http, RefusedPortFailsAtOnceWithTheConnectLine) {
    int holder = -1;
    // ClosedPort gives a port with nothing listening. The holder keeps it reserved until
    // CloseHolder.
    HttpPort = LoopbackServer::ClosedPort(&holder);
    ASSERT_GT(HttpPort, 0);
    LogCapture log;
    EXPECT_EQ(ASys.URLData(kHost, "x"), 0);
    LoopbackServer::CloseHolder(holder);
    // The exact log shows a refused connect gets only the connect line, and the earlier body is
    // kept.
    EXPECT_EQ(log.text(), "\n-=Unable to Connect=-\n\n");
    EXPECT_EQ(ASys.URLGrabbed, "previous");
}

TEST_F(Http, ConnectionNotMadeInTimeFailsWithTheConnectLine) {
    UnansweredPort stuck;
    ASSERT_GT(stuck.port(), 0);
    HttpPort = stuck.port();
    // A one-second time-out bounds the wait on the port that never answers.
    NETWORK_TIMEOUT = 1;
    LogCapture log;
    EXPECT_EQ(ASys.URLData(kHost, "x"), 0);
    EXPECT_EQ(log.text(), "\n-=Unable to Connect=-\n\n");
    EXPECT_EQ(ASys.URLGrabbed, "previous");
}

TEST_F(Http, UnresolvableHostFailsWithoutPrinting) {
    LogCapture log;
    EXPECT_EQ(ASys.URLData(UnresolvableHost(), "x"), 0);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(ASys.URLGrabbed, "previous");
    // A failed lookup never reaches the server.
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(Http, FailedSendReturnsZeroAndTheProcessLivesOn) {
    // The server resets the connection while the client is still sending a
    // request far larger than the socket buffers.
    LoopbackReply reply;
    reply.reset = true;
    server.Answer(reply);
    LogCapture log;
    // A 32 MiB path cannot fit in the socket buffers, so the send is still running when the reset
    // comes. URLData returns 0 and the process keeps running.
    EXPECT_EQ(ASys.URLData(kHost, std::string(32 << 20, 'a')), 0);
    EXPECT_EQ(ASys.URLGrabbed, "previous");
    EXPECT_TRUE(log.contains("could not be sent")) << log.text();
}

struct UnsafeCase {
    const char* name;
    friend void PrintTo(const UnsafeCase& c, std::ostream* os) { *os << c.name; }
    std::string host;
    std::string path;
};

class HttpUnsafe : public Http, public ::testing::WithParamInterface<UnsafeCase> {};

TEST_P(HttpUnsafe, ControlBytesInHostOrPathAreRefusedBeforeConnecting) {
    // Refused input returns 0 before any connection is made and leaves the earlier body in place.
    EXPECT_EQ(ASys.URLData(GetParam().host, GetParam().path), 0);
    EXPECT_EQ(server.Connections(), 0);
    EXPECT_EQ(ASys.URLGrabbed, "previous");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HttpUnsafe,
    ::testing::Values(UnsafeCase{"LineFeedInPath", kHost, "a\nb"},
                      UnsafeCase{"CrLfInPath", kHost, "a HTTP/1.1\r\nX: y\r\n\r\nGET /b"},
                      UnsafeCase{"NulInPath", kHost, std::string("a\0b", 3)},
                      UnsafeCase{"CrLfInHost", "127.0.0.1\r\nX: y", "a"}),
    [](const ::testing::TestParamInfo<UnsafeCase>& i) { return std::string(i.param.name); });

TEST_F(Http, CompletedExchangeReplacesThePreviousBody) {
    // Replies are used in the order queued. The second has no markers, and its empty body still
    // replaces "first".
    server.Answer({LoopbackServer::Envelope("first")});
    server.Answer({LoopbackServer::Headers() + "no markers"});
    ASSERT_EQ(ASys.URLData(kHost, "x"), 1);
    EXPECT_EQ(ASys.URLGrabbed, "first");
    ASSERT_EQ(ASys.URLData(kHost, "x"), 1);
    EXPECT_EQ(ASys.URLGrabbed, "");
}

TEST_F(Http, OlderFormFetchesTheSameBody) {
    server.Answer({LoopbackServer::Envelope("old form")});
    // The older form sends the same request. Its result is read from URLGrabbed, and no return
    // value is checked.
    ASys.URLDataOld(kHost, "p?q=1");
    EXPECT_EQ(ASys.URLGrabbed, "old form");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0], "GET /p?q=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

}  // namespace
