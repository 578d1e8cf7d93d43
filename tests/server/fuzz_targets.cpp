#include "server/fuzz_targets.h"

#include <array>
#include <future>

#include "base/files.h"
#include "base/text.h"
#include "protocol/identity_token.h"
#include "protocol/secrets.h"
#include "server/backend/backend_service.h"
#include "server/operator.h"
#include "server/relay/relay.h"

namespace skewer::test {
namespace {

void Promise(bool kept, const std::string& what) {
  if (!kept) throw std::logic_error("Broken promise: " + what);
}

class BackendUnderFuzz {
 public:
  BackendUnderFuzz() {
    std::string session;
    Call(session, calls::SignUp{m_secret, m_secret});
    Call(session, calls::UpdateNickname{"other"});
    Call(session, calls::UpdateRTRankTable{"UserMatchData", "maxScore", 10, ""});
    Call(session, calls::InsertRow{"UserInfoData", BackendParam().Add("id", m_secret)});
    m_theirRow = Call(session, calls::InsertRow{"Goods", BackendParam().Add("gold", m_secret)}).At("inDate").AsString();
    m_other = session.substr(0, session.find('.'));
    m_otherSession = session;
    m_theirRows = Call(session, calls::GetPrivateRows{"Goods", 10});

    server::Operator op(m_database);
    op.SendPost({.title = "Post", .goods = {calls::kGoodsIds[0], 1}});
    op.SendPost({.title = m_secret, .to = "other"});
    op.IssueCoupon({.code = "CODE", .goods = {1, 1}});
    op.PublishEvent({.title = "Event"});
    for (int i = 0; i < 2; ++i) op.PublishNotice({.title = "Notice"});
  }

  void Play(std::string_view input) {
    std::string session, key = "1";
    Call(session, calls::SignUp{RandomSecret(), "pw"});
    for (std::string line : Split(input, '\n')) {
      line = ReplaceAll(ReplaceAll(ReplaceAll(line, "$KEY", key), "$OTHER", m_other), "$THEIRS", m_theirRow);
      const std::size_t blank = std::min(line.find(' '), line.size());
      const std::string answer = Raw(session, line.substr(0, blank), line.substr(blank)).Dump();
      Promise(answer.find(m_secret) == answer.npos, "another account's secret stays hidden");
      if (const std::size_t at = answer.find("\"inDate\""); at != answer.npos) {
        key = answer.substr(std::min(answer.find_first_of("0123456789", at), answer.size()));
        key = key.substr(0, key.find('"'));
      }
    }
    Call(session, calls::SignOut{});
    Promise(Call(m_otherSession, calls::GetPrivateRows{"Goods", 10}) == m_theirRows, "another account is left alone");
  }

 private:
  template <typename Message>
  Json Call(std::string& session, Message call) {
    return Raw(session, Message::kName, Fields::Write(std::move(call)).Dump());
  }

  Json Raw(std::string& session, const std::string& call, const std::string& body) {
    const auto promise = std::make_shared<std::promise<server::BackendResponse>>();
    auto future = promise->get_future();
    m_service.Serve({call, session, body}, [promise](server::BackendResponse answer) { promise->set_value(answer); });
    const server::BackendResponse response = future.get();
    Promise(response.status >= 200 && response.status < 500, "no input is the server's fault");
    Json answer = Json::Parse(response.body);
    if (answer.Find("session")) session = answer.At("session").AsString();
    return answer;
  }

  const TemporaryFolder m_folder;
  const std::string m_database = m_folder.Path() + "/fuzz.db";
  const std::string m_secret = RandomSecret();
  server::BackendService m_service{{.database = m_database,
                                    .issuerKey = IdentityIssuer().PublicKey(),
                                    .cheapPasswords = true,
                                    .limits = {.tablesPerAccount = 2, .rowsPerTable = 2, .rowBytes = 500}}};
  std::string m_other, m_otherSession, m_theirRow;
  Json m_theirRows;
};

struct CheckingPeer final : server::Relay::Peer {
  // No peer may make the relay send what another's client would hang up on.
  void Send(server::Relay::Message text) override {
    using namespace relay;
    try {
      last = Json::Parse(*text);
      Decode<Called, Welcome, Resumed, Pong, LobbyJoined, RoomsChanged, RoomEntered, RoomLeft, Accepted, Refused,
             RoomFlags, MemberEntered, MemberLeft>(last, [](const auto&) {});
    } catch (const JsonError&) {
      Promise(false, "clients can read " + *text);
    }
    answers += IsAnswer(last);
  }

  Json last;
  int answers = 0;
};

}  // namespace

void FuzzBackend(std::string_view input) {
  static BackendUnderFuzz backend;
  backend.Play(input);
}

void FuzzRelay(std::string_view input) {
  server::Relay relay({.rooms = 2, .roomPropertyBytes = 100});
  CheckingPeer watcher;
  relay.Receive(watcher, relay::Encode(relay::Hello{"1"}));

  std::array<CheckingPeer, 4> peers;
  for (const std::string& line : Split(input, '\n')) {
    if (line.empty()) continue;
    CheckingPeer& peer = peers[line[0] & 3];
    const int answersBefore = peer.answers;
    if (relay.Receive(peer, line.substr(1))) {
      const Json type = Json::Parse(line.substr(1)).At("type");
      const bool isUnanswered = type == Json(relay::Call::kName) || type == Json(relay::Ping::kName);
      Promise(peer.answers - answersBefore == (isUnanswered ? 0 : 1), "a request is answered once");
    } else {
      relay.Remove(peer);
    }
  }
  for (CheckingPeer& peer : peers) relay.Remove(peer);
  relay.Tick();

  relay.Receive(watcher, relay::Encode(relay::JoinLobby{}));
  Promise(watcher.last.At("rooms").AsArray().empty(), "rooms end with their members");
  relay.Receive(watcher, relay::Encode(relay::CreateRoom{{.name = "last"}}));
  Promise(watcher.last.Find("members") != nullptr, "ended rooms do not count against the limit");
}

}  // namespace skewer::test
