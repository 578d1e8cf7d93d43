#pragma once

#include <map>
#include <string>

#include "data/game_types.h"
#include "support/game_test.h"

namespace skewer {

// The number in that environment variable, so that a soak can run longer than every build does.
int Dial(const char* name, int usual);

// What a player has gained and can never lose again, by name.
using Achievements = std::map<std::string, double>;

class EnduranceTest : public GameTest, public Referable {
 protected:
  // Plenty of every currency, cards of most items, and a skill in each slot.
  static void MakeRich();
  static Achievements Achieved();
  static void ExpectNothingLostOf(const Achievements& earlier);
  // Throws a DriveError for a record that no amount of play should lead to.
  static void CheckRecords();

  // From any screen, by the back key and the buttons that lead out. Throws a DriveError where there is no way.
  void FindWayToPlay();
  // From any screen until the game runs. False when the player cannot pay for a match.
  bool EnterGame(GAME_MODE mode);
  static bool IsGameRunning();
  // Whether every save so far has arrived.
  bool ConfirmSaves();
  std::string Log() const;
};

// Runs in local mode and with the backend.
class InBothModes : public EnduranceTest, public testing::WithParamInterface<bool> {
 public:
  static std::string NameOf(const testing::TestParamInfo<bool>& local) { return local.param ? "Local" : "Backend"; }

 protected:
  InBothModes() { options.local = GetParam(); }
};

}  // namespace skewer
