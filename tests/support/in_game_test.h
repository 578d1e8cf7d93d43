#pragma once

#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "support/game_test.h"

namespace skewer {

class NewFood;

// Plays the in-game scene straight from the title, with local records and an empty result scene.
class InGameTest : public GameTest {
 protected:
  InGameTest();

  // Loads the scene, afresh if it is loaded, and runs its first frame.
  void LoadGame();
  // The player's field throws nothing more by itself.
  void StopVolleys() { Field().fStageThrowCoolTime = 1e9f; }
  // A food that hangs still in the player's field, as if it had been launched.
  NewFood& HangFood(Vec2 position, int foodId = 40000);
  // Opens the gate, taps, and waits until the stick has been collected.
  void Stab();

  static InGameManager& Root() { return *InGameManager::Instance(); }
  static Stage& Field() { return Root().LocalStage(); }
  static InGameTimeManager& Clock() { return Root().InGameTimeManager(); }
  static int FoodsInUse();
  static int SticksInUse();
};

}  // namespace skewer
