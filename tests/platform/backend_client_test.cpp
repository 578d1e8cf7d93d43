/*
 * Tests the backend client against a real server embedded in the process, and at the end against
 * one that answers with prepared text. Answers go through a queue, and the kept ones reach the
 * results when Settle runs it. Server and client can be replaced in the middle of a test while
 * their folders stay, which is how restarts and new devices are played.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "base/main_queue.h"
#include "platform/backend/remote_backend.h"
#include "server/embedded_server.h"
#include "server/storage/database.h"
#include "server_support/process.h"
#include "server_support/stand_in_server.h"

namespace skewer {
namespace {

using namespace std::chrono_literals;
using namespace backend_error;
using namespace calls;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The writer of every row here: one device, whose writes follow its own.
constexpr char kDevice[] = "device";

class BackendClientTest : public testing::Test, public Referable {
 protected:
  BackendClientTest() {
    StartServer();
    StartClient({running->Url()});
  }

  // Replacing the server destroys the old one first, so the new one can take over its folder and
  // even its port. Accounts and rows live on in the folder.
  void StartServer(server::ServerSettings settings = {}) {
    settings.cheapPasswords = true;
    running.emplace(serverFolder.Path(), settings);
  }

  // The identity separates the secrets in the shared device folder: the same one finds the token
  // and password again, another starts without them.
  void StartClient(ServerAddress address, const char* identity = "home", std::chrono::milliseconds timeout = 60s) {
    client.emplace(std::move(address), DeviceCredentials(device.Path(), identity), queue, timeout);
  }

  // Stores the answer when the queue runs it, not when it arrives.
  BackendCompletion Keep() {
    return {this, [this](const BackendResult& result) { results.push_back(result); }};
  }

  // The error codes of the answers since the last time.
  std::vector<std::string> Settle() {
    results.clear();
    EXPECT_TRUE(queue->WaitForAnswers(120s));
    while (queue->RunOne()) {
    }
    std::vector<std::string> errors;
    for (const BackendResult& result : results) errors.push_back(result.ErrorCode());
    return errors;
  }

  BackendResult Ask(BackendCall call) { return client->SendAndWait(std::move(call)); }
  // Asks the server, so it shows what was really saved. It needs a row in Goods.
  int SavedGold() { return Ask(GetPrivateRows{"Goods"}).Rows().at(0).Int("gold"); }
  static BackendParam Gold(int amount) { return BackendParam().Add("gold", amount); }

  // Declared first and so destroyed last, after the server and client that use the folders.
  TemporaryFolder serverFolder, device;
  std::optional<server::EmbeddedServer> running;
  const std::shared_ptr<MainQueue> queue = std::make_shared<MainQueue>();
  std::optional<RemoteBackend> client;
  std::vector<BackendResult> results;
};

TEST_F(BackendClientTest, NoCallOvertakesAnother) {
  client->InitializeQueue({});
  client->Send(SignUp{"kim", "pw"}, Keep());
  client->Send(SignIn{"kim", "pw"}, Keep());
  client->Enqueue(InsertRow{"Goods", Gold(0), kDevice}, Keep());
  // No completion may run inside Send or Enqueue; each waits until the queue is run.
  EXPECT_THAT(results, IsEmpty());
  // The insert can succeed only if the sign-up and sign-in went before it.
  ASSERT_THAT(Settle(), ElementsAre("", "", ""));

  const std::string row = results.back().InDate();
  // Writes 1 to 20, odd numbers through Enqueue and even ones through Send. If either way overtook
  // the other, the last value would not be 20.
  for (int gold = 1; gold <= 20; gold += 2) {
    client->Enqueue(UpdateRow{"Goods", row, Gold(gold), 0, kDevice});
    client->Send(UpdateRow{"Goods", row, Gold(gold + 1), 0, kDevice});
  }
  EXPECT_EQ(SavedGold(), 20);

  const BackendResult noVersion = Ask(GetLatestVersion{});
  EXPECT_TRUE(noVersion.IsSuccess());
  // Having no version to report counts as a success, although the status is 404.
  EXPECT_EQ(noVersion.StatusCode(), "404");
  EXPECT_FALSE(Ask(GetMyCountryCode{}).IsSuccess());
  EXPECT_EQ(Ask(UpdateRow{"Goods", row, BackendParam().Add("x", std::string(200'000, 'x'))}).ErrorCode(),
            kLimitExceeded);
}

TEST_F(BackendClientTest, AStoppedQueueHoldsCallsBackButLosesNone) {
  const BackendResult signUp = Ask(SignUp{"kim", "pw"});
  // Keeps the token for the new client at the end of the test, which signs in with it.
  client->SaveToken(signUp);
  const std::string row = Ask(InsertRow{"Goods", Gold(0), kDevice}).InDate();
  EXPECT_EQ(client->StopQueue(), QueueResult::NotInitialized);
  EXPECT_EQ(client->InitializeQueue({}), QueueResult::Success);

  EXPECT_EQ(client->StopQueue(), QueueResult::Success);
  client->Enqueue(UpdateRow{"Goods", row, Gold(1), 0, kDevice}, Keep());
  EXPECT_THAT(Settle(), ElementsAre("")) << "A save of the frame that stopped the queue still goes out";
  client->Enqueue(UpdateRow{"Goods", row, Gold(2), 0, kDevice}, Keep());
  // By now the stop has taken effect, so the save is held and gives no answer. The read on the
  // next line does not pass through the stopped queue and still finds 1.
  EXPECT_THAT(Settle(), IsEmpty());
  EXPECT_EQ(SavedGold(), 1);
  EXPECT_EQ(client->StartQueue(), QueueResult::Restart);
  EXPECT_THAT(Settle(), ElementsAre(""));

  client->StopQueue();
  // Lets the stop take effect before the next save is queued.
  Settle();
  client->Enqueue(UpdateRow{"Goods", row, Gold(3), 0, kDevice});
  // Destroys the client while its stopped queue still holds the save of 3, which must reach the
  // server all the same.
  StartClient({running->Url()});
  Ask(SignInWithToken{});
  EXPECT_EQ(SavedGold(), 3);
}

TEST_F(BackendClientTest, KeepsItsSecretsPerServerAndOutOfSight) {
  const std::string logFile = serverFolder.Path() + "/log";
  // The log is open during the calls that handle secrets, so it can be searched for them
  // afterwards.
  log::Open({.file = logFile});
  EXPECT_EQ(Ask(SignInWithToken{}).ErrorCode(), kUndefinedUnauthorized);
  const std::string password = client->GuestPassword();
  const BackendResult signUp = Ask(SignUp{"guest", password});
  // This answer brings no token, so there is nothing to save.
  EXPECT_FALSE(client->SaveToken(Ask(GetUserInfo{})).IsSuccess());
  EXPECT_TRUE(client->SaveToken(signUp).IsSuccess());
  // Closed before the log is read back below.
  log::Close();

  int secrets = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(device.Path())) {
    if (!file.is_regular_file()) continue;
    ++secrets;
    EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600));
    // The text of each secret file must be missing from the printed answer, from its body and from
    // the log.
    EXPECT_THAT(signUp.ToString() + signUp.Body().Dump() + *ReadFile(logFile), Not(HasSubstr(*ReadFile(file.path()))));
  }
  // The token and the guest password, a file for each.
  EXPECT_EQ(secrets, 2);

  StartServer();
  // Under another identity neither the token nor the password of the first may turn up.
  StartClient({running->Url()}, "elsewhere");
  EXPECT_EQ(Ask(SignInWithToken{}).ErrorCode(), kUndefinedUnauthorized);
  EXPECT_NE(client->GuestPassword(), password);

  StartClient({running->Url()});
  EXPECT_EQ(client->GuestPassword(), password);
  // Going back to the first identity finds both again. After the log-out the token no longer signs
  // in.
  EXPECT_TRUE(Ask(SignInWithToken{}).IsSuccess());
  Ask(LogOut{});
  EXPECT_EQ(Ask(SignInWithToken{}).ErrorCode(), kUndefinedUnauthorized);
}

TEST_F(BackendClientTest, CarriesOnWhenTheServerComesBack) {
  const std::string place = running->Url().substr(std::strlen("http://"));
  Ask(SignUp{"kim", "pw"});
  StartServer({.listen = place});
  EXPECT_TRUE(Ask(GetUserInfo{}).IsSuccess()) << "The connection that it kept is dead";

  running.reset();
  client->Send(GetUserInfo{}, Keep());
  ASSERT_THAT(Settle(), ElementsAre(kUnreachable));
  // Without any answer from a server the status is "0".
  EXPECT_EQ(results[0].StatusCode(), "0");
  StartServer({.listen = place});
  EXPECT_TRUE(Ask(GetUserInfo{}).IsSuccess());
}

TEST_F(BackendClientTest, AnswersOnceWhenTheServerIsTooLate) {
  StartClient({running->Url()}, "home", 1s);
  // The open transaction keeps the database busy, so the server cannot answer within the client's
  // one second. Even one after the other, 30 timeouts fit into the 120 seconds that Settle allows.
  server::Database(running->DatabaseFile()).Transaction([&] {
    for (int i = 0; i < 30; ++i) client->Send(GetServerStatus{}, Keep());
    EXPECT_THAT(Settle(), testing::AllOf(testing::SizeIs(30), Each(kTimeout)));
  });

  // Asks something else than the 30 before, so that a late answer to one of those would show by
  // its missing field.
  client->Send(GetServerTime{}, Keep());
  ASSERT_THAT(Settle(), ElementsAre(""));
  EXPECT_TRUE(results[0].Body().Find("utcTime")) << "The late answer must not be taken for this one's";
}

TEST_F(BackendClientTest, SaysWhyItCannotUseAServer) {
  // Plain http is accepted for the loopback servers of the other tests but not for this host.
  StartClient({"http://example.com"});
  client->Initialize(Keep());
  EXPECT_THAT(Settle(), ElementsAre(kUntrustedServer));
  EXPECT_FALSE(client->IsInitialized());

  const test::Certificate certificate, other;
  StartServer({.tlsCertificate = certificate.file, .tlsKey = certificate.keyFile});
  // Expects a different certificate than the one the server shows. Both the initialization and the
  // call after it must report this.
  StartClient({running->Url(), other.file});
  client->Initialize(Keep());
  client->Send(GetServerStatus{}, Keep());
  EXPECT_THAT(Settle(), ElementsAre(kUntrustedServer, kUntrustedServer));
  EXPECT_FALSE(client->IsInitialized());

  StartClient({running->Url(), certificate.file});
  client->Initialize(Keep());
  EXPECT_THAT(Settle(), ElementsAre(""));
  EXPECT_TRUE(client->IsInitialized());
}

// A session of 300,000 characters in the answer to a save made every later call fail until a restart. Only a sign-in
// gives the session, and only one that the server could have given out.
TEST_F(BackendClientTest, OnlyASignInGivesTheSessionAndOnlyOneThatCanBeSentBack) {
  test::StandInServer server;
  StartClient({server.Url()});
  // The prepared answer serves every request until the next one is set. Its length is counted from
  // the text, and each connection closes after one answer.
  const auto answer = [&](const Json& body) {
    const std::string text = body.Dump();
    server.Say(
        fmt::format("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                    "Connection: close\r\n\r\n{}",
                    text.size(), text));
  };
  const std::string huge(300'000, 'x');
  // The answer to a plain call carries a session here, which the client must ignore.
  answer(Json::Object{{"session", huge}, {"token", "1.abc"}, {"utcTime", "x"}});
  EXPECT_TRUE(Ask(GetServerTime{}).IsSuccess());
  EXPECT_TRUE(Ask(GetServerTime{}).IsSuccess());

  answer(Json::Object{{"session", huge}, {"token", "1.abc"}});
  EXPECT_EQ(Ask(SignIn{"kim", "pw"}).ErrorCode(), kServerFault);
  // Short enough, but the space makes it a session that the server could not have given out.
  answer(Json::Object{{"session", "1.a b"}, {"token", "1.abc"}});
  EXPECT_EQ(Ask(SignIn{"kim", "pw"}).ErrorCode(), kServerFault);
  // The refused sign-ins must leave the client working.
  EXPECT_TRUE(Ask(GetServerTime{}).IsSuccess());

  answer(Json::Object{{"session", "1.session"}, {"token", "1.token"}});
  EXPECT_TRUE(Ask(SignIn{"kim", "pw"}).IsSuccess());
  EXPECT_TRUE(Ask(GetServerTime{}).IsSuccess());
  // Lists the session sent with each of the seven calls. The first six had none, and the one after
  // the good sign-in carries its session.
  EXPECT_THAT(server.Sessions(), ElementsAre("", "", "", "", "", "", "1.session"));
}

}  // namespace
}  // namespace skewer
