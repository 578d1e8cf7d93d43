#include "support/game_test.h"

namespace skewer {
namespace {

using LobbyFrame = GameTest;

TEST_F(LobbyFrame, TheBackKeyLeavesTheStoreForThePopupBeforeIt) {
  options.local = true;
  StartInLobby();
  Play("tap MissionMenu\ntap GoldButton/PlusButton\nuntil StorePopup\nback\nuntil MissionPopup");
}

}  // namespace
}  // namespace skewer
