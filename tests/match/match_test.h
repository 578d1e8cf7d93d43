#pragma once

#include <memory>
#include <optional>

#include "data/game_types.h"
#include "match/network/view_ids.h"
#include "match/peer.h"
#include "server/embedded_server.h"
#include "support/game_test.h"

namespace skewer {

class InGameManager;
class InGameMatchManager;

inline constexpr int kClockView = 101;
inline constexpr int kFieldView = 102;

// The game in its lobby, and a scripted peer on the same relay. The game's time stands still while the two talk.
class MatchTest : public GameTest {
 protected:
  enum class Role { Master, Guest };

  void SetUp() override;
  void TearDown() override { Quit(); }

  // Taps its way to the first map and joins.
  void Search(GAME_MODE mode);
  // Brings the game, in that role, and the peer into one room. The peer has said nothing yet.
  void Meet(GAME_MODE mode, Role role);
  // The steps of a match's start, as an honest peer takes them.
  void ExchangeRecords(const std::string& record = R"({"nickName": "Rival"})");
  void LoadScenes();
  void CountDown();
  void BeginMatch(GAME_MODE mode, Role role = Role::Master);

  // Until each has received all that the other has said so far.
  void Settle();
  // Lets the game hear from the relay, without running a frame, until the condition holds.
  void Await(const std::function<bool()>& condition);
  // The peer's process dies, or it leaves; the game has heard of it when this returns.
  void LosePeer(bool killed);

  static InGameManager& InGame();
  static InGameMatchManager& Scores();

  TemporaryFolder serverFolder;
  std::optional<server::EmbeddedServer> server{std::in_place, serverFolder.Path(), serverSettings};
  std::unique_ptr<Peer> peer;
};

}  // namespace skewer
