/*
 * Runs the server program as a child process and checks it from outside, through its command line,
 * client calls and raw sockets. In the first test, one-shot commands change the database that a
 * running server has open, and a signed-up caller reads each effect back through that server. The
 * second test lowers the server's limit on open files and crowds it with idle connections. Both
 * servers listen on port 0, which lets the system pick a free port, so the URL has to be read from
 * the process before anything can connect.
 */
#include <gmock/gmock.h>
#include <signal.h>

#include <list>
#include <thread>

#include "base/text.h"
#include "server_support/caller.h"
#include "server_support/process.h"
#include "server_support/raw_socket.h"

namespace skewer::test {
namespace {

using namespace calls;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ServerProgram, ServesOverTlsObeysEveryCommandAndStopsCleanly) {
  const Certificate certificate;
  const std::string database = certificate.folder.Path() + "/skewer.db";
  // Words are split at spaces, so no argument can contain one. Each call waits for the program to
  // exit, so its effect is in place before the next line runs.
  const auto command = [&](const std::string& words, int expectedCode = 0) {
    std::vector<std::string> line = Split(words, ' ');
    line.insert(line.begin(), SKEWER_SERVER);
    line.insert(line.end(), {"--database", database});
    Process process(line);
    EXPECT_EQ(process.Wait(), expectedCode) << words << ": " << process.output;
    return std::string(Trim(process.output));
  };
  // This has to come before the server starts, while there is still no database at that path.
  EXPECT_THAT(command("status online", 1), HasSubstr("no database"));
  EXPECT_THAT(command("serve --listen 0.0.0.0:0", 1), HasSubstr("needs a TLS certificate"));
  EXPECT_THAT(command("serve --listen 127.0.0.1:0 --issuer-key 1234", 1), HasSubstr("issuer key"));

  Process server({SKEWER_SERVER, "serve", "--listen", "127.0.0.1:0", "--database", database, "--tls-cert",
                  certificate.file, "--tls-key", certificate.keyFile});
  const std::string url = ReadServerUrl(server);
  Caller kim({url, certificate.file});
  kim(SignUp{"kim", "pw"});
  kim(UpdateNickname{"kim"});
  kim(UpdateRTRankTable{"UserMatchData", "victory", 3, ""});

  command("status maintenance");
  EXPECT_EQ(kim(GetServerStatus{}).Text("serverStatus"), "2");
  command("latest-version iphone 2.0.1 --forced");
  EXPECT_EQ(kim(GetLatestVersion{StorePlatform::IPhone}).body.Dump(), R"({"version":"2.0.1","type":2})");
  command("post --title Hello --item 700001 --count 5 --to kim");
  // The refused post must add nothing: the list below still holds only the 5.
  EXPECT_THAT(command("post --title Hello --item 700001", 1), HasSubstr("count"));
  EXPECT_THAT(kim(GetPostList{}).Column("itemCount", "fromAdmin"), ElementsAre("5"));
  // The command prints the coupon's code, which is passed straight on to be redeemed.
  EXPECT_EQ(kim(UseCoupon{command("coupon --item 700000 --count 9")}).Text("itemsCount"), "9");
  command("notice --title Notice --content Text");
  EXPECT_THAT(kim(GetNoticeList{}).Column("title"), ElementsAre("Notice"));
  command("event --title Event --content Text --days 3");
  EXPECT_THAT(kim(GetEventList{}).Column("title"), ElementsAre("Event"));
  EXPECT_EQ(command("rank-reward victory --last 3 --title Prize --item 700000 --count 1"), "Players rewarded: 1");
  EXPECT_THAT(kim(GetRankRewardList{}).Column("title"), ElementsAre("Prize"));
  command("block kim");
  // The block reaches a session that is already open, and undoing it needs no new sign-in.
  EXPECT_EQ(kim(GetUserInfo{}).Error(), backend_error::kBadPlayer);
  command("block kim --undo");
  EXPECT_EQ(kim(GetUserInfo{}).Error(), "");

  // Stays open and silent until the end of the scope, so the server has to stop with a client
  // still connected.
  const RawSocket lingering(url);
  EXPECT_EQ(server.Stop(SIGTERM), 0) << server.output;
}

// Past the limit a client is hung up on at once, rather than left waiting for a descriptor that never comes.
TEST(ServerProgram, KeepsItsConnectionsWithinItsOpenFiles) {
  const TemporaryFolder folder;
  // The limit applies to the child alone; this process needs more than 128 descriptors for its own
  // 150 sockets.
  Process server({"prlimit", "--nofile=128", SKEWER_SERVER, "serve", "--listen", "127.0.0.1:0", "--database",
                  folder.Path() + "/skewer.db"});
  const std::string url = ReadServerUrl(server);
  const std::string request = "POST /v1/backend/GetServerStatus HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
  std::list<RawSocket> idle;
  for (int i = 0; i < 150; ++i) idle.emplace_back(url);
  // Those that have waited longest for a request made room for the newcomer.
  RawSocket newcomer(url);
  newcomer.Send(request);
  EXPECT_THAT(newcomer.ReadUntil("}"), testing::StartsWith("HTTP/1.1 200"));
  // The oldest connection was closed without being sent a byte.
  EXPECT_EQ(idle.front().ReadToEnd(), "");

  // The server notices these closings in its own time, so a new client tries up to 100 times, 20
  // ms apart, until one gets an answer.
  idle.clear();
  std::string answer;
  for (int attempt = 0; attempt < 100 && answer.empty(); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RawSocket client(url);
    client.Send(request);
    answer = client.ReadUntil("}");
  }
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_THAT(server.output, testing::Not(HasSubstr("Cannot accept")));
}

}  // namespace
}  // namespace skewer::test
