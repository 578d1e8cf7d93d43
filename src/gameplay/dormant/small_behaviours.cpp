#include "gameplay/dormant/small_behaviours.h"

#include "framework/game_manager.h"

namespace skewer {

void SelfDestruct::OnStart() {
  if (selfdestruct_in == 0) return;
  // Its own routines would end if the node were hidden in the meantime.
  Game().After(selfdestruct_in, Completion<>(this, [this] { GetNode().Destroy(); }));
}

}  // namespace skewer
